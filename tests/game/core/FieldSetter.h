/*
 * Writes one named field of a component by running a visitor over the component's own Fields
 * declaration. SetField wraps the value in a variant, passes a FieldSetter to the component and
 * returns its found flag. A field is written when its name matches and the variant holds a fitting
 * kind; a list is resized first, then its elements are visited one by one with the current target
 * kept in a member.
 */
#pragma once
// Sets editor fields of a component by name through its Fields declaration, as template data
// would (tests that build scenes in code instead of loading templates).
//
//     coretest::SetField(*drag, "_isBackToDefaultPos", false);
//     coretest::SetField(*level, "_skeletonGraphic", view);          // a Ref field
//     coretest::SetRefList(*level, "_stepControllers", {s0, s1});    // a list of Refs

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Fields.h"

namespace coretest {

using FieldValue =
    std::variant<bool, int, float, std::string, const engine::Object*, std::vector<const engine::Object*>>;

class FieldSetter final : public engine::FieldVisitor {
public:
    FieldSetter(std::string name, FieldValue value) : _name(std::move(name)), _value(std::move(value)) {}
    bool found = false;

    void Bool(const char* n, bool& v) override { Set(n, v); }
    void Int(const char* n, int& v) override { Set(n, v); }
    void Float(const char* n, float& v) override {
        if (_name != n) return;
        // A whole number also fits a float field: SetField(c, "_delay", 1) puts an int in the
        // variant, and 1.0f is stored. Without this case the call would return false.
        if (auto* i = std::get_if<int>(&_value)) {
            v = static_cast<float>(*i);
            found = true;
            return;
        }
        Set(n, v);
    }
    void String(const char* n, std::string& v, engine::AssetKind) override { Set(n, v); }
    void Vec2(const char*, engine::Vector2&) override {}
    void Vec3(const char*, engine::Vector3&) override {}
    void ColorValue(const char*, engine::Color&) override {}
    void Enum(const char* n, int& v, const engine::EnumDesc&) override { Set(n, v); }
    void Reference(const char* n, engine::RefSlot& ref) override {
        // During List's walk the target is set, so the reference takes it without a name check. A
        // null entry falls through to the checks below, where the vector value matches no single
        // reference, and nothing is written.
        if (_listElement) {
            *ref.id = _listElement->Id();
            return;
        }
        if (_name != n) return;
        if (auto* o = std::get_if<const engine::Object*>(&_value)) {
            *ref.id = *o ? (*o)->Id() : 0;
            found = true;
        }
    }
    void List(const char* n, engine::ListAccess& list) override {
        if (_name != n) return;
        auto* items = std::get_if<std::vector<const engine::Object*>>(&_value);
        if (!items) return;
        // An empty vector resizes the list to 0 and still counts as found.
        list.Resize(items->size());
        for (std::size_t i = 0; i < items->size(); ++i) {
            _listElement = (*items)[i];
            list.VisitElement(i, *this);
        }
        // Cleared so that a reference field visited later goes back to the name check.
        _listElement = nullptr;
        found = true;
    }
    void Record(const char*, engine::RecordAccess&) override {}
    void Events(const char*, engine::EventListBase&) override {}

private:
    // The variant must hold exactly T: an int given for a bool field changes nothing and leaves
    // found false.
    template <class T>
    void Set(const char* n, T& v) {
        if (_name != n) return;
        if (auto* x = std::get_if<T>(&_value)) {
            v = *x;
            found = true;
        }
    }
    std::string _name;
    FieldValue _value;
    const engine::Object* _listElement = nullptr;
};

// Returns whether the field was found with a matching kind.
inline bool SetField(engine::Component& c, const std::string& name, FieldValue value) {
    FieldSetter s(name, std::move(value));
    c.Fields(s);
    return s.found;
}
// Converts to std::string explicitly, because under older standard rules the variant could turn a
// char pointer into a bool.
inline bool SetField(engine::Component& c, const std::string& name, const char* value) {
    return SetField(c, name, FieldValue(std::string(value)));
}
inline bool SetField(engine::Component& c, const std::string& name, const engine::Object* ref) {
    return SetField(c, name, FieldValue(ref));
}
inline bool SetRefList(engine::Component& c, const std::string& name,
                       std::vector<const engine::Object*> refs) {
    return SetField(c, name, FieldValue(std::move(refs)));
}

}  // namespace coretest
