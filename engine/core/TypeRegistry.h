#pragma once
// The component type registry: every component class registers its full type name as the game's
// code names it ("MorviTransform.UFO.Crowbar", "GameManager", "DataUser"). The name is data:
// templates name types by it, screen registry keys and saved-record keys are made from it.
//
//     class Crowbar : public engine::Component {
//         ENGINE_COMPONENT(Crowbar, "MorviTransform.UFO.Crowbar")
//         ...
//     };
//     ENGINE_REGISTER_COMPONENT(MorviTransform::UFO::Crowbar)   // in Crowbar.cpp

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();
    void Register(ComponentType type);
    const ComponentType* Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    // Creates a component by type name with its declared field defaults applied; null if unknown.
    std::unique_ptr<Component> Create(const std::string& name) const;

private:
    std::map<std::string, ComponentType> _types;
};

// Applies the defaults declared in Fields ("v.Field(name, member, default)").
void ApplyFieldDefaults(Component& c);

// The methods a component's class registers in its Fields declaration (v.Method), cached per class.
const std::vector<MethodSlot>& MethodsOf(Component& c);
// The registered method of that name, or null.
const MethodSlot* FindMethod(Component& c, const std::string& name);

template <class T>
struct ComponentRegistrar {
    ComponentRegistrar() {
        TypeRegistry::Get().Register({T::kTypeName, [] { return std::unique_ptr<Component>(new T()); }});
    }
};

#define ENGINE_REGISTER_CAT2(a, b) a##b
#define ENGINE_REGISTER_CAT(a, b) ENGINE_REGISTER_CAT2(a, b)
#define ENGINE_REGISTER_COMPONENT(Class) \
    static ::engine::ComponentRegistrar<Class> ENGINE_REGISTER_CAT(_componentRegistrar_, __COUNTER__);

}  // namespace engine
