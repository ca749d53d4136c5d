#pragma once
// Test scenes for the tools: the kit's scene (a camera over x in [-2.8, 2.8], y in [-5, 5]), a cleaning
// level controller, and tools built the way scenes build them (sprite, box collider, finger-selectable,
// finger drag).
#include <gtest/gtest.h>

#include <string>

#include "core/CleaningController.h"
#include "engine/audio/Haptics.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "kit/DragTranslate.h"
#include "kit/KitFixture.h"

namespace kit_test {

using namespace engine;

class ToolFixture : public Games::Common::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Haptics::ClearCalls();
        SetStep(1);
    }

    // Moves the cleaning level on to `step`, one completion at a time; going back takes a fresh level
    // (whose controller starts at 1).
    void SetStep(int step) {
        if (level && CleaningController::CurrentStep() <= step) {
            while (CleaningController::CurrentStep() < step) level->HandleStepCompleted();
            return;
        }
        if (level) Object::DestroyImmediate(level->gameObject());
        auto* go = GameObject::Create("Level");
        go->SetActive(false);
        level = go->AddComponent<CleaningController>();
        level->_maxStep = 100;
        go->SetActive(true);
        Step();
        while (CleaningController::CurrentStep() < step) level->HandleStepCompleted();
    }

    // An inactive tool at `pos`; the test sets its values and then calls Go.
    template <typename T>
    T* MakeTool(const std::string& name, Vector3 pos, Vector2 size = {0.6f, 0.6f}) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(pos);
        auto* r = go->AddComponent<SpriteRenderer>();
        ShapeSpec spec;
        spec.size = size;
        r->sprite = MakeShapeSprite(spec);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        go->AddComponent<FingerSelectable>();
        go->AddComponent<Games::Common::DragTranslate>();
        return go->AddComponent<T>();
    }
    // Wakes the tool and lets it start.
    void Go(Component* tool) {
        tool->gameObject()->SetActive(true);
        Step();
    }

    // A static zone on `layer` that probes look for.
    GameObject* Zone(const std::string& name, Vector3 pos, Vector2 size, const std::string& layer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }

    // A w × h world-unit paint layer at `pos`, clear, with a counter against clear: the counter's ratio is
    // the painted fraction.
    ChangeCounter* Layer(const std::string& name, Vector3 pos, float w = 1, float h = 1,
                         int texelsPerUnit = 20) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* layer = go->AddComponent<engine::PaintableTexture>();
        int tw = static_cast<int>(w * texelsPerUnit), th = static_cast<int>(h * texelsPerUnit);
        layer->sprite = Sprite::Create(Texture2D::Create(tw, th),
                                       Rect(0, 0, static_cast<float>(tw), static_cast<float>(th)),
                                       {0.5f, 0.5f}, static_cast<float>(texelsPerUnit));
        layer->baseColor = Color::clear();
        return go->AddComponent<ChangeCounter>();
    }

    // A switched-off brush under `parent` (the tool's tip).
    GameObject* Brush(Component* parent, float radius, BlendMode mode = BlendMode::Paint) {
        GameObject* go = GameObject::Create("Brush", parent->transform());
        go->SetActive(false);
        auto* p = go->AddComponent<Painter>();
        p->radius = radius;
        p->blend = mode;
        return go;
    }

    static int HeavyHaptics() {
        int n = 0;
        for (const HapticCall& c : Haptics::calls())
            n += c.kind == HapticCall::Kind::Preset && c.preset == HapticPreset::Heavy;
        return n;
    }
    static int ConstantHaptics() {
        int n = 0;
        for (const HapticCall& c : Haptics::calls()) n += c.kind == HapticCall::Kind::Constant;
        return n;
    }
    static bool Interactable(Component* tool) {
        return tool->GetComponent<BoxCollider2D>()->enabled() &&
               tool->GetComponent<FingerSelectable>()->enabled();
    }
    static bool Dragging(Component* tool) {
        return tool->GetComponent<Games::Common::DragTranslate>()->enabled();
    }

    CleaningController* level = nullptr;
};

}  // namespace kit_test
