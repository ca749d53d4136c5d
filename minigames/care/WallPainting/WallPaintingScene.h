#pragma once
namespace Games::WallPainting {
// The level scene (also called by tests that change a scene value before it wakes).
void BuildWallPaintingScene();
}  // namespace Games::WallPainting
