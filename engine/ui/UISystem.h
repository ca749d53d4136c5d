#pragma once
// The UI's part of the frame: pointer events in the input phase, the canvases drawn over the world, and
// layout rebuilt after the end-of-frame routines.
#include <map>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Canvas;
class Graphic;
struct DrawList;

class UISystem : public EngineSystem {
public:
    UISystem();
    ~UISystem() override;
    static UISystem& Get();

    void OnPhase(FramePhase phase) override;

    // Canvases that draw on their own (roots and nested canvases with their own sorting), back to front.
    const std::vector<Canvas*>& SortedCanvases();
    GameObject* Raycast(Vector2 screen);
    // The hit under a pointer, tested at most once a frame per pointer and place: the pointer events and
    // the input's over-the-UI question share it. Outside a frame it is always tested afresh.
    GameObject* RaycastPointer(int pointerId, Vector2 screen);

    // Processes this frame's pointers (the input phase does this with the pointer source's samples).
    void Process(const std::vector<PointerSample>& samples);
    void Submit(const PointerSample& s);
    bool enabled = true;

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;  // the object hit and its ancestors
    };
    void Press(Pointer& p);
    void Move(Pointer& p, Vector2 pos);
    void Release(Pointer& p, Vector2 pos);
    void UpdateHover(Pointer& p, GameObject* hit);
    void Draw(DrawList& list);
    void RebuildLayouts();

    struct CachedHit {
        int pointerId;
        Vector2 screen;
        Ref<GameObject> hit;
        bool any;  // whether it hit something (the handle reads null once that is destroyed)
    };
    std::vector<CachedHit> _hits;  // this frame's; emptied at the start and the end of every frame
    bool _inFrame = false;

    std::map<int, Pointer> _pointers;
    std::map<int, PointerSample> _submitted;
    std::vector<PointerSample> _pendingRelease;
    std::vector<PointerSample> _samples;
    std::vector<Canvas*> _sorted;
    int _pass = 0;
};

}  // namespace engine
