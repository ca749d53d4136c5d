#pragma once
// The three steps of the hamburger, one shown at a time. Showing a step attaches its handler to each of
// its pieces (replacing any handler there); the step raises onFinishEvent once all its pieces are done.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "kit/ItemBox.h"

namespace Games::MakeHamburger {

class Meat;
class Vegetable;
class Ingredients;

class BaseStep : public engine::Component {
public:
    // Set in the scene
    engine::SceneEvent<> onFinishEvent;

    virtual void Show();
    virtual void Hide();
    int DoneCount() const { return _doneCount; }

protected:
    virtual void Init() {}
    int _doneCount = 0;
};

// Frying: done when every patty has finished.
class Step1 : public BaseStep {
public:
    // Set in the scene
    std::vector<engine::Ref<Meat>> _meat;

    void FinishMeat();

protected:
    void Init() override;
};

// Cutting: done when every vegetable has finished.
class Step2 : public BaseStep {
public:
    // Set in the scene
    std::vector<engine::Ref<Common::ItemBox>> _cuttingBoardItemBoxes;
    std::vector<engine::Ref<Vegetable>> _vegetables;

    void FinishVegetable();
    // Only the board in use stays while a vegetable is being cut.
    void SetToCuttingBoard(const std::string& id);
    void SetAllCuttingBoards();

protected:
    void Init() override;
};

// Stacking: the ingredients tapped in the order of _ingredientsOrder (one may occur several times).
class Step3 : public BaseStep {
public:
    // Set in the scene
    std::vector<engine::Ref<Ingredients>> _ingredientsOrder;
    engine::Ref<engine::GameObject> _wrongFX;  // plays and switches itself off

    int CurrentIndex() const { return _currentIndex; }
    void SelectIngredients(Ingredients* ingredients);
    bool IsValidIndex(int index) const;

protected:
    void Init() override;

private:
    int _currentIndex = 0;
};

}  // namespace Games::MakeHamburger
