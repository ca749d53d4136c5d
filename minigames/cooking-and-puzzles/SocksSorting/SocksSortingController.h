#pragma once
// Pairs socks on the line: the level is won when the two socks of every pair lie in neighbouring places.
#include <vector>

#include "core/LevelController.h"
#include "engine/core/Core.h"
#include "minigames/cooking-and-puzzles/SocksSorting/Sock.h"

namespace Games::SocksSorting {

class SocksSortingController : public LevelController {
public:
    // Set in the scene
    std::vector<engine::Ref<Sock>> _socks;  // entries 2k and 2k+1 are pair k

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSockDropped();
};

}  // namespace Games::SocksSorting
