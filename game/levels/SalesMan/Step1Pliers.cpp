/*
 * Leads the character through two pulls, where the end of the first makes the second possible.
 * Start attaches a handler to each pliers, each handler plays one animation chain, and the chain's
 * end callback moves the step on: the first shows the second pliers, the second closes the step.
 * Both chains send their sound events to OnSoundEvent.
 */
#include "game/levels/SalesMan/Step1Pliers.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/steps/SkeletonPlays.h"

namespace MorviTransform::Sales {

ENGINE_REGISTER_COMPONENT(Step1Pliers)

void Step1Pliers::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_characterSalesMan", _characterSalesMan);
    v.Field("_pliers1", _pliers1);
    v.Field("_pliers2", _pliers2);
    v.Field("_tutorial2", _tutorial2);
    v.Field("_soundKey1", _soundKey1);
    v.Field("_soundKey2", _soundKey2);
    v.Method("OnInteracPliers1", &Step1Pliers::OnInteracPliers1);
    v.Method("OnInteracPliers2", &Step1Pliers::OnInteracPliers2);
}

void Step1Pliers::Start() {
    MorviStepCustom::Start();
    // Fields exposes the same handlers to the template. Should one be called from both sides, its
    // done flag lets only the first call act.
    if (_pliers1) _pliers1->OnInteract.AddListener(this, &Step1Pliers::OnInteracPliers1);
    if (_pliers2) _pliers2->OnInteract.AddListener(this, &Step1Pliers::OnInteracPliers2);
}

void Step1Pliers::OnSoundEvent(const std::string& name) {
    if (name == "sound") {
        if (_soundKey1) _soundKey1->Play();
        Companion::Vibrate(kVibration);
    } else if (name == "sound2") {
        if (_soundKey2) _soundKey2->Play();
        Companion::Vibrate(kVibration);
    }
}

void Step1Pliers::OnInteracPliers1() {
    // A pliers left active by its template would raise its list on every held frame.
    if (_isPliers1Done) return;
    _isPliers1Done = true;
    // The second pliers are shown from the end callback and not at the hit, so the second pull
    // cannot be started from them while "plier_1" still plays.
    Companion::PlayChain(_characterSalesMan.Get(), {"plier_1"}, "idle2",
                         [this] {
                             if (_pliers2) _pliers2->GetNode().SetActive(true);
                         },
                         this, {[this](const std::string& name) { OnSoundEvent(name); }});
}

void Step1Pliers::OnInteracPliers2() {
    if (_isPliers2Done) return;
    _isPliers2Done = true;
    Companion::PlayChain(_characterSalesMan.Get(), {"plier_2"}, "idle3",
                         [this] {
                             // _groupStep is hidden before CompleteStep, so the pliers are gone by
                             // the time the step reports its end.
                             if (_groupStep) _groupStep->SetActive(false);
                             CompleteStep();
                         },
                         this, {[this](const std::string& name) { OnSoundEvent(name); }});
}

void Step1Pliers::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    // These names must match the ones given to PlayChain and tested in OnSoundEvent; a renamed
    // animation has to change in both places.
    plays.Animations({"plier_1", "idle2", "plier_2", "idle3"}).Events({"sound", "sound2"});
}

}  // namespace MorviTransform::Sales
