/*
 * Runs small node trees through World frames and compares the callbacks they log with the exact
 * order expected. A tree is built detached and stays silent until it is attached; Awake and
 * OnEnable then run at once for active nodes, while Start and Update wait for a frame. Destroy
 * works in two steps: references read null at the call, and the callbacks come with the sweep
 * during a frame. The call log and World are shared between tests, so SetUp clears both, and tests
 * empty the log before the part they check.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using coretest::CallLog;
using coretest::Recorder;

namespace {

// Members are public because the table's functions call Step through a LifecycleTest reference,
// and the class that TEST_F derives could not reach a protected member that way.
class LifecycleTest : public ::testing::Test {
public:
    void SetUp() override {
        World::Get().Reset();
        CallLog().clear();
        scene = World::Get().CreateScene("Test");
    }
    void TearDown() override { World::Get().Reset(); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) World::Get().Frame(1.0 / 60.0);
    }
    // A detached tree: Root(Recorder) > A(Recorder) > A1(Recorder), Root > B(Recorder).
    std::unique_ptr<Node> MakeTree(bool childBActive = true) {
        auto root = Node::Create("Root");
        root->AddComponent<Recorder>();
        Node* a = root->CreateChild("A");
        a->AddComponent<Recorder>();
        a->CreateChild("A1")->AddComponent<Recorder>();
        Node* b = root->CreateChild("B");
        b->AddComponent<Recorder>();
        // Set before the tree is attached, so an inactive B does not wake with the rest.
        b->SetActive(childBActive);
        return root;
    }
    std::vector<std::string> TakeLog() {
        auto out = CallLog();
        CallLog().clear();
        return out;
    }
    Scene* scene = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, RecordedCallTable) {
    struct Case {
        const char* name;
        std::function<void(LifecycleTest&, Node*)> act;
        Calls expected;
    };
    // Every case starts from the tree attached and stepped once (all started), log cleared.
    std::vector<Case> cases = {
        {"deactivate parent: OnDisable parent first, depth first",
         [](LifecycleTest&, Node* r) { r->Find("A")->SetActive(false); },
         {"A.OnDisable", "A1.OnDisable"}},
        {"reactivate: OnEnable only, no second Start",
         [](LifecycleTest& t, Node* r) {
             // Both calls fire their callbacks on the spot, before Step. The components had
             // already started, so only Update follows in the frame.
             r->Find("A")->SetActive(false);
             r->Find("A")->SetActive(true);
             t.Step();
         },
         {"A.OnDisable", "A1.OnDisable", "A.OnEnable", "A1.OnEnable", "A.Update", "A1.Update"}},
        {"disable component: OnDisable, no Update; enable: OnEnable",
         [](LifecycleTest& t, Node* r) {
             // Only A's component goes quiet; A1 still updates, because the node stays active. No
             // frame follows the second call, hence no A.Update.
             r->Find("A")->GetComponent<Recorder>()->SetEnabled(false);
             t.Step();
             r->Find("A")->GetComponent<Recorder>()->SetEnabled(true);
         },
         {"A.OnDisable", "A1.Update", "A.OnEnable"}},
        {"destroy: deferred to the sweep, children first",
         [](LifecycleTest& t, Node* r) {
             // The marker shows that Destroy itself logs nothing. In the sweep A1 goes before A,
             // the reverse of the parent-first order when deactivating, and neither gets an Update
             // after the call.
             Destroy(r->Find("A"));
             CallLog().push_back("-- after Destroy");
             t.Step();
         },
         {"-- after Destroy", "A1.OnDisable", "A1.OnDestroy", "A.OnDisable", "A.OnDestroy"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new world and tree, as the one before may have disabled or destroyed
        // part of its own.
        World::Get().Reset();
        scene = World::Get().CreateScene("Test");
        Node* root = scene->Add(MakeTree());
        Step();
        for (auto* rec : root->GetComponentsInChildren<Recorder>(true)) rec->recordUpdates = false;
        // Updates only from A's subtree for the cases that look at them.
        root->Find("A")->GetComponent<Recorder>()->recordUpdates = true;
        root->Find("A/A1")->GetComponent<Recorder>()->recordUpdates = true;
        TakeLog();
        c.act(*this, root);
        EXPECT_EQ(TakeLog(), c.expected);
    }
}

TEST_F(LifecycleTest, InstantiateActiveRunsAwakeAndEnableBeforeReturnStartNextFrame) {
    // B is inactive and so missing from both lists. A parent gets both Awake and OnEnable before
    // its child gets either.
    scene->Add(MakeTree(/*childBActive=*/false));
    EXPECT_EQ(TakeLog(),
              (Calls{"Root.Awake", "Root.OnEnable", "A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable"}));
    for (auto* r : scene->Root().GetComponentsInChildren<Recorder>(true)) r->recordUpdates = false;
    Step();
    EXPECT_EQ(TakeLog(), (Calls{"Root.Start", "A.Start", "A1.Start"}));
}

TEST_F(LifecycleTest, InactiveNodeAwakesAtFirstActivation) {
    Node* root = scene->Add(MakeTree(/*childBActive=*/false));
    for (auto* r : root->GetComponentsInChildren<Recorder>(true)) r->recordUpdates = false;
    Step();
    TakeLog();
    root->Find("B")->SetActive(true);
    EXPECT_EQ(TakeLog(), (Calls{"B.Awake", "B.OnEnable"}));
    Step();
    EXPECT_EQ(TakeLog(), (Calls{"B.Start"}));
}

TEST_F(LifecycleTest, UnderInactiveParentNothingRunsUntilParentActivates) {
    Node* holder = scene->CreateRoot("Holder");
    holder->SetActive(false);
    TakeLog();
    // Root's own flag is on but holder's is off, so Root is not active in the hierarchy and its
    // Awake waits.
    Node* root = holder->AddChild(MakeTree());
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(root->ActiveInHierarchy());
    holder->SetActive(true);
    EXPECT_EQ(TakeLog().front(), "Root.Awake");
}

TEST_F(LifecycleTest, DeactivateAndReactivateBeforeStartGivesOneStart) {
    Node* root = scene->Add(MakeTree());
    for (auto* r : root->GetComponentsInChildren<Recorder>(true)) r->recordUpdates = false;
    // This happens before the first frame, while Start is still due. Two frames are run below so
    // that a second Start in either of them would be counted.
    root->SetActive(false);
    root->SetActive(true);
    TakeLog();
    Step();
    Step();
    auto log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Root.Start"), 1);
}

TEST_F(LifecycleTest, DestroyDuringUpdateStopsLaterCallbacksThatFrame) {
    Node* root = scene->Add(MakeTree());
    Step();
    TakeLog();
    // Root's Update destroys A: A and A1 get no Update this frame (they come later in tree order).
    root->GetComponent<Recorder>()->onUpdate = [root] { Destroy(root->Find("A")); };
    // Mutes Root and B only. A and A1 go on recording, so an Update from either would break the
    // match; onUpdate runs even when its recorder is muted.
    root->GetComponent<Recorder>()->recordUpdates = false;
    root->Find("B")->GetComponent<Recorder>()->recordUpdates = false;
    Node* a = root->Find("A");
    Ref<Node> aRef(a);
    Step();
    EXPECT_EQ(TakeLog(), (Calls{"A1.OnDisable", "A1.OnDestroy", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_TRUE(aRef.IsNull());
    EXPECT_EQ(root->Find("A"), nullptr);
}

TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatWoke) {
    Node* root = scene->Add(MakeTree(/*childBActive=*/false));
    Step();
    TakeLog();
    // B was inactive from the start and did not wake, so it gets no OnDestroy; Root did and gets
    // exactly one.
    Destroy(root);
    Step();
    auto log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.OnDestroy"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Root.OnDestroy"), 1);
}

TEST_F(LifecycleTest, RefReadsNullAtDestroyAndDerefIsACaughtFault) {
    Node* root = scene->Add(MakeTree());
    Ref<Recorder> ref(root->Find("A")->GetComponent<Recorder>());
    ASSERT_TRUE(ref);
    Destroy(root->Find("A"));
    EXPECT_TRUE(ref.IsNull());  // at the call, not the sweep
    EXPECT_TRUE(ref == nullptr);
    Step();
    EXPECT_TRUE(ref.IsNull());

    // A component that dereferences a dead Ref in Update: logged, the frame goes on.
    LogCapture logs;
    root->GetComponent<Recorder>()->recordUpdates = false;
    root->GetComponent<Recorder>()->onUpdate = [ref] { ref->recordUpdates = true; };
    Step();
    Step();
    // One error per frame: the fault does not disable the component, so it runs and fails again in
    // the second Step. The entry names the node by scene and path.
    EXPECT_EQ(logs.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "NullReferenceException"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Test:/Root"));
}

TEST_F(LifecycleTest, RefDoesNotMatchANewObjectAtAReusedSlot) {
    Node* a = scene->CreateRoot("A");
    Ref<Node> old(a);
    Destroy(a);
    // Lets the sweep remove A before B is made, so that its slot can be used again.
    Step();
    Node* b = scene->CreateRoot("B");
    EXPECT_TRUE(old.IsNull());
    EXPECT_FALSE(old == b);
}

TEST_F(LifecycleTest, LookupsAndSiblingOrder) {
    Node* root = scene->Add(MakeTree());
    // The search starts at the node itself, so A1 finds its own Recorder and not A's.
    EXPECT_EQ(root->Find("A/A1")->GetComponentInParent<Recorder>(),
              root->Find("A/A1")->GetComponent<Recorder>());
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(false).size(), 4u);
    root->Find("B")->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(false).size(), 3u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 4u);
    root->Find("B")->SetSiblingIndex(0);
    EXPECT_EQ(root->Child(0)->Name(), "B");
    root->Find("B")->SetSiblingIndex(99);  // past the end = last
    EXPECT_EQ(root->Child(1)->Name(), "B");
    EXPECT_EQ(World::Get().FindNode("Test:/Root/A/A1"), root->Find("A/A1"));
    EXPECT_EQ(World::Get().FindNode("/Root/Missing"), nullptr);
    EXPECT_EQ(World::Get().FindFirstObjectOfType<Recorder>(), root->GetComponent<Recorder>());
}

TEST_F(LifecycleTest, SetParentKeepsWorldPosition) {
    Node* a = scene->CreateRoot("A");
    a->Transform().SetAnchoredPosition({100, 50});
    Node* b = scene->CreateRoot("B");
    b->Transform().SetAnchoredPosition({300, 400});
    b->Transform().SetLocalScale({2, 2, 1});
    // true asks to keep the world placement. Under b, at (300, 400) with scale 2, that means an
    // offset of (-100, -175), from (100 - 300) / 2 and (50 - 400) / 2, and a local scale of 0.5.
    a->SetParent(b, true);
    auto p = a->Transform().position();
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 50, 1e-3);
    EXPECT_NEAR(a->Transform().lossyScale().x, 1, 1e-5);
}

struct PhaseProbe : Component {
    void Start() override { CallLog().push_back("Start"); }
    void FixedUpdate() override { CallLog().push_back("FixedUpdate"); }
    void Update() override { CallLog().push_back("Update"); }
    void LateUpdate() override { CallLog().push_back("LateUpdate"); }
};

TEST_F(LifecycleTest, FramePhasesRunInOrder) {
    scene->CreateRoot("P")->AddComponent<PhaseProbe>();
    FrameHookRegistrar input(Phase::Input, 0, "probe-input", [] {});
    // One frame of 0.02 s: exactly one fixed step; Start comes after the fixed step of its first
    // frame (a component only gets FixedUpdate once started).
    World::Get().Frame(0.02);
    World::Get().Frame(0.02);
    // The first three entries are the first frame, the last three the second.
    EXPECT_EQ(TakeLog(), (Calls{"Start", "Update", "LateUpdate", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadWithHeldActivationSwapsNextFrame) {
    // Returning null marks an unknown name, and LoadSceneAsync then returns null too instead of an
    // operation.
    World::Get().SetSceneBuilder([](const std::string& name) -> std::unique_ptr<Scene> {
        if (name != "Next") return nullptr;
        auto s = std::make_unique<Scene>("Next");
        s->Add(Node::Create("N"))->AddComponent<Recorder>()->recordUpdates = false;
        return s;
    });
    Node* kept = scene->CreateRoot("Kept");
    kept->AddComponent<Recorder>()->recordUpdates = false;
    World::Get().DontDestroyOnLoad(kept);
    scene->CreateRoot("Old")->AddComponent<Recorder>()->recordUpdates = false;
    Step();
    EXPECT_EQ(World::Get().LoadSceneAsync("Missing"), nullptr);
    auto op = World::Get().LoadSceneAsync("Next");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    TakeLog();
    // While activation is held back, three frames pass without the load finishing or the old scene
    // being torn down.
    Step(3);
    EXPECT_TRUE(TakeLog().empty());  // built inactive: no callbacks
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    // One frame does the whole swap: the old scene is torn down first, then the new one wakes and
    // starts. Kept is absent from the log, so it is neither destroyed nor woken again.
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(TakeLog(), (Calls{"Old.OnDisable", "Old.OnDestroy", "N.Awake", "N.OnEnable", "N.Start"}));
    EXPECT_NE(World::Get().FindNode("/Kept"), nullptr);
    EXPECT_EQ(World::Get().FindNode("/Old"), nullptr);
    EXPECT_EQ(World::Get().ActiveScene()->Name(), "Next");
}

}  // namespace
