// A keyboard wider than the screen across the upper half (clear of the buttons), centred on x 0 and less
// than twice the screen wide, so that both its ends can be scrolled into view. Six of its keys lie loose on
// the desk below; each fits only its own place.
#include "minigames/cooking-and-puzzles/KeyboardPuzzle/KeyboardPuzzleScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/KeyboardPuzzle/Keyboard.h"
#include "minigames/cooking-and-puzzles/KeyboardPuzzle/KeyboardPuzzleController.h"

using namespace engine;

namespace Games::KeyboardPuzzle {

namespace {

using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

const Vector3 kKeyboardPos{0, 2.8f, 0};
// The outermost keys of the top row are centred at -8.1 and 8.1 and reach 0.75 further, to 8.85,
// which leaves a rim of 0.45 at each end.
constexpr float kHalfWidth = 9.3f;
const Vector2 kKeySize{1.5f, 1.4f};
// Centre to centre; with keys 1.5 wide this leaves gaps of 0.3.
constexpr float kPitch = 1.8f;

// The rows as drawn, left to right; the loose keys are named with where they lie on the desk.
struct Row {
    const char* letters;
    float y;
    // Chosen to centre the row on the keyboard: ten keys span 9 * 1.8 = 16.2, so the first sits at
    // -8.1; nine span 14.4, so -7.2. A change to the letters or to kPitch needs a new value here.
    float firstX;
};
const Row kRows[] = {{"QWERTYUIOP", 0.85f, -8.1f}, {"ASDFGHJKL", -0.85f, -7.2f}};

struct Loose {
    char letter;
    Vector3 position;
    float angle;
};
// A letter takes effect only if it also occurs in kRows, because the scene builder walks the rows
// and looks each letter up here.
const Loose kLoose[] = {
    {'Q', {-3.4f, -3.6f, 0}, 12},  {'T', {0, -4.2f, 0}, -8},   {'P', {3.4f, -3.6f, 0}, 20},
    {'A', {-3.2f, -6.6f, 0}, -15}, {'H', {0.2f, -7.2f, 0}, 6}, {'L', {3.3f, -6.4f, 0}, -22},
};

// Null marks a key that is fixed to the keyboard, and the builder branches on that. The pointer
// refers to the constant table, so it stays valid.
const Loose* FindLoose(char letter) {
    for (const Loose& l : kLoose)
        if (l.letter == letter) return &l;
    return nullptr;
}

// Slot is the index of the key's place in the keyboard's ItemBox, so that slot has to be added
// before this call.
Item* MakeLooseKey(const Loose& l, int slot, int keyLayer) {
    const std::string letter(1, l.letter);
    SpriteRenderer* r = CreateShapeObject("Key" + letter, nullptr,
                                          {.position = l.position,
                                           .angle = l.angle,
                                           .size = kKeySize,
                                           .color = Palette::kCream,
                                           .label = letter,
                                           .layer = "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    // Keyboard::Update looks for this layer first, which is how a press on a loose key is kept
    // from scrolling.
    go->SetLayer(keyLayer);
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    // The same text as the id MakeKeyboard gives its ItemBox; change the two together.
    item->_boxId = "Keyboard";
    item->_indexSlots = {slot};
    item->_scaleFactor = 1.1f;
    // A key pressed into its place stays there.
    item->_deselectableWhenHolded = true;
    return item;
}

Keyboard* MakeKeyboard(int keyboardLayer, int keyLayer) {
    SpriteRenderer* body = CreateShapeObject("Keyboard", nullptr,
                                             {.position = kKeyboardPos,
                                              .size = {kHalfWidth * 2, 3.8f},
                                              .color = Palette::kSlate,
                                              .order = 1,
                                              .collider = ShapeCollider::Box,
                                              .pixelsPerUnit = 40});
    GameObject* go = body->gameObject();
    go->SetLayer(keyboardLayer);
    auto* keyboard = go->AddComponent<Keyboard>();
    // Both end points are children of the keyboard, so they travel with it: Width stays 18.6
    // however far it is scrolled, while Start can compare the left one with the screen edge.
    keyboard->_leftPoint = GameObject::Create("LeftPoint", go->transform())->transform();
    keyboard->_leftPoint->SetLocalPosition({-kHalfWidth, 0, 0});
    keyboard->_rightPoint = GameObject::Create("RightPoint", go->transform())->transform();
    keyboard->_rightPoint->SetLocalPosition({kHalfWidth, 0, 0});
    // Physics queries take a mask with one bit per layer, not the layer's number: layer 8 would
    // become 256.
    keyboard->_layerMask = 1 << keyboardLayer;
    keyboard->_itemLayer = 1 << keyLayer;
    auto* box = go->AddComponent<ItemBox>();
    box->id = "Keyboard";
    // A key must land on its own place, not merely somewhere on the keyboard.
    box->_checkDistance = true;
    // Shorter than the 1.8 between neighbours and the 1.7 between the rows, so from the middle of
    // one place the next is out of reach.
    box->_maxDistance = 1.0f;
    return keyboard;
}

}  // namespace

// Builds the level in order of need: the layers come before the objects that are put on them, and
// the keyboard with its ItemBox before the keys, whose slots are added to that box as the rows are
// walked.
void BuildKeyboardPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    // Wide enough to fill the view once the camera zooms out.
    CreateShapeObject("Desk", nullptr,
                      {.position = {0, -12.0f, 0},
                       .size = {40.0f, 24.0f},
                       .color = Palette::kWood,
                       .order = -1,
                       .cornerRadius = 0,
                       .pixelsPerUnit = 4});
    const int keyboardLayer = Layers::Define("Keyboard");
    const int keyLayer = Layers::Define("Key");
    Keyboard* keyboard = MakeKeyboard(keyboardLayer, keyLayer);
    auto* box = keyboard->GetComponent<ItemBox>();

    auto* controller =
        GameObject::Create("KeyboardPuzzleController")->AddComponent<KeyboardPuzzleController>();
    controller->_keyboard = keyboard;
    controller->_touchSfx = AudioSetup::PlaceholderClip("SFX_Key_Click", 0.05, 1200.0f);
    // The walk order is also the flash order: _keyRenderers fills from Q to P and then from A to
    // L, with loose and fixed keys mixed as they stand in the rows.
    for (const Row& row : kRows) {
        const std::string letters = row.letters;
        for (size_t i = 0; i < letters.size(); ++i) {
            // Measured from the keyboard's middle: T, at index 4, lands at -8.1 + 1.8 * 4 = -0.9.
            const Vector3 place{row.firstX + kPitch * static_cast<float>(i), row.y, 0};
            const std::string letter(1, letters[i]);
            if (const Loose* loose = FindLoose(letters[i])) {
                // An empty hole where the key belongs, and a slot for it.
                CreateShapeObject(
                    "Hole" + letter, keyboard->transform(),
                    {.position = place, .size = kKeySize, .color = Palette::kCharcoal, .order = 2});
                // Pushed before the key is made, so size minus one is this key's slot: Q gets 0, T
                // 1, P 2, A 3, H 4 and L 5.
                box->_slots.push_back(SlotData(place, Vector3::zero(), Vector3::one(), 0));
                Item* key = MakeLooseKey(*loose, static_cast<int>(box->_slots.size()) - 1, keyLayer);
                // Only loose keys go into _items, so the controller waits for these six, though
                // all 19 keys flash at the end.
                controller->_items.push_back(key);
                controller->_keyRenderers.push_back(key->GetComponent<SpriteRenderer>());
            } else {
                // As a child it scrolls with the keyboard. It is not put on the key layer, so a
                // press here can start a scroll instead of picking up a key. Order 3 draws it
                // above the body at 1 and the holes at 2.
                controller->_keyRenderers.push_back(CreateShapeObject("Key" + letter, keyboard->transform(),
                                                                      {.position = place,
                                                                       .size = kKeySize,
                                                                       .color = Palette::kWhite,
                                                                       .label = letter,
                                                                       .order = 3}));
            }
        }
    }
}

namespace {
// A namespace-scope object, so its constructor ties the name to the builder during static
// initialisation, with no explicit call.
LevelScenes::Registrar s_scene("KeyboardPuzzle", BuildKeyboardPuzzleScene);
}  // namespace

}  // namespace Games::KeyboardPuzzle
