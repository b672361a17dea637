#pragma once
// Field declarations: every component class lists its editor-set fields once, in
//
//     void Fields(engine::FieldVisitor& v) override {
//         Base::Fields(v);
//         v.Field("_speed", _speed);
//         v.Field("_target", _target);              // Ref<T>: a path in template data
//         v.Field("Completed", Completed);          // EventList with persistent calls
//         v.RequiredField("_maze", _maze);         // cannot work without it: checked
//         v.Method("OnCrowbarCompleted", &Step1Controller::OnCrowbarCompleted);
//     }
//
// RequiredField marks a reference the component cannot work without, or a text or name a record
// cannot work without (a table entry's key): checking template loads (and so the validator)
// report it when the data leaves it empty. Use it only where the data must provide the value
// (not for references the code sets at run time).
//
// The same declaration serves the template loader, the validator and the debug dump: each is a
// FieldVisitor. Kinds: bool, int, float, string, enums (by name or number), Vector2/3, Color,
// asset names (sprite, sound, skeleton, template, animation), Ref to a node or component, lists
// of all of these, plain nested records (a struct with its own Fields), and event lists.

#include <charconv>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;
class Component;
class FieldVisitor;
class EventListBase;

// ---- asset names ---------------------------------------------------------------------------
enum class AssetKind { None, Sprite, Sound, Skeleton, Template, Animation, Skin };

// A name that must exist in its catalogue (checked by the validator). Empty = none.
template <AssetKind K>
struct AssetName {
    std::string name;
    AssetName() = default;
    AssetName(std::string n) : name(std::move(n)) {}
    AssetName(const char* n) : name(n) {}
    bool empty() const { return name.empty(); }
    bool operator==(const AssetName&) const = default;
};
using SpriteName = AssetName<AssetKind::Sprite>;
using SoundName = AssetName<AssetKind::Sound>;
using SkeletonName = AssetName<AssetKind::Skeleton>;
using TemplateName = AssetName<AssetKind::Template>;
using AnimationName = AssetName<AssetKind::Animation>;
using SkinName = AssetName<AssetKind::Skin>;

// ---- enums ---------------------------------------------------------------------------------
struct EnumDesc {
    const char* typeName;
    std::vector<std::pair<std::string, int>> values;
    const char* NameOf(int v) const {
        for (auto& [n, x] : values)
            if (x == v) return n.c_str();
        return nullptr;
    }
    bool Find(const std::string& n, int& out) const {
        for (auto& [name, x] : values)
            if (name == n) {
                out = x;
                return true;
            }
        return false;
    }
};

// Specialise with ENGINE_ENUM for every enum used as a field.
template <class E>
struct EnumTraits;

#define ENGINE_ENUM(E, ...)                                     \
    template <>                                                 \
    struct engine::EnumTraits<E> {                              \
        static const engine::EnumDesc& Desc() {                 \
            static const engine::EnumDesc d{#E, {__VA_ARGS__}}; \
            return d;                                           \
        }                                                       \
    }

// ---- references ----------------------------------------------------------------------------
// A reference field seen by a visitor: the id to fill and how to pick the target on a node.
struct RefSlot {
    ObjectId* id;
    const char* typeName;  // readable type for messages ("Node", "Image", ...)
    bool isNode;           // Ref<Node>
    // Candidates of the field's type on a node (empty when none). Ignored for node refs.
    std::function<std::vector<Component*>(Node&)> candidates;
    // Whether a component has the field's type (for "@path#Type" picks).
    std::function<bool(Component&)> accepts;
};

// ---- lists and records ---------------------------------------------------------------------
class ListAccess {
public:
    virtual ~ListAccess() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t n) = 0;
    // Visits element i as a field named "[i]".
    virtual void VisitElement(std::size_t i, FieldVisitor& v) = 0;
};

class RecordAccess {
public:
    virtual ~RecordAccess() = default;
    virtual void VisitFields(FieldVisitor& v) = 0;
    virtual const char* TypeName() const = 0;
};

// ---- methods for persistent calls ----------------------------------------------------------
using CallArg = std::variant<std::monostate, int, float, std::string, bool>;
enum class CallArgKind { None, Int, Float, String, Bool };

struct MethodSlot {
    const char* name;
    CallArgKind argKind;
    std::function<void(Component&, const CallArg&)> invoke;
};

// ---- the visitor -----------------------------------------------------------------------------
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Bool(const char* name, bool& v) = 0;
    virtual void Int(const char* name, int& v) = 0;
    virtual void Float(const char* name, float& v) = 0;
    virtual void String(const char* name, std::string& v, AssetKind kind) = 0;
    virtual void Vec2(const char* name, Vector2& v) = 0;
    virtual void Vec3(const char* name, Vector3& v) = 0;
    virtual void ColorValue(const char* name, Color& v) = 0;
    virtual void Enum(const char* name, int& v, const EnumDesc& desc) = 0;
    virtual void Reference(const char* name, RefSlot& ref) = 0;
    virtual void List(const char* name, ListAccess& list) = 0;
    virtual void Record(const char* name, RecordAccess& rec) = 0;
    virtual void Events(const char* name, EventListBase& events) = 0;
    virtual void Method(MethodSlot& /*method*/) {}
    // True for the visitor that applies declared defaults at construction.
    virtual bool AppliesDefaults() const { return false; }
    // Whether the field being visited was declared with RequiredField.
    bool FieldRequired() const { return _required; }

    template <class T>
    void Field(const char* name, T& member);
    template <class T, class D>
    void Field(const char* name, T& member, D&& def) {
        if (AppliesDefaults()) member = std::forward<D>(def);
        Field(name, member);
    }

    // A field the data must fill (see the top of this file): a Ref, a string or an asset name.
    template <class T>
    void RequiredField(const char* name, T& member) {
        static_assert(IsRequirable<T>(), "RequiredField takes a Ref, a string or an asset name");
        _required = true;
        Field(name, member);
        _required = false;
    }

    template <class C>
    void Method(const char* name, void (C::*fn)());
    template <class C, class A>
    void Method(const char* name, void (C::*fn)(A));

private:
    template <class T>
    static constexpr bool IsRequirable();
    bool _required = false;
};

// A visitor that ignores every field: derive from it to look at only some kinds (methods,
// defaults, ...).
class NullFieldVisitor : public FieldVisitor {
public:
    void Bool(const char*, bool&) override {}
    void Int(const char*, int&) override {}
    void Float(const char*, float&) override {}
    void String(const char*, std::string&, AssetKind) override {}
    void Vec2(const char*, Vector2&) override {}
    void Vec3(const char*, Vector3&) override {}
    void ColorValue(const char*, Color&) override {}
    void Enum(const char*, int&, const EnumDesc&) override {}
    void Reference(const char*, RefSlot&) override {}
    void List(const char*, ListAccess&) override {}
    void Record(const char*, RecordAccess&) override {}
    void Events(const char*, EventListBase&) override {}
};

// ---- dispatch by member type -----------------------------------------------------------------
template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<FieldVisitor&>()))>>
    : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
void VisitValue(FieldVisitor& v, const char* name, T& value);

template <class T>
class VectorAccess final : public ListAccess {
public:
    explicit VectorAccess(std::vector<T>& vec) : _vec(vec) {}
    std::size_t Size() const override { return _vec.size(); }
    void Resize(std::size_t n) override { _vec.resize(n); }
    void VisitElement(std::size_t i, FieldVisitor& v) override {
        // "[i]" without a heap string: lists are visited for every element of every instance.
        char n[24] = "[";
        auto end = std::to_chars(n + 1, n + sizeof(n) - 2, i).ptr;
        end[0] = ']';
        end[1] = '\0';
        if constexpr (std::is_same_v<T, bool>) {
            bool b = _vec[i];
            VisitValue(v, n, b);
            _vec[i] = b;
        } else {
            VisitValue(v, n, _vec[i]);
        }
    }

private:
    std::vector<T>& _vec;
};

template <class T>
class StructAccess final : public RecordAccess {
public:
    explicit StructAccess(T& rec) : _rec(rec) {}
    void VisitFields(FieldVisitor& v) override { _rec.Fields(v); }
    const char* TypeName() const override { return typeid(T).name(); }

private:
    T& _rec;
};

template <class T>
RefSlot MakeRefSlot(Ref<T>& ref);  // defined in Component.h (needs Node)

template <class T>
void VisitValue(FieldVisitor& v, const char* name, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        v.Bool(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        int x = static_cast<int>(value);
        v.Enum(name, x, EnumTraits<T>::Desc());
        value = static_cast<T>(x);
    } else if constexpr (std::is_same_v<T, int>) {
        v.Int(name, value);
    } else if constexpr (std::is_same_v<T, float>) {
        v.Float(name, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        v.String(name, value, AssetKind::None);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        v.Vec2(name, value);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        v.Vec3(name, value);
    } else if constexpr (std::is_same_v<T, Color>) {
        v.ColorValue(name, value);
    } else if constexpr (std::is_same_v<T, SpriteName>) {
        v.String(name, value.name, AssetKind::Sprite);
    } else if constexpr (std::is_same_v<T, SoundName>) {
        v.String(name, value.name, AssetKind::Sound);
    } else if constexpr (std::is_same_v<T, SkeletonName>) {
        v.String(name, value.name, AssetKind::Skeleton);
    } else if constexpr (std::is_same_v<T, TemplateName>) {
        v.String(name, value.name, AssetKind::Template);
    } else if constexpr (std::is_same_v<T, AnimationName>) {
        v.String(name, value.name, AssetKind::Animation);
    } else if constexpr (std::is_same_v<T, SkinName>) {
        v.String(name, value.name, AssetKind::Skin);
    } else if constexpr (IsRef<T>::value) {
        RefSlot slot = MakeRefSlot(value);
        v.Reference(name, slot);
    } else if constexpr (IsVector<T>::value) {
        VectorAccess<typename T::value_type> access(value);
        v.List(name, access);
    } else if constexpr (std::is_base_of_v<EventListBase, T>) {
        v.Events(name, value);
    } else if constexpr (HasFields<T>::value) {
        StructAccess<T> access(value);
        v.Record(name, access);
    } else {
        static_assert(sizeof(T) == 0, "unsupported field kind");
    }
}

template <class T>
constexpr bool FieldVisitor::IsRequirable() {
    return IsRef<T>::value || std::is_same_v<T, std::string> || std::is_same_v<T, SpriteName> ||
           std::is_same_v<T, SoundName> || std::is_same_v<T, SkeletonName> ||
           std::is_same_v<T, TemplateName> || std::is_same_v<T, AnimationName> || std::is_same_v<T, SkinName>;
}

template <class T>
void FieldVisitor::Field(const char* name, T& member) {
    VisitValue(*this, name, member);
}

}  // namespace engine
