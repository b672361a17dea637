// Type tests and the component copy over Fields declarations, and the editor marks' data.

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/framework/attributes/ButtonMethodAttribute.h"
#include "game/framework/attributes/ConditionalFieldAttribute.h"
#include "game/framework/attributes/DropdownAttribute.h"
#include "game/framework/collections/WeightedList.h"
#include "game/framework/maths/RangedFloat.h"
#include "game/framework/reflection/ComponentExtension.h"
#include "game/framework/reflection/TypeExtensions.h"

using namespace Framework;

namespace ReflectionFixture {

// A plain record rather than a component. As the element type of a list in Loadout, it makes the
// copy go down into nested fields.
struct Slot {
    std::string label;
    int count = 0;
    void Fields(engine::FieldVisitor& v) {
        v.Field("label", label);
        v.Field("count", count);
    }
};
// Has the Fields method but declares nothing in it, which separates having the method from having
// at least one field.
struct NoFields {
    void Fields(engine::FieldVisitor&) {}
};
struct Plain {};
struct Abstract {
    virtual ~Abstract() = default;
    virtual void F() = 0;
};

// Holds many kinds of field: numbers, text, an enum, a vector, a colour, a node reference, a list
// of records, a list of numbers and a nested record. The defaults differ from the values the copy
// test sets, so a field that was not copied would show.
class Loadout : public engine::Component {
    ENGINE_COMPONENT(Loadout, "ReflectionFixture.Loadout")
public:
    int level = 1;
    float speed = 2;
    std::string title = "none";
    EStringMatchType match = EStringMatchType::Exactly;
    engine::Vector2 offset;
    engine::Color tint = engine::Color::white();
    engine::Ref<engine::Node> target;
    std::vector<Slot> slots;
    std::vector<int> numbers;
    RangedFloat range;
    // The order of these calls is the order in which GetSerializedFields reports the names, so
    // moving a line here changes the list expected below.
    void Fields(engine::FieldVisitor& v) override {
        v.Field("level", level);
        v.Field("speed", speed);
        v.Field("title", title);
        v.Field("match", match);
        v.Field("offset", offset);
        v.Field("tint", tint);
        v.Field("target", target);
        v.Field("slots", slots);
        v.Field("numbers", numbers);
        v.Field("range", range);
    }
};
ENGINE_REGISTER_COMPONENT(ReflectionFixture::Loadout)

struct DerivedList : WeightedList<int> {};

}  // namespace ReflectionFixture

using namespace ReflectionFixture;

TEST(TypeExtensionsTest, SerialisableAndInheritanceTests) {
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable<int>());
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable<std::string>());
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable<engine::Vector3>());
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable<EStringMatchType>());
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable<Loadout>());
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable<Slot>());
    EXPECT_FALSE(TypeExtensions::IsEngineSerializable<NoFields>()) << "a record needs a field";
    EXPECT_FALSE(TypeExtensions::IsEngineSerializable<Plain>());
    EXPECT_FALSE(TypeExtensions::IsEngineSerializable<Abstract>());
    EXPECT_FALSE(TypeExtensions::IsEngineSerializable<std::vector<int>*>());

    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_TRUE((TypeExtensions::InheritsFrom<Loadout, engine::Component>()));
    // A type counts as inheriting from itself, unlike in a strict subclass test.
    EXPECT_TRUE((TypeExtensions::InheritsFrom<Loadout, Loadout>()));
    EXPECT_FALSE((TypeExtensions::InheritsFrom<engine::Component, Loadout>()));
    // The template is matched without regard to its element type, both through a derived class and
    // when the type is itself an instance of the template.
    EXPECT_TRUE((TypeExtensions::IsSubclassOfRawGeneric<WeightedList, DerivedList>()));
    EXPECT_TRUE((TypeExtensions::IsSubclassOfRawGeneric<WeightedList, WeightedList<std::string>>()));
    EXPECT_FALSE((TypeExtensions::IsSubclassOfRawGeneric<WeightedList, Loadout>()));

    // The names are gathered from a live object, so a probe is made on the stack; it is attached
    // to no node.
    Loadout probe;
    EXPECT_EQ(TypeExtensions::GetSerializedFields(probe),
              (std::vector<std::string>{"level", "speed", "title", "match", "offset", "tint", "target",
                                        "slots", "numbers", "range"}));
}

TEST(ComponentExtensionTest, CopyComponentCopiesEveryDeclaredField) {
    // This test has no fixture, so it empties the world itself, here and again at the end.
    engine::World::Get().Reset();
    auto* scene = engine::World::Get().CreateScene("Test");
    engine::Node* a = scene->CreateRoot("A");
    engine::Node* b = scene->CreateRoot("B");
    engine::Node* aim = scene->CreateRoot("Aim");
    auto* src = a->AddComponent<Loadout>();
    src->level = 7;
    src->speed = 3.5f;
    src->title = "hero";
    src->match = EStringMatchType::Contains;
    src->offset = {1, 2};
    src->tint = {0.1f, 0.2f, 0.3f, 0.4f};
    // The target is a third node, neither source nor destination, so the copied reference can be
    // checked to point at the very same node.
    src->target = aim;
    src->slots = {{"head", 1}, {"feet", 2}};
    src->numbers = {4, 5, 6};
    src->range = {0.5f, 1.5f};

    // Node B has no Loadout yet, so this first call has to add one before the fields are filled
    // in.
    Loadout* copy = ComponentExtension::CopyComponent(*src, *b);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetNode().Name(), "B") << "the name is not copied";
    EXPECT_EQ(copy->level, 7);
    EXPECT_EQ(copy->speed, 3.5f);
    EXPECT_EQ(copy->title, "hero");
    EXPECT_EQ(copy->match, EStringMatchType::Contains);
    EXPECT_EQ(copy->offset, (engine::Vector2{1, 2}));
    EXPECT_EQ(copy->tint, (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(copy->target.Get(), aim);
    // The size is asserted before slots[1] is read, since a shorter list would make that access
    // undefined.
    ASSERT_EQ(copy->slots.size(), 2u);
    EXPECT_EQ(copy->slots[1].label, "feet");
    EXPECT_EQ(copy->slots[1].count, 2);
    EXPECT_EQ(copy->numbers, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(copy->range.max, 1.5f);

    // A second copy reuses the component already there and shrinks lists.
    src->slots.clear();
    src->level = 9;
    // Getting the same pointer back, with still one Loadout on B, shows that the existing
    // component was overwritten and no second one added.
    EXPECT_EQ(ComponentExtension::CopyComponent(*src, *b), copy);
    EXPECT_EQ(b->GetComponents<Loadout>().size(), 1u);
    EXPECT_TRUE(copy->slots.empty());
    EXPECT_EQ(copy->level, 9);
    engine::World::Get().Reset();
}

TEST(EditorMarksTest, ConditionalFieldStoresUpperCasedTexts) {
    // The first true sets Inverse and the values after it are the ones compared. Each is turned
    // into text and then upper-cased: the second true becomes TRUE, the enum value gives its name
    // as CONTAINS, and 2.5f becomes 2.5 with no trailing zeros.
    ConditionalFieldAttribute a("mode", true, true, 3, std::string("fast"), EStringMatchType::Contains, 2.5f);
    EXPECT_EQ(a.FieldToCheck, "mode");
    EXPECT_TRUE(a.Inverse);
    EXPECT_EQ(a.CompareValues, (std::vector<std::string>{"TRUE", "3", "FAST", "CONTAINS", "2.5"}));
    ConditionalFieldAttribute none("flag");
    EXPECT_FALSE(none.Inverse);
    EXPECT_TRUE(none.CompareValues.empty());
    // The text is wrapped as a std::string on purpose: any_cast needs the exact stored type, and a
    // bare literal would be held as a const char pointer and make the cast below throw.
    DropdownAttribute d({std::any(1), std::any(std::string("two"))});
    EXPECT_EQ(std::any_cast<std::string>(d.DropdownValues[1]), "two");
    EXPECT_EQ(ButtonMethodAttribute(ButtonMethodAttribute::EDrawOrder::BeforeInspector).DrawOrder,
              ButtonMethodAttribute::EDrawOrder::BeforeInspector);
}
