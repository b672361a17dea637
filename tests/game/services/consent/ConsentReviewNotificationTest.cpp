// The services beside the ads: the consent decision that the ad layer waits for, the in-app review
// with its store-page fallback and the month of reminder notifications.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/consent/ConsentGate.h"
#include "game/services/consent/GDPRManager.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/review/ReviewClient.h"
#include "platform/device/Device.h"
#include "platform/sdk/AppServices.h"
#include "tests/support/GameHarness.h"

namespace {

using platform::ConsentStatus;
using Names = std::vector<std::string>;

// Drives the consent, review and notification services on a game harness without booting the game
// itself. A test scripts the answers of the fake platform services, adds the component under test
// to a scene, steps frames so that the answers arrive, and compares the recorded calls with what
// it expects. Consent answers end in ConsentGate, which releases the waiting ad layer. The
// notification tests build on the same fixture and add a device clock they can move. World,
// preferences and fake services keep state between steps of a test, so table-driven tests clear
// what they use before each case.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<support::GameHarness>();
        scene = h->CreateScene("Services");
        // Saved values such as monthNoti would otherwise carry over from an earlier test and
        // change what a manager does at its start.
        engine::Prefs::DeleteAll();
    }
    void TearDown() override { h.reset(); }
    std::unique_ptr<support::GameHarness> h;
    // The world owns the scene. After a World Reset this pointer is stale, so a test that goes on
    // using it must create the scene again.
    engine::Scene* scene = nullptr;
};

// ---- consent ----

TEST_F(ServicesTest, ConsentOutcomeDecidesWhenTheAdLayerMayStart) {
    struct Case {
        const char* name;
        platform::ConsentScript script;
        Names calls;              // what is asked of the consent service, in order
        bool decidedWhileAsking;  // the gate before the last answer came
        ConsentStatus decided;    // the status the gate opens with
        const char* errorLine;    // logged at error level, or null
        bool personalised;        // the ads that follow may be personalised
    };
    using D = platform::ConsentDismissal;
    // In a script, the first text is the error of the update, the fourth member lists form load
    // errors and the fifth says how each shown form ends. A form dismissed while consent is still
    // Required is loaded and shown again; one that ends as Obtained is followed by a last load for
    // later. An error ends the sequence, and the gate still opens, with a status that rules out
    // personalised ads.
    const std::vector<Case> cases = {
        {"not required: no form",
         {"", ConsentStatus::NotRequired, false, {}, {}},
         {"RequestConsentInfoUpdate"},
         false,
         ConsentStatus::NotRequired,
         nullptr,
         true},
        {"required: the form is answered",
         {"", ConsentStatus::Required, true, {}, {D{"", ConsentStatus::Obtained}}},
         {"RequestConsentInfoUpdate", "LoadForm", "ShowForm", "LoadForm"},
         false,
         ConsentStatus::Obtained,
         nullptr,
         true},
        {"already obtained: the form is only loaded for later",
         {"", ConsentStatus::Obtained, true, {}, {}},
         {"RequestConsentInfoUpdate", "LoadForm"},
         false,
         ConsentStatus::Obtained,
         nullptr,
         true},
        {"update error",
         {"network down", ConsentStatus::NotRequired, false, {}, {}},
         {"RequestConsentInfoUpdate"},
         false,
         ConsentStatus::Unknown,
         "Consent information update failed: network down",
         false},
        {"form load error",
         {"", ConsentStatus::Required, true, {"no fill"}, {}},
         {"RequestConsentInfoUpdate", "LoadForm"},
         false,
         ConsentStatus::Required,
         "Consent form failed to load: no fill",
         false},
        {"form dismissed while still required: shown again",
         {"",
          ConsentStatus::Required,
          true,
          {},
          {D{"", ConsentStatus::Required}, D{"", ConsentStatus::Obtained}}},
         {"RequestConsentInfoUpdate", "LoadForm", "ShowForm", "LoadForm", "ShowForm", "LoadForm"},
         false,
         ConsentStatus::Obtained,
         nullptr,
         true},
        {"form failed while showing",
         {"", ConsentStatus::Required, true, {}, {D{"internal", ConsentStatus::Required}}},
         {"RequestConsentInfoUpdate", "LoadForm", "ShowForm"},
         false,
         ConsentStatus::Required,
         "Consent form failed: internal",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scene = h->CreateScene("Services");
        // The error check at the end of the case looks at the whole log, so lines of the previous
        // case have to go.
        h->Logs().Clear();
        auto& consent = platform::AppServices::StandIns().consent;
        // The script has to be in place before the manager is added and starts asking.
        consent.SetScript(c.script);

        // The ad layer's initialise waits on the gate.
        int adLayerStarts = 0;
        engine::Node* adLayer = scene->CreateRoot("AdLayer");
        // The waiter is registered while the gate is still closed, so the count shows both that it
        // is held back and that it is released exactly once.
        ConsentGate::WhenDecided(adLayer, [&] { ++adLayerStarts; });
        scene->CreateRoot("GDPRManager")->AddComponent<GDPRManager>();

        // Runs until the last expected call has been made, and until then the gate must stay
        // closed. With four expected calls, for instance, it is still checked after the third. The
        // limit of 30 frames turns a missing call into a failed comparison below instead of an
        // endless loop.
        for (int frame = 0; frame < 30 && consent.CallNames().size() < c.calls.size(); ++frame) {
            EXPECT_FALSE(ConsentGate::IsDecided()) << "decided before the outcome was known";
            EXPECT_EQ(adLayerStarts, 0);
            h->Step();
        }
        // The extra frames let the last answer arrive and would also bring out any surplus call,
        // which the comparison of the full list then catches.
        h->Step(10);
        EXPECT_EQ(consent.CallNames(), c.calls);
        EXPECT_TRUE(ConsentGate::IsDecided());
        EXPECT_EQ(ConsentGate::DecidedStatus(), c.decided);
        EXPECT_EQ(adLayerStarts, 1) << "the ad layer starts once, after the decision";
        // Obtained and NotRequired allow personalised ads; Required and Unknown do not.
        EXPECT_EQ(ConsentGate::HasPersonalizedConsent(), c.personalised);
        EXPECT_EQ(ConsentGate::NewAdRequest().NonPersonalized(), !c.personalised)
            << "requests without consent ask for non-personalised ads";
        if (c.errorLine)
            EXPECT_TRUE(h->Logs().Contains(engine::LogLevel::Error, c.errorLine));
        else
            EXPECT_TRUE(h->Logs().Texts(engine::LogLevel::Error).empty());
    }
}

TEST_F(ServicesTest, NoAdIsAskedForBeforeConsentIsDecided) {
    platform::ConsentScript script{"", ConsentStatus::Required, true, {}, {}};
    // The form now stays up until AnswerShownForm is called, so the test decides how long the
    // player takes.
    script.playerAnswers = true;
    auto& consent = platform::AppServices::StandIns().consent;
    consent.SetScript(script);
    scene->CreateRoot("GDPRManager")->AddComponent<GDPRManager>();
    h->Step(5);
    ASSERT_TRUE(consent.IsFormShowing());
    // The player reads the form for a while: nothing may be asked of the ad networks meanwhile.
    h->Step(600);
    EXPECT_FALSE(ConsentGate::IsDecided());
    ASSERT_TRUE(consent.AnswerShownForm({"", ConsentStatus::Obtained}));
    h->Step(3);
    EXPECT_TRUE(ConsentGate::IsDecided());
    EXPECT_EQ(ConsentGate::DecidedStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(consent.Count("LoadForm"), 2) << "a form is loaded again for later";
    EXPECT_FALSE(consent.IsFormShowing()) << "and not shown once consent is obtained";

    // A scene without any consent manager never opens the gate either.
    engine::World::Get().Reset();
    // The reset has also closed the gate again: the Obtained from the first half must not count
    // for this scene.
    h->CreateScene("NoConsent");
    h->Step(30);
    EXPECT_FALSE(ConsentGate::IsDecided());
    int late = 0;
    // The waiter has no owner node here, and it must still run when the gate opens.
    ConsentGate::WhenDecided(nullptr, [&] { ++late; });
    ConsentGate::Decide(ConsentStatus::Obtained, "test");
    // The first decision stands. If this one counted, the status checked below would be
    // NotRequired, and a waiter run twice would bring late to 2 too soon.
    ConsentGate::Decide(ConsentStatus::NotRequired, "a second decision is ignored");
    EXPECT_EQ(late, 1);
    EXPECT_EQ(ConsentGate::DecidedStatus(), ConsentStatus::Obtained);
    // No frame is stepped between this call and the check, so the callback has to run inside
    // WhenDecided.
    ConsentGate::WhenDecided(nullptr, [&] { ++late; });
    EXPECT_EQ(late, 2) << "once decided, a waiter runs at once";
}

// ---- review ----

TEST_F(ServicesTest, ReviewFlowOrStorePage) {
    using E = platform::ReviewErrorCode;
    struct Case {
        const char* name;
        E request, launch;
        Names calls;
        int reviewsShown;
        bool storePage;
    };
    // A refused request must not reach the launch, which is why those cases list only two calls.
    // Whether the request or the launch fails, the player ends up on the store page.
    const std::vector<Case> cases = {
        {"granted",
         E::NoError,
         E::NoError,
         {"CreateManager", "RequestReviewFlow", "LaunchReviewFlow"},
         1,
         false},
        {"request refused",
         E::ErrorRequestingFlow,
         E::NoError,
         {"CreateManager", "RequestReviewFlow"},
         0,
         true},
        {"no Play store", E::PlayStoreNotFound, E::NoError, {"CreateManager", "RequestReviewFlow"}, 0, true},
        {"launch failed",
         E::NoError,
         E::ErrorLaunchingFlow,
         {"CreateManager", "RequestReviewFlow", "LaunchReviewFlow"},
         0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls, shown reviews and opened links are compared as totals for one case, so nothing
        // may be left over from the case before.
        engine::World::Get().Reset();
        scene = h->CreateScene("Services");
        auto& review = platform::AppServices::StandIns().review;
        review.ScriptRequests({c.request});
        review.ScriptLaunches({c.launch});
        auto* client = scene->CreateRoot("Review")->AddComponent<ReviewClient>();
        client->StartRequestReview();
        // The answers come over several frames, so the results can only be read after stepping.
        h->Step(10);
        EXPECT_EQ(review.CallNames(), c.calls);
        EXPECT_EQ(review.ReviewsShown(), c.reviewsShown);
        const auto urls = platform::Device::StandIns().intents.Urls();
        if (c.storePage)
            EXPECT_EQ(urls, Names{"market://details?id=com.makeover.game"});
        else
            EXPECT_TRUE(urls.empty());
        EXPECT_FALSE(client->playReviewInfo) << "the ticket is dropped after the launch";
    }
}

TEST_F(ServicesTest, OverlappingReviewRequestsEachFinish) {
    auto& review = platform::AppServices::StandIns().review;
    // The answers are handed out in order: the first request is granted and goes on to its launch,
    // the second is refused and goes to the store page.
    review.ScriptRequests(
        {platform::ReviewErrorCode::NoError, platform::ReviewErrorCode::ErrorRequestingFlow});
    auto* client = scene->CreateRoot("Review")->AddComponent<ReviewClient>();
    client->StartRequestReview();
    client->StartRequestReview();  // before the first one got its answer
    h->Step(10);
    EXPECT_EQ(review.ReviewsShown(), 1) << "the first request is not lost to the second";
    EXPECT_EQ(platform::Device::StandIns().intents.Urls().size(), 1u) << "the refused one opens the store";

    // A client gone mid-request neither answers nor opens anything.
    client->StartRequestReview();
    // The client is destroyed before a frame has passed, so its request is still open. Both totals
    // staying at 1 shows that the late answer starts neither a review nor the store page.
    engine::Destroy(client->NodePtr());
    h->Step(10);
    EXPECT_EQ(review.ReviewsShown(), 1);
    EXPECT_EQ(platform::Device::StandIns().intents.Urls().size(), 1u);
}

// ---- reminder notifications ----

std::shared_ptr<NotificationConfig> AllKindsConfig() {
    // With all six kinds configured, a full weekday gets two reminders and a full weekend day
    // four. The counts expected in the month tests are built on this.
    return NotificationConfig::Parse(R"({ "type": "NotificationConfig", "dataList": [
        { "channelID": "daily", "channelName": "Daily", "channelDes": "d", "smallIconName": "s",
          "largeIconName": "l", "notiType": "DAILY_12_AM" },
        { "channelID": "daily", "channelName": "Daily", "channelDes": "d", "notiType": "DAILY_9_PM" },
        { "channelID": "", "notiType": "WEEKEND_11AM" },
        { "channelID": "weekend", "notiType": "WEEKEND_15PM" },
        { "channelID": "weekend", "notiType": "WEEKEND_19PM" },
        { "channelID": "weekend", "notiType": "WEEKEND_22PM" } ] })",
                                     "test config");
}

class NotificationTest : public ServicesTest {
protected:
    // Acts out a new start of the app: the old manager goes, while preferences, clock and
    // notification system stay as they are. The step after Destroy lets the old node disappear
    // before its successor is created. Config and texts are assigned before the next step, since
    // the manager schedules during the frames that follow. The returned pointer is good until the
    // next call.
    NotificationManager* StartManager(std::shared_ptr<NotificationConfig> config = AllKindsConfig(),
                                      std::vector<std::string> contents = {"Come back!",
                                                                           "Your friends wait."}) {
        if (_node) engine::Destroy(_node);
        h->Step();
        _node = scene->CreateRoot("NotificationManager");
        auto* m = _node->AddComponent<NotificationManager>();
        m->data = std::move(config);
        m->contents = std::move(contents);
        h->Step(3);
        return m;
    }
    static void SetNow(int y, int mo, int d, int hh, int mm) {
        // The 17 seconds are deliberate grit: Plan expects second 0, so a delivery time that took
        // over the seconds of the clock would fail. Make's result is dereferenced directly, so
        // pass only dates that exist.
        platform::Device::StandIns().clock.SetNow(*platform::LocalDateTime::Make(y, mo, d, hh, mm, 17));
    }
    static platform::NotificationStandIn& System() { return platform::AppServices::StandIns().notifications; }
    // (day, hour, kind) of what is scheduled, in firing order.
    static std::vector<std::tuple<int, int, NotiType>> Plan() {
        // The checks in here do not stop the test; they are reported as failures of the test that
        // asked for the plan.
        std::vector<std::tuple<int, int, NotiType>> out;
        for (const auto& s : System().Scheduled()) {
            const auto& t = s.notification.deliveryTime;
            EXPECT_EQ(t.minute, 0);
            EXPECT_EQ(t.second, 0);
            out.emplace_back(t.day, t.hour, KindOf(s.notification));
        }
        return out;
    }
    // The kind, told by the hour and the day of the week.
    static NotiType KindOf(const platform::LocalNotification& n) {
        // The kind is worked out from the delivery time alone, so it can expose a wrong day. A
        // reminder at 12:00 on a Saturday gives NONE, for example, and the month test rejects
        // that.
        const auto w = n.deliveryTime.DayOfWeek();
        const bool weekend = w == platform::Weekday::Saturday || w == platform::Weekday::Sunday;
        switch (n.deliveryTime.hour) {
            // DAILY_12_AM goes out at noon, whatever its name suggests.
            case 12:
                return weekend ? NotiType::NONE : NotiType::DAILY_12_AM;
            case 21:
                return weekend ? NotiType::NONE : NotiType::DAILY_9_PM;
            case 11:
                return weekend ? NotiType::WEEKEND_11AM : NotiType::NONE;
            case 15:
                return weekend ? NotiType::WEEKEND_15PM : NotiType::NONE;
            case 19:
                return weekend ? NotiType::WEEKEND_19PM : NotiType::NONE;
            case 22:
                return weekend ? NotiType::WEEKEND_22PM : NotiType::NONE;
        }
        return NotiType::NONE;
    }
    // Node of the running manager, null until the first StartManager.
    engine::Node* _node = nullptr;
};

TEST_F(NotificationTest, FirstStartOfAMonthSchedulesTheRestOfIt) {
    using T = NotiType;
    struct Case {
        const char* name;
        int day, hour, minute;  // March 2027; the 10th is a Wednesday
        std::size_t count;
        std::vector<std::tuple<int, int, NotiType>> first;  // the first ones, in firing order
    };
    // From the 10th to the 31st there are 16 weekdays and 6 weekend days: 16 x 2 + 6 x 4 = 56. At
    // 13:40 the noon reminder has passed, leaving 55, and at 21:30 both have, leaving 54. From
    // Saturday the 13th it is 13 x 2 + 6 x 4 = 50, less 11:00 and 15:00, so 48. At exactly 12:00
    // on the 31st the noon reminder no longer counts.
    const std::vector<Case> cases = {
        {"Wednesday 13:40: only 21:00 today",
         10,
         13,
         40,
         55,
         {{10, 21, T::DAILY_9_PM},
          {11, 12, T::DAILY_12_AM},
          {11, 21, T::DAILY_9_PM},
          {12, 12, T::DAILY_12_AM},
          {12, 21, T::DAILY_9_PM},
          {13, 11, T::WEEKEND_11AM},
          {13, 15, T::WEEKEND_15PM},
          {13, 19, T::WEEKEND_19PM},
          {13, 22, T::WEEKEND_22PM},
          {14, 11, T::WEEKEND_11AM}}},
        {"Wednesday 09:05: both today", 10, 9, 5, 56, {{10, 12, T::DAILY_12_AM}, {10, 21, T::DAILY_9_PM}}},
        {"Wednesday 21:30: none today", 10, 21, 30, 54, {{11, 12, T::DAILY_12_AM}}},
        {"Saturday 16:05: 19:00 and 22:00 today",
         13,
         16,
         5,
         48,
         {{13, 19, T::WEEKEND_19PM},
          {13, 22, T::WEEKEND_22PM},
          {14, 11, T::WEEKEND_11AM},
          {14, 15, T::WEEKEND_15PM},
          {14, 19, T::WEEKEND_19PM},
          {14, 22, T::WEEKEND_22PM},
          {15, 12, T::DAILY_12_AM}}},
        {"last day, Wednesday 31st at noon", 31, 12, 0, 1, {{31, 21, T::DAILY_9_PM}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the saved month would make each case after the first look like a later
        // start in the same March, and nothing would be scheduled.
        engine::Prefs::DeleteAll();
        System().Reset();
        SetNow(2027, 3, c.day, c.hour, c.minute);
        StartManager();
        const auto plan = Plan();
        EXPECT_EQ(plan.size(), c.count);
        // The loop below indexes the plan, so a plan that is too short has to stop the test here.
        ASSERT_GE(plan.size(), c.first.size());
        for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(plan[i], c.first[i]) << "entry " << i;
        EXPECT_EQ(std::get<0>(plan.back()), 31) << "up to the month's last day";
        for (const auto& p : plan) EXPECT_NE(std::get<2>(p), T::NONE) << "a kind on its right day";
        EXPECT_EQ(engine::Prefs::GetInt("monthNoti"), 3);
        EXPECT_EQ(engine::Prefs::GetInt("YeahNoti"), 2027);
    }
}

TEST_F(NotificationTest, OncePerMonthThenReplacedByTheNextMonth) {
    SetNow(2027, 3, 10, 13, 40);
    StartManager();
    ASSERT_EQ(System().Scheduled().size(), 55u);
    const platform::LocalNotification sent = System().Scheduled().front().notification;
    EXPECT_EQ(sent.title, "Makeover") << "the product name";
    EXPECT_TRUE(sent.body == "Come back!" || sent.body == "Your friends wait.");
    // The first reminder due is the one at 21:00 on the 10th, whose entry names the channel
    // "daily".
    EXPECT_EQ(sent.group, "daily");
    EXPECT_EQ(System().Channels().size(), 6u) << "a channel per kind";

    // Later the same month: nothing new, the earlier ones stay.
    SetNow(2027, 3, 25, 9, 0);
    StartManager();
    // The single cancel is the one from the first start, which clears the schedule even when there
    // is nothing to replace.
    EXPECT_EQ(System().Count("CancelAllScheduled"), 1);
    // By 09:00 on the 25th, 37 reminders have come due and 18 are still waiting, which adds up to
    // the 55 of the first start.
    EXPECT_EQ(System().Scheduled().size() + System().Displayed().size(), 55u)
        << "the ones before the 25th came due; none is cancelled or added";

    // A new month: what is left is cancelled and the new month scheduled from its day.
    SetNow(2027, 4, 2, 8, 0);
    StartManager();
    EXPECT_EQ(System().Count("CancelAllScheduled"), 2);
    const auto plan = Plan();
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan.front(), std::make_tuple(2, 12, NotiType::DAILY_12_AM));  // Friday 2 April, before noon
    EXPECT_EQ(std::get<0>(plan.back()), 30);
    // No reminder of March may be left among those of April.
    for (const auto& s : System().Scheduled()) EXPECT_EQ(s.notification.deliveryTime.month, 4);
    EXPECT_EQ(engine::Prefs::GetInt("monthNoti"), 4);

    // The clock set back a year leaves everything as it is.
    const std::size_t april = System().Scheduled().size();
    // December is a higher month than the saved April but lies in an earlier year. Comparing the
    // months alone would take it for a new month and replace the schedule.
    SetNow(2026, 12, 1, 8, 0);
    StartManager();
    EXPECT_EQ(System().Count("CancelAllScheduled"), 2);
    EXPECT_EQ(System().Scheduled().size(), april) << "nothing came due, nothing replaced";
    EXPECT_EQ(engine::Prefs::GetInt("YeahNoti"), 2027);
}

TEST_F(NotificationTest, DeliveryTapOpeningMissingKindsAndRefusal) {
    // A reminder comes due on the device clock: it is displayed (a notice in the window).
    SetNow(2027, 3, 10, 13, 40);
    StartManager();
    // The clock lands exactly on the delivery time, which already counts as due.
    SetNow(2027, 3, 10, 21, 0);
    h->Step(2);
    ASSERT_EQ(System().Displayed().size(), 1u);
    const auto notices = platform::Device::StandIns().notices.Visible();
    ASSERT_EQ(notices.size(), 1u);
    // rfind from position 0 finds only a match at the very start, so the notice must begin with
    // the title.
    EXPECT_EQ(notices.back().text.rfind("Makeover: ", 0), 0u);

    // Opened by tapping it: the displayed ones are cleared.
    System().OpenAppFrom(1);
    // The month is already saved, so this start schedules nothing; it only sees that the app was
    // opened from a notification. The total of 1 also shows that the start before it cleared
    // nothing.
    StartManager();
    EXPECT_EQ(System().Count("CancelAllDisplayed"), 1);
    EXPECT_TRUE(System().Displayed().empty());

    // A kind missing from the configuration is not sent; the others are; an empty channel falls
    // back to the default one.
    engine::Prefs::DeleteAll();
    // Saved month and old schedule both go, so the next start counts as the first one in March.
    System().Reset();
    SetNow(2027, 3, 13, 8, 0);  // a Saturday
    StartManager(NotificationConfig::Parse(
        R"({ "dataList": [ { "channelID": "", "notiType": "WEEKEND_11AM" },
                           { "channelID": "x", "notiType": "NO_SUCH_KIND" } ] })",
        "partial"));
    // An unknown kind costs only its own entry: it is logged, and the valid entry beside it is
    // still scheduled.
    EXPECT_TRUE(h->Logs().Contains(engine::LogLevel::Error, "unknown kind \"NO_SUCH_KIND\""));
    const auto sat = System().Scheduled();
    EXPECT_EQ(sat.size(), 6u) << "11:00 on each of the six weekend days left";
    for (const auto& s : sat) {
        EXPECT_EQ(s.notification.deliveryTime.hour, 11);
        EXPECT_EQ(s.notification.group, "default_channel");
    }

    // Notifications turned off: one clear line, nothing scheduled, the game goes on.
    engine::Prefs::DeleteAll();
    System().Reset();
    System().SetPermissionGranted(false);
    h->Logs().Clear();
    StartManager();
    EXPECT_TRUE(System().Scheduled().empty());
    // One line for the whole start is expected, not one for each reminder that could not be sent.
    int refusals = 0;
    for (const auto& e : h->Logs().Texts(engine::LogLevel::Error))
        refusals += e.find("turned off") != std::string::npos;
    EXPECT_EQ(refusals, 1);
    // The month is saved even though nothing could be scheduled.
    EXPECT_EQ(engine::Prefs::GetInt("monthNoti"), 3);
}

TEST_F(NotificationTest, WithoutAnyTextNothingIsSentAndEachSkipIsLogged) {
    SetNow(2027, 3, 30, 8, 0);  // a Tuesday: the 30th and 31st are left, two reminders each
    h->Logs().Clear();
    // The kinds are all configured and only the texts are missing, so each skip can be put down to
    // the empty list. Two weekdays with two reminders each make the 4 lines counted below.
    StartManager(AllKindsConfig(), {});
    EXPECT_TRUE(System().Scheduled().empty()) << "no reminder goes out without a body";
    int skipped = 0;
    for (const auto& e : h->Logs().Texts(engine::LogLevel::Error))
        skipped += e.find("no notification texts") != std::string::npos;
    EXPECT_EQ(skipped, 4) << "one line per reminder left out";
    EXPECT_EQ(System().Count("CancelAllScheduled"), 1) << "the month schedule itself still ran";
}

}  // namespace
