/*
 * Maps component type names to factories and builds components from them. Creating one runs its
 * factory, then walks the new object's Fields declaration with a visitor that switches defaults
 * on. A second visitor reads the same declaration to collect the class's methods, which are kept
 * after the first request.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/base/Log.h"
#include "engine/core/EventList.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry r;
    return r;
}

void TypeRegistry::Register(ComponentType type) {
    if (_types.count(type.name)) Log::Warnf("Component type '{}' registered twice", type.name);
    // The name is copied out before the move below takes the string with it. A second registration
    // under the same name replaces the first.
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
class DefaultsVisitor final : public NullFieldVisitor {
public:
    bool AppliesDefaults() const override { return true; }
    // Descends into a nested record so that its fields get their defaults too.
    void Record(const char*, RecordAccess& rec) override { rec.VisitFields(*this); }
};

class MethodCollector final : public NullFieldVisitor {
public:
    std::vector<MethodSlot> methods;
    void Method(MethodSlot& m) override { methods.push_back(m); }
};
}  // namespace

const std::vector<MethodSlot>& MethodsOf(Component& c) {
    // Keyed by the dynamic type: a class's declaration is the same for all its objects.
    static std::unordered_map<std::type_index, std::vector<MethodSlot>> cache;
    std::type_index key(typeid(c));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    MethodCollector mc;
    c.Fields(mc);
    // Rehashing an unordered_map does not move its elements, so references returned here, and the
    // slot pointers from FindMethod, survive later insertions.
    return cache.emplace(key, std::move(mc.methods)).first->second;
}

const MethodSlot* FindMethod(Component& c, const std::string& name) {
    for (const MethodSlot& m : MethodsOf(c))
        if (name == m.name) return &m;
    return nullptr;
}

void ApplyFieldDefaults(Component& c) {
    DefaultsVisitor v;
    c.Fields(v);
}

}  // namespace engine
