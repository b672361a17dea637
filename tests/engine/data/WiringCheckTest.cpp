// The whole-template checks: a component compares its data with the calls of its methods the
// template wires, counted over the whole built tree once the calls are resolved.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/data/WiredCalls.h"
#include "tests/engine/data/DataTestSupport.h"

namespace datatest {

// Allows `allowed` wired calls of Use; more is a fault of the template.
class Budget : public engine::Component {
    ENGINE_COMPONENT(Budget, "Test.Data.Budget")
public:
    int allowed = 0;
    void Use() {}
    void Spend() {}
    void Fields(engine::FieldVisitor& v) override {
        v.Field("allowed", allowed);
        v.Method("Use", &Budget::Use);
        v.Method("Spend", &Budget::Spend);
    }
    void CheckWiring(const engine::Node& root,
                     std::vector<std::pair<std::string, std::string>>& problems) const override {
        const std::size_t uses = engine::CountWiredCalls(root, *this, "Use");
        if (uses > static_cast<std::size_t>(allowed))
            problems.emplace_back("allowed", std::to_string(uses) + " uses wired");
    }
};

}  // namespace datatest

ENGINE_REGISTER_COMPONENT(datatest::Budget)

namespace datatest {
namespace {

class WiringCheckTest : public DataTest {};

// Two probes' Completed lists (the calls to wire are given per probe) and two budgets, A and B.
std::string Tree(int allowedA, const std::string& calls1, const std::string& calls2) {
    return R"({ "name": "Root", "children": [
      { "name": "P1", "components": [ { "type": "Test.Data.KindsProbe", "Completed": [)" +
           calls1 + R"(] } ] },
      { "name": "Deep", "children": [ { "name": "P2", "components": [ { "type": "Test.Data.KindsProbe", "Completed": [)" +
           calls2 + R"(] } ] } ] },
      { "name": "A", "components": [ { "type": "Test.Data.Budget", "allowed": )" +
           std::to_string(allowedA) + R"( } ] },
      { "name": "B", "components": [ { "type": "Test.Data.Budget", "allowed": 0 } ] } ] })";
}

TEST_F(WiringCheckTest, CountsTheCallsOfOneMethodOfOneComponentOverTheWholeTree) {
    const std::string useA = R"({ "target": "@/A", "method": "Use" })";
    const std::string spendA = R"({ "target": "@/A", "method": "Spend" })";
    const std::string useB = R"({ "target": "@/B", "method": "Spend" })";
    struct Case {
        const char* what;
        int allowed;
        std::string calls1, calls2;
        std::string fault;  // "" when the template is sound
    };
    const Case cases[] = {
        {"nothing wired", 0, "", "", ""},
        {"as many as allowed", 2, useA, useA, ""},
        {"one more, in a nested node", 1, useA, useA,
         "case.json: /A: Test.Data.Budget.allowed: bad value: 2 uses wired"},
        {"two in one list", 1, useA + "," + useA, "",
         "case.json: /A: Test.Data.Budget.allowed: bad value: 2 uses wired"},
        {"other methods and other targets do not count", 0, spendA + "," + useB, spendA, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto faults = FaultsOf(Tree(c.allowed, c.calls1, c.calls2));
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << faults.front().ToString();
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0].ToString(), c.fault);
        }
    }
}

}  // namespace
}  // namespace datatest
