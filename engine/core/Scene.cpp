#include "engine/core/Scene.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)), _root(std::make_unique<Node>("<root>")) {
    _root->_isSceneRoot = true;
    _root->_scene = this;
    _root->_activeSelf = false;  // built inactive; the world makes it live
}

Scene::~Scene() = default;

}  // namespace engine
