/*
 * Presents the finished character and leads out of the level. The level's ending supplies the
 * character through LoadCharacter, which moves it into this screen and remembers it in _adopted
 * until DropCharacters destroys it. The three buttons share ButtonThenAd, which gives the feedback
 * and hands the next step to the ad layer as a continuation. That step may run much later, so it
 * reaches the screen through a reference and not through a bare this.
 */
#include "game/shell/screens/FinishScreen.h"

#include <functional>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/ads/admob/GoogleMobileAdsManager.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"

ENGINE_REGISTER_COMPONENT(FinishScreen)

void FinishScreen::Fields(engine::FieldVisitor& v) {
    ScreenBase::Fields(v);
    v.Field("_characterContainer", _characterContainer);
    v.Field("_buttonPanel", _buttonPanel);
    v.Field("_flashImage", _flashImage);
    v.Field("_nextButton", _nextButton);
    v.Field("_replayButton", _replayButton);
    v.Field("_homeButton", _homeButton);
}

void FinishScreen::OnEnable() {
    if (engine::Button* b = _nextButton.Get()) b->onClick.AddListener(this, &FinishScreen::OnNextButtonClick);
    if (engine::Button* b = _replayButton.Get())
        b->onClick.AddListener(this, &FinishScreen::OnReplayButtonClick);
    if (engine::Button* b = _homeButton.Get())
        b->onClick.AddListener(this, &FinishScreen::OnHomeButtonClicked);
}

void FinishScreen::OnDisable() {
    if (engine::Button* b = _nextButton.Get())
        b->onClick.RemoveListener(this, &FinishScreen::OnNextButtonClick);
    if (engine::Button* b = _replayButton.Get())
        b->onClick.RemoveListener(this, &FinishScreen::OnReplayButtonClick);
    if (engine::Button* b = _homeButton.Get())
        b->onClick.RemoveListener(this, &FinishScreen::OnHomeButtonClicked);
}

void FinishScreen::LoadCharacter(engine::RectTransform* characterInstance, float characterScale,
                                 bool isMorviMonster) {
    engine::RectTransform* container = _characterContainer.Get();
    // With either one missing nothing is adopted, and the character stays where it was.
    if (!characterInstance || !container) {
        engine::Log::Error("FinishScreen.LoadCharacter: no character or no character container");
        return;
    }
    // The move comes before the scale, pivot and position, since those are relative to the parent
    // and would mean something else under the old one.
    characterInstance->GetNode().SetParent(container->NodePtr(), true);
    // Recorded so that DropCharacters can find it; several characters may be adopted before one
    // drop.
    _adopted.emplace_back(characterInstance->NodePtr());
    characterInstance->SetLocalScale({characterScale, characterScale, characterScale});
    characterInstance->SetPivot({0.5f, 0});
    characterInstance->SetAnchoredPosition({0, isMorviMonster ? -600.0f : -400.0f});
    // A level's full-screen backdrop would shrink to the container and draw a band of the level
    // behind the character; the finish screen's own background stands in for it.
    if (engine::Node* backdrop = characterInstance->GetNode().Find(kLevelBackdropName))
        backdrop->SetActive(false);
}

void FinishScreen::DropCharacters() {
    // A character that is already gone gives null and is skipped. Clearing the list afterwards
    // keeps a second call from destroying the same nodes again.
    for (engine::Ref<engine::Node>& adopted : _adopted)
        if (engine::Node* n = adopted.Get()) engine::Destroy(n);
    _adopted.clear();
}

void FinishScreen::OnShow() {
    ScreenBase::OnShow();
    if (MRECCollapManager* collap = MRECCollapManager::Instance()) collap->HideAndStopCollap();
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowMRECsBottom();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::TakePicture);
    if (engine::Image* flash = _flashImage.Get()) {
        flash->GetNode().SetActive(true);
        // A fade left from an earlier show would pull the alpha down while the new flash should
        // still be opaque.
        engine::Tween::Kill(flash);
        flash->SetAlpha(1);
        engine::Ref<engine::Image> ref(flash);
        // The picture stays opaque for 0.3 s, fades for 0.5 s and is switched off at about 0.8 s.
        // The callback holds a reference, because the picture may be destroyed in that time.
        engine::Tween::Fade(flash, 0, 0.5f).SetDelay(0.3f).OnComplete([ref] {
            if (engine::Image* f = ref.Get()) f->GetNode().SetActive(false);
        });
    }
}

void FinishScreen::OnHide() {
    ScreenBase::OnHide();
    // The fade can be cut at any point, as OnShow sets the picture's active state and alpha
    // afresh.
    engine::Tween::Kill(_flashImage);
}

namespace {
// Vibration, click, medium rectangle away, then the interstitial entry with the placement; the
// continuation runs exactly once (at once without the ad layer).
void ButtonThenAd(const char* placement, std::function<void()> continuation) {
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    if (AdsManager* ads = AdsManager::instance.Get()) ads->HideMRECs();
    if (GoogleMobileAdsManager* gma = GoogleMobileAdsManager::instance.Get()) {
        // The continuation is moved away here and must not be used afterwards; from this point the
        // ad manager is the one to run it. The other branch calls it directly, so a missing ad
        // layer cannot leave the player stuck on this screen.
        gma->ShowAdUnit(std::move(continuation), placement);
    } else {
        engine::Log::Error(std::string("FinishScreen: no GoogleMobileAdsManager; ") + placement +
                           " goes on without the interstitial");
        continuation();
    }
}
}  // namespace

void FinishScreen::OnNextButtonClick() {
    engine::Ref<FinishScreen> self(this);
    ButtonThenAd("next_click", [self] {
        // If the screen was destroyed while the ad was up, only the hide is skipped; the game
        // still moves on.
        if (FinishScreen* s = self.Get()) s->OnHide();
        if (GameManager* gm = GameManager::Instance()) gm->PlayNextLevel();
    });
}

void FinishScreen::OnReplayButtonClick() {
    engine::Ref<FinishScreen> self(this);
    ButtonThenAd("replay_click", [self] {
        if (FinishScreen* s = self.Get()) s->OnHide();
        // The current level is read when the continuation runs, not at the tap.
        if (GameManager* gm = GameManager::Instance()) gm->PlayLevel(gm->CurrentLevel());
    });
}

void FinishScreen::OnHomeButtonClicked() {
    engine::Ref<FinishScreen> self(this);
    ButtonThenAd("home_click", [self] {
        if (FinishScreen* s = self.Get()) s->OnHide();
        // GoLobby is a task, so it has to be started. The game manager owns it, which keeps it
        // independent of this screen, hidden just before.
        if (GameManager* gm = GameManager::Instance()) engine::StartTask(gm, gm->GoLobby());
    });
}
