#pragma once
// Framework::SceneSprite: a sprite drawn in the scene (not in the user interface), as the utility
// library edits it: its colour and its size in world units at scale 1. Our engine draws sprites
// only on the canvas, so this is their data model.
//   SetAlpha(alpha)   replaces the colour's alpha
//   FitCamera(camera) scales the object so the sprite covers the camera's view at the sprite's
//                     distance: orthographic, a view orthographicSize x 2 high and the screen's
//                     aspect wide; perspective, the field of view at that distance with the
//                     camera's aspect

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "game/framework/scene/Camera.h"

namespace Framework {

class SceneSprite : public engine::Component {
    ENGINE_COMPONENT(SceneSprite, "Framework.SceneSprite")
public:
    engine::Color color = engine::Color::white();
    engine::Vector2 size{1, 1};
    void Fields(engine::FieldVisitor& v) override;

    void SetAlpha(float alpha) { color.a = alpha; }
    void FitCamera(const Camera& camera);
};

}  // namespace Framework
