// The socks level played with the finger: socks dropped on socks of the same parity change places, any
// other release glides back, and the swap that lays the last pair side by side wins once it has moved.
#include <string>

#include "minigames/cooking-and-puzzles/SocksSorting/SocksSortingController.h"
#include "minigames/cooking-and-puzzles/SocksSorting/SocksSortingScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::SocksSorting;
using engine::Vector3;

constexpr int kLevelId = 47;

class SocksSortingTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    SocksSortingController* controller() const { return engine::FindObjectOfType<SocksSortingController>(); }
    Sock* SockNamed(const std::string& name) const {
        for (auto& s : controller()->_socks)
            if (s->gameObject()->name() == name) return s.get();
        ADD_FAILURE() << "no sock " << name;
        return nullptr;
    }
    static Vector3 At(const Sock* s) { return s->transform()->position(); }
    // Drops `sock` at `to` and lets the glide finish.
    void DropAt(Sock* sock, Vector3 to) {
        finger.Drag(At(sock), to, 12);
        StepSeconds(0.5, true);
    }
    void DropOn(Sock* sock, Sock* other) { DropAt(sock, At(other)); }
};

TEST_F(SocksSortingTest, PlayedToItsWin) {
    Open();
    Screenshot("socks_sorting_start");
    // Red hangs on 1 and 4, blue on 2 and 5, green on 3 and 6.
    DropOn(SockNamed("RedSock2"), SockNamed("BlueSock1"));  // red 1 2, blue 4 5
    EXPECT_EQ(SockNamed("RedSock2")->index, 1);
    EXPECT_EQ(SockNamed("BlueSock1")->index, 3);
    EXPECT_FALSE(game()->IsFinished()) << "green is still apart";
    DropOn(SockNamed("GreenSock1"), SockNamed("BlueSock2"));  // green 5 6, blue 4 3
    ExpectWin();
    Screenshot("socks_sorting_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(SocksSortingTest, AReleaseThatIsNoSwapGlidesBackAndChecksNothing) {
    Open();
    Sock* red = SockNamed("RedSock1");
    int dropped = 0;
    for (auto& s : controller()->_socks) s->onDropped.Add([&] { ++dropped; });
    const Vector3 home = At(red);
    struct Case {
        const char* what;
        Vector3 to;
    } cases[] = {
        {"on a sock of the other parity", At(SockNamed("BlueSock1"))},
        {"on nothing", {0, -5.5f, 0}},
        {"half-way, between two socks", (At(red) + At(SockNamed("BlueSock1"))) * 0.5f + Vector3(0, 1.4f, 0)},
        {"back on its own place", home},
    };
    for (const Case& c : cases) {
        DropAt(red, c.to);
        EXPECT_NEAR(At(red).x, home.x, 1e-3) << c.what;
        EXPECT_NEAR(At(red).y, home.y, 1e-3) << c.what;
        EXPECT_EQ(red->index, 0) << c.what;
        EXPECT_EQ(SockNamed("BlueSock1")->index, 1) << c.what;
        EXPECT_EQ(dropped, 0) << c.what;
    }
    // It can still be picked up and swapped: its collider came back on.
    DropOn(SockNamed("GreenSock1"), red);
    EXPECT_EQ(red->index, 2);
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(game()->IsFinished());
}

TEST_F(SocksSortingTest, TheSwapIsCheckedOnceAfterItHasMoved) {
    Open();
    DropOn(SockNamed("RedSock2"), SockNamed("BlueSock1"));
    int dropped = 0;
    for (auto& s : controller()->_socks) s->onDropped.Add([&] { ++dropped; });
    Sock* green = SockNamed("GreenSock1");
    Sock* blue = SockNamed("BlueSock2");
    finger.Drag(At(green), At(blue), 12);
    Step();
    EXPECT_EQ(dropped, 0) << "raised before the socks moved";
    EXPECT_EQ(green->index, 2) << "places exchanged before the move ended";
    EXPECT_FALSE(game()->IsFinished());
    StepSeconds(0.4, true);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(green->index, 4);
    EXPECT_EQ(blue->index, 2);
    ExpectWin();
}

TEST_F(SocksSortingTest, APairOfOneParityIsLogged) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildSocksSortingScene();
        engine::FindObjectOfType<SocksSortingController>(true)->_socks[1]->index = 2;
    }));
    Step();
    ExpectLog("Level47: _socks pair 0 has index 0 and 2 of one parity: it can never be paired");
}

}  // namespace
