/*
 * Ties the ray, the looping sound and the scratch card's input to whether the tool is held:
 * pick-up switches them on and drop switches them off. Each reference is tested on its own, so a
 * missing one leaves the others working.
 */
#include "game/levels/Red/LaserGun.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Red {

ENGINE_REGISTER_COMPONENT(LaserGun)

void LaserGun::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_laserRay", _laserRay);
    v.Field("_tutorial", _tutorial);
    v.Field("_tutorialLine", _tutorialLine);
    v.Field("_soundController", _soundController);
    v.Field("_line", _line);
}

void LaserGun::ShowRay(bool show) {
    if (_laserRay) _laserRay->SetActive(show);
}

void LaserGun::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorial) _tutorial->Show();
    if (_tutorialLine) _tutorialLine->SetActive(true);
}

void LaserGun::OnPickedUp() {
    if (_soundController) _soundController->Play("Laser", true);
    ShowRay(true);
    if (_line) _line->SetActiveScratch(true);
    if (_tutorialLine) _tutorialLine->SetActive(false);
    if (_tutorial) _tutorial->Hide();
}

void LaserGun::OnDropped() {
    // "Laser" was started as a loop, so it has to be stopped explicitly.
    if (_soundController) _soundController->Stop();
    ShowRay(false);
    if (_line) _line->SetActiveScratch(false);
}

void LaserGun::Disappear() {
    // Repeats the sound and ray shutdown of OnDropped, so neither depends on a drop having come
    // first.
    if (_soundController) _soundController->Stop();
    ShowRay(false);
    DraggableTool::Disappear();
}

}  // namespace MorviTransform::Red
