#pragma once
// Draws the frame: the world through the main camera, sprites in draw order, then the passes laid over it
// (the UI canvases). Everything drawn is first recorded into one draw list; the software rasteriser blends
// that list into a frame, and a window with an accelerated renderer draws the same list itself. Headless,
// a frame is only recorded and rasterised when something reads it (a capture or a screenshot); the
// window backend asks for every frame.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Sorting.h"

namespace engine {

class Renderer;
class RasterWorkers;

// The per-engine drawing of the frame.
class RenderSystem : public EngineSystem {
public:
    static RenderSystem& Get();  // the running engine's (made on first use)
    RenderSystem();
    ~RenderSystem() override;  // stops the drawing threads

    void OnPhase(FramePhase phase) override;  // draws in the render phase when asked to

    // This frame as drawn. The first read in a frame rasterises it; later reads in the same frame reuse it.
    const Framebuffer& DrawnFrame();
    // Set by the window backend: rasterise in the render phase of every frame.
    bool drawEveryFrame = false;
    // Set by a window that draws the list itself: called in the render phase of every frame with that
    // frame's draws, which are only good during the call. The frame is then rasterised only when read.
    std::function<void(const DrawList&)> drawListHandler;
    // Frames rasterised so far.
    long long framesDrawn() const { return _framesDrawn; }

    // Passes drawn over the world in ascending `order`; returns a token for RemovePass.
    using Pass = std::function<void(DrawList&)>;
    int AddPass(int order, Pass pass);
    void RemovePass(int token);  // drops a pass

    // The world's renderers in the order they are drawn (back to front) for the main camera.
    const std::vector<Renderer*>& SortedRenderers();

private:
    void Record();
    void Rasterise();

    DrawList _list;                           // scratch, reused every frame
    std::unique_ptr<RasterWorkers> _workers;  // share out the software frame's rows; made on the first one
    Framebuffer _frame;
    long long _drawnAt = -1;
    long long _framesDrawn = 0;
    std::vector<std::pair<DrawOrderKey, Renderer*>> _keyed;
    std::vector<Renderer*> _sorted;
    struct PassEntry {
        int order, token;
        Pass pass;
    };
    std::vector<PassEntry> _passes;
    int _nextToken = 0;
};

// Reads the drawn frame back: squares into textures, the whole frame into a PNG.
class ScreenCapture {
public:
    // A new w×w RGBA texture of the screen rectangle (0, centreY − ⌊w/2⌋, w, w) of this frame, applied.
    // Whatever of the square lies off the screen is transparent black.
    static std::shared_ptr<Texture2D> CaptureSquare(int w, float centreY);
    // Writes this frame as a PNG; false with an error when it can't.
    static bool CaptureScreenshot(const std::string& path);
};

}  // namespace engine
