// Component lookups answer as dynamic_cast would, whatever the class layout: interfaces before or after
// the component base, virtual bases, ambiguous bases, and many objects of one type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

struct IFoo {
    virtual ~IFoo() = default;
    int foo = 1;
};
struct IBar {
    virtual ~IBar() = default;
    int bar = 2;
};
struct FooA : IFoo {};
struct FooB : IFoo {};

class Plain : public Component {};
class Deeper : public Plain {};
// The interface after the component base, and before it (the component then sits inside the object).
class FooAfter : public Component, public IFoo {};
class FooBefore : public IFoo, public Component {
    double _pad[3] = {};
};
// A virtual base, reached through two paths.
class BarLeft : public Component, public virtual IBar {};
class BarBoth : public BarLeft, public virtual IBar {
    int _pad = 0;
};
// Two IFoo inside: dynamic_cast finds none.
class TwoFoos : public Component, public FooA, public FooB {};

class ComponentLookup : public EngineFixture {};

template <typename T>
void ExpectLikeDynamicCast(GameObject* go, const char* what) {
    for (int round = 0; round < 2; ++round) {  // the first asks the cast, the second the table
        SCOPED_TRACE(std::string(what) + (round ? " (again)" : ""));
        std::vector<T*> expected;
        for (auto& c : go->components())
            if (auto* t = dynamic_cast<T*>(c.get())) expected.push_back(t);
        EXPECT_EQ(go->GetComponent<T>(), expected.empty() ? nullptr : expected.front());
        EXPECT_EQ(go->GetComponents<T>(), expected);
    }
}

template <typename C>
GameObject* ObjectWith(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<C>();
    return go;
}

TEST_F(ComponentLookup, EveryLayoutAnswersAsDynamicCast) {
    std::vector<GameObject*> objects;
    // Two of each, so the second object is answered from what the first taught.
    for (int i = 0; i < 2; ++i) {
        objects.push_back(ObjectWith<Plain>("Plain"));
        objects.push_back(ObjectWith<Deeper>("Deeper"));
        objects.push_back(ObjectWith<FooAfter>("FooAfter"));
        objects.push_back(ObjectWith<FooBefore>("FooBefore"));
        objects.push_back(ObjectWith<BarLeft>("BarLeft"));
        objects.push_back(ObjectWith<BarBoth>("BarBoth"));
        objects.push_back(ObjectWith<TwoFoos>("TwoFoos"));
    }
    GameObject* many = GameObject::Create("Many");
    many->AddComponent<FooBefore>();
    many->AddComponent<Plain>();
    many->AddComponent<FooAfter>();
    many->AddComponent<BarBoth>();
    many->AddComponent<Deeper>();
    objects.push_back(many);

    for (GameObject* go : objects) {
        SCOPED_TRACE(go->name());
        ExpectLikeDynamicCast<Component>(go, "Component");
        ExpectLikeDynamicCast<Transform>(go, "Transform");
        ExpectLikeDynamicCast<Plain>(go, "Plain");
        ExpectLikeDynamicCast<Deeper>(go, "Deeper");
        ExpectLikeDynamicCast<IFoo>(go, "IFoo");
        ExpectLikeDynamicCast<FooA>(go, "FooA");
        ExpectLikeDynamicCast<IBar>(go, "IBar");
        ExpectLikeDynamicCast<BarLeft>(go, "BarLeft");
        ExpectLikeDynamicCast<const IFoo>(go, "const IFoo");
    }
    // The interface is the object's own, not a neighbour's: read through it.
    auto* before = many->GetComponent<IFoo>();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(dynamic_cast<FooBefore*>(before), many->GetComponent<FooBefore>());
    EXPECT_EQ(before->foo, 1);
    EXPECT_EQ(many->GetComponent<IBar>()->bar, 2);
    EXPECT_EQ(ObjectWith<TwoFoos>("Third")->GetComponent<IFoo>(), nullptr) << "ambiguous";
}

TEST_F(ComponentLookup, HierarchyAndSceneLookupsFindInterfaces) {
    GameObject* root = ObjectWith<Plain>("Root");
    GameObject* child = ObjectWith<FooBefore>("Child");
    child->transform()->SetParent(root->transform());
    GameObject* grandchild = ObjectWith<FooAfter>("Grandchild");
    grandchild->transform()->SetParent(child->transform());

    EXPECT_EQ(root->GetComponentInChildren<IFoo>(), dynamic_cast<IFoo*>(child->GetComponent<FooBefore>()));
    std::vector<IFoo*> all = root->GetComponentsInChildren<IFoo>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], dynamic_cast<IFoo*>(grandchild->GetComponent<FooAfter>()));
    EXPECT_EQ(grandchild->GetComponentInParent<Plain>(), root->GetComponent<Plain>());
    EXPECT_EQ(FindObjectOfType<IFoo>(), all[0]);
    EXPECT_EQ(FindObjectsOfType<IFoo>(), all);
}

TEST_F(ComponentLookup, FacilitiesAreOnePerEngine) {
    struct Counter : EngineSystem {};
    EXPECT_EQ(Engine::Get().FindSystem<Counter>(), nullptr);
    Counter& made = Engine::Get().GetSystem<Counter>();
    EXPECT_EQ(&Engine::Get().GetSystem<Counter>(), &made);
    EXPECT_EQ(Engine::Get().FindSystem<Counter>(), &made);
}

}  // namespace
