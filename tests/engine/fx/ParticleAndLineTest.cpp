/*
 * Runs the particle system, the line renderer and the shine effect through World frames of 1/60 s
 * and checks their state and what they draw. The fixture resets the one global World around each
 * test, AddSystem builds a particle system with known numbers, and Step moves time on. Drawing
 * needs no window: Draw is called directly with a local DrawList, whose items are then compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UILineRenderer.h"
#include "engine/fx/UIShiny.h"
#include "engine/time/Random.h"

using namespace engine;

namespace {

// The members are public because the case table's lambdas reach them through an FxTest reference,
// which protected access would not allow from the derived test class.
class FxTest : public ::testing::Test {
public:
    void SetUp() override {
        World::Get().Reset();
        scene = World::Get().CreateScene("Test");
    }
    void TearDown() override { World::Get().Reset(); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) World::Get().Frame(1.0 / 60.0);
    }
    // A one-second burst of 10 particles living 0.5 s; looping and rate as asked.
    UIParticleSystem* AddSystem(Node* parent = nullptr, bool looping = false, float rate = 0,
                                bool playOnEnable = false) {
        // The node is filled in while it is still detached, so the settings, playOnEnable among
        // them, are in place when it joins an active tree. The tree then owns it; the returned
        // pointer does not outlive the World's reset.
        auto node = Node::Create("Fx");
        auto* ps = node->AddComponent<UIParticleSystem>();
        auto& s = ps->settings();
        s.duration = 1;
        s.looping = looping;
        s.startLifetime = 0.5f;
        s.burstCount = 10;
        s.rateOverTime = rate;
        s.playOnEnable = playOnEnable;
        if (parent)
            parent->AddChild(std::move(node));
        else
            scene->Add(std::move(node));
        return ps;
    }
    Scene* scene = nullptr;
};

// At 60 frames a second the one-second duration ends on frame 60 and the burst's 0.5 s lifetime is
// over well before frame 59. That is why 59 steps still count as playing with no particles left,
// and 60 do not.
TEST_F(FxTest, IsPlayingRules) {
    struct Case {
        const char* name;
        std::function<void(FxTest&, UIParticleSystem&)> act;
        bool playing;
        int particles;  // -1: any
    };
    std::vector<Case> cases = {
        {"playing right after Play, burst out on the first advance",
         [](FxTest& t, UIParticleSystem&) { t.Step(); }, true, 10},
        {"a one-shot still plays while its duration runs, particles gone",
         [](FxTest& t, UIParticleSystem&) { t.Step(59); }, true, 0},
        {"a one-shot ends once its duration passed and its last particle died",
         [](FxTest& t, UIParticleSystem&) { t.Step(60); }, false, 0},
        {"Stop: false at once, live particles finish",
         [](FxTest& t, UIParticleSystem& s) {
             t.Step();
             s.Stop();
         },
         false, 10},
        {"Stop with clear removes them",
         [](FxTest& t, UIParticleSystem& s) {
             t.Step();
             s.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
         },
         false, 0},
        {"Clear alone keeps playing",
         [](FxTest& t, UIParticleSystem& s) {
             t.Step();
             s.Clear();
         },
         true, 0},
        {"a re-press restarts an effect stopped a moment ago",
         [](FxTest& t, UIParticleSystem& s) {
             // Stop leaves the first 10 particles alive and the new Play brings a burst of 10
             // more, hence 20.
             t.Step();
             s.Stop();
             s.Play();
             t.Step();
         },
         true, 20},
        {"Play while playing changes nothing",
         [](FxTest& t, UIParticleSystem& s) {
             // 30 + 30 frames reach the end of the first run. Had the second Play restarted the
             // clock, only half of the duration would have passed and the system would still be
             // playing.
             t.Step(30);
             s.Play();
             t.Step(30);
         },
         false, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework calls these once per test, so each row rebuilds the World by hand;
        // the previous row's system is gone after this.
        TearDown();
        SetUp();
        UIParticleSystem* ps = AddSystem();
        ps->Play();
        EXPECT_TRUE(ps->isPlaying());
        c.act(*this, *ps);
        EXPECT_EQ(ps->isPlaying(), c.playing);
        if (c.particles >= 0) {
            EXPECT_EQ(ps->particleCount(), c.particles);
        }
    }
}

TEST_F(FxTest, LoopingSystemKeepsEmittingUntilStopped) {
    UIParticleSystem* ps = AddSystem(nullptr, true, 20);
    ps->Play();
    // 150 frames are 2.5 s, more than two durations, so a system that did not loop would have
    // ended.
    Step(150);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    ps->Clear();
    // 6 frames are 0.1 s, about two particles at 20 a second. The next loop's burst is not due
    // before 3 s, so these come from the rate.
    Step(6);
    EXPECT_GT(ps->particleCount(), 0);  // emission went on
    ps->Stop();
    // 40 frames are 0.67 s, longer than the 0.5 s a particle lives.
    Step(40);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(FxTest, ShowingPlaysOnEnableAndHidingStopsAndClears) {
    Node* holder = scene->CreateRoot("Holder");
    // Hidden before the system is added, so that playOnEnable has nothing to react to until the
    // holder is shown.
    holder->SetActive(false);
    UIParticleSystem* ps = AddSystem(holder, true, 10, true);
    EXPECT_FALSE(ps->isPlaying());
    holder->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Three frames at 10 a second make only half a particle; the count relies on the burst.
    Step(3);
    EXPECT_GT(ps->particleCount(), 0);
    holder->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    // Play and Stop reach the systems on active child nodes.
    holder->SetActive(true);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // The child does not play on enable, so only the parent's Play can have started it.
    auto* child = AddSystem(&ps->GetNode());
    ps->Play();
    EXPECT_TRUE(child->isPlaying());
    ps->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(FxTest, ParticlesNeverShiftGameplayRandomAndDrawAsSprites) {
    Random::InitState(42);
    // The first value after seeding is the reference. Seeding again and drawing after 20 frames of
    // emission gives the same value only if no particle took a number from this generator.
    float expected = Random::Range(0.0f, 1.0f);
    Random::InitState(42);
    UIParticleSystem* ps = AddSystem(nullptr, true, 30);
    ps->settings().sprite = SpriteName("fx/star");
    ps->Refresh();  // the UI system re-reads its settings and plays
    EXPECT_TRUE(ps->isPlaying());
    Step(20);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), expected);
    DrawList list;
    DrawContext ctx{&list, 1, {}};
    ps->Draw(ctx);
    ASSERT_EQ(static_cast<int>(list.Size()), ps->particleCount());
    EXPECT_EQ(list.Items()[0].sprite, "fx/star");
    EXPECT_LT(list.Items()[0].color.a, 1.0f);  // fading out over the lifetime
}

TEST_F(FxTest, SameSeedSameBurst) {
    // Builds a fresh World for each seed and returns the first corner's x of each drawn particle.
    // The lists are compared exactly, so one seed has to reproduce the same floats.
    auto positions = [&](int seed) {
        TearDown();
        SetUp();
        UIParticleSystem* ps = AddSystem();
        ps->settings().randomSeed = seed;
        ps->Refresh();
        Step(3);
        DrawList list;
        DrawContext ctx{&list, 1, {}};
        ps->Draw(ctx);
        std::vector<float> xs;
        for (auto& i : list.Items()) xs.push_back(i.corners[0].x);
        return xs;
    };
    EXPECT_EQ(positions(5), positions(5));
    EXPECT_NE(positions(5), positions(6));
}

TEST_F(FxTest, LineRendererKeepsAFixedArraySetByIndex) {
    Node* n = scene->CreateRoot("Wire");
    n->Transform().SetAnchoredPosition({100, 200});
    n->Transform().SetLocalScale({2, 2, 1});
    auto* line = n->AddComponent<UILineRenderer>();
    line->SetPointCount(21);
    line->SetLineThickness(6);
    line->SetPoint(0, {0, 0});
    line->SetPoint(20, {10, 5});
    LogCapture cap;
    // With 21 points the valid indices are 0 to 20. An index on either side logs an error and
    // leaves the array's size and points as they were.
    line->SetPoint(21, {1, 1});
    line->SetPoint(-1, {1, 1});
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
    EXPECT_EQ(line->PointCount(), 21);
    EXPECT_EQ(line->Point(20), Vector2(10, 5));
    DrawList list;
    DrawContext ctx{&list, 1, {}};
    line->Draw(ctx);
    ASSERT_EQ(list.Size(), 1u);
    const DrawItem& item = list.Items()[0];
    EXPECT_EQ(item.kind, DrawItem::Kind::Polyline);
    ASSERT_EQ(item.points.size(), 21u);
    // Position plus scale times point: 100 + 2 * 10 = 120 and 200 + 2 * 5 = 210. The thickness is
    // scaled too, 6 * 2 = 12.
    EXPECT_EQ(item.points[20], Vector2(120, 210));  // local space of the line node
    EXPECT_FLOAT_EQ(item.width, 12.0f);
}

TEST_F(FxTest, ShineSweepsWhilePlaying) {
    Node* n = scene->CreateRoot("Button");
    auto* shiny = n->AddComponent<UIShiny>();
    shiny->Play();
    Step(30);
    EXPECT_TRUE(shiny->isPlaying());
    // 30 frames are half a second, half of a sweep at the default settings; the tolerance covers
    // the summed frame times.
    EXPECT_NEAR(shiny->effectFactor(), 0.5f, 1e-3);
    shiny->Stop();
    EXPECT_FALSE(shiny->isPlaying());
    EXPECT_EQ(shiny->effectFactor(), 0.0f);
}

TEST_F(FxTest, TypesAndPhaseOrder) {
    for (const char* t : {"ParticleSystem", "Coffee.UIExtensions.UIParticle", "UILineRenderer",
                          "Coffee.UIExtensions.UIShiny"})
        EXPECT_NE(TypeRegistry::Get().Find(t), nullptr) << t;
    // Stays -1 when no such hook is registered in the Animation phase, which fails the check
    // below.
    int particles = -1;
    for (const FrameHook& h : FrameHooks::All())
        if (h.phase == Phase::Animation && std::string(h.name) == "particles") particles = h.order;
    EXPECT_EQ(particles, 30);
}

}  // namespace
