#pragma once
// MonsterEyesController: a character's pupils follow an object (usually the tool in the player's
// hand). While shown, the character's own painted eyes are hidden and two pupil pictures move
// inside their sockets toward the target, never further than _eyeMoveLimit from the socket
// centre; with no target, or a target closer than _offsetMin to either socket, they ease back to
// the centre. Distances are world units (screen pixels).

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

class MonsterEyesController : public engine::Component {
    ENGINE_COMPONENT(MonsterEyesController, "MonsterEyesController")
public:
    void Fields(engine::FieldVisitor& v) override;

    // Hides the character's own eyes and shows both sockets.
    void Show();
    // Forgets the target, shows the character's own eyes again and hides both sockets.
    void Hide();
    // The eyes follow this object from the next frame (null: look straight ahead).
    void SetLookingObject(engine::RectTransform* target);
    // Forgets the target; the pupils ease back to their centres.
    void Normalize();

    void Update() override;

protected:
    // One pupil's step toward its target point (or toward the centre when `toCentre`).
    void MoveEye(engine::RectTransform* container, engine::RectTransform* eye, bool toCentre, float t);

    std::vector<engine::Ref<engine::CanvasGroup>> _oldEyes;
    engine::Ref<engine::RectTransform> _leftEyeContainer;
    engine::Ref<engine::RectTransform> _leftEye;
    engine::Ref<engine::RectTransform> _rightEyeContainer;
    engine::Ref<engine::RectTransform> _rightEye;
    float _offsetMin = 100;
    float _eyeMoveLimit = 50;
    float _resetTime = 0.2f;  // not read
    float _eyeSpeed = 0.1f;
    engine::Ref<engine::RectTransform> _lookingObject;
    bool _isReset = false;     // not read
    bool _isNearEyes = false;  // not read
};
