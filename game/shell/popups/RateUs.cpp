/*
 * Runs a rating as a chain of coroutines. A star tap goes through BeginStars, StarRoutine and
 * RatingRoutine to Close, while the rate button and RateForUs enter at BeginRating and skip the
 * star animation. _isRating is the gate shared by these entries: it is set when a chain starts and
 * cleared in OnShow, not at the end of the chain. The panel is moved by relative steps, up in
 * Start and down in OnShow, so the two must stay paired.
 */
#include "game/shell/popups/RateUs.h"

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "game/services/review/ReviewClient.h"
#include "game/shell/audio/AudioManager.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(RateUs)

void RateUs::Fields(engine::FieldVisitor& v) {
    PopupBase::Fields(v);
    v.Field("_contentPanel", _contentPanel);
    v.Field("btnArray", btnArray);
    v.Field("imgArray", imgArray);
    v.Field("goldStar", goldStar);
    v.Field("silverStar", silverStar);
    v.Field("reviewClient", reviewClient);
    v.Field("btnClose", btnClose);
    v.Field("btnRate", btnRate);
    v.Field("iosId", iosId);
    v.Method("OnChooseStar", &RateUs::OnChooseStar);
    v.Method("RateForUs", &RateUs::RateForUs);
    v.Method("ShowRate", &RateUs::ShowRate);
}

void RateUs::Start() {
    if (engine::RectTransform* panel = _contentPanel.Get())
        engine::Tween::AnchorPosY(panel, 500, 0).SetRelative(true);
    if (engine::Button* rate = btnRate.Get()) rate->GetNode().SetActive(false);
    for (int i = 0; i < static_cast<int>(btnArray.size()); ++i) {
        // The index is captured by value, so each listener keeps its own star after the loop has
        // moved on.
        if (engine::Button* star = btnArray[i].Get())
            star->onClick.AddListener([this, i] { BeginStars(i); }, this);
    }
    if (engine::Button* rate = btnRate.Get())
        rate->onClick.AddListener(
            [this] {
                // The gate comes before the sound, so an ignored tap is silent.
                if (_isRating) return;
                if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
                BeginRating(rateCount);
            },
            this);
    if (engine::Button* close = btnClose.Get()) close->onClick.AddListener([this] { Close(); }, this);
    androidId = platform::Device::App().ApplicationId();
}

void RateUs::OnShow() {
    // The count is never lowered, so a later call returns before the base show. This also protects
    // the relative slide: a panel laid out at y 40 goes to 540 in Start and back to 40 here, and a
    // second slide would take it to -460.
    if (_showCount > 0) return;
    PopupBase::OnShow();
    if (engine::RectTransform* panel = _contentPanel.Get())
        engine::Tween::AnchorPosY(panel, -500, 0.3f).SetRelative(true);
    rateCount = 0;
    _showCount++;
    _isRating = false;
    for (auto& img : imgArray)
        if (engine::Image* i = img.Get()) i->SetSprite(silverStar);
    if (MRECCollapManager* collap = MRECCollapManager::Instance()) collap->HideAndStopCollap();
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowMRECsBottom();
}

void RateUs::Close() {
    // The ad rectangles are swapped back here and not in an OnHide override, so code that ends the
    // popup has to come through Close.
    OnHide();
    if (AdsManager* ads = AdsManager::instance.Get()) ads->HideMRECs();
    if (MRECCollapManager* collap = MRECCollapManager::Instance()) collap->ShowCollap();
}

void RateUs::BeginStars(int star) {
    if (_isRating) return;
    _isRating = true;
    rateCount = star;
    StartCoroutine(StarRoutine());
}

// Sets the gate without testing it; the callers test _isRating first.
void RateUs::BeginRating(int count) {
    _isRating = true;
    StartCoroutine(RatingRoutine(count));
}

void RateUs::OnChooseStar(int star) {
    BeginStars(star);
}

void RateUs::RateForUs(int count) {
    if (_isRating) return;
    rateCount = count;
    BeginRating(count);
}

void RateUs::ShowRate() {
    GetNode().SetActive(true);
}

engine::Task RateUs::StarRoutine() {
    for (int i = 0; i < static_cast<int>(imgArray.size()); ++i) {
        // Both numbers count from 0: with five pictures and rateCount 2, pictures 0 to 2 turn gold
        // and 3 and 4 silver. The wait also follows the last picture, so the rating starts after
        // 0.5 s and the popup closes at about 0.65 s.
        if (engine::Image* img = imgArray[i].Get()) img->SetSprite(i <= rateCount ? goldStar : silverStar);
        co_await FrameWaitHelpers::Wait(this, 0.1f);
    }
    co_await RatingRoutine(rateCount);
}

engine::Task RateUs::RatingRoutine(int count) {
    if (count > 3) {
        if (ReviewClient* review = reviewClient.Get())
            review->StartRequestReview();
        else
            engine::Log::Error("RateUs: no review client");
    }
    // The request is not awaited, so the popup closes after this pause whatever becomes of the
    // review, and also when none was asked for.
    co_await FrameWaitHelpers::Wait(this, 0.15f);
    Close();
}
