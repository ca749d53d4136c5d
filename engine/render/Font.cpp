/*
 * Renders a string to a white texture through SDL_ttf. RenderText gets the font of the clamped
 * size from FontAt, draws the text to a surface, converts that and copies it into a new texture.
 * Library state and opened fonts live in one static shared by all calls, so calls must not
 * overlap.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct FontState {
    bool initTried = false, ok = false, warned = false;
    std::map<int, TTF_Font*> sizes;
    ~FontState() {
        for (auto& [size, font] : sizes)
            if (font) TTF_CloseFont(font);
        // Fonts have to be closed before the library shuts down, so this follows the loop.
        if (ok) TTF_Quit();
    }
};
FontState& F() {
    static FontState s;
    return s;
}

// Start-up is tried once, and a failed open is stored as null, so neither is retried for that
// size.
TTF_Font* FontAt(int size) {
    auto& f = F();
    if (!f.initTried) {
        f.initTried = true;
        f.ok = TTF_WasInit() || TTF_Init() == 0;
    }
    if (!f.ok) return nullptr;
    auto it = f.sizes.find(size);
    if (it != f.sizes.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(Fonts::kDefaultPath, size);
    if (!font && !f.warned) {
        f.warned = true;
        Debug::LogWarning(std::string("Could not open the font ") + Fonts::kDefaultPath + ": " +
                          TTF_GetError());
    }
    f.sizes[size] = font;
    return font;
}
}  // namespace

std::shared_ptr<Texture2D> Fonts::RenderText(const std::string& text, int pixelSize, int wrapWidth,
                                             TextAlign align) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 512);
    TTF_Font* font = FontAt(pixelSize);
    if (!font) return nullptr;
    // The font is shared by every text of this size and keeps its last alignment, so it is set on
    // each call.
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    auto tex = Texture2D::Create(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond w * 4.
        const auto* row = reinterpret_cast<const Color32*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                           static_cast<size_t>(y) * rgba->pitch);
        // SDL stores the top row first and the texture the bottom row first: with h = 10, row 0
        // goes to row 9.
        std::copy(row, row + rgba->w, tex->pixels().begin() + static_cast<size_t>(rgba->h - 1 - y) * rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}

}  // namespace engine
