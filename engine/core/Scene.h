#pragma once
// A loaded scene: a name and a hidden root node whose children are the scene's root objects.

#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& Name() const { return _name; }
    Node& Root() const { return *_root; }
    // Adds a root object (lifecycle runs when the scene is live).
    Node* Add(std::unique_ptr<Node> node) { return _root->AddChild(std::move(node)); }
    Node* CreateRoot(std::string name) { return _root->CreateChild(std::move(name)); }
    // Root object by name, or a path below the root ("Canvas/Level").
    Node* Find(std::string_view path) const { return _root->Find(path); }
    bool IsLive() const { return _root->ActiveInHierarchy(); }

private:
    friend class World;
    std::string _name;
    std::unique_ptr<Node> _root;
};

}  // namespace engine
