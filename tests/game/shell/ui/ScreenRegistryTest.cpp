// The screen registry, the canvas-group show/hide and the start screen's loading bar.

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/framework/ui/FrameWorkUtility.h"
#include "game/shell/screens/UIScreenInitialize.h"
#include "game/shell/ui/UIManager.h"
#include "tests/game/shell/ShellTestEnv.h"

using namespace shelltest;

namespace RegistryFixture {

// Checks how UIManager finds, shows and hides registered screens and popups, how it passes the
// back key on, how a canvas group fades in and out, and how the loading text is rounded. The probe
// components write their callbacks into one static list, so comparing that list shows the order of
// calls across several objects. The list outlives a test, so it has to be cleared before each
// stretch that is compared. The manager's arrays are filled before the first step, because that
// step starts it and sends OnInit.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class ProbeScreen : public ScreenBase {
    ENGINE_COMPONENT(ProbeScreen, "RegistryFixture.ProbeScreen")
public:
    // Tells two probes of the same type apart in the shared list; it has to be set before the step
    // that sends OnInit, or the entry would lack its prefix.
    std::string tag;
    bool back = false;
    void OnInit() override {
        ScreenBase::OnInit();
        Calls().push_back(tag + ".OnInit");
    }
    void OnShow() override {
        ScreenBase::OnShow();
        Calls().push_back(tag + ".OnShow");
    }
    // The test picks the answer through the back field: true ends the walk, false passes the key
    // on to the next one.
    bool OnBack() override {
        Calls().push_back(tag + ".OnBack");
        return back;
    }
};
ENGINE_REGISTER_COMPONENT(RegistryFixture::ProbeScreen)

class OtherScreen : public ScreenBase {
    // The name given here is the one the RequireScreen error prints. No test adds this type to a
    // manager, so it stands for a screen that is absent.
    ENGINE_COMPONENT(OtherScreen, "RegistryFixture.OtherScreen")
};
ENGINE_REGISTER_COMPONENT(RegistryFixture::OtherScreen)

class ProbePopup : public PopupBase {
    ENGINE_COMPONENT(ProbePopup, "RegistryFixture.ProbePopup")
public:
    bool back = false;
    bool OnBack() override {
        Calls().push_back("popup.OnBack");
        return back;
    }
};
ENGINE_REGISTER_COMPONENT(RegistryFixture::ProbePopup)

}  // namespace RegistryFixture

namespace {

using namespace RegistryFixture;

class ScreenRegistryTest : public ShellTest {
public:
    // The two base classes name their group field differently. The branch is chosen at compile
    // time and the other one is dropped, so one template serves screens and popups.
    template <class T>
    T* AddScreen(const std::string& name) {
        engine::Node* n = scene->CreateRoot(name);
        auto* cg = n->AddComponent<engine::CanvasGroup>();
        T* s = n->AddComponent<T>();
        if constexpr (std::is_base_of_v<ScreenBase, T>)
            s->cvGroup = cg;
        else
            s->canvasGroup = cg;
        return s;
    }
};

TEST_F(ScreenRegistryTest, RegistryLookupsAndInit) {
    Calls().clear();
    auto* first = AddScreen<ProbeScreen>("First");
    first->tag = "first";
    auto* second = AddScreen<ProbeScreen>("Second");
    second->tag = "second";
    auto* popup = AddScreen<ProbePopup>("Popup");
    auto* ui = scene->CreateRoot("UIManager")->AddComponent<UIManager>();
    ui->arrScreens = {first, second};
    ui->arrPopups = {popup};
    Step();  // the registry starts
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first.OnInit", "second.OnInit"})) << "both receive OnInit";
    // Both screens have the same type, so the order in arrScreens decides which one is returned.
    EXPECT_EQ(ui->GetScreen<ProbeScreen>(), first) << "the first of a name wins";
    EXPECT_EQ(ui->GetPopup<ProbePopup>(), popup);
    Calls().clear();
    EXPECT_EQ(ui->GetScreen<OtherScreen>(), nullptr);
    EXPECT_EQ(ui->ShowScreen<OtherScreen>(), nullptr);
    // The popup was not shown before, yet hiding it still returns it.
    EXPECT_EQ(ui->HidePopup<ProbePopup>(), popup);
    EXPECT_EQ(ui->ShowScreen<ProbeScreen>(), first);
    EXPECT_EQ(ui->ShowScreen<ProbeScreen>(), first);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first.OnShow", "first.OnShow"}))
        << "a repeated show runs again";
    EXPECT_TRUE(first->isShowing);
    EXPECT_FALSE(second->isShowing) << "showing one screen hides nothing and shows nothing else";
    // The capture has to exist before RequireScreen runs, since that call both returns null and
    // logs the error.
    engine::LogCapture log;
    EXPECT_EQ(ui->RequireScreen<OtherScreen>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RegistryFixture.OtherScreen is not registered"));
}

TEST_F(ScreenRegistryTest, BackKeyAsksPopupsThenScreensFromTheLast) {
    auto* a = AddScreen<ProbeScreen>("A");
    a->tag = "a";
    auto* b = AddScreen<ProbeScreen>("B");
    b->tag = "b";
    auto* popup = AddScreen<ProbePopup>("Popup");
    auto* ui = scene->CreateRoot("UIManager")->AddComponent<UIManager>();
    ui->arrScreens = {a, b};
    ui->arrPopups = {popup};
    Step();
    Calls().clear();
    engine::InputQueue::KeyPress(engine::Key::Back);
    Step();
    // All three answer false, so the key gets through the whole chain; b comes before a because
    // the screens are walked from the end of {a, b}.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"popup.OnBack", "b.OnBack", "a.OnBack"}));
    Calls().clear();
    b->back = true;
    engine::InputQueue::KeyPress(engine::Key::Back);
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"popup.OnBack", "b.OnBack"})) << "the first true ends it";
    Calls().clear();
    Step(3);
    EXPECT_TRUE(Calls().empty()) << "only in the frame the key goes down";
}

TEST_F(ScreenRegistryTest, CanvasGroupShowAndHide) {
    auto* cg = scene->CreateRoot("G")->AddComponent<engine::CanvasGroup>();
    cg->SetAlpha(0.3f);
    FrameWorkUtility::SetActive(cg, true, 0);
    EXPECT_TRUE(cg->blocksRaycasts()) << "raycast blocking changes at once";
    EXPECT_FLOAT_EQ(cg->alpha(), 0.3f) << "the alpha takes its value at the next tween update";
    Step();
    EXPECT_FLOAT_EQ(cg->alpha(), 1.0f);
    // The one-second fade to 0 must not outlive the second call. 90 steps are 1.5 s, long enough
    // for a surviving fade to finish and leave the alpha at 0.
    FrameWorkUtility::SetActive(cg, false, 1.0f);
    FrameWorkUtility::SetActive(cg, true, 0);  // kills the running fade
    Step(90);
    EXPECT_FLOAT_EQ(cg->alpha(), 1.0f);
    engine::LogCapture log;
    // A null group must be tolerated here: the test simply goes on to the next call.
    FrameWorkUtility::SetActive(nullptr, true, 0);
    FrameWorkUtility::Log(std::runtime_error("boom"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Exception]boom"));
}

TEST_F(ScreenRegistryTest, LoadingBarText) {
    struct Case {
        float fill;
        const char* text;
    };
    // Halves go to the even number: 12.5 gives 12 but 13.5 gives 14, while 12.6 rounds up to 13 as
    // usual.
    for (Case c : std::vector<Case>{{0, "Loading 0%"},
                                    {0.125f, "Loading 12%"},
                                    {0.135f, "Loading 14%"},
                                    {0.126f, "Loading 13%"},
                                    {0.5f, "Loading 50%"},
                                    {1, "Loading 100%"}})
        EXPECT_EQ(UIScreenInitialize::PercentText(c.fill), c.text) << c.fill;

    engine::Node* n = scene->CreateRoot("Start");
    auto* screen = n->AddComponent<UIScreenInitialize>();
    screen->_loadingBar = n->CreateChild("Bar")->AddComponent<engine::Image>();
    screen->_loadingPercentTMP = n->CreateChild("Percent")->AddComponent<engine::Text>();
    screen->RunLoading(8);
    // At 60 steps a second, 240 steps are 4 of the 8 seconds, so a bar that fills evenly stands at
    // one half.
    Step(240);
    EXPECT_EQ(screen->_loadingPercentTMP->text(), "Loading 50%");
    Step(240);
    EXPECT_EQ(screen->_loadingPercentTMP->text(), "Loading 100%");
    EXPECT_FLOAT_EQ(screen->_loadingBar->fillAmount(), 1.0f);
}

}  // namespace
