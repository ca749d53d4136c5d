#pragma once
// Laying the afternoon tea, in four arrangements swapped behind a fade: the first foods and the salad,
// dressed with sauce; two more plates; then the shelf, the tea poured, and a photo of it all.
#include <map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "kit/PuzzleController.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/Phone.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/SauceTool.h"

namespace Games::AfternoonTea {

class AfternoonTeaController : public PuzzleController {
public:
    static constexpr int kStages = 4;

    // Set in the scene
    engine::Ref<engine::Image> _fadeImage;  // full screen, switched off when unused
    engine::Ref<engine::SpriteRenderer> _captureSR;  // the photo, clear until taken
    std::vector<engine::Ref<engine::GameObject>> _steps;  // the four arrangements; the first active
    engine::Ref<SauceTool> _sauceTool;
    engine::Ref<engine::SpriteRenderer> _saladSR;  // the dressed salad, clear until the sauce is done
    engine::Ref<Phone> _phone;

    int CurrentStep() const { return _currentStep; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnItemSelected(bool isSelected) override;

private:
    void OnSauceCompleted();
    void OnPhoneCompleted();
    engine::Routine IETransition(float delay);
    void Subscribe(bool on);

    int _currentStep = 1;
    std::map<int, std::vector<engine::Ref<Common::Item>>> _itemDict;
    engine::Sequence _flash;
    bool _started = false, _subscribed = false;
};

// The stage (0 to 3) of a box id, or -1 for none.
int StageOf(const std::string& boxId);

}  // namespace Games::AfternoonTea
