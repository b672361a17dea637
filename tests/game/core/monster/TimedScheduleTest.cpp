// Every timed-animation step against its schedule: the animation it starts, its sounds with their
// times, when it finishes and whether with the success overlay. The steps run with no objects
// wired (a template fault they must survive), except the vest whose move ends its step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/TypeRegistry.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/game/core/monster/MonsterEnv.h"

namespace {

// One frame in seconds. Events can only happen on frames, so times are compared within 1.5 frames,
// or 0.025 s.
constexpr double kFrame = 1.0 / 60;

// A clip and the time of its first play, in seconds after Begin. Later plays of the same clip are
// not checked here.
struct Sound {
    const char* clip;
    double at;
};
// What one step must do when it runs alone. Times are in seconds after Begin, and fx is the flag
// the step passes to OnStepFinish. A sound that the row does not list passes unnoticed.
struct Row {
    const char* type;
    const char* animation;  // "" when the step plays none
    std::vector<Sound> sounds;
    double finishAt;
    bool fx;
};

// One row per step type, built on the first call and kept. The first row reads: play "coca", start
// the shaking sound at 0.25 s and the falling sound at 3 s, finish at 6 s with fx true.
const std::vector<Row>& Schedules() {
    static const std::vector<Row> rows = {
        {"AmandaStepCoca", "coca", {{"Amanda_Coca_Shaking", 0.25}, {"Amanda_Coca_Falling", 3}}, 6, true},
        {"AmandaStepFace", "face_new", {{"Sprakling", 0}}, 2, true},
        {"AmandaStepUpperJaw", "door", {{"Amanda_Door", 1}}, 5.5, true},
        {"AmandaStepLowerJaw", "door2", {{"Amanda_Door", 1}}, 6, true},
        {"AmandaStepLowerJaw2", "door3", {{"Amanda_Door", 1}}, 6, true},
        {"CameramanStepBurn", "5", {{"Cameraman_Fire", 0.5}}, 4, true},
        {"CameramanStepHead", "6", {{"Sprakling", 0}}, 2, true},
        {"CameramanStepVest", "", {{"Cameraman_Clothes_In", 0}}, 0.5, true},
        {"GrimaceStepDrink",
         "7_loop",
         {{"Grimace_Drinking_Slurping", 1}, {"Grimace_Transform", 2.5}},
         7,
         true},
        {"GrimaceStepLeftEye", "", {{"Grimace_Gemstone", 0}, {"Grimace_Pop", 0.75}}, 4, true},
        {"GrimaceStepRightEye", "", {{"Grimace_Gemstone", 0}, {"Grimace_Pop", 0.75}}, 4, true},
        {"GrimaceStepRightEye2", "", {{"Grimace_Gemstone", 0}, {"Grimace_Pop", 0.75}}, 4, true},
        {"GrimaceStepRemoveTape", "", {}, 0.8, false},
        {"HuggyStepHead", "head", {{"Huggy_Metal_Hit", 1}}, 2.5, true},
        {"HuggyStepPaintBucket", "transformer", {{"Huggy_Paint", 0.3}}, 3.5, true},
        {"HuggyStepTeeth", "", {{"Sprakling", 0}}, 1.5, true},
        {"JumboStepPutMouth", "", {{"Sprakling", 0}}, 1, true},
        {"JumboStepSpoon", "spoon", {{"Jumbo_Spoon", 0.3}}, 5, true},
        {"JumboStepWoodLog", "wood", {{"Jumbo_HeadHit", 0.9}, {"Cameraman_Skibidi_Up", 2.7}}, 5, true},
        {"MommyStepHair", "", {{"Sprakling", 0}}, 1, true},
        {"MommyStepMouth", "", {{"Sprakling", 0}}, 1, true},
        {"MommyStepMouthAgain", "", {{"Sprakling", 0}}, 1, true},
        {"MommyStepPliers", "transform", {{"Mommy_Pliers", 0.7}}, 3, true},
        {"MrTomatoStepBalloon", "blow", {{"MrTomato_Balloon", 1.8}}, 4.5, true},
        {"MrTomatoStepHair", "", {{"MrTomato_Watering", 0}, {"Sprakling", 2.6}}, 3.6, true},
        {"NabnabStepConfetti", "fire_work", {{"Nabnab_Confetti", 0.5}}, 3.5, true},
        {"NabnabStepMouth", "", {{"Sprakling", 0}}, 1, true},
        {"NabnabStepSqueeze", "press", {{"Nabnab_PressureMachine", 0}}, 3, true},
        {"NabnabStepStamp", "stamp", {{"Nabnab_Stamp", 0.6}}, 4.5, true},
        {"SheepStepCymbals", "gong", {{"Sheep_Cymbal_Hit", 1.5}}, 4, true},
        {"SheepStepFace", "", {{"Sprakling", 0}}, 2, true},
        {"SheepStepFan", "fan", {{"Sheep_Fan", 0.75}}, 4, true},
        {"SheepStepZeus",
         "thunder",
         {{"Sheep_Clound_Movein", 0.25}, {"Sheep_Rain", 1}, {"Sheep_Thunder", 3.5}},
         8,
         true},
    };
    return rows;
}

class TimedScheduleTest : public monstertest::MonsterEnv {};

TEST_F(TimedScheduleTest, EveryTimedStepFollowsItsSchedule) {
    ASSERT_TRUE(BootToLobby(monstertest::RecordingLevel({{}})));
    engine::Node* canvas = UIManager::Instance()->GetNode().Parent();
    // Catches a row that was dropped by accident; adding a step means raising this number too.
    EXPECT_EQ(Schedules().size(), 33u);
    // Each row gets its own index from 101 up, so the finish handler can tell its step from
    // others.
    int index = 100;
    for (const Row& r : Schedules()) {
        SCOPED_TRACE(r.type);
        engine::Node* level = canvas->CreateChild(std::string("Level") + r.type);
        auto* monster = level->CreateChild("Monster")->AddComponent<engine::SkeletonView>();
        monster->SetSkeletonDataName("monster/fixture");
        monster->Initialize();
        // The step is made from its registered type name, so the table can hold plain strings and
        // this file needs no header per step. A name that is not registered must fail here, before
        // the pointer is used.
        std::unique_ptr<engine::Component> made = engine::TypeRegistry::Get().Create(r.type);
        ASSERT_NE(made, nullptr);
        auto* step = dynamic_cast<GrellTransformStepController*>(
            level->CreateChild("Step")->AddComponent(std::move(made)));
        ASSERT_NE(step, nullptr);
        step->StepIndex = ++index;
        // The end of the vest's move is what finishes this step, so without a vest there would be
        // no timeline to measure.
        if (std::string(r.type) == "CameramanStepVest") {
            ASSERT_TRUE(coretest::SetField(*step, "_vest", &level->CreateChild("Vest")->Transform()));
        }
        std::vector<std::pair<bool, double>> finished;
        // The handler refers to locals of this row, so it has to be removed before the row ends.
        // That is why the removal stands ahead of the asserts that can leave the test early.
        auto token = GrellTransformStepController::OnStepFinish.Add([&](int i, bool fx) {
            if (i == index) finished.push_back({fx, engine::Time::time()});
        });
        engine::AudioRecorder::Clear();
        step->Init(monster);
        // Taken between Init and Begin; the finish and sound times are measured from here.
        double t0 = engine::Time::time();
        step->Begin();
        EXPECT_TRUE(step->IsSuccess);
        // Runs half a second past the due finish, so a late or a second finish is seen as well.
        // The first row, due at 6 s, runs for 6.5 s.
        harness->StepSeconds(r.finishAt + 0.5);
        GrellTransformStepController::OnStepFinish.Remove(token);

        ASSERT_EQ(finished.size(), 1u);
        EXPECT_NEAR(finished[0].second - t0, r.finishAt, 1.5 * kFrame);
        EXPECT_EQ(finished[0].first, r.fx);
        engine::TrackEntry current = monster->AnimationState().GetCurrent(0);
        // An empty track and a row with an empty animation name both count as "idle". The check
        // comes after the finish, so the step's animation must still be the current one at that
        // point.
        EXPECT_EQ(current ? current->AnimationName() : std::string("idle"),
                  std::string(*r.animation ? r.animation : "idle"));
        for (const Sound& s : r.sounds) {
            // Stays -1 when the clip never played. That fails even for a sound due at 0, since the
            // difference of 1 is far more than 0.025.
            double first = -1;
            for (const auto& c : engine::AudioRecorder::Calls())
                if ((c.kind == engine::AudioCallKind::Play || c.kind == engine::AudioCallKind::PlayOneShot) &&
                    c.clip == std::string("audio/") + s.clip) {
                    first = c.scaledTime - t0;
                    // Stops at the first match, because a clip may repeat: the cloud sound of
                    // SheepStepZeus plays four times.
                    break;
                }
            EXPECT_NEAR(first, s.at, 1.5 * kFrame) << s.clip;
        }
        // The level takes its monster and step with it, so the next row starts with a new pair and
        // nothing of this one keeps running.
        engine::Destroy(level);
        harness->Step();
    }
}

}  // namespace
