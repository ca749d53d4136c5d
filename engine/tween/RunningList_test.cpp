// The running list's fast step against the general path: a plain tween past its start is stepped from a
// compact record and writes its target straight, and must give exactly what the general path gives, through
// every handle call, loop, and change made to it by other tweens in the same walk.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;
using testing_support::kFrameTime;

namespace {

class RunningListTest : public EngineFixture {
protected:
    // A linear 0 to 1 tween over a second, writing into `value`.
    static Tween Ramp(float& value) {
        value = 0;
        return DOTween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(EaseType::Linear);
    }
};

// A shortcut, and the same value driven through a getter and a setter.
struct Shortcut {
    std::string name;
    std::function<Tween(GameObject*, float)> direct;
    std::function<Tween(GameObject*, float)> throughSetter;
    std::function<std::vector<float>(GameObject*)> read;
};

std::vector<float> Floats(const Vector3& v) {
    return {v.x, v.y, v.z};
}

std::vector<Shortcut> Shortcuts() {
    return {
        {"move",
         [](GameObject* g, float d) {
             return DOMove(g->transform(), {3, -2, 1}, d);
         },
         [](GameObject* g, float d) {
             Transform* t = g->transform();
             return DOTween::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); },
                                Vector3(3, -2, 1), d)
                 .SetTarget(t);
         },
         [](GameObject* g) { return Floats(g->transform()->position()); }},
        {"local move y", [](GameObject* g, float d) { return DOLocalMoveY(g->transform(), -4, d); },
         [](GameObject* g, float d) {
             Transform* t = g->transform();
             return DOTween::To([t] { return t->localPosition().y; },
                                [t](float y) {
                                    Vector3 p = t->localPosition();
                                    p.y = y;
                                    t->SetLocalPosition(p);
                                },
                                -4.0f, d)
                 .SetTarget(t);
         },
         [](GameObject* g) { return Floats(g->transform()->localPosition()); }},
        {"scale", [](GameObject* g, float d) { return DOScale(g->transform(), Vector3(2, 0.5f, 1), d); },
         [](GameObject* g, float d) {
             Transform* t = g->transform();
             return DOTween::To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                                Vector3(2, 0.5f, 1), d)
                 .SetTarget(t);
         },
         [](GameObject* g) { return Floats(g->transform()->localScale()); }},
        {"value tween",
         [](GameObject* g, float d) {
             Transform* t = g->transform();
             return DOTween::To([t] { return t->localPosition(); },
                                [t](Vector3 v) { t->SetLocalPosition(v); }, Vector3(-1, 4, 2), d)
                 .SetTarget(t);
         },
         [](GameObject* g, float d) {
             Transform* t = g->transform();
             return DOTween::To([t] { return t->localPosition(); },
                                [t](Vector3 v) { t->SetLocalPosition(v); }, Vector3(-1, 4, 2), d)
                 .SetTarget(t);
         },
         [](GameObject* g) { return Floats(g->transform()->localPosition()); }},
        {"sprite colour",
         [](GameObject* g, float d) {
             return DOColor(g->GetComponent<SpriteRenderer>(), Color(1, 0, 0.5f, 0.2f), d);
         },
         [](GameObject* g, float d) {
             auto* r = g->GetComponent<SpriteRenderer>();
             return DOTween::To([r] { return r->color; }, [r](Color c) { r->color = c; },
                                Color(1, 0, 0.5f, 0.2f), d)
                 .SetTarget(r);
         },
         [](GameObject* g) {
             const Color c = g->GetComponent<SpriteRenderer>()->color;
             return std::vector<float>{c.r, c.g, c.b, c.a};
         }},
    };
}

struct Course {
    std::string name;
    float duration;
    std::function<void(Tween&)> options;
    std::vector<std::pair<int, std::function<void(Tween&)>>> calls;  // made at the start of that frame
};

std::vector<Course> Courses() {
    auto none = [](Tween&) {};
    return {
        {"plain", 0.5f, none, {}},
        {"yoyo after a delay",
         0.3f,
         [](Tween& t) { t.SetEase(EaseType::InOutQuad).SetLoops(3, LoopType::Yoyo).SetDelay(0.1f); },
         {}},
        {"relative incremental",
         0.25f,
         [](Tween& t) { t.SetEase(EaseType::Linear).SetLoops(3, LoopType::Incremental).SetRelative(); },
         {}},
        {"endless, a curve with no shortcut",
         0.2f,
         [](Tween& t) { t.SetEase(EaseType::OutBack).SetLoops(-1); },
         {}},
        {"speed based", 2.0f, [](Tween& t) { t.SetSpeedBased(); }, {}},
        {"paused and played",
         0.4f,
         [](Tween& t) { t.SetLoops(2, LoopType::Yoyo); },
         {{8, [](Tween& t) { t.Pause(); }}, {14, [](Tween& t) { t.Play(); }}}},
        {"completed", 1.0f, none, {{5, [](Tween& t) { t.Complete(); }}}},
        {"restarted", 0.5f, [](Tween& t) { t.SetLoops(2); }, {{12, [](Tween& t) { t.Restart(); }}}},
        {"rewound and played",
         0.5f,
         none,
         {{9, [](Tween& t) { t.Rewind(); }}, {12, [](Tween& t) { t.Play(); }}}},
        {"killed completing", 1.0f, none, {{7, [](Tween& t) { t.Kill(true); }}}},
        {"kept after its end",
         0.2f,
         [](Tween& t) { t.SetAutoKill(false); },
         {{20, [](Tween& t) { t.Restart(); }}}},
    };
}

// The reference runs the general path every frame (an OnUpdate keeps it off the fast step); the shortcut
// runs on the fast step whenever it can. Values, times and state must agree exactly, frame by frame.
TEST_F(RunningListTest, TheFastStepGivesExactlyWhatTheGeneralPathGives) {
    for (const Shortcut& shortcut : Shortcuts()) {
        for (const Course& run : Courses()) {
            SCOPED_TRACE(shortcut.name + ", " + run.name);
            GameObject* a = GameObject::Create("Fast");
            GameObject* b = GameObject::Create("General");
            for (GameObject* g : {a, b}) {
                g->transform()->SetPosition({1, 2, 0});
                g->AddComponent<SpriteRenderer>()->color = Color(0.2f, 0.4f, 0.6f, 1);
            }
            int completesA = 0, completesB = 0;
            Tween fast = shortcut.direct(a, run.duration).OnComplete([&] { ++completesA; });
            Tween general =
                shortcut.throughSetter(b, run.duration).OnComplete([&] { ++completesB; }).OnUpdate([] {});
            run.options(fast);
            run.options(general);
            for (int frame = 0; frame < 70; ++frame) {
                for (const auto& [at, call] : run.calls)
                    if (at == frame) {
                        call(fast);
                        call(general);
                    }
                Step();
                ASSERT_EQ(shortcut.read(a), shortcut.read(b)) << "frame " << frame;
                ASSERT_EQ(fast.IsActive(), general.IsActive()) << "frame " << frame;
                ASSERT_EQ(fast.IsPlaying(), general.IsPlaying()) << "frame " << frame;
                ASSERT_EQ(fast.Elapsed(), general.Elapsed()) << "frame " << frame;
                ASSERT_EQ(fast.CompletedLoops(), general.CompletedLoops()) << "frame " << frame;
                ASSERT_EQ(completesA, completesB) << "frame " << frame;
            }
            DOTween::KillAll();
            Object::DestroyImmediate(a);
            Object::DestroyImmediate(b);
        }
    }
}

// A setter with state of its own (a mutable lambda) is the one the tween keeps calling, never a copy.
TEST_F(RunningListTest, ASetterWithStateOfItsOwnSeesEveryCall) {
    int seen = 0;
    float from = 0;
    DOTween::To([&from] { return from; }, [out = &seen, calls = 0](float) mutable { *out = ++calls; }, 1.0f,
                1.0f);
    Step(6);
    EXPECT_EQ(seen, 6);
}

// Other tweens' setters, earlier in the same walk, kill, pause and change tweens that were already worked
// out for this frame: those changes hold.
TEST_F(RunningListTest, ChangesMadeEarlierInTheWalkHoldForLaterTweens) {
    float killed = 0, paused = 0, eased = 0;
    Tween victims[3];
    int frames = 0;
    float driver = 0;
    DOTween::To([&] { return driver; },
                [&](float v) {
                    driver = v;
                    if (++frames != 3) return;
                    victims[0].Kill();
                    victims[1].Pause();
                    victims[2].SetEase(EaseType::InQuad);
                },
                1.0f, 1.0f);
    victims[0] = Ramp(killed);
    victims[1] = Ramp(paused);
    victims[2] = Ramp(eased);
    Step(5);
    EXPECT_FALSE(victims[0].IsActive());
    EXPECT_NEAR(killed, 2 * kFrameTime, 1e-5) << "killed before its third step";
    EXPECT_NEAR(paused, 2 * kFrameTime, 1e-5) << "paused before its third step";
    EXPECT_NEAR(victims[1].Elapsed(), 2 * kFrameTime, 1e-5);
    const float t = static_cast<float>(5 * kFrameTime);
    EXPECT_NEAR(eased, t * t, 1e-5) << "its third step already used the new curve";
}

// Objects destroyed by a callback earlier in the walk: their tweens (on the fast step, some already worked
// out for this frame) die silently and never write into the freed objects.
TEST_F(RunningListTest, TargetsDestroyedInTheWalkStopTheirTweensSilently) {
    std::vector<GameObject*> before, after;
    int killed = 0, completed = 0;
    std::vector<Tween> moves;
    auto move = [&](GameObject* g) {
        moves.push_back(DOMove(g->transform(), {5, 5, 0}, 0.2f).OnKill([&] { ++killed; }).OnComplete([&] {
            ++completed;
        }));
    };
    for (int i = 0; i < 40; ++i) {
        before.push_back(GameObject::Create("Before"));
        move(before.back());
    }
    int frames = 0;
    float driver = 0;
    DOTween::To([&] { return driver; }, [&](float v) { driver = v; }, 1.0f, 1.0f).OnUpdate([&] {
        if (++frames != 3) return;
        for (GameObject* g : before) Object::DestroyImmediate(g);
        for (GameObject* g : after) Object::DestroyImmediate(g);
    });
    for (int i = 0; i < 40; ++i) {
        after.push_back(GameObject::Create("After"));
        move(after.back());
    }
    Step(20);
    for (const Tween& t : moves) EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 1);
}

// Tweens killed in the middle of a walk, on both sides of the killer, and tweens made there: once the dead
// are dropped from the list, every handle still drives its own tween.
TEST_F(RunningListTest, HandlesKeepTheirTweensWhenTheDeadAreDropped) {
    std::vector<float> values(100), made(10);
    std::vector<Tween> ramps(100);
    for (int i = 0; i < 50; ++i) ramps[i] = Ramp(values[i]);
    bool once = false;
    float driver = 0;
    DOTween::To([&] { return driver; }, [&](float v) { driver = v; }, 1.0f, 1.0f).OnUpdate([&] {
        if (once) return;
        once = true;
        for (int i = 0; i < 100; i += 3) ramps[i].Kill();
        for (float& m : made) Ramp(m);
    });
    for (int i = 50; i < 100; ++i) ramps[i] = Ramp(values[i]);
    Step(3);
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        if (i % 3 == 0) {
            EXPECT_FALSE(ramps[i].IsActive());
            EXPECT_NEAR(values[i], i < 50 ? kFrameTime : 0.0, 1e-5) << "stays where it was killed";
        } else {
            EXPECT_NEAR(values[i], 3 * kFrameTime, 1e-5);
            EXPECT_NEAR(ramps[i].Elapsed(), 3 * kFrameTime, 1e-5);
        }
    }
    for (float m : made) EXPECT_NEAR(m, 2 * kFrameTime, 1e-5);
    ramps[98].Pause();
    ramps[1].SetEase(EaseType::InQuad);
    Step();
    EXPECT_NEAR(values[98], 3 * kFrameTime, 1e-5);
    EXPECT_NEAR(values[97], 4 * kFrameTime, 1e-5);
    const float t = static_cast<float>(4 * kFrameTime);
    EXPECT_NEAR(values[1], t * t, 1e-5);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 100 - 34 + 10 + 1);
}

// A tween made on the core of a dead one while the dead one's place is still in the list steps once a
// frame, and the rest go on.
TEST_F(RunningListTest, ANewTweenOnAReusedCoreStepsOncePerFrame) {
    std::vector<float> values(20);
    std::vector<Tween> ramps;
    for (float& v : values) ramps.push_back(Ramp(v));
    Step();
    ramps[5].Kill();
    Step();
    float fresh = -1;
    Ramp(fresh);
    Step();
    EXPECT_NEAR(fresh, kFrameTime, 1e-5);
    Step();
    EXPECT_NEAR(fresh, 2 * kFrameTime, 1e-5);
    EXPECT_NEAR(values[6], 4 * kFrameTime, 1e-5);
    EXPECT_NEAR(values[5], kFrameTime, 1e-5);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 20);
}

}  // namespace
