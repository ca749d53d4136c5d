#pragma once
// Paints or erases a layer the way a brush does, one texel stamp at a time in row order, until its counter
// reads `ratio`: a coverage reached through the real paint path, exact to one texel.
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"

namespace testing_support {

// Paints while the counter reads below `ratio`, erases while it reads above.
inline void PaintTo(engine::ChangeCounter* counter, float ratio, engine::Color color = engine::Color::red()) {
    engine::PaintableTexture* layer = counter->paintable ? counter->paintable.get()
                                                         : counter->GetComponent<engine::PaintableTexture>();
    const int w = layer->texture()->width(), h = layer->texture()->height();
    const bool erase = counter->Ratio() > ratio;
    const engine::Color32 c = engine::Color32::From(erase ? engine::Color::white() : color);
    auto reached = [&] { return erase ? counter->Ratio() <= ratio : counter->Ratio() >= ratio; };
    for (int y = 0; y < h && !reached(); ++y)
        for (int x = 0; x < w && !reached(); ++x)
            layer->Stamp({{x + 0.5f, y + 0.5f}, 0.5f, 0.5f}, c,
                         erase ? engine::BlendMode::Erase : engine::BlendMode::Paint);
}

}  // namespace testing_support
