// On the booted game: the companion levels' ad offer (MorviStepAds) on the real ad-offer screen,
// and the connectivity cover over every screen and popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/shell/popups/PopupInternetConnection.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "platform/device/Device.h"
#include "tests/support/AdDebugSwitch.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr const char* kOfferJson = R"({ "name": "Offer",
  "components": [ { "type": "MorviStepAds", "_adsIconSprite": "ui/watch_ad" } ] })";

class BootedServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<support::GameHarness>();
        engine::Templates::Register("test/Offer", kOfferJson, "offer (services test)");
        // The offer flow as the shell specifies it: every ad request finishes at once.
        support::UseAdDebugSwitch();
        ASSERT_TRUE(h->BootToLobby(900));
        screen = UIManager::Instance()->GetScreen<UIScreenAdsTool>();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        engine::Templates::ClearRegistered();
        h.reset();
    }

    // A level object holding an offer that records its answers.
    MorviStepAds* NewOffer() {
        engine::Node* node = h->Instantiate("test/Offer");
        auto* offer = node ? node->GetComponent<MorviStepAds>() : nullptr;
        if (!offer) return nullptr;
        offer->OnAdsClick.AddListener([this] {
            answers.push_back(std::string("ads") + (MorviStepAds::IsUsed ? " used" : "") +
                              (screen->isShowing ? " shown" : " hidden"));
        });
        offer->OnCloseClick.AddListener(
            [this] { answers.push_back(std::string("close") + (screen->isShowing ? " shown" : " hidden")); });
        return offer;
    }
    void TapItem() {
        h->StepSeconds(0.35);  // the panel slides in before the item takes taps
        h->Tap(screen->ItemButton()->NodePtr());
    }
    void TapClose() {
        h->StepRealSeconds(3.05);
        h->Tap(screen->CloseButton()->NodePtr());
    }

    std::unique_ptr<support::GameHarness> h;
    UIScreenAdsTool* screen = nullptr;
    std::vector<std::string> answers;
};

TEST_F(BootedServicesTest, OfferAnswersOnceAndAnAcceptedOneClosesTheRestOfTheLevel) {
    MorviStepAds* offer = NewOffer();
    ASSERT_NE(offer, nullptr);

    // Refused: the close list runs while the screen is up, then it goes; nothing is used up.
    offer->ShowItem();
    EXPECT_TRUE(screen->isShowing);
    EXPECT_EQ(screen->ItemImage()->spriteName(), "ui/watch_ad");
    TapClose();
    EXPECT_EQ(answers, (std::vector<std::string>{"close shown"}));
    EXPECT_FALSE(screen->isShowing);
    EXPECT_FALSE(MorviStepAds::IsUsed);

    // Offered again and accepted (the ad layer's debug switch grants the reward at once):
    // IsUsed is set only after the list ran.
    offer->ShowItem();
    EXPECT_TRUE(screen->isShowing);
    TapItem();
    EXPECT_EQ(answers, (std::vector<std::string>{"close shown", "ads shown"}));
    EXPECT_FALSE(screen->isShowing);
    EXPECT_TRUE(MorviStepAds::IsUsed);

    // Later in the same level: answered "closed" at once, nothing shows.
    offer->ShowItem();
    EXPECT_EQ(answers.back(), "close hidden");
    EXPECT_FALSE(screen->isShowing);
    // Answers of the screen meant for someone else reach no finished offer.
    const std::size_t n = answers.size();
    UIScreenAdsTool::OnAcceptWatchAds.Raise();
    UIScreenAdsTool::OnRefuseWatchAds.Raise();
    EXPECT_EQ(answers.size(), n);

    // The level again: a new level object wakes its offer, which clears IsUsed.
    engine::Destroy(offer->NodePtr());
    h->Step();
    MorviStepAds* replay = NewOffer();
    ASSERT_NE(replay, nullptr);
    EXPECT_FALSE(MorviStepAds::IsUsed);
    replay->ShowItem();
    EXPECT_TRUE(screen->isShowing);
}

TEST_F(BootedServicesTest, OfferWaitsForTheVideoAndNeverAnswersTwice) {
    MorviStepAds* offer = NewOffer();
    ASSERT_NE(offer, nullptr);

    // No video ready: the tap answers nothing and the offer stays; the player can still close it.
    AdsManager::instance->isDebug = false;
    offer->ShowItem();
    TapItem();
    h->Step(30);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(screen->isShowing);
    TapClose();
    EXPECT_EQ(answers, (std::vector<std::string>{"close shown"}));

    // Shown twice before the answer: one answer all the same.
    answers.clear();
    offer->ShowItem();
    offer->ShowItem();
    UIScreenAdsTool::OnAcceptWatchAds.Raise();
    EXPECT_EQ(answers, (std::vector<std::string>{"ads shown"}));

    // An offer destroyed while it waits answers nothing afterwards.
    MorviStepAds::IsUsed = false;
    answers.clear();
    offer->ShowItem();
    engine::Destroy(offer->NodePtr());
    h->Step();
    UIScreenAdsTool::OnRefuseWatchAds.Raise();
    EXPECT_TRUE(answers.empty());
}

TEST_F(BootedServicesTest, ConnectivityCoverGoesOverEveryScreenAndOpensTheWifiSettings) {
    auto* cover = engine::World::Get().FindFirstObjectOfType<PopupInternetConnection>();
    ASSERT_NE(cover, nullptr);
    std::unique_ptr<engine::Component> byOtherName =
        engine::TypeRegistry::Get().Create("PopupInternetConnection");
    EXPECT_NE(dynamic_cast<PopupNointernet*>(byOtherName.get()), nullptr) << "both names make the one cover";

    UIManager* ui = UIManager::Instance();
    std::vector<engine::Node*> shown;
    for (auto& [name, s] : ui->dicScreens)
        if (ScreenBase* screenBase = s.Get()) {
            screenBase->OnShow();
            shown.push_back(screenBase->NodePtr());
        }
    for (auto& [name, p] : ui->dicPopups)
        if (PopupBase* popup = p.Get()) {
            popup->OnShow();
            shown.push_back(popup->NodePtr());
        }
    ASSERT_GE(shown.size(), 10u);
    h->StepRealSeconds(3.5);  // slides done, late buttons revealed

    auto& network = platform::Device::StandIns().network;
    auto& intents = platform::Device::StandIns().intents;
    const engine::Vector2 ok = support::GameHarness::CentreOf(cover->btnOk->NodePtr());
    const auto coverOnTop = [&](engine::Vector2 at) {
        engine::RaycastResult hit = engine::EventSystem::Get().Raycast(at);
        return hit.valid() && cover->content &&
               (hit.node.Get() == cover->content.Get() || hit.node->IsChildOf(cover->content.Get()));
    };
    EXPECT_FALSE(coverOnTop(ok)) << "online: the game takes the taps";

    network.Set(platform::NetworkReachability::NotReachable);
    h->Step();
    ASSERT_TRUE(cover->isShow);
    for (engine::Node* n : shown) {
        SCOPED_TRACE(n->Name());
        EXPECT_TRUE(coverOnTop(support::GameHarness::CentreOf(n))) << "the cover is over it";
    }
    EXPECT_TRUE(coverOnTop(ok));
    h->Tap(cover->btnOk->NodePtr());
    h->Tap(cover->btnOk->NodePtr());
    EXPECT_EQ(intents.WifiSettingsCount(), 2);
    EXPECT_EQ(intents.Records().back().action, "android.settings.WIFI_SETTINGS");
    EXPECT_TRUE(cover->isShow) << "up until the network is back";

    network.Set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    h->Step();
    EXPECT_FALSE(cover->isShow);
    EXPECT_FALSE(coverOnTop(ok));
}

}  // namespace
