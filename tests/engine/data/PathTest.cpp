// Reference paths: absolute, relative, self, "#Type" picks, and every way a path fails.

#include "engine/data/PathResolver.h"
#include "tests/engine/data/DataTestSupport.h"

namespace datatest {
namespace {

using engine::Node;

// The values index the slots array in the test below (Node 0, Target 1, Special 2), so both must
// keep the same order.
enum class Want { Node, Target, Special };

struct PathCase {
    const char* text;
    const char* holder;    // path of the holding node below the root ("" = the root)
    Want field;            // the field's type
    const char* expected;  // "/A/B" (node) or "/A/B#Type" (component), or "!" + message fragment
};

// Builds its tree by hand, with no scene or template, so that a path lookup is the only thing
// under test. The fixture owns the root and, through it, all the nodes.
class PathTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // R
        // |- A            Target
        // |  |- B         Target, SpecialTarget
        // |- C
        // |  |- D         SpecialTarget
        // |- Dup, Dup
        // |- E
        root = Node::Create("R");
        Node* a = root->CreateChild("A");
        a->AddComponent<Target>();
        Node* b = a->CreateChild("B");
        b->AddComponent<Target>();
        // With both components on B, a Target field finds two that fit and needs a '#' pick, while
        // a SpecialTarget field finds just one.
        b->AddComponent<SpecialTarget>();
        Node* c = root->CreateChild("C");
        // D has only a SpecialTarget, so a Target field resolves here without a pick.
        c->CreateChild("D")->AddComponent<SpecialTarget>();
        root->CreateChild("Dup");
        // Only the second Dup has an Inner child, yet "@/Dup/Inner" must fail: the step 'Dup' is
        // already ambiguous, and the lookup does not try each match.
        root->CreateChild("Dup")->CreateChild("Inner");
        root->CreateChild("E");
    }
    void TearDown() override {
        // Frees the tree before the base teardown. Left to the destructor, it would outlive
        // TearDown.
        root.reset();
        DataTest::TearDown();
    }
    std::unique_ptr<Node> root;
};

TEST_F(PathTest, ResolvesByTable) {
    // Steps are taken from the holder unless the path starts with "@/". "@../../C/D" held by A/B
    // goes up to A, up to the root, then down to C and D. "@../.." held by A reaches the root with
    // its first step, so the second one leaves it.
    const PathCase cases[] = {
        {"@/", "A/B", Want::Node, "/"},
        {"@/A", "", Want::Node, "/A"},
        {"@/A/B", "C", Want::Node, "/A/B"},
        {"@/A/B/", "", Want::Node, "/A/B"},
        {"@.", "A/B", Want::Node, "/A/B"},
        {"@..", "A/B", Want::Node, "/A"},
        {"@../../C/D", "A/B", Want::Node, "/C/D"},
        {"@./B", "A", Want::Node, "/A/B"},
        {"@B", "A", Want::Node, "/A/B"},
        {"@/A", "", Want::Target, "/A#Test.Data.Target"},
        {"@/A/B", "", Want::Special, "/A/B#Test.Data.SpecialTarget"},
        {"@/A/B#Test.Data.Target", "", Want::Target, "/A/B#Test.Data.Target"},
        {"@/A/B#Test.Data.SpecialTarget", "", Want::Target, "/A/B#Test.Data.SpecialTarget"},
        {"@../D", "C/D", Want::Target, "/C/D#Test.Data.SpecialTarget"},
        // faults
        {"@/A/B", "", Want::Target,
         "!ambiguous component: '/A/B' has 2 components that fit Test.Data.Target"},
        {"@/Nope", "", Want::Node, "!unresolved path '@/Nope': no child 'Nope' under '/'"},
        {"@./X", "A", Want::Node, "!unresolved path '@./X': no child 'X' under '/A'"},
        {"@/Dup/Inner", "", Want::Node, "!ambiguous path '@/Dup/Inner': 2 children named 'Dup' under '/'"},
        {"@/..", "", Want::Node, "!unresolved path '@/..': it leaves the root"},
        {"@../..", "A", Want::Node, "!it leaves the root"},
        {"@/E", "", Want::Target, "!unresolved path '@/E': '/E' has no Test.Data.Target"},
        {"@/A#Test.Data.SpecialTarget", "", Want::Target,
         "!unresolved path '@/A#Test.Data.SpecialTarget': '/A' has no Test.Data.SpecialTarget"},
        {"@/A/B#Test.Data.Target", "", Want::Special,
         "!wrong kind: the Test.Data.Target on '/A/B' is not a Test.Data.SpecialTarget"},
        {"@/A#Test.Data.Nope", "", Want::Target, "!unknown type 'Test.Data.Nope'"},
        {"@/A#Test.Data.Target", "", Want::Node, "!wrong kind: '@/A#Test.Data.Target' picks a component"},
        {"@/A//B", "", Want::Node, "!empty step"},
        {"@", "", Want::Node, "!empty path"},
        {"@/A#", "", Want::Node, "!'#' must be followed by a component type"},
        {"/A", "", Want::Node, "!wrong kind: a reference must be a path starting with '@'"},
    };
    engine::Ref<Node> nodeRef;
    engine::Ref<Target> targetRef;
    engine::Ref<SpecialTarget> specialRef;
    // One slot for each field type, in the order of Want, reused by all rows.
    engine::RefSlot slots[] = {engine::MakeRefSlot(nodeRef), engine::MakeRefSlot(targetRef),
                               engine::MakeRefSlot(specialRef)};
    for (const PathCase& c : cases) {
        // All rows fail on the same source lines, so the trace names the path and holder at fault.
        SCOPED_TRACE(std::string(c.text) + " from '" + c.holder + "'");
        Node* holder = *c.holder ? root->Find(c.holder) : root.get();
        ASSERT_NE(holder, nullptr);
        engine::ObjectId id = 0;
        std::string error;
        bool ok =
            engine::ResolveReference(c.text, *root, *holder, slots[static_cast<int>(c.field)], id, error);
        std::string expected = c.expected;
        if (expected[0] == '!') {
            EXPECT_FALSE(ok);
            // A fragment is enough: "it leaves the root" matches inside the longer message that
            // also quotes the path.
            EXPECT_NE(error.find(expected.substr(1)), std::string::npos) << error;
            continue;
        }
        // A path that should resolve but doesn't ends the whole test here, whereas a wrong result
        // in an expected fault lets the later rows run.
        ASSERT_TRUE(ok) << error;
        engine::Object* o = engine::ResolveObject(id);
        std::string got;
        // If the id leads to neither a node nor a component, got stays empty and the comparison
        // fails, since these expected values start with '/'. TypeName gives the type of the object
        // found, not of the field: "@../D" in a Target field yields
        // "/C/D#Test.Data.SpecialTarget".
        if (auto* n = dynamic_cast<Node*>(o))
            got = engine::PathBelow(*n, *root);
        else if (auto* comp = dynamic_cast<engine::Component*>(o))
            got = engine::PathBelow(comp->GetNode(), *root) + "#" + comp->TypeName();
        EXPECT_EQ(got, expected);
    }
}

}  // namespace
}  // namespace datatest
