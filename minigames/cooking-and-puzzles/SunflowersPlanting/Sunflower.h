#pragma once
// One sunflower: sown (the seedling grows in), fertilized (it shoots up to its seventh picture and starts
// to sway), then watered picture by picture until it is ripe; ripe, it shakes and drops its gems.
// Withered, it blackens and shrinks away.
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenAnimation.h"

namespace Games::SunflowersPlanting {

class Sunflower : public engine::Component {
public:
    // The pictures the fertilizing shoots it up to.
    static constexpr int kFertilizedPicture = 7;

    // Set in the scene
    engine::Ref<engine::TweenAnimation> _tweenAnimation;
    engine::Template _gemPrefab;
    engine::Ref<engine::Transform> _spawnPoint;
    engine::Ref<engine::Transform> _visual;
    float _duration = 2.0f;
    int _gemCount = 3;
    bool _isFirst = false;
    std::shared_ptr<engine::Sprite> _deathSprite;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;

    engine::Event<> onCompleted;
    bool IsGrowed = false;
    bool IsFertilized = false;
    bool IsCompleted() const { return _isCompleted; }
    bool IsShaking() const { return _isShaking; }
    int CurrentPicture() const { return _current; }

    void Start() override;
    void OnGrow();
    void OnFertilize();
    // One frame of watering.
    void UpdateVisual();
    void OnDead();

    engine::Routine IEFertilize();
    engine::Routine IEShaking();

private:
    void Show(int picture);
    void RefitCollider();

    engine::Ref<engine::SpriteRenderer> _renderer;
    float _currentTime = 0;
    int _current = 0;
    bool _isShaking = false;
    bool _isCompleted = false;
};

}  // namespace Games::SunflowersPlanting
