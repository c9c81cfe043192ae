/*
 * Holds the active palette as a pointer that starts at kLight, is repointed by Use and is read by
 * Active.
 */
#include "tools/skingen/Palette.h"

namespace skingen::palette {
namespace {
const Palette* g_pActive = &kLight;
}  // namespace

const Palette& Active() { return *g_pActive; }

void Use(const Palette& palette) { g_pActive = &palette; }

}  // namespace skingen::palette
