// Every field kind read from a fixture template, then written back and read again.

#include "engine/core/RectTransform.h"
#include "engine/data/FieldWriter.h"
#include "engine/data/Validator.h"

#include <sstream>
#include "tests/engine/data/DataTestSupport.h"

namespace datatest {
namespace {

using engine::Color;
using engine::Node;
using engine::Templates;
using engine::Vector2;
using engine::Vector3;

// Adds nothing to DataTest; what the three tests share is the kinds/AllKinds fixture template. One
// checks field values on a live instance, one writes a detached build to JSON and reads it back,
// and one searches the text dump. An edit to the fixture data can therefore break expected values
// in all three.
class FieldKindsTest : public DataTest {};

TEST_F(FieldKindsTest, FixtureTemplateFillsEveryKind) {
    engine::Scene* scene = engine::World::Get().CreateScene("T");
    const engine::Template* t = Templates::Find("kinds/AllKinds");
    ASSERT_NE(t, nullptr);
    // Faults are reported with a non-fatal failure each, so the whole list is printed before a
    // later ASSERT can end the test.
    for (auto& f : t->Faults()) ADD_FAILURE() << f.ToString();

    Node* root = Templates::Instantiate("kinds/AllKinds", &scene->Root());
    ASSERT_NE(root, nullptr);
    auto* p = root->GetComponent<KindsProbe>();
    ASSERT_NE(p, nullptr);
    Node* a = root->Find("Targets/A");
    Node* b = root->Find("Targets/B");
    ASSERT_TRUE(a && b);
    auto* ta = a->GetComponent<Target>();
    auto bTargets = b->GetComponents<Target>();
    // A SpecialTarget also fits Target, so this lookup returns both components on B. The order
    // matters: index 0 is the plain Target, and tb relies on that in the checks of picked and of
    // hits.
    ASSERT_EQ(bTargets.size(), 2u);
    Target* tb = bTargets[0];
    auto* sb = b->GetComponent<SpecialTarget>();

    // node values and the implicit transform
    EXPECT_EQ(root->Name(), "AllKinds");
    EXPECT_EQ(root->Layer(), "UI");
    EXPECT_FALSE(b->ActiveSelf());
    const engine::RectTransform& rt = root->Transform();
    EXPECT_EQ(rt.anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rt.anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rt.pivot(), Vector2(0.25f, 0.75f));
    EXPECT_EQ(rt.anchoredPosition(), Vector2(10, -20));
    EXPECT_EQ(rt.sizeDelta(), Vector2(-4, 6));
    EXPECT_EQ(rt.localScale(), Vector3(1, 2, 1));
    EXPECT_EQ(rt.rawEulerAngles(), Vector3(0, 0, 15));
    EXPECT_FALSE(sb->IsEnabled());

    // scalars, enums, vectors, colours
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, -42);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    // \xC3\xA9 is the two-byte UTF-8 form of one accented letter. A hex escape runs on while hex
    // digits follow, and the 'l' after \xA9 ends it; a letter from a to f in that place would be
    // swallowed.
    EXPECT_EQ(p->label, "h\xC3\xA9llo \"quoted\"");
    EXPECT_EQ(p->mood, Mood::Angry);
    EXPECT_EQ(p->moodByNumber, Mood::Happy);
    EXPECT_EQ(p->v2, Vector2(1.5f, -2));
    EXPECT_EQ(p->v3, Vector3(1, 2, 3));
    // 128 / 255.0f is about 0.50196, so writing 0.5f here would name a different value.
    EXPECT_EQ(p->tint, Color(1, 128 / 255.0f, 0, 128 / 255.0f));
    EXPECT_EQ(p->defaulted, 7);  // declared default, absent from the data

    // asset names (the template name given by its stem is kept as written)
    EXPECT_EQ(p->sprite.name, "ui/button");
    EXPECT_EQ(p->sound.name, "ui/click");
    EXPECT_EQ(p->skeleton.name, "hero");
    EXPECT_EQ(p->tpl.name, "Widget");
    EXPECT_EQ(p->anim.name, "eat");
    EXPECT_EQ(p->skin.name, "ad");

    // references
    EXPECT_EQ(p->self.Get(), root);
    EXPECT_EQ(p->nodeRef.Get(), b);
    EXPECT_EQ(p->target.Get(), ta);
    // picked and special both lead to node B but end on different components: picked on the plain
    // Target, special on the SpecialTarget.
    EXPECT_EQ(p->picked.Get(), tb);
    EXPECT_EQ(p->special.Get(), sb);

    // lists
    EXPECT_EQ(p->floats, (std::vector<float>{0.1f, 2, 3.25f}));
    EXPECT_EQ(p->bools, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(p->words, (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(p->moods, (std::vector<Mood>{Mood::Calm, Mood::Angry}));
    ASSERT_EQ(p->targets.size(), 3u);
    EXPECT_EQ(p->targets[0].Get(), ta);
    EXPECT_EQ(p->targets[1].Get(), sb);
    // A null entry keeps its place in the list, which is why the size is 3 and not 2.
    EXPECT_TRUE(p->targets[2].IsNull());

    // records, alone and in a list
    EXPECT_EQ(p->tool.sprite.name, "ui/star");
    EXPECT_EQ(p->tool.offset, Vector2(3, 4));
    EXPECT_EQ(p->tool.steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->tool.anim.name, "use");
    EXPECT_EQ(p->tool.aim.Get(), ta);
    ASSERT_EQ(p->tools.size(), 2u);
    EXPECT_EQ(p->tools[0].sprite.name, "test/crowbar");
    EXPECT_EQ(p->tools[0].offset, Vector2(9, 9));  // the record's own default
    EXPECT_TRUE(p->tools[0].steps.empty());
    EXPECT_TRUE(p->tools[0].aim.IsNull());
    EXPECT_EQ(p->tools[1].anim.name, "wave");
    EXPECT_EQ(p->tools[1].aim.Get(), sb);

    // nested template instance: its own references resolve against its own root
    Node* embedded = root->Find("Embedded");
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(embedded->Transform().anchoredPosition(), Vector2(5, 5));
    EXPECT_EQ(embedded->Transform().sizeDelta(), Vector2(120, 40));
    auto* ptr = embedded->GetComponent<Pointer>();
    ASSERT_NE(ptr, nullptr);
    EXPECT_EQ(ptr->node.Get(), embedded);
    EXPECT_EQ(ptr->target.Get(), embedded->Find("Knob")->GetComponent<Target>());

    // persistent calls: declared order, with their arguments, even on an inactive target
    ASSERT_EQ(p->Completed.PersistentCalls().size(), 5u);
    int runtime = 0;
    // The lambda captures locals of this test by reference, so Invoke may only be called while the
    // test body is still running.
    p->Completed.AddListener([&] {
        ++runtime;
        EXPECT_EQ(ta->hits, 4);  // persistent calls ran first
    });
    p->Completed.Invoke();
    // Shows that the listener really ran, and once; without this the order check inside it could
    // be skipped unnoticed.
    EXPECT_EQ(runtime, 1);
    EXPECT_EQ(ta->hits, 4);
    EXPECT_EQ(ta->lastInt, 3);
    EXPECT_FLOAT_EQ(ta->lastFloat, 0.5f);
    EXPECT_TRUE(ta->lastBool);
    // sb is disabled and its node is inactive, yet it still receives its call.
    EXPECT_EQ(sb->hits, 1);
    EXPECT_EQ(sb->lastString, "x");
    // tb sits on the same node as sb and comes first, so zero hits here shows that the call went
    // to the picked component and not to the first one that fits.
    EXPECT_EQ(tb->hits, 0);
}

TEST_F(FieldKindsTest, WrittenTreeReadsBackTheSame) {
    const engine::Template* t = Templates::Find("kinds/AllKinds");
    ASSERT_TRUE(t && t->Ok());
    std::unique_ptr<Node> first = Templates::BuildDetached(*t);
    ASSERT_NE(first, nullptr);
    // The tree's own root is passed for both arguments, and the references come out as paths from
    // it: the probe on the root writes its self field as "@/".
    nlohmann::ordered_json written = engine::NodeToJson(*first, *first);

    // spot checks of the written form
    const auto& probe = written["components"][0];
    EXPECT_EQ(probe["type"], "Test.Data.KindsProbe");
    EXPECT_EQ(probe["mood"], "Angry");
    // 0.1f widened to double would print as 0.10000000149011612, so the writer has to produce the
    // short decimal form for floats.
    EXPECT_EQ(probe["floats"][0].dump(), "0.1");
    EXPECT_EQ(probe["self"], "@/");
    EXPECT_EQ(probe["target"], "@/Targets/A");
    // Two components on B fit a Target field, so the bare path would be ambiguous when read back;
    // the type after '#' settles it.
    EXPECT_EQ(probe["picked"], "@/Targets/B#Test.Data.Target");
    EXPECT_EQ(probe["special"], "@/Targets/B");  // one candidate: no pick needed
    EXPECT_EQ(probe["Completed"][3]["target"], "@/Targets/B#Test.Data.SpecialTarget");
    EXPECT_EQ(probe["Completed"][1]["arg"], 3);
    // The indexes walk root, Targets, B, then B's second component, the disabled SpecialTarget.
    // Because written is not const, [] with an absent key would insert a null, and that would end
    // up in the text registered below.
    EXPECT_EQ(written["children"][0]["children"][1]["components"][1]["enabled"], false);

    // The copy needs a name of its own beside the original. The last argument is the source label
    // that fault messages begin with.
    Templates::Register("kinds/Copy", written.dump(2), "copy.json");
    const engine::Template* copy = Templates::Find("kinds/Copy");
    ASSERT_NE(copy, nullptr);
    for (auto& f : copy->Faults()) ADD_FAILURE() << f.ToString();
    std::unique_ptr<Node> second = Templates::BuildDetached(*copy);
    ASSERT_NE(second, nullptr);
    // Both sides are writer output with the same indent, and ordered_json keeps insertion order,
    // so a changed key order fails as well as a changed value. A field left out in both passes
    // would still compare equal; the spot checks above look at chosen values directly.
    EXPECT_EQ(engine::NodeToJson(*second, *second).dump(2), written.dump(2));
}

TEST_F(FieldKindsTest, DumpListsNodesComponentsAndFields) {
    std::ostringstream out;
    // The stem alone is enough to find the template, while the dump prints its full name. The
    // return value is 0 when found and 1 for an unknown name.
    EXPECT_EQ(engine::DumpTemplate("AllKinds", out), 0);
    std::string s = out.str();
    EXPECT_NE(s.find("template kinds/AllKinds"), std::string::npos) << s;
    EXPECT_NE(s.find("+ Test.Data.KindsProbe"), std::string::npos) << s;
    EXPECT_NE(s.find("nodeRef = \"@/Targets/B\""), std::string::npos) << s;
    EXPECT_NE(s.find("  B (inactive)  /Targets/B"), std::string::npos) << s;
    EXPECT_NE(s.find("+ Test.Data.SpecialTarget (disabled)"), std::string::npos) << s;
    EXPECT_NE(s.find("Knob  /Embedded/Knob"), std::string::npos) << s;

    std::ostringstream missing;
    EXPECT_EQ(engine::DumpTemplate("NoSuchTemplate", missing), 1);
    // The complaint about an unknown name goes to the stream that was passed in.
    EXPECT_NE(missing.str().find("unknown template"), std::string::npos);
}

}  // namespace
}  // namespace datatest
