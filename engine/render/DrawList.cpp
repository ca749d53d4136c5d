#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/RasterWorkers.h"

namespace engine {

void RasteriseDrawList(const DrawList& list, Framebuffer& fb, RasterWorkers* workers) {
    fb.Resize(list.width, list.height);
    // The whole list at once, so what a later opaque draw covers is never blended.
    if (!workers || workers->threads() == 0) {
        fb.Clear(list.background);
        DrawQuads(fb, list.commands.data(), list.commands.size());
        return;
    }
    // Two bands a thread evens out bands of unequal work; bands under 32 rows cost more than they share.
    const int bands = std::clamp(fb.height / 32, 1, 2 * (workers->threads() + 1));
    workers->Run(bands, [&](int band) {
        const int y0 = fb.height * band / bands, y1 = fb.height * (band + 1) / bands;
        fb.ClearRows(list.background, y0, y1);
        DrawQuads(fb, list.commands.data(), list.commands.size(), y0, y1);
    });
}

}  // namespace engine
