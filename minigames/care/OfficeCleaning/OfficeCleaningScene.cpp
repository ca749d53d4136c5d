#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "kit/ItemBuilder.h"
#include "minigames/care/OfficeCleaning/OfficeCleaningController.h"

namespace Games::OfficeCleaning {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;

constexpr float kCorner = 0.1f;

// A place on the desk: its box, its slots (local positions) and the look of each slot while empty.
struct Place {
    const char* name;
    const char* id;
    Vector3 position;
    Vector2 size;
    Color color;
    std::vector<Vector3> slots;
    Vector2 slotSize;
};

// An object lying loose on the desk. `row` 1: a lying book, 2: a standing book, with `order` its slot.
struct Thing {
    const char* name;
    const char* label;
    const char* boxId;
    std::vector<int> slots;
    Vector3 position;
    float angle;
    Vector2 size;
    Color color;
    int row;
    int order;
};

const Color kBookColors[] = {Palette::kRed, Palette::kYellow, Palette::kBlue};

ItemBox* MakePlace(const Place& p) {
    return Common::CreateItemBox(
        p.name, nullptr,
        {.look =
             {.position = p.position, .size = p.size, .color = p.color, .order = 1, .cornerRadius = kCorner},
         .id = p.id,
         .slots = p.slots});
}

// The mark of an empty book slot: the colour and number of the book it wants, faint under the book.
void MarkBookSlots(ItemBox* box, const Place& p) {
    for (size_t i = 0; i < p.slots.size(); ++i) {
        Color c = kBookColors[i % std::size(kBookColors)];
        c.a = 0.45f;
        engine::CreateShapeObject("Mark" + std::to_string(i + 1), box->transform(),
                                  {.position = p.slots[i],
                                   .size = p.slotSize,
                                   .color = c,
                                   .label = std::to_string(i + 1),
                                   .labelColor = Palette::kTitle,
                                   .order = 2,
                                   .cornerRadius = kCorner});
    }
}

Item* MakeLoose(const Thing& t) {
    return Common::CreateItem(t.name, nullptr,
                              {.look = {.position = t.position,
                                        .angle = t.angle,
                                        .size = t.size,
                                        .color = t.color,
                                        .label = t.label,
                                        .cornerRadius = kCorner},
                               .boxId = t.boxId,
                               .slots = t.slots});
}

void BuildOfficeCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;

    engine::CreateShapeObject("Desk", nullptr,
                              {.position = {0, -2.2f, 0},
                               .size = {10.4f, 13.2f},
                               .color = Palette::kWood,
                               .order = -1,
                               .cornerRadius = kCorner});

    // The standing books on the shelf, the lying ones stacked in the rack, the pen in its cup, the mug on
    // its coaster. Every book may take any slot of its row: the order is the player's to get right.
    const Place places[] = {
        {"Shelf",
         "Shelf",
         {0, 5.4f, 0},
         {5.2f, 3.0f},
         Palette::kBrown,
         {{-1.6f, 0, 0}, {0, 0, 0}, {1.6f, 0, 0}},
         {1.2f, 2.5f}},
        {"Rack",
         "Rack",
         {-2.7f, 1.4f, 0},
         {3.6f, 3.0f},
         Palette::kShadowBrown,
         {{0, -0.9f, 0}, {0, 0, 0}, {0, 0.9f, 0}},
         {3.0f, 0.75f}},
        {"PenCup", "Cup", {1.3f, 1.4f, 0}, {1.4f, 2.4f}, Palette::kSlate, {{0, 0.3f, 0}}, {0.3f, 2.2f}},
        {"Coaster", "Coaster", {3.6f, 1.0f, 0}, {1.9f, 1.9f}, Palette::kSand, {{0, 0, 0}}, {1.3f, 1.3f}},
    };
    const std::vector<int> anyOfThree = {0, 1, 2};
    const Thing things[] = {
        {"LyingBook1", "1", "Rack", anyOfThree, {-2.4f, -2.6f, 0}, 20, {3.0f, 0.75f}, kBookColors[0], 1, 0},
        {"LyingBook2", "2", "Rack", anyOfThree, {2.2f, -7.4f, 0}, -10, {3.0f, 0.75f}, kBookColors[1], 1, 1},
        {"LyingBook3", "3", "Rack", anyOfThree, {-2.0f, -5.4f, 0}, -25, {3.0f, 0.75f}, kBookColors[2], 1, 2},
        {"StandingBook1", "1", "Shelf", anyOfThree, {3.4f, -4.4f, 0}, 75, {1.2f, 2.5f}, kBookColors[0], 2, 0},
        {"StandingBook2",
         "2",
         "Shelf",
         anyOfThree,
         {-3.6f, -7.0f, 0},
         -70,
         {1.2f, 2.5f},
         kBookColors[1],
         2,
         1},
        {"StandingBook3", "3", "Shelf", anyOfThree, {1.0f, -2.2f, 0}, 15, {1.2f, 2.5f}, kBookColors[2], 2, 2},
        {"Pen", "Pen", "Cup", {0}, {0.4f, -5.6f, 0}, 60, {0.3f, 2.2f}, Palette::kIndigo, 0, 0},
        {"Mug", "Mug", "Coaster", {0}, {-0.6f, -7.6f, 0}, 0, {1.3f, 1.3f}, Palette::kWhite, 0, 0},
    };
    std::vector<ItemBox*> boxes;
    for (const Place& p : places) boxes.push_back(MakePlace(p));
    // A book dropped on another of its row changes places with it.
    for (int row : {0, 1}) {
        boxes[static_cast<size_t>(row)]->_canSwapItem = true;
        MarkBookSlots(boxes[static_cast<size_t>(row)], places[row]);
    }

    auto* controller =
        GameObject::Create("OfficeCleaningController")->AddComponent<OfficeCleaningController>();
    controller->_horBookes.resize(3);
    controller->_verBookes.resize(3);
    for (const Thing& t : things) {
        Item* item = MakeLoose(t);
        controller->_items.push_back(item);
        if (t.row == 1) controller->_horBookes[static_cast<size_t>(t.order)] = item;
        if (t.row == 2) controller->_verBookes[static_cast<size_t>(t.order)] = item;
    }
}

LevelScenes::Registrar s_scene("OfficeCleaning", BuildOfficeCleaningScene);

}  // namespace

}  // namespace Games::OfficeCleaning
