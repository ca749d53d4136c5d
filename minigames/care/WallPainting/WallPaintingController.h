#pragma once
// Decorating the wall: the flowers go to their spots, then the picture is hung; it hangs straight only
// once every flower is up, and hanging it straight wins with a burst of hearts.
#include "core/LevelController.h"
#include "kit/Item.h"
#include "kit/SlotData.h"

namespace Games::WallPainting {

class WallPaintingController : public LevelController {
public:
    // Set in the scene
    engine::Ref<Common::Item> _pictureItem;
    engine::Ref<engine::GameObject> _heartVfx;

    void Start() override;
    void OnDestroy() override;

private:
    void OnPictureItemSelected(const Common::SlotData& slot);
};

}  // namespace Games::WallPainting
