#pragma once
// Draws a frame's draw list through an SDL renderer (the window's, when the machine has an accelerated
// one): every texture becomes an SDL texture kept between frames and uploaded again only when its pixels
// change (just the changed rows when the texture knows them), every quad becomes triangles cut to the part
// the software rasteriser would paint (u/v ranges, a level surface, a radial fill, a scroll that wraps),
// and clips become the renderer's clip rectangle. The picture matches the software frame up to the
// renderer's own edge and sampling rules.
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace engine {

class AcceleratedRenderer {
public:
    // Draws through `renderer` (not owned); `smooth` samples textures linearly (a window scaled to fit),
    // else by nearest texel as the software rasteriser does.
    explicit AcceleratedRenderer(SDL_Renderer* renderer, bool smooth = false);
    ~AcceleratedRenderer();  // frees the textures it made
    AcceleratedRenderer(const AcceleratedRenderer&) = delete;
    AcceleratedRenderer& operator=(const AcceleratedRenderer&) = delete;

    // Fills the renderer's target (list.width × list.height logical pixels, row 0 of the list at the
    // bottom) with the list's background and draws every command over it in order. Presenting is the
    // caller's.
    void Draw(const DrawList& list);

    long long rowsUploaded() const { return _rowsUploaded; }  // texture rows sent so far
    size_t texturesHeld() const { return _textures.size(); }  // SDL textures kept now

private:
    struct Held {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        unsigned version = 0;
        long long lastUsed = 0;  // the Draw call that last used it
    };
    SDL_Texture* TextureFor(const Texture2D& tex);
    void Flush();
    void AddQuad(const DrawCommand& c, const DrawList& list);
    void DropUnused();

    SDL_Renderer* _renderer;
    bool _smooth;
    // By the texture's instance id: a freed texture's address can come back as another texture's.
    std::unordered_map<int, Held> _textures;
    long long _draws = 0;
    long long _rowsUploaded = 0;
    // The batch being built: consecutive commands with one texture and one clip.
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Color32> _upload;  // rows on their way to a texture
    SDL_Texture* _batchTexture = nullptr;
    SDL_Rect _clip{0, 0, 0, 0};
    bool _clipSet = false;
};

}  // namespace engine
