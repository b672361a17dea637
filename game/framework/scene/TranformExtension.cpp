/*
 * Searches, clears and edits scene objects through their node and transform. The one-axis setters
 * share a pattern: read a whole vector, change one component through Apply, and write the vector
 * back. World Euler angles take an extra step, because only local angles can be stored.
 */
#include "game/framework/scene/TranformExtension.h"

#include <cstring>
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "game/framework/text/StringExtension.h"

namespace Framework {

namespace {
// Returns a reference into the vector so that Apply can both read and write the component.
// Anything but X or Y selects z.
float& Part(engine::Vector3& v, Axis3 a) {
    return a == Axis3::X ? v.x : a == Axis3::Y ? v.y : v.z;
}
void Apply(engine::Vector3& v, Axis3 a, float value, bool add) {
    Part(v, a) = add ? Part(v, a) + value : value;
}
bool Matches(const engine::Node& n, const char* name, EStringMatchType t) {
    return StringExtension::IsMatchWith(n.Name(), name, t);
}
}  // namespace

int TranformExtension::GetChildCount(const engine::Node& node, bool includeInactive) {
    int count = 0;
    for (const auto& c : node.Children())
        if (includeInactive || c->ActiveSelf()) ++count;
    return count;
}

// Searches level by level, so a match nearer to the start node wins over a deeper one, and
// siblings are tried in child order.
engine::Node* TranformExtension::FindDeepChildBFS(const engine::Node& node, const char* childName,
                                                  EStringMatchType matchType) {
    if (!childName) return nullptr;
    std::deque<const engine::Node*> queue{&node};
    while (!queue.empty()) {
        const engine::Node* n = queue.front();
        queue.pop_front();
        for (const auto& c : n->Children()) {
            if (Matches(*c, childName, matchType)) return c.get();
            queue.push_back(c.get());
        }
    }
    return nullptr;
}

// Searches each child's whole subtree before its next sibling. If the first child holds a "Target"
// and the second child is itself named "Target", this returns the inner one, while the
// breadth-first search returns the second child.
engine::Node* TranformExtension::FindDeepChildDFS(const engine::Node& node, const char* childName,
                                                  EStringMatchType matchType) {
    if (!childName) return nullptr;
    for (const auto& c : node.Children()) {
        if (Matches(*c, childName, matchType)) return c.get();
        if (engine::Node* found = FindDeepChildDFS(*c, childName, matchType)) return found;
    }
    return nullptr;
}

void TranformExtension::DestroyAllChildren(engine::Node& node, const char* exceptChildType,
                                           const char* exceptChildName, EStringMatchType matchType) {
    // The signed index lets the loop end at -1, which is also where it starts when there are no
    // children.
    for (int i = static_cast<int>(node.ChildCount()) - 1; i >= 0; --i) {
        engine::Node* child = node.Child(i);
        // Either exception alone is enough to keep a child.
        if (exceptChildName && Matches(*child, exceptChildName, matchType)) continue;
        if (exceptChildType) {
            bool carries = false;
            // Compares exact type names on the child itself; components deeper in its subtree do
            // not protect it.
            for (const auto& c : child->Components())
                if (std::strcmp(c->TypeName(), exceptChildType) == 0) carries = true;
            if (carries) continue;
        }
        engine::Destroy(child);
    }
}

engine::Vector3 TranformExtension::WorldEulerAngles(const engine::Node& n) {
    engine::Vector3 sum;
    // Stops before the scene root, whose own angles are not counted.
    for (const engine::Node* p = &n; p && !p->IsSceneRoot(); p = p->Parent())
        sum += p->Transform().rawEulerAngles();
    return sum;
}

void TranformExtension::SetPos(engine::Node& n, Axis3 axis, float v, bool add) {
    engine::Vector3 p = n.Transform().position();
    Apply(p, axis, v, add);
    n.Transform().SetPosition(p);
}

void TranformExtension::SetLocalPos(engine::Node& n, Axis3 axis, float v, bool add) {
    engine::Vector3 p = n.Transform().localPosition();
    Apply(p, axis, v, add);
    n.Transform().SetLocalPosition(p);
}

void TranformExtension::SetEuler(engine::Node& n, Axis3 axis, float v, bool add) {
    engine::Vector3 world = WorldEulerAngles(n);
    engine::Vector3 local = n.Transform().rawEulerAngles();
    // What the ancestors contribute, taken out again before storing. With local 30 under parents
    // totalling 20, the world angle is 50; setting it to 90 stores 70, and adding 10 instead
    // stores 40.
    engine::Vector3 parents = world - local;
    Apply(world, axis, v, add);
    n.Transform().SetLocalEulerAngles(world - parents);
}

void TranformExtension::SetLocalEuler(engine::Node& n, Axis3 axis, float v, bool add) {
    engine::Vector3 e = n.Transform().rawEulerAngles();
    Apply(e, axis, v, add);
    n.Transform().SetLocalEulerAngles(e);
}

void TranformExtension::SetLocalScale(engine::Node& n, Axis3 axis, float v, bool add) {
    engine::Vector3 s = n.Transform().localScale();
    Apply(s, axis, v, add);
    n.Transform().SetLocalScale(s);
}

}  // namespace Framework
