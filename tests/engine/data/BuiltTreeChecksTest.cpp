// Checks of the whole built tree: what they report makes the template (or scene) faulty, placed by
// node, as field faults are; a tree they have nothing to say about stays valid.

#include "engine/data/BuiltTreeChecks.h"
#include "engine/data/PathResolver.h"
#include "tests/engine/data/DataTestSupport.h"

namespace datatest {
namespace {

// Faults every node named "Forbidden" whose parent holds a Test.Data.Target.
void ForbidBelowTargets(const engine::Node& root, engine::BuiltTreeFaults& faults) {
    for (Target* t : root.GetComponentsInChildren<Target>(true))
        for (const auto& child : t->GetNode().Children())
            if (child->Name() == "Forbidden") faults.Add(*child, "Test.Data.Target", "", "forbidden here");
}

class BuiltTreeChecksTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::BuiltTreeChecks::Register("Test.ForbidBelowTargets", &ForbidBelowTargets);
    }
    void TearDown() override {
        engine::BuiltTreeChecks::Register("Test.ForbidBelowTargets", nullptr);
        DataTest::TearDown();
    }
};

TEST_F(BuiltTreeChecksTest, AFaultTheCheckFindsMakesTheTemplateFaultyWhereItSits) {
    const std::string json = R"({ "name": "Root", "children": [
        { "name": "Holder", "components": [ { "type": "Test.Data.Target" } ],
          "children": [ { "name": "Forbidden" } ] } ] })";
    std::vector<engine::DataFault> faults = FaultsOf(json);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].ToString(), "case.json: /Holder/Forbidden: Test.Data.Target: forbidden here");
    engine::LogCapture quiet;
    EXPECT_EQ(engine::Templates::Instantiate("faults/Case", nullptr), nullptr)
        << "a faulty template is refused";
}

TEST_F(BuiltTreeChecksTest, ATreeTheCheckHasNothingToSayAboutPasses) {
    const char* cases[] = {
        // No target at all, and a "Forbidden" node elsewhere.
        R"({ "name": "Root", "children": [ { "name": "Forbidden" } ] })",
        // A target without the node.
        R"({ "name": "Root", "components": [ { "type": "Test.Data.Target" } ], "children": [ { "name": "Fine" } ] })",
    };
    for (const char* json : cases) EXPECT_TRUE(FaultsOf(json).empty()) << json;
}

TEST_F(BuiltTreeChecksTest, ATreeWithFieldFaultsIsNotCheckedAgain) {
    // The unknown type is the one fault: the check never sees a half-built tree.
    const std::string json = R"({ "name": "Root", "components": [ { "type": "Test.Data.Target" },
        { "type": "Test.Data.Nope" } ], "children": [ { "name": "Forbidden" } ] })";
    std::vector<engine::DataFault> faults = FaultsOf(json);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].message.find("unknown type"), std::string::npos) << faults[0].ToString();
}

TEST_F(BuiltTreeChecksTest, ScenesAreCheckedToo) {
    engine::LogCapture quiet;
    engine::Templates::RegisterScene("CheckedScene", R"({ "name": "CheckedScene", "children": [
        { "name": "Holder", "components": [ { "type": "Test.Data.Target" } ],
          "children": [ { "name": "Forbidden" } ] } ] })",
                                     "scene.json");
    const engine::Template* scene = engine::Templates::FindScene("CheckedScene");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->Faults().size(), 1u);
    EXPECT_EQ(scene->Faults()[0].ToString(),
              "scene.json: /Holder/Forbidden: Test.Data.Target: forbidden here");
}

}  // namespace
}  // namespace datatest
