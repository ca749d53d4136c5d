#pragma once
// A CPU RGBA8 image. Renderers upload or blit it when its version changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Texture2D : public Object {
public:
    // A width×height image filled with `fill`.
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 0});
    // The same, shared.
    static std::shared_ptr<Texture2D> Create(int width, int height, Color32 fill = {0, 0, 0, 0}) {
        return std::make_shared<Texture2D>(width, height, fill);
    }

    int width() const { return _width; }    // in pixels
    int height() const { return _height; }  // in pixels
    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }  // GetPixel32 as a Color
    void SetPixel32(int x, int y, Color32 c);  // writes one pixel (call Apply after)
    // The same from a Color.
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Color32::From(c)); }
    // Bilinear-free lookup at normalised coordinates (nearest texel).
    Color GetPixelBilinear(float u, float v) const;
    // Every pixel, row 0 at the bottom.
    const std::vector<Color32>& GetPixels32() const { return _pixels; }
    std::vector<Color32>& pixels() { return _pixels; }  // the same, writable (call Apply after)
    // Replaces every pixel; a list of another size is ignored.
    void SetPixels32(const std::vector<Color32>& pixels);
    void Fill(Color32 c);  // sets every pixel to `c`
    // Marks the pixels changed for whoever draws them.
    void Apply() { ApplyRows(0, _height); }
    // Marks only rows [y0, y1) changed, so a renderer that keeps a copy can refresh just those.
    void ApplyRows(int y0, int y1);
    unsigned version() const { return _version; }  // bumped by Apply and ApplyRows
    // The rows changed since `version` as [y0, y1) (empty when nothing changed); false when that is no
    // longer known (too many changes since), and then all of it may have changed.
    bool ChangedRowsSince(unsigned version, int& y0, int& y1) const;

    // Copies a rectangle of this frame's drawn screen (pixels, origin bottom left) to (destX, destY).
    // Parts of the rectangle outside the screen read transparent black; nothing is read out of bounds.
    void ReadPixels(const Rect& source, int destX, int destY);

    // An image file (PNG, JPEG...) through SDL2_image; null with an error when it can't be read.
    static std::shared_ptr<Texture2D> Load(const std::string& path);

protected:
    // Destroy frees the pixels; a destroyed texture reads as transparent and draws nothing.
    void OnDestroyRequested() override;

private:
    int _width, _height;
    std::vector<Color32> _pixels;  // row-major, row 0 at the bottom
    unsigned _version = 1;
    // The rows of the last few changes, by version (slot version % kChanges).
    static constexpr unsigned kChanges = 8;
    struct RowChange {
        unsigned version = 0;
        int y0 = 0, y1 = 0;
    };
    RowChange _changes[kChanges];
};

// A region of a texture with a pivot and a scale from pixels to world units.
struct Sprite {
    std::string name;                    // for logs and lookups
    std::shared_ptr<Texture2D> texture;  // the image it cuts from
    Rect rect;                           // in texture pixels
    Vector2 pivot{0.5f, 0.5f};           // normalised within rect
    float pixelsPerUnit = 100.0f;        // texture pixels per world unit
    // Optional collision outlines in world units around the pivot (at scale 1); none means the rect.
    std::vector<std::vector<Vector2>> physicsShapes;
    // The drawn shape's outline in local world units (pivot at the origin), for placeholder shapes;
    // empty for images.
    std::vector<Vector2> outline;

    // A sprite over `rect` of `texture`.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          std::string name = {});
    // Size in world units at scale 1.
    Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Local-space bounds (pivot at the origin).
    Rect localBounds() const;
    // A whole image file as one sprite; null when the file can't be read.
    static std::shared_ptr<Sprite> Load(const std::string& path, float pixelsPerUnit = 100.0f,
                                        Vector2 pivot = {0.5f, 0.5f});
};

}  // namespace engine
