/*
 * Owns the SDL window and shows frames in it by one of two routes. Open decides which: with an
 * accelerated renderer, Draw renders a draw list and PresentDrawn shows it; otherwise Present
 * uploads a finished software frame to a streaming texture. PumpEvents drains SDL's queue and
 * reports the left button as finger 0 in screen pixels. The routes share the SDL renderer, and
 * Close releases everything in dependency order.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/AcceleratedRenderer.h"

namespace engine {

Window::Window() = default;
Window::~Window() {
    Close();
}

// Destroying an SDL renderer also frees its textures, so they must go first, and the window goes
// last. Clearing the pointers makes a second call harmless, which matters as the destructor calls
// this too.
void Window::Close() {
    _accelerated.reset();  // its textures go before the renderer that made them
    if (_texture) SDL_DestroyTexture(_texture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    _texture = nullptr, _renderer = nullptr, _window = nullptr;
}

bool Window::Open(const char* title, int screenWidth, int screenHeight, bool softwareDraw) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogWarning(std::string("No display: ") + SDL_GetError());
        return false;
    }
    _w = screenWidth, _h = screenHeight;
    int w = screenWidth, h = screenHeight;
    SDL_DisplayMode mode;
    // Leaves 80 pixels of the display's height free and keeps the aspect ratio. A 1080×1920 screen
    // on a display 1080 high opens at 562×1000, the width rounded down. The lower bound on mode.h
    // keeps the reduced height above 80.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h < screenHeight + 80 && mode.h > 160) {
        h = mode.h - 80;
        w = h * screenWidth / screenHeight;
    }
    _window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!_window) return false;
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
    // The fallback names the software driver and drops the vsync request, which may be what the
    // first attempt failed on.
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) return false;
    // SDL reads this hint when a texture is created, so it has to be set before the one below.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Scales the portrait screen to fit and maps mouse coordinates back to screen pixels.
    SDL_RenderSetLogicalSize(_renderer, screenWidth, screenHeight);
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, screenWidth,
                                 screenHeight);
    if (!_texture) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    const char* name = info.name ? info.name : "unnamed";
    // The driver SDL picked may itself be a software one, so its flags are checked rather than
    // assumed.
    if (!softwareDraw && (info.flags & SDL_RENDERER_ACCELERATED)) {
        // Scaled to fit the display: sampled smoothly, as the software frame is when it is stretched.
        _accelerated = std::make_unique<AcceleratedRenderer>(_renderer, true);
        Debug::Log(std::string("Drawing through the accelerated renderer (") + name + ")");
    } else {
        Debug::Log(std::string("Drawing through the software rasteriser (shown by the ") + name +
                   " renderer)");
    }
    return true;
}

// On a screen 1920 high, window row 0 maps to y = 1919.5 and row 1919 to 0.5.
Vector2 Window::ToScreen(int x, int y) const {
    // Window rows run top to bottom; the screen's run bottom to top. Pixel centres.
    return {x + 0.5f, static_cast<float>(_h - 1 - y) + 0.5f};
}

// A quit event does not end the loop: the events queued behind it are still delivered before false
// is returned.
bool Window::PumpEvents(const PointerHandler& onPointer, const WheelHandler& onWheel) {
    bool open = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT) {
                    // Recorded even without a handler, since motion and release events count only
                    // after a press seen here.
                    _mouseDown = true;
                    if (onPointer) onPointer(0, ToScreen(ev.button.x, ev.button.y), true);
                }
                break;
            case SDL_MOUSEMOTION:
                if (_mouseDown && onPointer) onPointer(0, ToScreen(ev.motion.x, ev.motion.y), true);
                break;
            case SDL_MOUSEBUTTONUP:
                // A release with no press before it is dropped, so a handler gets one down = false
                // per press.
                if (ev.button.button == SDL_BUTTON_LEFT && _mouseDown) {
                    _mouseDown = false;
                    if (onPointer) onPointer(0, ToScreen(ev.button.x, ev.button.y), false);
                }
                break;
            case SDL_MOUSEWHEEL:
                if (onWheel) {
                    int x = 0, y = 0;
                    SDL_GetMouseState(&x, &y);
                    // With flipped ("natural") scrolling SDL reports both axes reversed; the sign
                    // restores them, so a reported y of -1 becomes 1.
                    float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                    onWheel(ToScreen(x, y), {ev.wheel.x * flip, ev.wheel.y * flip});
                }
                break;
            default:
                break;
        }
    }
    return open;
}

void Window::Draw(const DrawList& list) {
    if (!_renderer || !_accelerated) return;
    // The renderer keeps its clip rectangle between frames, and one left set would cut off this
    // frame's drawing.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);  // the letterbox bars
    _accelerated->Draw(list);
    _drawn = true;
}

void Window::PresentDrawn() {
    // SDL treats the back buffer as invalid after a present, so presenting again without a new
    // Draw could show garbage.
    if (!_renderer || !_drawn) return;
    SDL_RenderPresent(_renderer);
    _drawn = false;
}

void Window::Present(const Framebuffer& frame) {
    if (!_renderer || !_texture) return;
    // The upload assumes the texture's exact size, with 4 bytes per pixel. A frame of another size
    // is not uploaded, and the texture's earlier contents are shown again.
    if (frame.width == _w && frame.height == _h)
        SDL_UpdateTexture(_texture, nullptr, frame.pixels.data(), frame.width * 4);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // The frame's row 0 is the bottom one.
    SDL_RenderCopyEx(_renderer, _texture, nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
    SDL_RenderPresent(_renderer);
}

}  // namespace engine
