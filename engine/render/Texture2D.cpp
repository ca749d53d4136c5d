#include "engine/render/Texture2D.h"

#include <algorithm>

namespace engine {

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
    int x = std::clamp(static_cast<int>(u * _width), 0, _width - 1);
    int y = std::clamp(static_cast<int>(v * _height), 0, _height - 1);
    return GetPixel(x, y);
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != _pixels.size()) return;
    _pixels = pixels;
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

Rect Sprite::localBounds() const {
    Vector2 size = worldSize();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
