#pragma once
// Connects the facilities that know each other only through hooks: the UI reads its pointers from the
// input facility, the touch facility asks the UI whether a finger is over it, and 2D queries order their
// results by the renderer's draw order and fit polygon colliders to sprites. Call once per engine, right
// after making it (the program and the test fixture do).
namespace engine {

void InstallFacilityHooks();  // connects them for the running engine

}  // namespace engine
