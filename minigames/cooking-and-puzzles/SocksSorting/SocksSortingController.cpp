#include "minigames/cooking-and-puzzles/SocksSorting/SocksSortingController.h"

#include <cstdlib>

#include <string>

#include "core/GameController.h"
#include "kit/SceneValue.h"

namespace Games::SocksSorting {

void SocksSortingController::Start() {
    LevelController::Start();
    // Socks change places only with socks of the same parity, so a pair needs one sock on an even place
    // and one on an odd place, or it can never lie side by side.
    if (_socks.size() < 2) Games::Common::ReportBadSceneValue(this, "_socks needs at least one pair");
    for (size_t k = 0; 2 * k + 1 < _socks.size(); ++k) {
        Sock* a = _socks[2 * k].get();
        Sock* b = _socks[2 * k + 1].get();
        if (!a || !b)
            Games::Common::ReportBadSceneValue(this, "_socks pair " + std::to_string(k) + " misses a sock");
        else if ((a->index - b->index) % 2 == 0)
            Games::Common::ReportBadSceneValue(this, "_socks pair " + std::to_string(k) + " has index " +
                                                         std::to_string(a->index) + " and " +
                                                         std::to_string(b->index) +
                                                         " of one parity: it can never be paired");
    }
}

void SocksSortingController::OnEnable() {
    LevelController::OnEnable();
    for (auto& sock : _socks)
        if (Sock* s = sock.get()) s->onDropped.Add(this, &SocksSortingController::OnSockDropped);
}

void SocksSortingController::OnDisable() {
    for (auto& sock : _socks)
        if (Sock* s = sock.get()) s->onDropped.Remove(this, &SocksSortingController::OnSockDropped);
    LevelController::OnDisable();
}

void SocksSortingController::OnSockDropped() {
    // A last sock without its pair does not count.
    for (size_t k = 0; 2 * k + 1 < _socks.size(); ++k) {
        Sock* a = _socks[2 * k].get();
        Sock* b = _socks[2 * k + 1].get();
        if (!a || !b || std::abs(a->index - b->index) > 1) return;
    }
    if (GameController* game = GameController::Instance()) game->GameWin();
}

}  // namespace Games::SocksSorting
