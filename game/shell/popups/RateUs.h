#pragma once
// RateUs: the rate popup, offered once ever when the first monster level is finished (the monster
// level writes the "rate" key before it calls OnShow) and at most once per run.
//
// Tapping star i (from 0) turns stars 0..i gold and the rest silver one after the other, 0.1 s
// apart (game time), then rates: from the fifth star on (i > 3) the in-app review is requested;
// 0.15 s later the popup closes and the collapsible rectangle comes back. Once a rating has
// started, further star and rate taps are ignored, so one opening asks for at most one review.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/task/Task.h"
#include "game/shell/ui/PopupBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine
class ReviewClient;

class RateUs : public PopupBase {
    ENGINE_COMPONENT(RateUs, "RateUs")
public:
    engine::Ref<engine::RectTransform> _contentPanel;
    std::vector<engine::Ref<engine::Button>> btnArray;  // the star buttons, in order
    std::vector<engine::Ref<engine::Image>> imgArray;   // the star pictures, in order
    engine::SpriteName goldStar;
    engine::SpriteName silverStar;
    engine::Ref<ReviewClient> reviewClient;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnRate;  // hidden when the popup starts
    std::string androidId;                // the application id, taken when the popup starts
    std::string iosId;
    int rateCount = 0;  // the chosen star, from 0

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void OnShow() override;
    void OnChooseStar(int star);
    void RateForUs(int rateCount);
    void ShowRate();

    int ShowCount() const { return _showCount; }
    bool IsRating() const { return _isRating; }

private:
    engine::Task StarRoutine();
    engine::Task RatingRoutine(int count);
    void Close();
    void BeginStars(int star);
    void BeginRating(int count);

    int _showCount = 0;
    bool _isRating = false;  // a star routine or rating routine has started since the show
};
