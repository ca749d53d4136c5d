/*
 * Checks the sprite loop by stepping time and noting which frame the renderer holds. Make builds
 * the animated object and keeps its sprites for comparison. Shown turns the renderer's current
 * sprite into an index, and Record collects those indices one interval apart.
 */
#include "core/FBFAnimation.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using testing_support::EngineFixture;

class FBFAnimationTest : public EngineFixture {
protected:
    FBFAnimation* Make(int frames, bool active = true) {
        GameObject* go = GameObject::Create("Flame");
        // Inactive while it is built: the animation reads its sprite count when it is enabled, so
        // an active object would find an empty list and stop at once.
        go->SetActive(false);
        renderer = go->AddComponent<SpriteRenderer>();
        auto* anim = go->AddComponent<FBFAnimation>();
        for (int i = 0; i < frames; ++i)
            anim->_sprites.push_back(
                Sprite::Create(Texture2D::Create(1, 1), Rect(0, 0, 1, 1), {0.5f, 0.5f}, 1));
        sprites = anim->_sprites;
        go->SetActive(active);
        return anim;
    }
    // Which of the sprites the renderer shows, -1 for none of them.
    int Shown() const {
        for (size_t i = 0; i < sprites.size(); ++i)
            if (renderer->sprite == sprites[i]) return static_cast<int>(i);
        return -1;
    }
    // The frame shown after each of `count` intervals of 0.1 s, the first one at once.
    std::vector<int> Record(int count) {
        std::vector<int> seen{Shown()};
        for (int i = 1; i < count; ++i) {
            StepSeconds(0.1, true);
            seen.push_back(Shown());
        }
        return seen;
    }

    SpriteRenderer* renderer = nullptr;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

TEST_F(FBFAnimationTest, ThreeSpritesLoopFromTheSecond) {
    Make(3);
    // The loop's counter runs from 1 to 7, and modulo 3 gives these indices.
    EXPECT_EQ(Record(7), (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
}

TEST_F(FBFAnimationTest, ASingleSpriteShowsItselfAndEveryEnableRestarts) {
    Make(1);
    EXPECT_EQ(Record(3), (std::vector<int>{0, 0, 0}));

    // From here Shown and Record follow this new object, as Make replaces both fields.
    FBFAnimation* anim = Make(3);
    StepSeconds(0.1, true);
    ASSERT_EQ(Shown(), 2);
    anim->SetEnabled(false);
    StepSeconds(0.3, true);
    EXPECT_EQ(Shown(), 2) << "stopped while disabled";
    anim->SetEnabled(true);
    // The counter starts at 1 again rather than carrying on from frame 2.
    EXPECT_EQ(Record(3), (std::vector<int>{1, 2, 0}));
}

TEST_F(FBFAnimationTest, NoSpritesLogsAndLeavesTheRendererAlone) {
    Make(0);
    StepSeconds(0.3, true);
    EXPECT_EQ(renderer->sprite, nullptr);
    ExpectLog("has no sprites to play");
}

}  // namespace
