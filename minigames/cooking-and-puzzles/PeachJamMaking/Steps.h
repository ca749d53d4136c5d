#pragma once
// The six scene parts of the jam level, each a kit step numbered by its scene value: gather, wash, peel
// and cut, fill the pot, cook, jar. Each listens to its pieces while it is shown and says when it is
// finished.
#include <vector>

#include "kit/BaseStep.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/Cooking.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/Pot.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/Washing.h"

namespace Games::PeachJamMaking {

// Finished once every item of a list has settled in a slot (parts 1 and 3).
class GatherStep : public Common::BaseStep {
public:
    // Set in the scene
    std::vector<engine::Ref<Common::Item>> _peaches;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPeachHolded(const Common::SlotData& slot);
};

class Step1 : public GatherStep {};
class Step3 : public GatherStep {};  // the cut pieces

class Step2 : public Common::BaseStep {
public:
    // Set in the scene
    std::vector<engine::Ref<Peach>> _peaches;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPeachHolded(const Common::SlotData& slot);
};

class Step4 : public Common::BaseStep {
public:
    // Set in the scene
    engine::Ref<Pot> _pot;

    void OnEnable() override;
    void OnDisable() override;
};

class Step5 : public Common::BaseStep {
public:
    // Set in the scene
    engine::Ref<Cooker> _cooker;

    void OnEnable() override;
    void OnDisable() override;
};

class Step6 : public Common::BaseStep {
public:
    // Set in the scene
    engine::Ref<Common::Item> _lidJar;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLidHolded(const Common::SlotData& slot);
};

}  // namespace Games::PeachJamMaking
