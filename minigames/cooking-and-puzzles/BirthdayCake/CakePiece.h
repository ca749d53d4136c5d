#pragma once
// The two toppings that are not kit items: the pearl shaker and the bundle of small candles. Picked up,
// each rises to the held layer; released over the cake in its own step it does its work there, anywhere
// else it goes back to its place.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"
#include "minigames/cooking-and-puzzles/BirthdayCake/Cake.h"

namespace Games::BirthdayCake {

class BirthdayCakeController;

class CakePiece : public engine::SelectableBehaviour {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _selectSfx;
    int _targetLayer = 0;  // the cake
    std::string _selectedLayer = "SelectedItem";
    std::string _deselectedLayer = "Default";

    engine::Event<> onCompleted;

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

protected:
    // The step in which the piece works on the cake.
    virtual int OwnStep() const = 0;
    virtual void OnCakeReached(Cake* cake) = 0;

    BirthdayCakeController* Controller() const { return _controller.get(); }
    engine::Ref<BirthdayCakeController> _controller;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Vector3 _startPos;
    engine::Sequence _sequence;

private:
    Cake* CakeUnder() const;
    void GoBack();
};

// Shaken over the cake in step 2: it moves above the cake and its pearls fall onto their places.
class Pearl : public CakePiece {
public:
    static constexpr int kStep = 2;

    // Set in the scene
    engine::Vector3 _dropPos;                            // local pose above the cake
    std::vector<engine::Ref<engine::Transform>> _childs;  // one per pearl of the cake, same order

    void Start() override;

protected:
    int OwnStep() const override { return kStep; }
    void OnCakeReached(Cake* cake) override;

private:
    void Drop(Cake* cake);
    size_t _landed = 0;
};

// Set on the cake in step 6: the candles appear on it at once.
class Candle : public CakePiece {
public:
    static constexpr int kStep = 6;

protected:
    int OwnStep() const override { return kStep; }
    void OnCakeReached(Cake* cake) override;
};

}  // namespace Games::BirthdayCake
