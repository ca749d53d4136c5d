#include "engine/render/DrawList.h"

namespace engine {

void RasteriseDrawList(const DrawList& list, Framebuffer& fb) {
    fb.Resize(list.width, list.height);
    fb.Clear(list.background);
    for (const DrawCommand& c : list.commands) DrawQuad(fb, c.quad, c.paint, c.clip);
}

}  // namespace engine
