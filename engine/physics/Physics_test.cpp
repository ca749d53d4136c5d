// The 3D sphere overlap.
#include "engine/physics/Physics.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using Physics3DTest = testing_support::EngineFixture;

TEST_F(Physics3DTest, SphereOverlapIsATrue3DTestOnLayers) {
    int gel = Layers::Define("Gel");
    auto make = [&](const std::string& name, Vector3 pos, bool sphere) -> Collider* {
        auto* go = GameObject::Create(name);
        go->SetLayer(gel);
        go->transform()->SetPosition(pos);
        if (sphere) return go->AddComponent<SphereCollider>();
        return go->AddComponent<BoxCollider>();
    };
    auto* near = make("near", {-0.55f, 0, 0}, true);  // radius 0.5: touches a 0.1 sphere at the origin
    auto* deep = make("deep", {0, 0, 0.7f}, true);    // same x, y, but too far in z
    auto* box = make("box", {0, 0.55f, 0}, false);    // unit box: its face is at y 0.05
    // Unturned, its face would be 0.12 away; turned 45 degrees, a corner reaches past the origin.
    auto* turned = make("turned", {0.62f, 0, 0}, false);
    turned->transform()->SetEulerAngles({0, 0, 45});
    auto* other = make("other", {0, 0, 0}, true);
    other->gameObject()->SetLayer(Layers::kDefault);

    int mask = Layers::GetMask({"Gel"});
    auto hits = Physics::OverlapSphere({0, 0, 0}, 0.1f, mask);
    EXPECT_EQ(hits, (std::vector<Collider*>{near, box, turned}));
    (void)deep;

    box->SetEnabled(false);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, mask), (std::vector<Collider*>{near, turned}));
    box->SetEnabled(true);
    deep->transform()->SetLocalScale({2, 2, 2});  // radius 1 now reaches
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, mask).size(), 4u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, ~0).size(), 5u);
}

}  // namespace
