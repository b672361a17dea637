// What a level's steps declare they play on the level's skeleton view is checked against the
// skeleton that view shows: a missing animation, skin or event, or a view with no skeleton, is a
// fault of the step in the level's template; a step that declares nothing is not checked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/data/Templates.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/steps/StepController.h"
#include "tests/game/core/CoreScene.h"

namespace PlaysCheck {

// Declares what its fields list.
struct Declared {
    // Held as a member by both step types below, which have different base classes and so cannot
    // inherit it from a common one of their own.
    std::vector<std::string> animations, skins, events;
    // Called from the owning step's Fields, so these keys sit directly on the step's JSON object
    // and not in a nested one.
    void Fields(engine::FieldVisitor& v) {
        v.Field("_animations", animations);
        v.Field("_skins", skins);
        v.Field("_events", events);
    }
    void AddTo(SkeletonPlays& plays) const {
        for (const std::string& a : animations) plays.Animation(a);
        for (const std::string& s : skins) plays.Skin(s);
        for (const std::string& e : events) plays.Event(e);
    }
};

class CharacterStep : public MorviTransform::StepController {
    // This string is what the JSON built by Level gives as the component's "type"; the two must
    // match or the step cannot be created.
    ENGINE_COMPONENT(CharacterStep, "PlaysCheck.CharacterStep")
public:
    void Fields(engine::FieldVisitor& v) override {
        StepController::Fields(v);
        _declared.Fields(v);
    }
    void Play() override {}
    void DeclarePlays(SkeletonPlays& plays) const override {
        // The base's declarations are kept and the listed ones added. With all three lists empty
        // the step adds nothing of its own, which is the "declares nothing" case.
        StepController::DeclarePlays(plays);
        _declared.AddTo(plays);
    }

private:
    Declared _declared;
};
ENGINE_REGISTER_COMPONENT(PlaysCheck::CharacterStep)

class MonsterStep : public GrellTransformStepController {
    ENGINE_COMPONENT(MonsterStep, "PlaysCheck.MonsterStep")
public:
    // Same pattern as CharacterStep on the other controller family's base, so one table of cases
    // can exercise both.
    void Fields(engine::FieldVisitor& v) override {
        GrellTransformStepController::Fields(v);
        _declared.Fields(v);
    }
    void DeclarePlays(SkeletonPlays& plays) const override {
        GrellTransformStepController::DeclarePlays(plays);
        _declared.AddTo(plays);
    }

private:
    Declared _declared;
};
ENGINE_REGISTER_COMPONENT(PlaysCheck::MonsterStep)

}  // namespace PlaysCheck

namespace {

// `view` and `declared` are JSON fragments without a leading comma. Use "" for no fields, never
// null, because Level reads their first character; only `fault` may be null.
struct PlaysCase {
    const char* what;
    const char* view;      // the skeleton view's fields
    const char* declared;  // the step's fields
    const char* fault;     // the one fault's message; null: valid
};

class StepPlaysCheckTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        coretest::RegisterFixtureSkeleton("core/character", "character.json");
    }
    void TearDown() override {
        // Templates are registered globally, so they are cleared to keep one parameter's run from
        // reaching the next.
        engine::Templates::ClearRegistered();
        engine::Log::SetConsole(true);
    }
    // A level of the given controller type whose one step is `stepType`.
    static std::string Level(const std::string& controller, const std::string& viewField,
                             const std::string& stepsField, const std::string& stepType, const PlaysCase& c) {
        // Puts the skeleton at /Skeleton and the one step at /Steps/Step0, the paths that the
        // expected fault texts name. A fragment is joined with ", " only when it is not empty: a
        // `view` of "" leaves the component with just its type, while kCharacter adds the skeleton
        // asset after it.
        return R"({ "name": "Level", "components": [ { "type": ")" + controller + R"(", ")" + viewField +
               R"(": "@/Skeleton", ")" + stepsField + R"(": [ "@/Steps/Step0" ] } ], "children": [
            { "name": "Skeleton", "components": [ { "type": "Spine.Unity.SkeletonGraphic")" +
               (*c.view ? std::string(", ") + c.view : "") + R"( } ] },
            { "name": "Steps", "children": [ { "name": "Step0", "components": [ { "type": ")" +
               stepType + "\"" + (*c.declared ? std::string(", ") + c.declared : "") + " } ] } ] } ] }";
    }
    static std::vector<engine::DataFault> FaultsOf(const std::string& json) {
        // Captures what is logged while the template is registered and checked, as faults are
        // expected here.
        engine::LogCapture quiet;
        // Every case uses the same name, so each registration has to take the place of the one
        // before for Find to return the current case.
        engine::Templates::Register("plays/Case", json, "case.json");
        const engine::Template* t = engine::Templates::Find("plays/Case");
        // A stand-alone fault in place of a null dereference: a valid case then fails because a
        // fault exists, and a faulty case because the text differs.
        if (!t) return {{"", "", "", "", "not loaded"}};
        return t->Faults();
    }
};

constexpr const char* kCharacter = R"("skeletonDataAsset": "core/character")";

// The view without a skeleton appears twice: valid when nothing is declared, a fault once "happy"
// is. In the missing animation row "happy" exists, so only "press" is reported and the count stays
// at one.
const PlaysCase kCases[] = {
    {"a step that declares nothing", kCharacter, "", nullptr},
    {"a step that declares nothing, on a view with no skeleton", "", "", nullptr},
    {"what the skeleton has", kCharacter,
     R"("_animations": ["happy", "idle"], "_skins": ["default"], "_events": ["sound"])", nullptr},
    {"an animation the skeleton lacks", kCharacter, R"("_animations": ["happy", "press"])",
     "unknown animation 'press' on skeleton 'core/character'"},
    {"a skin the skeleton lacks", kCharacter, R"("_skins": ["ad"])",
     "unknown skin 'ad' on skeleton 'core/character'"},
    {"an event no animation fires", kCharacter, R"("_events": ["sound2"])",
     "unknown event 'sound2': no animation of skeleton 'core/character' fires it"},
    {"a view left without a skeleton", "", R"("_animations": ["happy"])",
     "plays on the skeleton view /Skeleton, which shows no skeleton"},
};

TEST_P(StepPlaysCheckTest, DeclaredNamesAreCheckedAgainstTheLevelsSkeleton) {
    const std::string family = GetParam();
    for (const PlaysCase& c : kCases) {
        SCOPED_TRACE(family + ": " + c.what);
        // The families differ in controller type, in the names of the view and steps fields and in
        // the step type; the expected faults are the same.
        const std::string json = family == "character"
                                     ? Level("MorviTransform.LevelController", "_skeletonGraphic",
                                             "_stepControllers", "PlaysCheck.CharacterStep", c)
                                     : Level("GrellTransform.LevelController", "_monsterSpine", "_steps",
                                             "PlaysCheck.MonsterStep", c);
        std::vector<engine::DataFault> faults = FaultsOf(json);
        if (!c.fault) {
            for (const engine::DataFault& f : faults) ADD_FAILURE() << f.ToString();
            continue;
        }
        // Joined so that a wrong count prints every fault instead of just the number.
        std::string all;
        for (const engine::DataFault& f : faults) all += f.ToString() + "\n";
        // Must be fatal, since faults[0] is read below; it also ends the remaining cases of this
        // family.
        ASSERT_EQ(faults.size(), 1u) << all;
        const std::string stepType =
            family == "character" ? "PlaysCheck.CharacterStep" : "PlaysCheck.MonsterStep";
        // The whole text is compared, such as "case.json: /Steps/Step0: PlaysCheck.MonsterStep:
        // unknown skin 'ad' on skeleton 'core/character'". The file name is the third argument
        // given to Register.
        EXPECT_EQ(faults[0].ToString(), "case.json: /Steps/Step0: " + stepType + ": " + c.fault);
    }
}

// Two test instances, each running all seven rows. The test treats any name other than "character"
// as the monster family, so a third family needs its own branch there.
INSTANTIATE_TEST_SUITE_P(Levels, StepPlaysCheckTest, ::testing::Values("character", "monster"));

}  // namespace
