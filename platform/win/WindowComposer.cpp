// Top-level window images, kept per window: presenting, hit testing and the screen image share
// one composition per change of the window.

#include "platform/win/WindowComposer.h"

#include "platform/win/LayeredEffects.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

using namespace qx::win;

namespace {

struct Composed {
    // Reused from one composition to the next. Two, because the backend keeps the image last
    // presented: the next composition goes into the other one.
    std::array<qx::gfx::SurfacePtr, 2> buffers;
    // The result: a buffer, or the window's surface or layered image when they need no work.
    qx::gfx::SurfacePtr shown;
    // What the result was composed for, besides the changes that mark the window for present.
    DWORD exStyle = 0;
    LONG width = 0;
    LONG height = 0;
};

// Handles are never reused, so an entry always belongs to the same window.
std::unordered_map<HWND, Composed>& Cache() {
    static std::unordered_map<HWND, Composed> s_cache;
    return s_cache;
}

Composed& EntryOf(HWND hwnd) {
    auto& cache = Cache();
    auto it = cache.find(hwnd);
    if (it != cache.end()) return it->second;
    std::erase_if(cache, [](const auto& entry) { return Find(entry.first) == nullptr; });
    return cache[hwnd];
}

// A buffer no one else holds (not the backend, not a test keeping an earlier image), of the
// size; its pixels are left as they were, for the caller paints every one of them.
qx::gfx::Surface& Buffer(Composed& entry, int width, int height) {
    entry.shown.reset();
    auto free = std::find_if(entry.buffers.begin(), entry.buffers.end(),
                             [](const qx::gfx::SurfacePtr& buffer) { return !buffer || buffer.use_count() == 1; });
    if (free == entry.buffers.end()) free = entry.buffers.begin();
    *free = qx::gfx::Surface::ForOverwrite(std::move(*free), width, height);
    entry.shown = *free;
    return **free;
}

bool HasVisibleChild(const Window& window) {
    for (HWND child : window.children) {
        const Window* record = Find(child);
        if (record && (record->style & WS_VISIBLE) && !IsEmpty(record->rect)) return true;
    }
    return false;
}

// The image of UpdateLayeredWindow, as its flags and blend function say to show it.
void ComposeLayeredImage(const Window& top, Composed& entry) {
    const LayeredState& layered = top.layered;
    const bool blended = (layered.updateFlags & ULW_ALPHA) != 0;
    const bool perPixel = blended && (layered.blend.AlphaFormat & AC_SRC_ALPHA) && !(layered.updateFlags & ULW_OPAQUE);
    const BYTE alpha = blended ? layered.blend.SourceConstantAlpha : 255;
    const bool keyed = (layered.updateFlags & ULW_COLORKEY) != 0;
    const qx::gfx::Surface& image = *layered.image;
    if (perPixel && alpha == 255 && !keyed && image.width() == Width(top.rect) && image.height() == Height(top.rect)) {
        entry.shown = layered.image;
        return;
    }
    qx::gfx::Surface& out = Buffer(entry, Width(top.rect), Height(top.rect));
    cairo_t* cr = cairo_create(out.cairo());
    // SOURCE also clears what the image does not cover when the window outgrew it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (perPixel) {
        cairo_set_source_surface(cr, image.cairo(), 0, 0);
        cairo_paint(cr);
    } else {
        PaintOpaque(cr, image, 0, 0);
    }
    cairo_destroy(cr);
    if (keyed) ApplyColorKey(out, layered.updateColorKey);
    ApplyConstantAlpha(out, alpha);
}

// Whether the window, shown, puts any pixel of its own or of a child's on the screen.
bool PaintsAnything(const Window& window) {
    if (!(window.style & WS_VISIBLE) || IsEmpty(window.rect)) return false;
    if (!window.surface->IsBlank()) return true;
    return std::any_of(window.children.begin(), window.children.end(), [](HWND child) {
        const Window* record = Find(child);
        return record && PaintsAnything(*record);
    });
}

// The key applies to the whole composed window: a child painting the key colour is see-through
// as well, and a child's translucent pixel blends with the key colour beneath it before the key
// is looked at. Where no child paints, the window's own pixels are keyed as they are copied: one
// pass over the window instead of a copy and a keying; the areas of the children that paint are
// composed and keyed as a whole.
void ComposeKeyed(const Window& top, qx::gfx::Surface& out, COLORREF key) {
    CopyWithColorKey(*top.surface, out, key);
    std::vector<RECT> painted;
    for (HWND handle : top.children) {
        const Window* child = Find(handle);
        if (child && PaintsAnything(*child)) painted.push_back(child->rect);
    }
    if (painted.empty()) return;
    cairo_t* cr = cairo_create(out.cairo());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, top.surface->cairo(), 0, 0);
    for (const RECT& rc : painted) cairo_rectangle(cr, rc.left, rc.top, Width(rc), Height(rc));
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    DrawChildren(cr, top);
    cairo_destroy(cr);
    for (const RECT& rc : painted) ApplyColorKey(out, key, rc);
}

void Compose(const Window& top, Composed& entry) {
    const bool layeredLook = HasLayeredLook(top);
    if (layeredLook && top.layered.image) {
        ComposeLayeredImage(top, entry);
        return;
    }
    const LayeredState& layered = top.layered;
    const bool keyed = layeredLook && (layered.flags & LWA_COLORKEY);
    const BYTE alpha = layeredLook && (layered.flags & LWA_ALPHA) ? layered.alpha : 255;
    if (!keyed && alpha == 255 && !HasVisibleChild(top)) {
        entry.shown = top.surface;
        return;
    }
    qx::gfx::Surface& out = Buffer(entry, Width(top.rect), Height(top.rect));
    const bool sameSize = top.surface->width() == out.width() && top.surface->height() == out.height();
    if (keyed && sameSize) {
        ComposeKeyed(top, out, layered.colorKey);
    } else {
        // SOURCE also clears what a surface of another size does not cover.
        cairo_t* cr = cairo_create(out.cairo());
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, top.surface->cairo(), 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        DrawChildren(cr, top);
        cairo_destroy(cr);
        if (keyed) ApplyColorKey(out, layered.colorKey);
    }
    ApplyConstantAlpha(out, alpha);
}

bool IsEditBox(const Window& window) {
    static const std::u16string kEdit = u"edit";
    const std::u16string& name = window.windowClass ? window.windowClass->name : std::u16string();
    if (name.size() != kEdit.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i] >= u'A' && name[i] <= u'Z' ? static_cast<char16_t>(name[i] - u'A' + u'a') : name[i];
        if (c != kEdit[i]) return false;
    }
    return true;
}

// Whether the visible window under a point (in window's client pixels) is an edit box.
bool IsOverEditBox(const Window& window, POINT point) {
    for (HWND handle : window.children) {
        const Window* child = Find(handle);
        if (!child || !(child->style & WS_VISIBLE) || !Contains(child->rect, point)) continue;
        // A transparent edit box (a caption text over the skin) lets the press through like
        // the rest of its see-through background, so the window can be dragged by it.
        if (IsEditBox(*child)) return !(child->exStyle & WS_EX_TRANSPARENT);
        return IsOverEditBox(*child, {point.x - child->rect.left, point.y - child->rect.top});
    }
    return false;
}

}  // namespace

namespace qx::win {

bool HasLayeredLook(const Window& window) {
    return (window.exStyle & WS_EX_LAYERED) && (window.layered.hasAttributes || window.layered.image);
}

const gfx::Surface& ComposedImage(const Window& top) {
    Composed& entry = EntryOf(top.hwnd);
    if (!entry.shown || top.needsPresent || entry.exStyle != top.exStyle || entry.width != Width(top.rect) ||
        entry.height != Height(top.rect)) {
        Compose(top, entry);
        entry.exStyle = top.exStyle;
        entry.width = Width(top.rect);
        entry.height = Height(top.rect);
    }
    return *entry.shown;
}

gfx::SurfacePtr PresentedImage(const Window& top) {
    ComposedImage(top);
    Composed& entry = EntryOf(top.hwnd);
    // The window's own surface is drawn on again at its next painting: the backend gets a copy.
    if (entry.shown == top.surface) {
        const gfx::SurfacePtr surface = top.surface;
        gfx::Surface& copy = Buffer(entry, surface->width(), surface->height());
        cairo_t* cr = cairo_create(copy.cairo());
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, surface->cairo(), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    return entry.shown;
}

void DrawChildren(cairo_t* cr, const Window& window) {
    for (auto it = window.children.rbegin(); it != window.children.rend(); ++it) {
        const Window* child = Find(*it);
        if (!child || !(child->style & WS_VISIBLE) || IsEmpty(child->rect)) continue;
        cairo_save(cr);
        cairo_translate(cr, child->rect.left, child->rect.top);
        cairo_rectangle(cr, 0, 0, Width(child->rect), Height(child->rect));
        cairo_clip(cr);
        // A child nothing has painted on (a page's host, all covered by the page) adds nothing.
        if (!child->surface->IsBlank()) {
            cairo_set_source_surface(cr, child->surface->cairo(), 0, 0);
            cairo_paint(cr);
        }
        DrawChildren(cr, *child);
        cairo_restore(cr);
    }
}

bool LetsMouseThrough(const Window& top, POINT screen) {
    if (!HasLayeredLook(top)) return false;
    const POINT point{screen.x - top.rect.left, screen.y - top.rect.top};
    if ((ComposedImage(top).Pixel(point.x, point.y) >> 24) != 0) return false;
    // An edit box takes the mouse over its whole rectangle even where its background is the
    // key colour: on a real screen it is a native entry inside the window's shape, and a click
    // beside its text must still reach it.
    return !IsOverEditBox(top, point);
}

}  // namespace qx::win
