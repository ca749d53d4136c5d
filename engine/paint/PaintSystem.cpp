/*
 * Keeps the list of enabled paint layers and, in the Tweens phase of a frame, advances material
 * fades and then raises the queued counter events. Layers add and remove themselves, while fades
 * and counters are held by Ref, so an entry whose object has gone is skipped and dropped. Fades
 * run first, so a counter queued by a fade's completion is still raised in the same frame.
 */
#include "engine/paint/PaintSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"

namespace engine {

PaintSystem& PaintSystem::Get() {
    return Engine::Get().GetSystem<PaintSystem>();
}

void PaintSystem::Register(PaintableTexture* layer) {
    if (std::find(_layers.begin(), _layers.end(), layer) == _layers.end()) _layers.push_back(layer);
}

void PaintSystem::Unregister(PaintableTexture* layer) {
    std::erase(_layers, layer);
}

void PaintSystem::QueueUpdate(ChangeCounter* counter) {
    _updates.emplace_back(counter);
}

void PaintSystem::AddFade(PaintableTexture* layer, float toAlpha, float duration, float delay,
                          std::function<void()> done) {
    _fades.push_back({Ref<PaintableTexture>(layer), toAlpha, duration, delay, 0, 0, false, std::move(done)});
}

void PaintSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    RunFades(Engine::Get().deltaTime());
    RaiseUpdates();
}

void PaintSystem::RunFades(float dt) {
    // Index loop over the fades alive now: a completion may start another, which runs next frame.
    const size_t n = _fades.size();
    for (size_t i = 0; i < n; ++i) {
        Fade& f = _fades[i];
        PaintableTexture* layer = f.layer.get();
        if (!layer) continue;
        f.elapsed += dt;
        if (f.elapsed < f.delay) continue;
        if (!f.started) {
            f.started = true;
            // Read when the delay ends, not in AddFade, so the fade starts from whatever alpha the
            // layer has by then.
            f.from = layer->materialColor().a;
        }
        // With delay 1 and duration 2, elapsed 2 gives t = 0.5; a zero duration jumps to the end.
        float t = f.duration > 0 ? Mathf::Clamp01((f.elapsed - f.delay) / f.duration) : 1.0f;
        Color c = layer->materialColor();
        c.a = Mathf::LerpUnclamped(f.from, f.to, t);
        layer->SetMaterialColor(c);
        if (t >= 1.0f) {
            // An empty Ref marks the entry for the erase below, which also drops fades of
            // destroyed layers.
            f.layer.Reset();
            auto done = std::move(f.done);
            if (done) done();  // may push to _fades: `f` is not used after this
        }
    }
    std::erase_if(_fades, [](const Fade& f) { return !f.layer; });
}

void PaintSystem::RaiseUpdates() {
    // After the swap, a counter queued by a listener lands in _updates and waits for the next
    // frame instead of growing the list being walked.
    _raising.swap(_updates);
    for (Ref<ChangeCounter>& r : _raising) {
        ChangeCounter* c = r.get();
        if (!c || !c->_pending) continue;
        c->_pending = false;
        c->OnUpdated.Invoke();
    }
    _raising.clear();
}

}  // namespace engine
