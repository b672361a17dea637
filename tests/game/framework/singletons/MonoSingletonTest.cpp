// MonoSingleton: found in the scene, created on demand, duplicates removed, Initiate once.

#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "game/framework/singletons/MonoSingleton.h"
#include "tests/game/shell/ShellTestEnv.h"

using namespace shelltest;

// These tests drive singleton components through a probe that counts its own Initiate calls, and
// then through the real Master. They put components into a scene, read Instance, and compare the
// object chosen, the number of initiations and the captured log. A removed duplicate is looked for
// only after a Step, because the frame's sweep is what takes destroyed objects away. The
// registration is shared by class, so the table test resets the world for each of its rows.
class SingletonProbe : public MonoSingleton<SingletonProbe> {
    ENGINE_COMPONENT(SingletonProbe, "SingletonProbe")
public:
    void Initiate() override { ++initiated; }
    int initiated = 0;
};
ENGINE_REGISTER_COMPONENT(SingletonProbe)

namespace {

class MonoSingletonTest : public ShellTest {};

TEST_F(MonoSingletonTest, FindCreateAndDuplicate) {
    struct Case {
        const char* name;
        std::function<void(engine::Scene*)> arrange;
        const char* expectedObject;  // name of the instance's object
        std::vector<std::string> warnings;
        std::vector<std::string> errors;
        int liveProbes;  // after the frame's sweep
    };
    const std::vector<Case> cases = {
        {"found in the scene",
         [](engine::Scene* s) { s->CreateRoot("Manager")->AddComponent<SingletonProbe>(); },
         "Manager",
         {},
         {},
         1},
        {"created on demand",
         [](engine::Scene*) {},
         "Temp Instance of SingletonProbe",
         {"No instance of SingletonProbe, a temporary one is created."},
         {},
         1},
        {"a second one destroys its object",
         [](engine::Scene* s) {
             s->CreateRoot("First")->AddComponent<SingletonProbe>();
             s->CreateRoot("Second")->AddComponent<SingletonProbe>();
         },
         "First",
         {},
         {"Another instance of SingletonProbe is already exist! Destroying self..."},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, a probe left by the previous row would satisfy Instance and the
        // on-demand row would never create one. The fixture's scene pointer has to be renewed
        // along with the world.
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
        // The capture must exist before arrange runs, so that messages logged while the components
        // are being added are counted too.
        engine::LogCapture log;
        c.arrange(scene);
        SingletonProbe* p = SingletonProbe::Instance();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetNode().Name(), c.expectedObject);
        // Whichever path registers the instance, waking in the scene, search or creation, the
        // total must come to exactly one Initiate.
        EXPECT_EQ(p->initiated, 1);
        EXPECT_EQ(SingletonProbe::Instance(), p) << "a second read returns the same instance";
        EXPECT_EQ(log.Texts(engine::LogLevel::Warn), c.warnings);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), c.errors);
        // In the duplicate row two probes were added, so the count of one holds only once this
        // frame has swept the second.
        Step();
        EXPECT_EQ(static_cast<int>(engine::World::Get().FindObjectsOfType<SingletonProbe>().size()),
                  c.liveProbes);
    }
}

TEST_F(MonoSingletonTest, DestroyedInstanceCountsAsNone) {
    auto* first = scene->CreateRoot("First")->AddComponent<SingletonProbe>();
    EXPECT_EQ(SingletonProbe::Instance(), first);
    // The whole object is destroyed, not just the component, and the Step completes the removal
    // before the next probe is added.
    engine::Destroy(first->NodePtr());
    Step();
    auto* second = scene->CreateRoot("Second")->AddComponent<SingletonProbe>();
    EXPECT_EQ(SingletonProbe::Instance(), second);
    // The counter belongs to the object, so 1 here means the second probe was taken as a new
    // singleton and not turned away as a duplicate.
    EXPECT_EQ(second->initiated, 1);
}

TEST_F(MonoSingletonTest, InstanceReadBeforeTheObjectWakesRegistersItOnce) {
    // Two components on one object: the first to wake reads Instance before the probe's own Awake.
    struct Reader : engine::Component {
        void Awake() override { seen = SingletonProbe::Instance(); }
        SingletonProbe* seen = nullptr;
    };
    // The node is built outside the scene so that nothing wakes while it is being filled. Adding
    // it to the scene wakes both components, and Reader has to be added first to wake first.
    auto root = engine::Node::Create("Manager");
    auto* reader = root->AddComponent<Reader>();
    auto* probe = root->AddComponent<SingletonProbe>();
    engine::LogCapture log;
    scene->Add(std::move(root));
    EXPECT_EQ(reader->seen, probe) << "found by search";
    EXPECT_EQ(SingletonProbe::Instance(), probe);
    EXPECT_EQ(probe->initiated, 1) << "its own Awake finds itself registered and does nothing";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warn), 0u);
}

TEST_F(MonoSingletonTest, QuitClearsTheRegistration) {
    auto* first = scene->CreateRoot("First")->AddComponent<SingletonProbe>();
    EXPECT_TRUE(SingletonProbe::HasInstance());
    engine::World::Get().Quit();
    EXPECT_FALSE(SingletonProbe::HasInstance());
    // The object is still alive, so the missing registration comes from Quit itself and not from
    // the instance having been destroyed.
    EXPECT_FALSE(first->IsDestroyed());
}

}  // namespace

#include "engine/audio/AudioSource.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/Master.h"

namespace {

TEST_F(MonoSingletonTest, MasterBootsTheAudioOnceAndStaysFirst) {
    AddConfigManager(MakeCollectionOfSize(1));
    AddDataManager();
    engine::Node* audioNode = scene->CreateRoot("AudioManager");
    auto* audio = audioNode->AddComponent<AudioManager>();
    audio->musicSource = audioNode->AddComponent<engine::AudioSource>();
    // The log is switched off first, so that finding it on later can only be the work of the boot.
    engine::Log::SetEnabled(false);
    auto* first = scene->CreateRoot("Master")->AddComponent<Master>();
    EXPECT_EQ(Master::Instance.Get(), first);
    // Adding Master registers it at once, but readiness needs frames: it is false here and true
    // after two Steps.
    EXPECT_FALSE(first->isMasterReady);
    Step(2);
    EXPECT_TRUE(first->isMasterReady);
    EXPECT_TRUE(audio->isInit);
    EXPECT_TRUE(engine::Log::Enabled()) << "the boot switches the log on";
    EXPECT_EQ(first->GetNode().GetScene(), &engine::World::Get().Persistent()) << "kept across scene loads";

    engine::LogCapture log;
    // The Ref turns false once its object is destroyed, so it can be tested after the sweep, when
    // a raw pointer would dangle.
    engine::Ref<Master> second(scene->CreateRoot("Master2")->AddComponent<Master>());
    Step();
    EXPECT_FALSE(second) << "the second one is gone";
    EXPECT_EQ(Master::Instance.Get(), first);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Another instance of Master is already exist! Destroying self..."));
}

}  // namespace
