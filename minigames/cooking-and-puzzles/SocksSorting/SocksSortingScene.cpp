// A washing line with six numbered places and three pairs of socks hung mixed up. A sock swaps only with
// a sock two, four... places away (same parity), so every pair has one sock on an odd and one on an even
// place.
#include "minigames/cooking-and-puzzles/SocksSorting/SocksSortingScene.h"

#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/SocksSorting/Sock.h"
#include "minigames/cooking-and-puzzles/SocksSorting/SocksSortingController.h"

using namespace engine;

namespace Games::SocksSorting {

namespace {

constexpr int kPlaces = 6;
constexpr float kLineY = 2.4f;
constexpr float kSockY = 0.8f;

float PlaceX(int place) { return -4.0f + 1.6f * static_cast<float>(place); }

// One sock as it hangs at the start; both socks of a pair carry the same label and colour. The
// rows below hang each pair three places apart, so none is paired yet and both parities are
// covered. Two swaps solve it: red from 3 with blue on 1 gives red 0 and 1, blue 3 and 4; green
// from 2 with blue on 4 gives green 4 and 5, blue 2 and 3.
struct SockRow {
    const char* name;
    const char* label;
    int place;  // where it hangs at the start
    Color color;
};
// In pairs: entries 2k and 2k+1 belong together.
const SockRow kSocks[] = {
    {"RedSock1", "A", 0, Palette::kRed},     {"RedSock2", "A", 3, Palette::kRed},
    {"BlueSock1", "B", 1, Palette::kBlue},   {"BlueSock2", "B", 4, Palette::kBlue},
    {"GreenSock1", "C", 2, Palette::kGreen}, {"GreenSock2", "C", 5, Palette::kGreen},
};

void MakeLine() {
    CreateShapeObject("Line", nullptr,
                      {.position = {0, kLineY, 0}, .size = {10.8f, 0.12f}, .color = Palette::kBrown,
                       .order = 0, .cornerRadius = 0});
    for (int i = 0; i < kPlaces; ++i) {
        CreateShapeObject("Peg" + std::to_string(i), nullptr,
                          {.position = {PlaceX(i), kLineY, 0}, .size = {0.3f, 0.6f}, .color = Palette::kWood,
                           .order = 3});
        // Places count from 0 in the code but from 1 on the label. The mark's centre is at 0.8 -
        // 1.7 = -0.9, so its top at -0.55 stays below the sock's lower edge at -0.3.
        CreateShapeObject("Place" + std::to_string(i), nullptr,
                          {.position = {PlaceX(i), kSockY - 1.7f, 0}, .kind = ShapeKind::Ellipse,
                           .size = {0.7f, 0.7f}, .color = Palette::kCream, .label = std::to_string(i + 1),
                           .order = 0});
    }
}

// Needs sockMask to contain the bit of sockLayer, or the probe at a release would find no sock and
// each drop would glide back.
Sock* MakeSock(const SockRow& row, int sockMask, int sockLayer) {
    SpriteRenderer* body = CreateShapeObject(
        row.name, nullptr,
        {.position = {PlaceX(row.place), kSockY, 0}, .size = {1.2f, 2.2f}, .color = row.color,
         .label = row.label, .labelColor = Palette::kWhite, .layer = "DeselectedItem",
         .cornerRadius = 0.35f, .collider = ShapeCollider::Box});
    GameObject* go = body->gameObject();
    go->SetLayer(sockLayer);
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* sock = go->AddComponent<Sock>();
    // Has to agree with the x position set above: the swap rule and the win check read index
    // alone, not where the sock is seen.
    sock->index = row.place;
    sock->_layerMask = sockMask;
    sock->_selectSfx = AudioClip::Silence("SocksSorting_Select", 0.2);
    sock->_dropSfx = AudioClip::Silence("SocksSorting_Drop", 0.2);
    return sock;
}

}  // namespace

void BuildSocksSortingScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    int sockLayer = Layers::Define("Sock");
    MakeLine();
    auto* controller = GameObject::Create("SocksSortingController")->AddComponent<SocksSortingController>();
    // Pushed in table order, which keeps entries 2k and 2k+1 a pair for the controller. The shift
    // turns the layer number into a mask: layer 3 would give 8.
    for (const SockRow& row : kSocks) controller->_socks.push_back(MakeSock(row, 1 << sockLayer, sockLayer));
}

namespace {
// Constructed during static initialisation, so the builder is handed over under its name without
// an explicit call.
LevelScenes::Registrar s_scene("SocksSorting", BuildSocksSortingScene);
}

}  // namespace Games::SocksSorting
