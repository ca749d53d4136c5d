#pragma once
// A level card: the level's picture, its number, its best stars, and a play or unlock button. A tap on
// either button raises onSelected with the level and whether it is open.
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

struct LevelSO;

class UILevel : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _unlockButton;
    engine::Ref<engine::Image> _previewImage;
    engine::Ref<engine::Text> _levelText;
    std::vector<engine::Ref<engine::Image>> _starImages;
    std::shared_ptr<engine::Sprite> _starSprites[2];  // [0] earned, [1] missing

    engine::SceneEvent<const LevelSO*, bool> onSelected;

    void Start() override;
    virtual void Init(int level, const LevelSO* config);
    virtual void OnUnlocked(int star);
    virtual void OnLocked();

    const LevelSO* config() const { return _config; }
    bool isUnlocked() const { return _isUnlocked; }

    // Drawing a level's picture is the dear part of a card: a list that makes many cards can ask for a
    // blank one first (before Init) and draw the picture when the card comes into view.
    bool _pictureWhenShown = false;
    bool pictureDrawn() const { return _pictureDrawn; }
    void DrawPicture();

protected:
    // The picture, the text and the open or locked look; the text is the caller's format.
    void Fill(const std::string& levelText, const LevelSO* config);
    void OnSelect();

    const LevelSO* _config = nullptr;
    bool _isUnlocked = false;
    bool _pictureDrawn = false;
};
