/*
 * Destroys a mix of roots and children between two Steps, then compares the order of the OnDestroy
 * calls with the order of the requests. A Notes component on each created object appends its name
 * to a global list, which SetUp empties before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

std::vector<std::string> g_destroyed;

class Notes : public Component {
public:
    // The object can still be read here, because the sweep runs the hooks before it frees the
    // tree.
    void OnDestroy() override { g_destroyed.push_back(gameObject()->name()); }
};

class DestroyMany : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_destroyed.clear();
    }
    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (GameObject* g : objects) out.push_back(g->name());
        return out;
    }
    static std::vector<std::string> ChildNames(Transform* t) {
        std::vector<std::string> out;
        for (Transform* c : t->children()) out.push_back(c->gameObject()->name());
        return out;
    }
};

// Many objects of the same scene and the same parent, and a child whose parent goes too, in one frame:
// each goes once, in the order asked, and the survivors keep their order.
TEST_F(DestroyMany, OneFrameTakesEachOnceAndKeepsTheRestInOrder) {
    Scene* scene = SceneManager::GetActiveScene();
    ASSERT_NE(scene, nullptr);
    // Counts the roots already in the scene, so that the check at the end can skip them.
    const size_t rootsBefore = scene->GetRootGameObjects().size();
    std::vector<GameObject*> roots;
    for (const char* name : {"R0", "R1", "R2", "R3", "R4", "R5"}) {
        roots.push_back(GameObject::Create(name));
        roots.back()->AddComponent<Notes>();
    }
    Transform* parent = roots[0]->transform();
    std::vector<GameObject*> kids;
    for (const char* name : {"K0", "K1", "K2", "K3", "K4"}) {
        kids.push_back(GameObject::Create(name, parent));
        kids.back()->AddComponent<Notes>();
    }
    GameObject* grandchild = GameObject::Create("G", roots[5]->transform());
    grandchild->AddComponent<Notes>();
    Step();

    Object::Destroy(kids[3]);
    Object::Destroy(roots[1]);
    Object::Destroy(grandchild);  // goes with its parent, once
    Object::Destroy(kids[0]);
    Object::Destroy(roots[5]);
    Object::Destroy(roots[3]);
    Step();

    // G was asked for third but follows R5: the sweep leaves it out as a root of its own because
    // its parent is dying too, and the hooks of a tree run parent first.
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"K3", "R1", "K0", "R5", "G", "R3"}));
    // New roots are appended, so the ones made here start at rootsBefore.
    std::vector<GameObject*> left(scene->GetRootGameObjects().begin() + static_cast<long>(rootsBefore),
                                  scene->GetRootGameObjects().end());
    EXPECT_EQ(Names(left), (std::vector<std::string>{"R0", "R2", "R4"}));
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"K1", "K2", "K4"}));
}

}  // namespace
