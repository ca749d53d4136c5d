#pragma once
// The dog's eight tools. Each one goes back to its tray by itself when it is let go.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "kit/CleaningTool.h"
#include "kit/DragTranslate.h"
#include "kit/DropTool.h"

namespace Games::HelpTheDog {

class DogSkin;

// Trims the matted hair; its blades snip while it is held.
class ShearsTool : public Common::CleaningTool {
public:
    // Set in the scene
    std::vector<engine::Ref<engine::Transform>> scissors;  // the blades

    void Activate() override;
    void Deactivate() override;
    void DoActiveAnim();
    void DoBackIdleAnim();
};

// A cleaning tool that goes back to the tray after each release.
class ReturningTool : public Common::CleaningTool {
public:
    using Common::CleaningTool::OnDeselected;
    void OnDeselected() override;
};

class SoapTool : public ReturningTool {};
class TowelTool : public ReturningTool {};

// The shower: all its jets run while it is held, in whatever step.
class WaterTool : public Common::CleaningTool {
public:
    // Set in the scene
    std::vector<engine::Ref<engine::GameObject>> multiplePainter;

    using Common::CleaningTool::OnDeselected;
    using Common::CleaningTool::OnSelected;
    void OnSelected() override;
    void OnDeselected() override;

private:
    void SetJets(bool on);
};

// The dryer and the comb: dragged over the dog in their step, they change the fur's fluff a little at a
// time, at most once per interval.
class FurTool : public ReturningTool {
public:
    // Set in the scene
    engine::Ref<DogSkin> dogSkin;
    float intervalPerform = 0.1f;  // seconds between two fur changes
    float step = 0.05f;            // alpha taken off the fur per change; negative adds
    engine::Vector2 offsetPointCheck;
    float radiusCheck = 0.3f;
    int correctMask = 0;                          // the dog's layer
    engine::Ref<Common::DragTranslate> leanDrag;  // its drag drives the changes

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    bool CheckValidStep() const { return IsActiveStep(_currentStep); }
    engine::Vector3 GetPointCheck() const;

protected:
    void ChangeFur();

private:
    virtual void OnFurDrag(engine::Vector2 delta) = 0;
    void Listen();
    float timer = 0;
    int _dragToken = 0;
    engine::Ref<Common::DragTranslate> _listened;
};

// Blows the dog dry and fluffs its fur up.
class DryerTool : public FurTool {
public:
    DryerTool() { step = -0.05f; }
    void DoFur(engine::Vector2 delta);

private:
    void OnFurDrag(engine::Vector2 delta) override { DoFur(delta); }
};

// Combs the fluffed fur flat; out of its step it does not report a wrong use while it works.
class CompTool : public FurTool {
public:
    void DoComp(engine::Vector2 delta);
    void Activate() override;
    using FurTool::OnDeselected;
    void OnDeselected() override;

private:
    void OnFurDrag(engine::Vector2 delta) override { DoComp(delta); }
};

// Covers the wound under it when dropped on the dog.
class BandageTool : public Common::DropTool {
public:
    using Common::DropTool::OnDeselected;
    void OnDeselected(engine::TouchController* select) override;
    // Bandages the wounds under its drop point: true when that completed the last one.
    bool DoBandage();
};

// The bowl: dropped at the dog's mouth in its step, the food leaps off it and is eaten.
class FoodTool : public Common::DropTool {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> sfxEat;
    engine::Ref<engine::SpriteRenderer> foodSpr;

    using Common::DropTool::OnDeselected;
    void OnDeselected(engine::TouchController* select) override;
    void DoFood();
};

}  // namespace Games::HelpTheDog
