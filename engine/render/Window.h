#pragma once
// The desktop window: presents the drawn frame scaled to fit (letterboxed), and turns the mouse into one
// finger in screen pixels with the origin at the bottom left. Closing the window asks the game to quit.
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/Rasterizer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The desktop window.
class Window {
public:
    ~Window() { Close(); }  // closes it
    void Close();           // closes the window
    // Opens a window for a screen of `screenWidth` × `screenHeight` pixels, shrunk to fit the display.
    bool Open(const char* title, int screenWidth, int screenHeight);
    bool isOpen() const { return _renderer != nullptr; }  // a window is open

    // The mouse as finger 0: called with down = true while the button is held (and as it moves), and once
    // with down = false when it is released.
    using PointerHandler = std::function<void(int id, Vector2 screen, bool down)>;
    // Handles pending events; false once the window was closed.
    // A mouse wheel turn at a screen point, in notches (y up: away from the user).
    using WheelHandler = std::function<void(Vector2 screen, Vector2 wheel)>;
    bool PumpEvents(const PointerHandler& onPointer, const WheelHandler& onWheel = {});
    void Present(const Framebuffer& frame);  // shows a drawn frame

private:
    Vector2 ToScreen(int x, int y) const;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _w = 0, _h = 0;
    bool _mouseDown = false;
};

}  // namespace engine
