#include "kit/ShortEffect.h"

namespace Games::Common {

void ShortEffect::OnEnable() {
    Component::OnEnable();
    // Shown again before it was off: it plays its whole time once more.
    CancelInvoke();
    Invoke([this] { gameObject()->SetActive(false); }, _duration);
}

}  // namespace Games::Common
