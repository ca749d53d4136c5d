// A bad scene value is reported with the scene's name in front, so the log says which level is broken.
#include "kit/SceneValue.h"

#include "engine/core/Scene.h"
#include "kit/KitFixture.h"

namespace Games::Common {
namespace {

class SceneValueTest : public KitFixture {};

TEST_F(SceneValueTest, TheLineNamesTheSceneAndTheValue) {
    engine::SceneManager::AddToBuildList("Level77", [] { engine::GameObject::Create("Board"); });
    ASSERT_TRUE(LoadScene("Level77"));
    ReportBadSceneValue(nullptr, "_row is 0; it must be 1 to 4");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Level77: _row is 0; it must be 1 to 4"));
}

}  // namespace
}  // namespace Games::Common
