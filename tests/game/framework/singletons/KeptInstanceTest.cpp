// KeptInstance: the first component to wake is the instance and is kept across scene loads; a
// later one removes its whole object; the handle clears when the instance goes or on a reset.

#include <gtest/gtest.h>

#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/singletons/KeptInstance.h"
#include "tests/game/shell/ShellTestEnv.h"

using namespace shelltest;

// Ties the handle to a component's life: it claims on waking and releases when destroyed, and
// claimed keeps the answer so a test can tell the instance from a refused duplicate.
class KeptProbe : public engine::Component {
    ENGINE_COMPONENT(KeptProbe, "KeptProbe")
public:
    static KeptInstance<KeptProbe> instance;
    void Awake() override { claimed = instance.Claim(*this); }
    // A refused duplicate comes through here too, so Release must clear the handle only for the
    // component that holds it.
    void OnDestroy() override { instance.Release(*this); }
    bool claimed = false;
};
ENGINE_REGISTER_COMPONENT(KeptProbe)
KeptInstance<KeptProbe> KeptProbe::instance;

namespace {

class KeptInstanceTest : public ShellTest {};

TEST_F(KeptInstanceTest, FirstIsKeptAcrossLoadsALaterOneRemovesItsObject) {
    engine::Node* firstNode = scene->CreateRoot("First");
    firstNode->CreateChild("Part");
    auto* first = firstNode->AddComponent<KeptProbe>();
    // The claim can be checked without a step because Awake has already run inside AddComponent.
    EXPECT_TRUE(first->claimed);
    EXPECT_EQ(KeptProbe::instance.Get(), first);
    EXPECT_EQ(first->GetNode().GetScene(), &engine::World::Get().Persistent()) << "kept across scene loads";

    engine::Node* secondNode = scene->CreateRoot("Second");
    // The watched node is the child, so its end shows that the object went as a whole and not just
    // the component.
    engine::Ref<engine::Node> secondChild(secondNode->CreateChild("Part"));
    auto* second = secondNode->AddComponent<KeptProbe>();
    // Read before the step, because the component is destroyed during it and the pointer is then
    // no longer valid.
    EXPECT_FALSE(second->claimed);
    Step();
    EXPECT_FALSE(secondChild) << "the duplicate's whole object is gone";
    EXPECT_EQ(KeptProbe::instance.Get(), first) << "a destroyed duplicate leaves the instance alone";
    EXPECT_EQ(engine::World::Get().FindObjectsOfType<KeptProbe>().size(), 1u);
}

TEST_F(KeptInstanceTest, InstanceClearsWhenDestroyedOrReset) {
    struct Case {
        const char* name;
        std::function<void(KeptProbe*)> end;
    };
    // The first way goes through OnDestroy and Release; the second clears the handle without
    // destroying the object.
    const std::vector<Case> cases = {
        {"its object is destroyed", [](KeptProbe* p) { engine::Destroy(p->NodePtr()); }},
        {"a static reset", [](KeptProbe*) { engine::StaticReset::ResetAll(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        // The reset threw away the old scene, so the pointer has to be renewed before roots are
        // created in it.
        scene = engine::World::Get().CreateScene("Test");
        auto* first = scene->CreateRoot("First")->AddComponent<KeptProbe>();
        ASSERT_EQ(KeptProbe::instance.Get(), first);
        c.end(first);
        // Destruction takes effect during a frame, so the handle is checked after one.
        Step();
        EXPECT_FALSE(KeptProbe::instance);
        auto* next = scene->CreateRoot("Next")->AddComponent<KeptProbe>();
        EXPECT_TRUE(next->claimed) << "the next one to wake takes over";
        EXPECT_EQ(KeptProbe::instance.Get(), next);
    }
}

}  // namespace
