#pragma once
// The socks level's placeholder scene, for tests that alter it before it runs.

namespace Games::SocksSorting {

void BuildSocksSortingScene();

}  // namespace Games::SocksSorting
