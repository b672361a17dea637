/*
 * Supplies component classes whose Fields() declarations give the loader values, references,
 * records, lists and callable methods to fill or check, and a fixture that turns a JSON string
 * into its list of faults. JSON picks a class by the type name given to ENGINE_COMPONENT, and the
 * loader then reaches the members through Fields(). The world, the registered templates and the
 * Recorder's list are shared by the whole process, so DataTest empties them around each test.
 */
#pragma once
// Test-only components and helpers for the template loader tests.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "tests/support/SourceTree.h"

namespace datatest {

// The gap between 1 and 5 lets a test pass a number, such as 2, that lies within the range yet
// names no value.
enum class Mood { Calm = 0, Happy = 1, Angry = 5 };

}  // namespace datatest

// Placed outside the namespace, which is closed and reopened around it, so the enum is named in
// full; fault messages quote it as datatest::Mood.
ENGINE_ENUM(datatest::Mood, {"Calm", 0}, {"Happy", 1}, {"Angry", 5});

namespace datatest {

inline std::string FixtureAssets() {
    return support::FixturePath("data/assets");
}

inline std::string RepoAssets() {
    // The environment variable wins over the source tree; set but empty counts as not set.
    if (const char* env = std::getenv("MAKEOVER_ASSETS"); env && *env) return env;
    return support::SourcePath("assets");
}

class Target : public engine::Component {
    ENGINE_COMPONENT(Target, "Test.Data.Target")
public:
    int id = 0;
    int hits = 0;
    int lastInt = 0;
    float lastFloat = 0;
    std::string lastString;
    bool lastBool = false;
    // One method per argument kind. Each raises hits, and those with an argument also keep it, so
    // a test can tell both that a call arrived and what it carried. Fault messages list the
    // methods in the order Fields() declares them.
    void Hit() { ++hits; }
    void HitInt(int v) { ++hits, lastInt = v; }
    void HitFloat(float v) { ++hits, lastFloat = v; }
    void HitString(std::string v) { ++hits, lastString = std::move(v); }
    void HitBool(bool v) { ++hits, lastBool = v; }
    void Fields(engine::FieldVisitor& v) override {
        v.Field("id", id);
        v.Method("Hit", &Target::Hit);
        v.Method("HitInt", &Target::HitInt);
        v.Method("HitFloat", &Target::HitFloat);
        v.Method("HitString", &Target::HitString);
        v.Method("HitBool", &Target::HitBool);
    }
};

// Inherits the fields and methods of Target, so on a node that holds both, a reference to a Target
// or a call to Hit fits two components and is ambiguous.
class SpecialTarget : public Target {
    ENGINE_COMPONENT(SpecialTarget, "Test.Data.SpecialTarget")
};

struct ToolSprite {
    engine::SpriteName sprite;
    // Starts at (9, 9) rather than zero, so an offset the data left alone can be told from a zero
    // it wrote.
    engine::Vector2 offset{9, 9};
    std::vector<int> steps;
    engine::SkeletonName skeleton;
    // Checked against the skeleton of this same record before that of the component around it.
    engine::AnimationName anim;
    engine::Ref<Target> aim;
    void Fields(engine::FieldVisitor& v) {
        v.Field("sprite", sprite);
        v.Field("offset", offset);
        v.Field("steps", steps);
        v.Field("skeleton", skeleton);
        v.Field("anim", anim);
        v.Field("aim", aim);
    }
};

class KindsProbe : public engine::Component {
    ENGINE_COMPONENT(KindsProbe, "Test.Data.KindsProbe")
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Mood moodByNumber = Mood::Calm;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Color tint;
    engine::SpriteName sprite;
    engine::SoundName sound;
    engine::SkeletonName skeleton;
    engine::TemplateName tpl;
    engine::AnimationName anim;
    engine::SkinName skin;
    engine::Ref<engine::Node> self;
    engine::Ref<engine::Node> nodeRef;
    engine::Ref<Target> target;
    engine::Ref<Target> picked;
    engine::Ref<SpecialTarget> special;
    std::vector<float> floats;
    std::vector<bool> bools;
    std::vector<std::string> words;
    std::vector<Mood> moods;
    std::vector<engine::Ref<Target>> targets;
    ToolSprite tool;
    std::vector<ToolSprite> tools;
    engine::EventList<> Completed;
    int defaulted = 0;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("flag", flag);
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("label", label);
        v.Field("mood", mood);
        v.Field("moodByNumber", moodByNumber);
        v.Field("v2", v2);
        v.Field("v3", v3);
        v.Field("tint", tint);
        v.Field("sprite", sprite);
        v.Field("sound", sound);
        v.Field("skeleton", skeleton);
        v.Field("tpl", tpl);
        v.Field("anim", anim);
        v.Field("skin", skin);
        v.Field("self", self);
        v.Field("nodeRef", nodeRef);
        v.Field("target", target);
        v.Field("picked", picked);
        v.Field("special", special);
        v.Field("floats", floats);
        v.Field("bools", bools);
        v.Field("words", words);
        v.Field("moods", moods);
        v.Field("targets", targets);
        v.Field("tool", tool);
        v.Field("tools", tools);
        v.Field("Completed", Completed);
        // The member starts at 0 while the declaration passes 7, so a test can see which of the
        // two a value came from.
        v.Field("defaulted", defaulted, 7);
    }
};

// Names a skeleton for the animation fields of other components on its node.
class SkeletonHolder : public engine::Component {
    ENGINE_COMPONENT(SkeletonHolder, "Test.Data.SkeletonHolder")
public:
    engine::SkeletonName skeletonData;
    void Fields(engine::FieldVisitor& v) override { v.Field("skeletonData", skeletonData); }
};

// Animation names without a skeleton field of its own.
class AnimationUser : public engine::Component {
    ENGINE_COMPONENT(AnimationUser, "Test.Data.AnimationUser")
public:
    engine::AnimationName anim;
    void Fields(engine::FieldVisitor& v) override { v.Field("anim", anim); }
};

// A component reference and a node reference.
class Pointer : public engine::Component {
    ENGINE_COMPONENT(Pointer, "Test.Data.Pointer")
public:
    engine::Ref<Target> target;
    engine::Ref<engine::Node> node;
    void Fields(engine::FieldVisitor& v) override {
        v.Field("target", target);
        v.Field("node", node);
    }
};

// Fields the data must fill: a reference, and the key of every table entry.
struct KeyedEntry {
    std::string key;
    engine::SoundName clip;
    void Fields(engine::FieldVisitor& v) {
        // An empty string counts as not given, just like a key left out; the fault names the
        // entry, as in entries[1].key.
        v.RequiredField("key", key);
        v.Field("clip", clip);
    }
};
class Needy : public engine::Component {
    ENGINE_COMPONENT(Needy, "Test.Data.Needy")
public:
    engine::Ref<Target> target;
    std::vector<KeyedEntry> entries;
    void Fields(engine::FieldVisitor& v) override {
        v.RequiredField("target", target);
        v.Field("entries", entries);
    }
};

// A class whose field declaration fails.
class Thrower : public engine::Component {
    ENGINE_COMPONENT(Thrower, "Test.Data.Thrower")
public:
    // The exception must end as a fault of the template that carries its text, "boom", and not
    // escape from the loader.
    void Fields(engine::FieldVisitor&) override { throw std::runtime_error("boom"); }
};

// Records its lifecycle calls in one shared list.
class Recorder : public engine::Component {
    ENGINE_COMPONENT(Recorder, "Test.Data.Recorder")
public:
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    std::string label;
    void Fields(engine::FieldVisitor& v) override { v.Field("label", label); }
    void Awake() override { Calls().push_back("Awake " + label); }
    void OnEnable() override { Calls().push_back("OnEnable " + label); }
    void Start() override { Calls().push_back("Start " + label); }
};

// Loads the fixture catalogues and starts every test from a clean world and template cache.
class DataTest : public ::testing::Test {
protected:
    // Runs before each test, so nothing a former test registered, built or recorded can reach the
    // next one. A fixture that overrides this has to call it first.
    void SetUp() override {
        engine::Log::SetConsole(false);  // fault cases log errors on purpose
        engine::World::Get().Reset();
        engine::Templates::ClearRegistered();
        engine::Assets::Load(FixtureAssets());
        Recorder::Calls().clear();
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::Templates::ClearRegistered();
        engine::Log::SetConsole(true);
    }
    // The faults of an in-memory template.
    std::vector<engine::DataFault> FaultsOf(const std::string& json) {
        engine::LogCapture quiet;
        // Each call registers under the same name, so tests can run many cases in a loop, and
        // "faults/Case" then stands for the latest one.
        engine::Templates::Register("faults/Case", json, "case.json");
        const engine::Template* t = engine::Templates::Find("faults/Case");
        if (!t) return {};
        // Handed back by value, so the list stays usable after the next call registers another
        // template.
        return t->Faults();
    }
};

}  // namespace datatest
