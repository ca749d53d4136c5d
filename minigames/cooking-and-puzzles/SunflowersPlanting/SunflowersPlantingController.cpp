/*
 * Leads the garden from one stage to the next through events: the first flower's ripeness brings
 * the seed bag and the second set, a seed bag returned with everything sown brings the fertilizer
 * bag, and the second set's ripeness brings the rain and the third set. Alongside this, Update
 * hands touched gems to the sun, and each arrival raises one shared count. That count alone
 * decides the win, whatever stage the garden has reached. The delayed steps look their objects up
 * again when they run.
 */
#include "minigames/cooking-and-puzzles/SunflowersPlanting/SunflowersPlantingController.h"

#include <algorithm>
#include <string>

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/ui/UITweens.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/Gem.h"

using namespace engine;

namespace Games::SunflowersPlanting {

namespace {

// Entries left unset are skipped, here and in WitherAll.
void SetActiveAll(const std::vector<Ref<Sunflower>>& set, bool active) {
    for (const auto& s : set)
        if (Sunflower* flower = s.get()) flower->gameObject()->SetActive(active);
}

void WitherAll(const std::vector<Ref<Sunflower>>& set) {
    for (const auto& s : set)
        if (Sunflower* flower = s.get()) flower->OnDead();
}

}  // namespace

void SunflowersPlantingController::Start() {
    LevelController::Start();
    _camera = Camera::main();
    CheckScene();
}

void SunflowersPlantingController::CheckScene() {
    const std::string level = SceneManager::GetActiveScene()->name() + " (SunflowersPlanting): ";
    // Adds up what all three sets can drop, so a goal out of reach is lowered before play. With
    // flowers giving 3, 9 and 6, a goal of 20 becomes 18.
    int gems = _firstSunflower ? _firstSunflower->_gemCount : 0;
    for (const auto* set : {&_secondSunflowers, &_thirdSunflowers})
        for (const auto& s : *set)
            if (s) gems += s->_gemCount;
    if (_gemRequired < 1 || _gemRequired > gems) {
        Debug::LogWarning(level + "_gemRequired is " + std::to_string(_gemRequired) + ", but the sunflowers drop " +
                              std::to_string(gems) + " gems in all; using " + std::to_string(std::max(gems, 1)),
                          this);
        // The lower bound of 1 holds even when no flower drops gems, which keeps the division in
        // OnSunCollected away from zero.
        _gemRequired = std::max(gems, 1);
    }
    if (!_firstSunflower || !_seedBag || !_fertilizerBag)
        Debug::LogWarning(level + "the first sunflower or a bag is not set, so the later sets never come", this);
}

void SunflowersPlantingController::OnEnable() {
    LevelController::OnEnable();
    // Each handler added here has its removal in OnDisable, so enabling the level again does not
    // leave it subscribed twice. The third set gets no handler, since no stage follows it.
    if (SeedBag* bag = _seedBag.get()) bag->onDeselected.Add(this, &SunflowersPlantingController::OnSeedBagDeselected);
    if (Sunflower* first = _firstSunflower.get())
        first->onCompleted.Add(this, &SunflowersPlantingController::OnFirstSunflowerCompleted);
    for (const auto& s : _secondSunflowers)
        if (Sunflower* flower = s.get())
            flower->onCompleted.Add(this, &SunflowersPlantingController::OnSecondSunflowerCompleted);
}

void SunflowersPlantingController::OnDisable() {
    LevelController::OnDisable();
    if (SeedBag* bag = _seedBag.get())
        bag->onDeselected.Remove(this, &SunflowersPlantingController::OnSeedBagDeselected);
    if (Sunflower* first = _firstSunflower.get())
        first->onCompleted.Remove(this, &SunflowersPlantingController::OnFirstSunflowerCompleted);
    for (const auto& s : _secondSunflowers)
        if (Sunflower* flower = s.get())
            flower->onCompleted.Remove(this, &SunflowersPlantingController::OnSecondSunflowerCompleted);
}

// Gems are gathered by holding the finger down and sweeping it over them.
void SunflowersPlantingController::Update() {
    LevelController::Update();
    // One finger on the interface stops gathering for the whole frame, even if another finger is
    // over a gem.
    for (const Touch& touch : Input::touches())
        if (Input::IsPointerOverUI(touch.fingerId)) return;
    // Reads the held state, not the press, so a sweep can collect gem after gem.
    if (!Input::GetMouseButton(0)) return;
    Camera* camera = _camera.get();
    if (!camera) return;
    Vector3 world = camera->ScreenToWorldPoint(Input::mousePosition());
    Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y}, _gemLayer);
    if (!hit) return;
    auto* gem = hit->GetComponent<Gem>();
    if (!gem) return;
    AudioController::Instance()->PlaySound(_selectSfx, 1.0f);
    // The count rises in the callback, not at the touch. Without a sun set, this object's own
    // transform is the target.
    gem->OnHold(_sun ? _sun->transform() : transform(), [this] { OnSunCollected(); });
}

void SunflowersPlantingController::OnSunCollected() {
    ++_current;
    _sunSequence.Kill();
    if (RectTransform* sun = _sun.get()) {
        // A punch killed halfway leaves the sun at an odd size. Starting again from one keeps
        // quick arrivals from adding up.
        sun->SetLocalScale(Vector3::one());
        _sunSequence = DOTween::Sequence()
                           .Join(DOPunchScale(sun, {0.2f, 0.2f, 0.2f}, 0.2f, 5, 1.0f))
                           .SetTarget(this);
    }
    Image* fill = _sunFillImage.get();
    if (_current < _gemRequired) {
        // The fill shows what is missing: 6 gems of 15 leave 1 - 0.4 = 0.6.
        if (fill) fill->fillAmount = 1.0f - static_cast<float>(_current) / static_cast<float>(_gemRequired);
        return;
    }
    if (fill) fill->fillAmount = 0;
    GameController::Instance()->GameWin();
}

void SunflowersPlantingController::OnFirstSunflowerCompleted() {
    // The pause leaves the dropped gems two seconds before the first flower starts to wither.
    DelayedCall(2.0f, [this] {
        if (SeedBag* bag = _seedBag.get()) bag->OnShow();
        if (Sunflower* first = _firstSunflower.get()) first->OnDead();
        SetActiveAll(_secondSunflowers, true);
    }).SetTarget(this);
}

void SunflowersPlantingController::OnSeedBagDeselected() {
    // Runs at each return of the seed bag, so sowing may take several trips. Unset entries count
    // as sown and cannot hold the level up.
    bool allSown = std::all_of(_secondSunflowers.begin(), _secondSunflowers.end(),
                               [](const Ref<Sunflower>& s) { return !s || s->IsGrowed; });
    if (!allSown) return;
    if (FertilizerBag* bag = _fertilizerBag.get()) bag->OnShow();
}

void SunflowersPlantingController::OnSecondSunflowerCompleted() {
    bool allDone = std::all_of(_secondSunflowers.begin(), _secondSunflowers.end(),
                               [](const Ref<Sunflower>& s) { return !s || s->IsCompleted(); });
    // Each ripe flower of the set calls this, but only the last one finds the others completed, so
    // the rain starts then.
    if (allDone) StartRain();
}

void SunflowersPlantingController::StartRain() {
    Image* fade = _fadeImage.get();
    SpriteRenderer* background = _backgroundImage.get();
    if (fade) fade->gameObject()->SetActive(true);
    // The darkening takes one second and the rain appears when it ends. Both delayed calls below
    // count from this moment too, so the third set comes about two seconds into the rain, and the
    // rain lasts about nine.
    _rainSequence.Kill();
    _rainSequence = DOTween::Sequence().SetTarget(this);
    if (fade) _rainSequence.Join(DOFade(fade, 0.5f, 1.0f));
    if (background) _rainSequence.Join(DOColor(background, Color(0.5f, 0.5f, 0.5f, 1), 1.0f));
    _rainSequence.OnComplete([this] {
        if (GameObject* rain = _rainVfx.get()) rain->SetActive(true);
    });
    DelayedCall(3.0f, [this] {
        WitherAll(_secondSunflowers);
        SetActiveAll(_thirdSunflowers, true);
    }).SetTarget(this);
    DelayedCall(10.0f, [this] {
        if (GameObject* rain = _rainVfx.get()) rain->SetActive(false);
        _rainSequence.Kill();
        Image* fadeImage = _fadeImage.get();
        SpriteRenderer* backdrop = _backgroundImage.get();
        _rainSequence = DOTween::Sequence().SetTarget(this);
        if (fadeImage) _rainSequence.Join(DOFade(fadeImage, 0.0f, 1.0f));
        if (backdrop) _rainSequence.Join(DOColor(backdrop, Color::white(), 1.0f));
        // The overlay is switched off only once it is clear again; doing it earlier would cut the
        // brightening short.
        _rainSequence.SetEase(EaseType::InQuad).OnComplete([this] {
            if (Image* f = _fadeImage.get()) f->gameObject()->SetActive(false);
        });
    }).SetTarget(this);
}

}  // namespace Games::SunflowersPlanting
