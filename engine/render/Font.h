#pragma once
// Text to pixels with SDL2_ttf and the DejaVu font: white glyphs with their coverage in alpha, tinted when
// drawn. Fonts open on first use, once per pixel size.
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

// How lines of wrapped text line up.
enum class TextAlign { Left, Center, Right };

// Text rendering.
class Fonts {
public:
    // The DejaVu font file.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Null for empty text or when the font can't be opened (a warning, once). `wrapWidth` > 0 wraps lines
    // at that many pixels; line breaks always wrap.
    static std::shared_ptr<Texture2D> RenderText(const std::string& text, int pixelSize, int wrapWidth = 0,
                                                 TextAlign align = TextAlign::Center);
};

}  // namespace engine
