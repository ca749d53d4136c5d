/*
 * Turns the enabled renderers and the registered passes into one draw list per frame, and that
 * list into pixels when they are needed. Record refills the shared list from the main camera;
 * OnPhase hands it to a window's handler, while DrawnFrame runs Record and the rasteriser and
 * remembers the frame number, so repeated reads share one result. CaptureScreenshot reads those
 * stored pixels, so a scene change made after the first read in a frame shows only in the next
 * one.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

RenderSystem& RenderSystem::Get() {
    return Engine::Get().GetSystem<RenderSystem>();
}

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    // A handler takes precedence: drawEveryFrame has no effect while one is set.
    if (drawListHandler) {
        Record();
        drawListHandler(_list);
    } else if (drawEveryFrame) {
        DrawnFrame();
    }
}

int RenderSystem::AddPass(int order, Pass pass) {
    int token = ++_nextToken;
    _passes.push_back({order, token, std::move(pass)});
    // Stable, so passes of equal order keep the order they were added in.
    std::stable_sort(_passes.begin(), _passes.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return token;
}

void RenderSystem::RemovePass(int token) {
    std::erase_if(_passes, [&](const PassEntry& p) { return p.token == token; });
}

const Framebuffer& RenderSystem::DrawnFrame() {
    long long frame = Engine::current() ? Engine::current()->frameCount() : 0;
    // _drawnAt starts at -1, so even frame 0 is drawn on its first read.
    if (_drawnAt != frame) {
        Rasterise();
        _drawnAt = frame;
    }
    return _frame;
}

const std::vector<Renderer*>& RenderSystem::SortedRenderers() {
    const Camera* cam = Camera::main();
    _keyed.clear();
    for (Renderer* r : Renderer::Enabled()) {
        if (!r->alive() || !r->isActiveAndEnabled()) continue;
        if (cam && !(cam->cullingMask & (1 << r->gameObject()->layer()))) continue;
        _keyed.emplace_back(DrawOrderKeyOf(*r), r);
    }
    std::sort(_keyed.begin(), _keyed.end(),
              [](const auto& a, const auto& b) { return CompareDrawOrder(a.first, b.first) < 0; });
    _sorted.clear();
    for (auto& k : _keyed) _sorted.push_back(k.second);
    return _sorted;
}

void RenderSystem::Record() {
    const Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color::black();
    // Alpha is forced to 1, so the frame starts opaque whatever the camera's colour holds.
    _list.Reset(Screen::width(), Screen::height(),
                Color32::From(Color(Mathf::Clamp01(bg.r), Mathf::Clamp01(bg.g), Mathf::Clamp01(bg.b), 1)));
    // Without a main camera the world is skipped, but the passes still draw over black.
    if (cam) {
        DrawContext ctx{_list, cam, _list.frame()};
        for (Renderer* r : SortedRenderers()) r->Draw(ctx);
    }
    // A pass may add or remove passes; index loop over a stable list.
    for (size_t i = 0; i < _passes.size(); ++i) {
        // Copied because the call may grow or shrink _passes, which would move or destroy the
        // function while it runs.
        Pass p = _passes[i].pass;
        p(_list);
    }
}

void RenderSystem::Rasterise() {
    ++_framesDrawn;
    Record();
    if (!_workers) _workers = std::make_unique<RasterWorkers>();
    RasteriseDrawList(_list, _frame, _workers.get());
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureSquare(int w, float centreY) {
    if (w <= 0) {
        Debug::LogError("CaptureSquare needs a positive size");
        return nullptr;
    }
    auto tex = Texture2D::Create(w, w);
    // The fraction goes first: centreY 960.9 with w 1080 gives 960 - 540 = 420.
    int bottom = static_cast<int>(std::floor(centreY)) - w / 2;
    tex->ReadPixels(Rect(0, static_cast<float>(bottom), static_cast<float>(w), static_cast<float>(w)), 0, 0);
    tex->Apply();
    return tex;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    const Framebuffer& fb = RenderSystem::Get().DrawnFrame();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, fb.width, fb.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Debug::LogError(std::string("Could not make the screenshot surface: ") + SDL_GetError());
        return false;
    }
    SDL_LockSurface(s);
    for (int y = 0; y < fb.height; ++y) {
        // PNG rows run top to bottom.
        auto* row =
            reinterpret_cast<Color32*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
        // The frame's row 0 is its bottom, so at height 640 picture row 0 takes frame row 639.
        const Color32* src = fb.pixels.data() + static_cast<size_t>(fb.height - 1 - y) * fb.width;
        for (int x = 0; x < fb.width; ++x) row[x] = {src[x].r, src[x].g, src[x].b, 255};
    }
    SDL_UnlockSurface(s);
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Debug::LogError("Could not write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
