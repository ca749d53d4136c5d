/*
 * Holds images as pixels in memory, tracks which rows changed, and cuts sprites from them. Pixel
 * writes do not touch the version; Apply or ApplyRows must follow them, which bumps it and records
 * the rows in a small ring. A reader that remembers the version it last copied asks
 * ChangedRowsSince what to refresh. Loading turns a file into a texture through SDL_image, and
 * Sprite::Load wraps that texture whole.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Sizes below 1 become 1. The pixel count uses the clamped members, which works because they are
// declared, and so initialised, before _pixels.
Texture2D::Texture2D(int width, int height, Color32 fill)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _pixels(static_cast<size_t>(_width) * _height, fill) {}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * _width + x] = c;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // At width 4, u = 0.5 picks column 2, while u = 1 computes 4 and is clamped to 3.
    int x = std::clamp(static_cast<int>(u * _width), 0, _width - 1);
    int y = std::clamp(static_cast<int>(v * _height), 0, _height - 1);
    return GetPixel(x, y);
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != _pixels.size()) return;
    _pixels = pixels;
}

void Texture2D::ApplyRows(int y0, int y1) {
    ++_version;
    // Version 10 lands in slot 2 and overwrites version 2's entry; the version stored beside the
    // rows lets a reader tell the two apart.
    _changes[_version % kChanges] = {_version, std::clamp(y0, 0, _height), std::clamp(y1, 0, _height)};
}

bool Texture2D::ChangedRowsSince(unsigned version, int& y0, int& y1) const {
    y0 = y1 = 0;
    if (version == _version) return true;
    // At version 12 a reader at 4 can still be answered, but one at 3 cannot, as the ring holds
    // eight changes.
    if (version > _version || _version - version > kChanges) return false;
    int lo = _height, hi = 0;
    for (unsigned v = version + 1; v <= _version; ++v) {
        const RowChange& c = _changes[v % kChanges];
        // The starting version 1 has no entry, so a reader that passes 0 gets false here and takes
        // the whole image.
        if (c.version != v) return false;
        // The result is one span covering all the changes: [2, 4) and [10, 12) give [2, 12),
        // unchanged rows included. Empty ranges add nothing.
        if (c.y1 > c.y0) lo = std::min(lo, c.y0), hi = std::max(hi, c.y1);
    }
    if (hi > lo) y0 = lo, y1 = hi;
    return true;
}

void Texture2D::Fill(Color32 c) {
    std::fill(_pixels.begin(), _pixels.end(), c);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    s->name = std::move(name);
    return s;
}

// With both sizes at zero, the bounds checks in GetPixel32 and SetPixel32 turn away all
// coordinates, so the emptied vector is not indexed there.
void Texture2D::OnDestroyRequested() {
    _pixels.clear();
    _pixels.shrink_to_fit();
    _width = _height = 0;
    Apply();
}

// Writes pixels without marking them changed, so Apply has to follow for renderers to notice.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    if (!Engine::current()) {
        Debug::LogError("ReadPixels needs a running engine");
        return;
    }
    const Framebuffer& fb = RenderSystem::Get().DrawnFrame();
    // Floor keeps negative origins consistent: -0.5 becomes -1, where a plain cast would give 0.
    int sx = static_cast<int>(std::floor(source.x)), sy = static_cast<int>(std::floor(source.y));
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    for (int y = 0; y < h; ++y) {
        int ty = destY + y;
        // The destination is clipped here and in the inner loop because _pixels is indexed
        // directly below.
        if (ty < 0 || ty >= _height) continue;
        for (int x = 0; x < w; ++x) {
            int tx = destX + x;
            if (tx < 0 || tx >= _width) continue;
            _pixels[static_cast<size_t>(ty) * _width + tx] = fb.At(sx + x, sy + y);
        }
    }
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Debug::LogError("Could not load the image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    // This format puts the bytes in R, G, B, A order on any machine, which lets the rows be copied
    // as Color32 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Debug::LogError("Could not convert the image " + path);
        return nullptr;
    }
    auto tex = Create(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are found through pitch, since SDL may pad them beyond width × 4 bytes. In a three-row
    // image, file row 0 goes to texture row 2.
    for (int y = 0; y < rgba->h; ++y) {
        // Files store the top row first; textures keep row 0 at the bottom.
        auto* row = static_cast<const Color32*>(static_cast<const void*>(
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch));
        std::copy(row, row + rgba->w, tex->pixels().begin() + static_cast<size_t>(rgba->h - 1 - y) * rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    tex->SetName(path);
    return tex;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, float pixelsPerUnit, Vector2 pivot) {
    auto tex = Texture2D::Load(path);
    if (!tex) return nullptr;
    // The size is read before the texture pointer is moved away in the next statement.
    Rect r(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    return Create(std::move(tex), r, pivot, pixelsPerUnit, path);
}

Rect Sprite::localBounds() const {
    Vector2 size = worldSize();
    // A 200×100 rect at 100 pixels per unit with a centred pivot gives a 2×1 box starting at (-1,
    // -0.5).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
