/*
 * Climbs the parent chain and tests components with dynamic_cast, because IPourable is an
 * interface that does not derive from Component.
 */
#include "kit/IPourable.h"

namespace Games::Common {

IPourable* FindPourable(engine::GameObject* go) {
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        // Skips to the parent instead of giving up, since an active ancestor can still take the
        // pour.
        if (!t->gameObject()->activeInHierarchy()) continue;
        for (engine::Component* c : t->gameObject()->GetComponents<engine::Component>())
            if (auto* pourable = dynamic_cast<IPourable*>(c); pourable && c->enabled()) return pourable;
    }
    return nullptr;
}

}  // namespace Games::Common
