#!/usr/bin/env bash
# Draws the pictures of docs/skins.md with ImageMagick: the anchors, the size rules and a
# four-frame strip of the default skin. Run from anywhere: bash docs/skins/make-pictures.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
skin=../../dist/skin/Default
font=DejaVu-Sans

# The parent window is 480 x 260. Each area is drawn where ComputeAreaRect puts it.
convert -size 480x260 xc:'#F7F8FA' -font "$font" -pointsize 11 \
  -fill none -stroke '#6B7280' -draw 'rectangle 0,0 479,259' \
  -stroke none -fill '#2F6FE4' -draw 'rectangle 30,20 130,50' \
  -fill white -draw "text 36,39 'T, L: x=30 y=20'" \
  -fill '#139A5B' -draw 'rectangle 30,200 170,230' \
  -fill white -draw "text 36,219 'B: x=30 y=60'" \
  -fill '#E5484D' -draw 'rectangle 330,20 450,50' \
  -fill white -draw "text 334,39 'R: x=150'" \
  -fill '#8E44AD' -draw 'rectangle 300,110 420,140' \
  -fill white -draw "text 304,129 'RR: x=180'" \
  -stroke '#1F2937' -strokewidth 1 -draw 'line 330,60 479,60' -draw 'line 30,245 30,259' \
  -stroke none -fill '#1F2937' -draw "text 370,74 'x = 150'" -draw "text 36,256 'y = 60 from the bottom edge'" \
  anchors.png

# Size rules against a parent 480 wide: "120" is 120 pixels; "40-80" is 480 - 40 - 80 = 360;
# under RR "200-80" is 200 - 80 = 120.
convert -size 480x150 xc:'#F7F8FA' -font "$font" -pointsize 11 \
  -fill none -stroke '#6B7280' -draw 'rectangle 0,0 479,149' -stroke none \
  -fill '#2F6FE4' -draw 'rectangle 40,15 160,40' -fill white -draw "text 46,32 'x=40, width 120'" \
  -fill '#139A5B' -draw 'rectangle 40,60 400,85' -fill white -draw "text 46,77 'x=40, width 40-80: 480-40-80 = 360 (ends 80 short of the right edge)'" \
  -fill '#8E44AD' -draw 'rectangle 280,105 400,130' -fill white -draw "text 284,122 'RR, x=200, width 200-80 = 120'" \
  size-rules.png

# A button strip: four frames side by side (normal, hover, pressed, unused), shown 3x.
convert "$skin/btn_back.png" -filter point -resize 300% \
  -font "$font" -pointsize 11 -gravity south -background '#F7F8FA' -splice 0x18 \
  -gravity southwest -fill '#1F2937' -annotate +8+3 'normal' -annotate +98+3 'hover' \
  -annotate +188+3 'pressed' -annotate +278+3 'unused' button-strip.png

# The tab strip's images: the tab background strip and the close glyph strip, shown 2x.
convert "$skin/tab.png" -filter point -resize 200% tab-strip.png
