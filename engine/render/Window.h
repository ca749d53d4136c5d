#pragma once
// The desktop window: shows the frame scaled to fit (letterboxed), and turns the mouse into one finger in
// screen pixels with the origin at the bottom left. Closing the window asks the game to quit. Where SDL
// gives an accelerated renderer the window draws the frame's draw list through it; otherwise it presents
// the software rasteriser's frame.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Rasterizer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class AcceleratedRenderer;
struct DrawList;

// The desktop window.
class Window {
public:
    Window();
    ~Window();     // closes it
    void Close();  // closes the window
    // Opens a window for a screen of `screenWidth` × `screenHeight` pixels, shrunk to fit the display. It
    // draws through an accelerated renderer when SDL has one, unless `softwareDraw`; the log says which.
    bool Open(const char* title, int screenWidth, int screenHeight, bool softwareDraw = false);
    bool isOpen() const { return _renderer != nullptr; }  // a window is open
    // Whether it draws draw lists itself (Draw and PresentDrawn) rather than presenting software frames.
    bool accelerated() const { return _accelerated != nullptr; }

    // The mouse as finger 0: called with down = true while the button is held (and as it moves), and once
    // with down = false when it is released.
    using PointerHandler = std::function<void(int id, Vector2 screen, bool down)>;
    // Handles pending events; false once the window was closed.
    // A mouse wheel turn at a screen point, in notches (y up: away from the user).
    using WheelHandler = std::function<void(Vector2 screen, Vector2 wheel)>;
    bool PumpEvents(const PointerHandler& onPointer, const WheelHandler& onWheel = {});
    void Present(const Framebuffer& frame);  // shows a drawn frame
    // Draws a frame's list through the accelerated renderer (only while the list is good: in the render
    // phase), to be shown by PresentDrawn.
    void Draw(const DrawList& list);
    void PresentDrawn();  // shows what Draw drew; keeps the last picture when nothing was drawn since

private:
    Vector2 ToScreen(int x, int y) const;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    std::unique_ptr<AcceleratedRenderer> _accelerated;
    bool _drawn = false;  // Draw ran since the last PresentDrawn
    int _w = 0, _h = 0;
    bool _mouseDown = false;
};

}  // namespace engine
