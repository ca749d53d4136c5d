#include "engine/render/DrawList.h"

namespace engine {

void RasteriseDrawList(const DrawList& list, Framebuffer& fb) {
    fb.Resize(list.width, list.height);
    fb.Clear(list.background);
    // The whole list at once, so what a later opaque draw covers is never blended.
    DrawQuads(fb, list.commands.data(), list.commands.size());
}

}  // namespace engine
