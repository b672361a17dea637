/*
 * Runs AutoDespawn and PoolManager in a real world that the tests step by hand, 1/60 s of time per
 * frame. When its life is over, a node that names no pool is destroyed, while one that names a
 * pool is switched off and moved under the manager's node. Spawning from that pool then hands the
 * parked node out again. The fixture resets the world before and after each test, so no node or
 * parked object carries over.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonRecord.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "engine/time/Time.h"
#include "game/framework/pools/AutoDespawn.h"
#include "game/framework/pools/PoolData.h"
#include "game/framework/pools/PoolManager.h"

namespace {

class AutoDespawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
    }
    void TearDown() override { engine::World::Get().Reset(); }
    void Step(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Frame(1.0 / 60);
    }
    engine::Scene* scene = nullptr;
};

TEST_F(AutoDespawnTest, AnObjectOfNoPoolIsDestroyedAfterItsLifeInGameTime) {
    engine::Node* fx = scene->CreateRoot("Fx");
    // The node is off while the component is added, so timeLife is set before the component first
    // becomes active.
    fx->SetActive(false);
    fx->AddComponent<AutoDespawn>()->timeLife = 0.5f;
    fx->SetActive(true);
    // The Ref turns false once the node is destroyed; the raw pointer could not tell.
    engine::Ref<engine::Node> ref(fx);
    engine::Time::SetTimeScale(0);
    Step(60);
    EXPECT_TRUE(ref) << "game time stood still";
    engine::Time::SetTimeScale(1);
    // A life of 0.5 s is 30 frames: 29 fall just short, and the two after them reach 31.
    Step(29);
    EXPECT_TRUE(ref);
    Step(2);
    EXPECT_FALSE(ref);
}

TEST_F(AutoDespawnTest, APooledObjectIsParkedAndSwitchingItOffCancelsTheDespawn) {
    auto* manager = scene->CreateRoot("Pools")->AddComponent<PoolManager>();
    engine::Node* a = scene->CreateRoot("A");
    auto* despawn = a->AddComponent<AutoDespawn>();
    despawn->pool = "sparks";
    // timeLife keeps its default here, which has to run out within 20 frames, about 0.33 s.
    Step(20);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), &manager->GetNode());
    EXPECT_EQ(manager->ParkedCount("sparks"), 1u);

    engine::Node* b = scene->CreateRoot("B");
    b->AddComponent<AutoDespawn>()->timeLife = 0.1f;
    b->SetActive(false);  // off before its time: nothing happens to it
    // These 30 frames are 0.5 s, five times the life of 0.1 s.
    Step(30);
    EXPECT_FALSE(b->IsDestroyed());
}

// A pool record read from data names the pool and its template; spawning from it builds the
// template once and reuses a parked object of that pool after.
TEST_F(AutoDespawnTest, APoolRecordFromDataFillsItsPool) {
    engine::Templates::Register(
        "framework-test-spark",
        R"({ "name": "Spark", "components": [ { "type": "AutoDespawn", "pool": "sparks" } ] })");
    PoolData data;
    const auto read =
        engine::JsonRecord::Read(R"({"poolType": "sparks", "prefab": "framework-test-spark"})", data);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(data.poolType, "sparks");
    EXPECT_EQ(data.prefab.name, "framework-test-spark");
    EXPECT_EQ(engine::JsonRecord::Read(engine::JsonRecord::Write(data), data).error, "") << "written as read";

    auto* manager = scene->CreateRoot("Pools")->AddComponent<PoolManager>();
    engine::Node* parent = scene->CreateRoot("Fx");
    engine::Node* first = manager->Spawn(data.poolType, data.prefab.name, parent);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), parent);
    Step(20);  // its life is over: parked in its pool
    EXPECT_EQ(manager->ParkedCount(data.poolType), 1u);
    // The same pointer comes back, which shows the parked node was reused rather than a second one
    // built.
    EXPECT_EQ(manager->Spawn(data.poolType, data.prefab.name, parent), first);
    EXPECT_EQ(manager->ParkedCount(data.poolType), 0u);
}

}  // namespace
