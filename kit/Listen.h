#pragma once
// A controller's Subscribe(bool on): the same call adds its member handlers (on) or takes them off (off),
// so the two lists cannot drift apart.
#include <initializer_list>
#include <utility>

#include "engine/core/Event.h"
#include "kit/SelectableItem.h"

namespace Games::Common {

// Adds or removes `listener`'s `method` on `event`.
template <typename C, typename... Args>
void Listen(bool on, engine::Event<Args...>& event, C* listener, void (C::*method)(Args...)) {
    if (on)
        event.Add(listener, method);
    else
        event.Remove(listener, method);
}

// The same on the onSelected of each piece of a table; an unset piece is skipped.
template <typename C>
void ListenSelected(bool on, C* listener,
                    std::initializer_list<std::pair<SelectableItem*, void (C::*)(bool)>> pieces) {
    for (const auto& [piece, method] : pieces)
        if (piece) Listen(on, piece->onSelected, listener, method);
}

}  // namespace Games::Common
