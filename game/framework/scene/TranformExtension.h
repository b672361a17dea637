#pragma once
// Framework::TranformExtension (spelled as the library always has): searches, clean-up and
// one-axis edits on a scene object's transform. Names match with StringExtension::IsMatchWith.
//
//   GetChildCount(includeInactive)  direct children; without includeInactive only those whose
//                                   own active flag is set
//   FindDeepChildBFS / DFS          the first descendant whose name matches (the start node
//                                   itself is never a result); null when none or no name given
//   DestroyAllChildren              from the last child to the first, destroys every child except
//                                   those whose name matches exceptChildName (when given) or that
//                                   carry a component of the registered type exceptChildType
//                                   (when given); destruction is deferred to the frame's sweep
//   Set/Add Pos, LocalPos, EulerAngle, LocalEulerAngle, LocalScale on X, Y or Z
//                                   replace, or add to, one component; world Euler angles are the
//                                   sum of the ancestors' local angles (our transforms turn about
//                                   each axis independently)

#include <string>

#include "engine/core/Node.h"
#include "game/framework/text/EStringMatchType.h"

namespace Framework {

enum class Axis3 { X = 0, Y = 1, Z = 2 };

struct TranformExtension {
    static int GetChildCount(const engine::Node& node, bool includeInactive);
    static engine::Node* FindDeepChildBFS(const engine::Node& node, const char* childName,
                                          EStringMatchType matchType = EStringMatchType::Exactly);
    static engine::Node* FindDeepChildDFS(const engine::Node& node, const char* childName,
                                          EStringMatchType matchType = EStringMatchType::Exactly);
    static void DestroyAllChildren(engine::Node& node, const char* exceptChildType = nullptr,
                                   const char* exceptChildName = nullptr,
                                   EStringMatchType matchType = EStringMatchType::Exactly);

    static void SetPosX(engine::Node& n, float v) { SetPos(n, Axis3::X, v, false); }
    static void SetPosY(engine::Node& n, float v) { SetPos(n, Axis3::Y, v, false); }
    static void SetPosZ(engine::Node& n, float v) { SetPos(n, Axis3::Z, v, false); }
    static void AddPosX(engine::Node& n, float v) { SetPos(n, Axis3::X, v, true); }
    static void AddPosY(engine::Node& n, float v) { SetPos(n, Axis3::Y, v, true); }
    static void AddPosZ(engine::Node& n, float v) { SetPos(n, Axis3::Z, v, true); }
    static void SetLocalPosX(engine::Node& n, float v) { SetLocalPos(n, Axis3::X, v, false); }
    static void SetLocalPosY(engine::Node& n, float v) { SetLocalPos(n, Axis3::Y, v, false); }
    static void SetLocalPosZ(engine::Node& n, float v) { SetLocalPos(n, Axis3::Z, v, false); }
    static void AddLocalPosX(engine::Node& n, float v) { SetLocalPos(n, Axis3::X, v, true); }
    static void AddLocalPosY(engine::Node& n, float v) { SetLocalPos(n, Axis3::Y, v, true); }
    static void AddLocalPosZ(engine::Node& n, float v) { SetLocalPos(n, Axis3::Z, v, true); }
    static void SetEulerAngleX(engine::Node& n, float v) { SetEuler(n, Axis3::X, v, false); }
    static void SetEulerAngleY(engine::Node& n, float v) { SetEuler(n, Axis3::Y, v, false); }
    static void SetEulerAngleZ(engine::Node& n, float v) { SetEuler(n, Axis3::Z, v, false); }
    static void AddEulerAngleX(engine::Node& n, float v) { SetEuler(n, Axis3::X, v, true); }
    static void AddEulerAngleY(engine::Node& n, float v) { SetEuler(n, Axis3::Y, v, true); }
    static void AddEulerAngleZ(engine::Node& n, float v) { SetEuler(n, Axis3::Z, v, true); }
    static void SetLocalEulerAngleX(engine::Node& n, float v) { SetLocalEuler(n, Axis3::X, v, false); }
    static void SetLocalEulerAngleY(engine::Node& n, float v) { SetLocalEuler(n, Axis3::Y, v, false); }
    static void SetLocalEulerAngleZ(engine::Node& n, float v) { SetLocalEuler(n, Axis3::Z, v, false); }
    static void AddLocalEulerAngleX(engine::Node& n, float v) { SetLocalEuler(n, Axis3::X, v, true); }
    static void AddLocalEulerAngleY(engine::Node& n, float v) { SetLocalEuler(n, Axis3::Y, v, true); }
    static void AddLocalEulerAngleZ(engine::Node& n, float v) { SetLocalEuler(n, Axis3::Z, v, true); }
    static void SetLocalScaleX(engine::Node& n, float v) { SetLocalScale(n, Axis3::X, v, false); }
    static void SetLocalScaleY(engine::Node& n, float v) { SetLocalScale(n, Axis3::Y, v, false); }
    static void SetLocalScaleZ(engine::Node& n, float v) { SetLocalScale(n, Axis3::Z, v, false); }
    static void AddLocalScaleX(engine::Node& n, float v) { SetLocalScale(n, Axis3::X, v, true); }
    static void AddLocalScaleY(engine::Node& n, float v) { SetLocalScale(n, Axis3::Y, v, true); }
    static void AddLocalScaleZ(engine::Node& n, float v) { SetLocalScale(n, Axis3::Z, v, true); }

    static engine::Vector3 WorldEulerAngles(const engine::Node& n);

private:
    static void SetPos(engine::Node& n, Axis3 axis, float v, bool add);
    static void SetLocalPos(engine::Node& n, Axis3 axis, float v, bool add);
    static void SetEuler(engine::Node& n, Axis3 axis, float v, bool add);
    static void SetLocalEuler(engine::Node& n, Axis3 axis, float v, bool add);
    static void SetLocalScale(engine::Node& n, Axis3 axis, float v, bool add);
};

}  // namespace Framework
