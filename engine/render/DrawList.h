#pragma once
// The frame's draws, recorded once in draw order: what the software rasteriser blends into a frame and
// what an accelerated window renderer turns into textured geometry. The texture pointers are only good
// while the frame that recorded them is being drawn.
#include <algorithm>
#include <vector>

#include "engine/render/Rasterizer.h"

namespace engine {

// One painted quad and where it may land (the rasteriser's own list entry).
using DrawCommand = QuadDraw;

// A frame as a list of draws over a background.
struct DrawList {
    int width = 1, height = 1;          // the frame in pixels (at least 1×1)
    Color32 background{0, 0, 0, 255};   // what the frame is cleared to
    std::vector<DrawCommand> commands;  // back to front

    // Empties the list for a new frame (keeping its memory).
    void Reset(int w, int h, Color32 clearTo) {
        width = std::max(1, w), height = std::max(1, h);
        background = clearTo;
        commands.clear();
    }
    // The whole frame as a clip.
    ClipRect frame() const { return {0, 0, width, height}; }
    // Adds a draw on top of the ones so far.
    void Add(const ScreenQuad& quad, const QuadPaint& paint, const ClipRect& clip) {
        commands.push_back({quad, paint, clip});
    }
};

class RasterWorkers;

// Rasterises the list into `fb` (resized to the list's frame, cleared, every draw blended in order); with
// `workers`, bands of rows are drawn on their threads at once, to the same pixels.
void RasteriseDrawList(const DrawList& list, Framebuffer& fb, RasterWorkers* workers = nullptr);

}  // namespace engine
