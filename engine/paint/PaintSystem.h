#pragma once
// The painting facility's per-engine part: which layers take paint, material fades, and the end-of-frame
// raise of counter events (so a counter reports at most once a frame, however many stamps it saw).
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class PaintableTexture;
class ChangeCounter;

class PaintSystem : public EngineSystem {
public:
    static PaintSystem& Get();

    const std::vector<PaintableTexture*>& layers() const { return _layers; }
    void Register(PaintableTexture* layer);
    void Unregister(PaintableTexture* layer);

    void QueueUpdate(ChangeCounter* counter);
    void AddFade(PaintableTexture* layer, float toAlpha, float duration, float delay,
                 std::function<void()> done);

    void OnPhase(FramePhase phase) override;

private:
    struct Fade {
        Ref<PaintableTexture> layer;
        float to, duration, delay;
        float from = 0, elapsed = 0;
        bool started = false;
        std::function<void()> done;
    };
    void RunFades(float dt);
    void RaiseUpdates();

    std::vector<PaintableTexture*> _layers;
    std::vector<Fade> _fades;
    std::vector<Ref<ChangeCounter>> _updates, _raising;
};

}  // namespace engine
