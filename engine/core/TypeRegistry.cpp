#include "engine/core/TypeRegistry.h"

#include "engine/core/EventList.h"
#include "engine/core/Log.h"

namespace engine {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry r;
    return r;
}

void TypeRegistry::Register(ComponentType type) {
    if (_types.count(type.name)) Log::Warnf("Component type '{}' registered twice", type.name);
    std::string key = type.name;
    _types[key] = std::move(type);
}

const ComponentType* TypeRegistry::Find(const std::string& name) const {
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : _types) out.push_back(k);
    return out;
}

std::unique_ptr<Component> TypeRegistry::Create(const std::string& name) const {
    const ComponentType* t = Find(name);
    if (!t) return nullptr;
    auto c = t->create();
    ApplyFieldDefaults(*c);
    return c;
}

namespace {
class DefaultsVisitor final : public FieldVisitor {
public:
    bool AppliesDefaults() const override { return true; }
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
    void Record(const char*, RecordAccess& rec) override { rec.VisitFields(*this); }
    void Events(const char*, EventListBase&) override {}
};
}  // namespace

void ApplyFieldDefaults(Component& c) {
    DefaultsVisitor v;
    c.Fields(v);
}

}  // namespace engine
