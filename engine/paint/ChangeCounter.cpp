/*
 * Keeps one state byte per texel of a paint layer and derives from them how many texels count and
 * how many differ from the reference. Prepare binds the layer and rebuilds the mask states, the
 * threshold and the resampled reference; Recount then totals the states and compares the texels,
 * so it has to follow Prepare. While enabled, the counter is registered as a watcher on the bound
 * layer; OnEnable catches up on what changed while it was off.
 */
#include "engine/paint/ChangeCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintSystem.h"
#include "engine/paint/PaintableTexture.h"

namespace engine {

float ChangeCounter::Ratio() const {
    if (!_everCounted) {
        // Never switched on yet: count the layer as it is, once.
        auto* self = const_cast<ChangeCounter*>(this);
        self->Prepare();
        self->Recount();
    }
    // With no layer, or a mask that excludes everything, nothing counts and the ratio is 0 instead
    // of a division by zero.
    return _counted > 0 ? static_cast<float>(_differing) / static_cast<float>(_counted) : 0.0f;
}

void ChangeCounter::TakeSnapshot() {
    _snapshot.reset();
    PaintableTexture* ref = referencePaintable.get();
    if (!ref) return;
    const auto& layer = ref->texture();
    _snapshot = Texture2D::Create(layer->width(), layer->height());
    _snapshot->SetPixels32(layer->GetPixels32());
}

void ChangeCounter::Prepare() {
    // Once `paintable` was set, its value is used even when null: nothing is measured then, and
    // the layer on this object is not taken instead.
    PaintableTexture* target = paintable.wasSet() ? paintable.get() : GetComponent<PaintableTexture>();
    _boundTarget = target;
    _refBuffer.clear();
    _refBuffer.shrink_to_fit();
    _refMode = RefMode::Clean;
    // Scaled to the 0..255² range of premultiplied channels: 0.2 becomes 13005.
    _threshold = static_cast<int>(std::lround(Mathf::Clamp01(threshold) * 255.0f * 255.0f));
    if (!target) {
        _measuredLayer.reset();
        _measured = nullptr;
        _state.clear();
        return;
    }
    _measuredLayer = target->texture();
    _measured = _measuredLayer->GetPixels32().data();
    const int w = _measuredLayer->width(), h = _measuredLayer->height();
    const size_t n = static_cast<size_t>(w) * h;

    _state.assign(n, kSame);
    if (mask) {
        const auto& mp = mask->GetPixels32();
        for (int y = 0; y < h; ++y) {
            // Samples the mask at the texel's centre, in 64-bit integers. With a mask 4 high on a
            // layer 64 high, y = 15 gives 31 * 4 / 128 = row 0 and y = 16 gives 33 * 4 / 128 = row
            // 1.
            const Color32* row =
                mp.data() + static_cast<size_t>((2LL * y + 1) * mask->height() / (2LL * h)) * mask->width();
            for (int x = 0; x < w; ++x)
                if (row[(2LL * x + 1) * mask->width() / (2LL * w)].a < 128)
                    _state[static_cast<size_t>(y) * w + x] = kIgnored;
        }
    }

    if (referencePaintable.wasSet() && !_snapshot) TakeSnapshot();
    const Texture2D* ref = referencePaintable.wasSet() ? _snapshot.get() : referenceTexture.get();
    if (!ref) return;  // against clean
    const Color32 tint = Color32::From(referenceColor);
    const bool white = tint == Color32{255, 255, 255, 255};
    _refBuffer.resize(n);
    const auto& rp = ref->GetPixels32();
    const int rw = ref->width(), rh = ref->height();
    for (int y = 0; y < h; ++y) {
        const Color32* row = rp.data() + static_cast<size_t>((2LL * y + 1) * rh / (2LL * h)) * rw;
        for (int x = 0; x < w; ++x) {
            Color32 c = row[(2LL * x + 1) * rw / (2LL * w)];
            if (!white) c = {Mul(c.r, tint.r), Mul(c.g, tint.g), Mul(c.b, tint.b), Mul(c.a, tint.a)};
            _refBuffer[static_cast<size_t>(y) * w + x] = Premul::Of(c);
        }
    }
    _refMode = RefMode::Buffer;
}

void ChangeCounter::Recount() {
    _everCounted = true;
    _stale = false;
    int counted = 0, differing = 0;
    const uint8_t* state = _state.data();
    const size_t n = _state.size();
    for (size_t i = 0; i < n; ++i) {
        // Maps ignored, same and differing (0, 1, 2) to 0, 1, 1. The totals of the old states must
        // be stored before Touch, which only adds its change to _differing.
        counted += (state[i] + 1) >> 1;
        differing += state[i] == kDiffers;
    }
    _counted = counted;
    _differing = differing;
    Touch(0, n);  // every texel, as a stamp would
    _seenVersion = _measuredLayer ? _measuredLayer->version() : 0;
}

void ChangeCounter::Register() {
    // Goes through _boundTarget, not `paintable`, so that Unregister reaches the layer actually
    // watched even after `paintable` was reassigned.
    if (PaintableTexture* t = _boundTarget.get()) t->AddWatcher(this);
}

void ChangeCounter::Unregister() {
    if (PaintableTexture* t = _boundTarget.get()) t->RemoveWatcher(this);
}

void ChangeCounter::OnEnable() {
    bool first = !_everCounted;
    bool changed = _stale || (_measuredLayer && _measuredLayer->version() != _seenVersion) ||
                   (paintable.wasSet() && paintable.get() != _boundTarget.get());
    if (first || changed) {
        Prepare();
        Recount();
        // The first count only sets the baseline, so it raises no update.
        if (!first) MarkUpdated();
    }
    Register();
}

void ChangeCounter::OnDisable() {
    Unregister();
    _seenVersion = _measuredLayer ? _measuredLayer->version() : 0;
}

void ChangeCounter::Refresh() {
    if (!isActiveAndEnabled()) {
        _stale = true;  // recounted when switched on; the last ratio stays readable meanwhile
        return;
    }
    // Must come before Prepare, which rebinds _boundTarget; the old layer would otherwise keep
    // this watcher.
    Unregister();
    Prepare();
    Recount();
    Register();
    MarkUpdated();
}

void ChangeCounter::SetPaintable(PaintableTexture* layer) {
    paintable = layer;
    Refresh();
}

void ChangeCounter::SetReferenceTexture(std::shared_ptr<Texture2D> texture) {
    referenceTexture = std::move(texture);
    Refresh();
}

void ChangeCounter::SetReferenceColor(const Color& color) {
    referenceColor = color;
    Refresh();
}

void ChangeCounter::SetReferencePaintable(PaintableTexture* layer) {
    referencePaintable = layer;
    // Taken here because Prepare keeps an existing snapshot, and so that a disabled counter also
    // captures the layer as it is now.
    TakeSnapshot();
    Refresh();
}

void ChangeCounter::SetMask(std::shared_ptr<Texture2D> texture) {
    mask = std::move(texture);
    Refresh();
}

void ChangeCounter::MarkUpdated() {
    // Queued once until the flag clears, so several changes in a frame give one update.
    if (_pending) return;
    _pending = true;
    PaintSystem::Get().QueueUpdate(this);
}

}  // namespace engine
