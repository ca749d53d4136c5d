#pragma once
// The dough under the rolling pin: it grows from half size to full size as it is rolled, and shows one
// of its looks per tenth of progress, its collider following the look.
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

namespace Games::PizzaMaking {

class Dough : public engine::Component {
public:
    // Set in the scene
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;  // index 0 unrolled .. 10 fully rolled

    int CurrentIndex() const { return _current; }

    void Start() override;
    void UpdateVisual(float progress);

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    int _current = 0;
};

}  // namespace Games::PizzaMaking
