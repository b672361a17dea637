/*
 * Copies a component's declared fields by visiting them twice: Reader flattens the source into a
 * list of values, and Writer plays that list back into the destination. Nothing in the list names
 * a field, so the two visitors must consume values in exactly the same order. CopyComponent first
 * finds or creates the destination component, then leaves the copying to CopyFields.
 */
#include "game/framework/reflection/ComponentExtension.h"

#include <cstring>
#include <variant>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Framework {

namespace {

// A type of its own, so that the variant cannot confuse an object id with a plain number. Count
// does the same for list sizes.
struct RefId {
    engine::ObjectId id = 0;
};
struct Count {
    std::size_t n = 0;
};
using Value = std::variant<bool, int, float, std::string, engine::Vector2, engine::Vector3, engine::Color,
                           RefId, Count>;

// Reads every declared field, lists and records included, into one flat sequence.
struct Reader : engine::FieldVisitor {
    std::vector<Value> values;
    void Bool(const char*, bool& v) override { values.emplace_back(v); }
    void Int(const char*, int& v) override { values.emplace_back(v); }
    void Float(const char*, float& v) override { values.emplace_back(v); }
    void String(const char*, std::string& v, engine::AssetKind) override { values.emplace_back(v); }
    void Vec2(const char*, engine::Vector2& v) override { values.emplace_back(v); }
    void Vec3(const char*, engine::Vector3& v) override { values.emplace_back(v); }
    void ColorValue(const char*, engine::Color& v) override { values.emplace_back(v); }
    void Enum(const char*, int& v, const engine::EnumDesc&) override { values.emplace_back(v); }
    void Reference(const char*, engine::RefSlot& ref) override { values.emplace_back(RefId{*ref.id}); }
    void List(const char*, engine::ListAccess& list) override {
        // The size goes before the elements so that Writer can resize first. A list of 5 and 7 is
        // stored as Count 2, 5, 7.
        values.emplace_back(Count{list.Size()});
        for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
    }
    // A record adds no entry of its own, only those of its fields; Writer must match this.
    void Record(const char*, engine::RecordAccess& rec) override { rec.VisitFields(*this); }
    void Events(const char*, engine::EventListBase&) override {}
};

// Writes the sequence back in the same visit order (same type, so the same declaration).
struct Writer : engine::FieldVisitor {
    const std::vector<Value>* values;
    std::size_t next = 0;
    template <class T>
    void Take(T& v) {
        // A missing value or one of another type leaves the field as it was.
        if (next < values->size())
            if (auto* x = std::get_if<T>(&(*values)[next])) v = *x;
        // The position advances even when nothing was written, keeping later fields in step.
        ++next;
    }
    void Bool(const char*, bool& v) override { Take(v); }
    void Int(const char*, int& v) override { Take(v); }
    void Float(const char*, float& v) override { Take(v); }
    void String(const char*, std::string& v, engine::AssetKind) override { Take(v); }
    void Vec2(const char*, engine::Vector2& v) override { Take(v); }
    void Vec3(const char*, engine::Vector3& v) override { Take(v); }
    void ColorValue(const char*, engine::Color& v) override { Take(v); }
    void Enum(const char*, int& v, const engine::EnumDesc&) override { Take(v); }
    void Reference(const char*, engine::RefSlot& ref) override {
        // Starts from the present id, so a failed Take writes the same id back.
        RefId r{*ref.id};
        Take(r);
        *ref.id = r.id;
    }
    void List(const char*, engine::ListAccess& list) override {
        Count n;
        Take(n);
        // The elements must exist before they are visited. If no count was taken, n is 0 and the
        // list ends up empty.
        list.Resize(n.n);
        for (std::size_t i = 0; i < n.n; ++i) list.VisitElement(i, *this);
    }
    void Record(const char*, engine::RecordAccess& rec) override { rec.VisitFields(*this); }
    void Events(const char*, engine::EventListBase&) override {}
};

}  // namespace

void ComponentExtension::CopyFields(engine::Component& source, engine::Component& destination) {
    // Different types declare different fields, so their sequences would not line up. The
    // destination is untouched in that case.
    if (std::strcmp(source.TypeName(), destination.TypeName()) != 0) {
        engine::Log::Error(std::string("ComponentExtension: cannot copy a ") + source.TypeName() +
                           " onto a " + destination.TypeName());
        return;
    }
    Reader reader;
    source.Fields(reader);
    Writer writer;
    // Writer only borrows the values, so reader has to outlive the second visit.
    writer.values = &reader.values;
    destination.Fields(writer);
}

engine::Component* ComponentExtension::CopyComponent(engine::Component& source, engine::Node& destination) {
    engine::Component* target = nullptr;
    // The exact type name is compared, so a derived component does not match; the first match is
    // used.
    for (auto& c : destination.Components())
        if (std::strcmp(c->TypeName(), source.TypeName()) == 0) {
            target = c.get();
            break;
        }
    if (!target) {
        auto created = engine::TypeRegistry::Get().Create(source.TypeName());
        if (!created) {
            engine::Log::Error(std::string("ComponentExtension: type ") + source.TypeName() +
                               " is not registered");
            return nullptr;
        }
        // The node takes ownership here, and target is the pointer it hands back.
        target = destination.AddComponent(std::move(created));
    }
    CopyFields(source, *target);
    return target;
}

}  // namespace Framework
