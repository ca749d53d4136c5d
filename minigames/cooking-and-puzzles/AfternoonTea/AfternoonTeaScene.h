#pragma once
// The afternoon tea level's placeholder scene, registered as "AfternoonTea".
namespace Games::AfternoonTea {

void BuildAfternoonTeaScene();

// The sauce bottle's nozzle and the teapot ride this far above the finger.
inline constexpr float kSauceLift = 1.4f;

}  // namespace Games::AfternoonTea
