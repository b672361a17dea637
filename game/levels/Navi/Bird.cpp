/*
 * Relays button clicks to whatever callback is set at that moment, so a caller turns clicks on and
 * off through onClickBird while the button listener stays in place.
 */
#include "game/levels/Navi/Bird.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Navi::LemonStep {

ENGINE_REGISTER_COMPONENT(Bird)

void Bird::Fields(engine::FieldVisitor& v) {
    v.Field("_goLeft", _goLeft);
    v.Field("_goRight", _goRight);
    v.Field("_tfLegLeft", _tfLegLeft);
    v.Field("_tfLegRight", _tfLegRight);
    v.Field("_btnDropLemon", _btnDropLemon);
}

void Bird::Awake() {
    // The token check keeps a repeated Awake from adding a second listener, which would run the
    // callback twice per click.
    if (_btnDropLemon && !_clickListener)
        _clickListener = _btnDropLemon->onClick.AddListener([this] { OnClickBird(); }, this);
}

void Bird::OnDestroy() {
    if (_btnDropLemon && _clickListener) _btnDropLemon->onClick.RemoveListener(_clickListener);
    _clickListener = 0;
}

void Bird::OnClickBird() {
    if (onClickBird) onClickBird();
}

void Bird::SetDirection(bool isFlyingFromLeft) {
    if (_goLeft) _goLeft->SetActive(isFlyingFromLeft);
    if (_goRight) _goRight->SetActive(!isFlyingFromLeft);
}

}  // namespace MorviTransform::Navi::LemonStep
