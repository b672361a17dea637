#pragma once
// A bench for the interactive monster steps in the booted game (the real audio and vibration
// managers): a "Level" node that holds the monster, the steps and their objects (destroyed to
// leave mid-step), rectangles placed in world units, the plays of a clip, the vibrations and the
// step-finished events since Begin.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "platform/device/Device.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/game/core/monster/MonsterEnv.h"

namespace monstertest {

class StepBench : public MonsterEnv {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void Boot(std::uint32_t seed = 7) {
        ASSERT_TRUE(BootToLobby(RecordingLevel({{}})));
        engine::Node* canvas = UIManager::Instance()->GetNode().Parent();
        level = canvas->CreateChild("BenchLevel");
        monster = level->CreateChild("Monster")->AddComponent<engine::SkeletonView>();
        monster->SetSkeletonDataName("monster/fixture");
        monster->Initialize();
        engine::AudioRecorder::Clear();
        engine::Random::InitState(seed);
        finishes.clear();
        finishToken = GrellTransformStepController::OnStepFinish.Add([this](int i, bool fx) {
            finishes.push_back({i, fx, engine::Time::time() - t0});
        });
        vibrationsBefore = platform::Device::StandIns().vibration.Records().size();
    }
    void TearDown() override {
        GrellTransformStepController::OnStepFinish.Remove(finishToken);
        platform::Device::StandIns().app.SetScreenSize(1080, 1920);
        MonsterEnv::TearDown();
    }
    template <class T>
    T* AddStep(int index = 0) {
        auto* s = level->CreateChild("Step" + std::to_string(index))->AddComponent<T>();
        s->StepIndex = index;
        return s;
    }
    // A rectangle of the level, centred at a world point (pivot in the middle).
    engine::RectTransform* Rect(const std::string& name, engine::Vector2 centre,
                                engine::Vector2 size = {100, 100}, bool active = true) {
        engine::Node* n = level->CreateChild(name);
        engine::RectTransform& rt = n->Transform();
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta(size);
        rt.SetPosition(engine::Vector3(centre.x, centre.y, 0));
        n->SetActive(active);
        return &rt;
    }
    template <class C>
    C* RectWith(const std::string& name, engine::Vector2 centre, engine::Vector2 size = {100, 100},
                bool active = true) {
        return Rect(name, centre, size, active)->GetNode().template AddComponent<C>();
    }
    // A step built in code is enabled before its fields are set: enabling it again makes the
    // subscriptions that its enable handler makes from template data.
    static void Rewire(engine::Component* s) {
        s->GetNode().SetActive(false);
        s->GetNode().SetActive(true);
    }
    // Rewires, then Init and Begin as the level would.
    void Begin(GrellTransformStepController* s) {
        Rewire(s);
        s->Init(monster);
        t0 = engine::Time::time();
        s->Begin();
    }
    double Since() const { return engine::Time::time() - t0; }
    // Times (since Begin) of the plays of a clip, pooled or one-shot.
    std::vector<double> Plays(const std::string& clip) const {
        std::vector<double> out;
        for (const auto& c : engine::AudioRecorder::Calls())
            if ((c.kind == engine::AudioCallKind::Play || c.kind == engine::AudioCallKind::PlayOneShot) &&
                c.clip == "audio/" + clip)
                out.push_back(c.scaledTime - t0);
        return out;
    }
    std::vector<int> Vibrations() const {
        std::vector<int> out;
        const auto& r = platform::Device::StandIns().vibration.Records();
        for (std::size_t i = vibrationsBefore; i < r.size(); ++i) out.push_back(r[i].milliseconds);
        return out;
    }
    void DestroyLevel() {
        engine::Destroy(level);
        level = nullptr;
        harness->Step();
    }

    struct Finished {
        int index;
        bool fx;
        double at;
    };
    engine::Node* level = nullptr;
    engine::SkeletonView* monster = nullptr;
    double t0 = 0;
    std::vector<Finished> finishes;
    engine::EventToken finishToken{};
    std::size_t vibrationsBefore = 0;
};

}  // namespace monstertest
