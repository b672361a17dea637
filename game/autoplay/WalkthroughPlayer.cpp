#include "game/autoplay/WalkthroughPlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/native/NativeInterManager.h"
#include "game/shell/config/LevelKey.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "platform/sdk/AdLayout.h"
#include "platform/sdk/Sdk.h"

namespace autoplay {

using engine::Node;
using engine::Vector2;

// ---- FrameScript --------------------------------------------------------------------------------

FrameScript& FrameScript::operator=(FrameScript&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = {};
    }
    return *this;
}

FrameScript::~FrameScript() {
    if (_h) _h.destroy();
}

bool FrameScript::Next() {
    if (!_h || _h.done()) return false;
    _h.resume();
    if (_h.promise().exception) {
        std::exception_ptr e = _h.promise().exception;
        _h.promise().exception = nullptr;
        std::rethrow_exception(e);
    }
    return !_h.done();
}

// Runs a nested script to its end, one frame per yield.
#define AUTOPLAY_AWAIT(script)             \
    do {                                   \
        FrameScript nested_ = (script);    \
        while (nested_.Next()) co_yield 0; \
    } while (0)

namespace {

constexpr float kFollowTolerance = 1.5f;  // points between a held tool's pivot and the finger
// The shortest scroll stroke, well past the event system's drag threshold (a shorter move is a tap
// on the tile under the finger).
constexpr float kMinScrollStroke = 40;

struct Corners {
    std::array<engine::Vector3, 4> c{};
    bool operator==(const Corners& o) const {
        for (int i = 0; i < 4; ++i)
            if (std::fabs(c[i].x - o.c[i].x) > 1e-3f || std::fabs(c[i].y - o.c[i].y) > 1e-3f) return false;
        return true;
    }
};

Corners CornersOf(const Node* n) {
    return Corners{n->Transform().GetWorldCorners()};
}

engine::Rect WorldRect(const Node* n) {
    auto c = n->Transform().GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The blinking picture a step shows over the area to rub (an image with a "ScratchCardTutorial"
// on it, overlapping the card), if one is up. Named by type: the player sits below the level code.
engine::Image* BlinkingHintOver(const engine::Rect& card) {
    Node* root = WalkthroughPlayer::LevelRoot();
    if (!root) return nullptr;
    for (engine::Image* img : root->GetComponentsInChildren<engine::Image>(false)) {
        if (!img->GetNode().ActiveInHierarchy()) continue;
        bool blinks = false;
        for (const auto& c : img->GetNode().Components())
            blinks |= std::string_view(c->TypeName()) == "ScratchCardTutorial" && c->IsEnabled();
        if (!blinks) continue;
        const engine::Rect r = WorldRect(&img->GetNode());
        if (r.x < card.x + card.width && card.x < r.x + r.width && r.y < card.y + card.height &&
            card.y < r.y + r.height)
            return img;
    }
    return nullptr;
}

// What a scroll view shows of its content: its viewport, less the strip the bottom banner covers
// (the banner takes the presses there).
engine::Rect VisibleView(const engine::ScrollRect* scroll) {
    const engine::RectTransform* port = scroll->viewport();
    engine::Rect view = WorldRect(port ? &port->GetNode() : &scroll->GetNode());
    if (AdsManager* ads = AdsManager::instance.Get()) {
        const engine::Rect banner = ads->BannerBox();
        if (banner.width > 0 && banner.yMax() > view.yMin() && banner.yMin() <= view.yMin()) {
            const float top = view.yMax();
            view.y = banner.yMax();
            view.height = std::max(0.0f, top - view.y);
        }
    }
    return view;
}

// How far the scroll view holding `n` must move its content up (+) or down (-) to show all of `n`
// with a small margin; 0 when it shows, or when `n` is in no scroll view.
float ScrollNeeded(const Node* n) {
    auto* scroll = n ? n->GetComponentInParent<engine::ScrollRect>() : nullptr;
    if (!scroll) return 0;
    engine::Rect view = VisibleView(scroll);
    engine::Rect r = WorldRect(n);
    const float margin = 20;
    if (r.yMin() < view.yMin() + margin) return (view.yMin() + margin) - r.yMin();
    if (r.yMax() > view.yMax() - margin) return (view.yMax() - margin) - r.yMax();
    return 0;
}

// Whether the centre of `n` lies outside the scroll view holding it (a punch that scales a tile
// leaves its centre in place).
bool CentreOutOfScrollView(const Node* n) {
    auto* scroll = n ? n->GetComponentInParent<engine::ScrollRect>() : nullptr;
    if (!scroll) return false;
    engine::Rect view = VisibleView(scroll);
    const Vector2 c = WalkthroughPlayer::CentreOf(n);
    return c.y < view.yMin() || c.y > view.yMax();
}

// Where a stroke that moves `dy` (after a move of `back` the other way) can start in the scroll
// view: every point of it inside the view with a margin, and a press there reaching the view
// itself or something in it. Nearest the view's centre first; none when all of it is covered.
std::optional<Vector2> ScrollStrokeStart(const engine::ScrollRect* scroll, float dy, float back) {
    const Node* viewNode = &scroll->GetNode();
    const engine::Rect view = WorldRect(viewNode);
    const float margin = 30;
    const float low = std::min({0.0f, dy, back}), high = std::max({0.0f, dy, back});
    const float yMin = view.yMin() + margin - low, yMax = view.yMax() - margin - high;
    if (yMax < yMin) return std::nullopt;
    std::vector<Vector2> candidates;
    constexpr int kRows = 24, kColumns = 7;
    for (int r = 0; r <= kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            candidates.push_back({view.x + view.width * (static_cast<float>(c) + 0.5f) / kColumns,
                                  yMin + (yMax - yMin) * static_cast<float>(r) / kRows});
    const Vector2 centre{view.x + view.width / 2, (yMin + yMax) / 2};
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](Vector2 a, Vector2 b) { return (a - centre).Length() < (b - centre).Length(); });
    // The banner and the medium rectangle take the presses that land on them: the whole stroke
    // stays clear of their boxes.
    engine::Rect mrec, banner;
    if (AdsManager* ads = AdsManager::instance.Get()) {
        mrec = ads->MRECBox();
        banner = ads->BannerBox();
    }
    auto clear = [&](Vector2 p) {
        for (const engine::Rect& box : {mrec, banner})
            if (box.width > 0 && p.x >= box.xMin() && p.x <= box.xMax() && p.y + high >= box.yMin() &&
                p.y + low <= box.yMax())
                return false;
        return true;
    };
    for (Vector2 p : candidates) {
        if (!clear(p)) continue;
        const Node* top = engine::EventSystem::Get().Raycast(p).node.Get();
        if (top && (top == viewNode || top->IsChildOf(viewNode))) return p;
    }
    return std::nullopt;
}

Vector2 Pivot(const Node* n) {
    engine::Vector3 p = n->Transform().position();
    return {p.x, p.y};
}

int FramesFor(double seconds) {
    return static_cast<int>(std::ceil(seconds / WalkthroughPlayer::kStep - 1e-9));
}

UIScreenLevelSelection* Lobby() {
    if (!UIManager::HasInstance()) return nullptr;
    return UIManager::Instance()->GetScreen<UIScreenLevelSelection>();
}

}  // namespace

const char* ToString(WalkthroughPlayer::Status status) {
    switch (status) {
        case WalkthroughPlayer::Status::Running:
            return "running";
        case WalkthroughPlayer::Status::Passed:
            return "passed";
        case WalkthroughPlayer::Status::Failed:
            return "FAILED";
    }
    return "?";
}

// ---- finding and reading ------------------------------------------------------------------------

Node* WalkthroughPlayer::LevelRoot() {
    if (!GameManager::HasInstance()) return nullptr;
    BaseLevelController* level = GameManager::Instance()->CurrentLevelController();
    return level ? level->NodePtr() : nullptr;
}

Node* WalkthroughPlayer::Resolve(const std::string& path) {
    if (path == "~") return LevelRoot();
    if (path.rfind("~/", 0) == 0) {
        Node* root = LevelRoot();
        return root ? root->Find(std::string_view(path).substr(2)) : nullptr;
    }
    return engine::World::Get().FindNode(path);
}

Vector2 WalkthroughPlayer::CentreOf(const Node* node) {
    auto c = node->Transform().GetWorldCorners();
    return {(c[0].x + c[1].x + c[2].x + c[3].x) / 4, (c[0].y + c[1].y + c[2].y + c[3].y) / 4};
}

bool WalkthroughPlayer::Reachable(const Node* node, std::string& why) {
    if (!node) {
        why = "no such node";
        return false;
    }
    if (!node->ActiveInHierarchy()) {
        why = "not active";
        return false;
    }
    Vector2 p = CentreOf(node);
    if (p.x < 0 || p.x > 1080 || p.y < 0 || p.y > 1920) {
        why = "its centre is off the screen";
        return false;
    }
    // The ads take the taps that land on them: a tap there would be an ad click.
    if (platform::Sdk::Overlay().fullScreen.showing) {
        why = "under a full-screen ad";
        return false;
    }
    if (engine::Input::PressSwallowedAt(p)) {
        why = "where the close button of an ad just was";
        return false;
    }
    if (AdsManager* ads = AdsManager::instance.Get()) {
        if (ads->MRECBox().Contains(p)) {
            why = "under the medium rectangle";
            return false;
        }
        if (ads->BannerBox().Contains(p)) {
            why = "under the banner";
            return false;
        }
    }
    engine::RaycastResult hit = engine::EventSystem::Get().Raycast(p);
    Node* top = hit.node.Get();
    if (!top || (top != node && !top->IsChildOf(node))) {
        why = top ? "covered by " + top->LocalPath() : "not a raycast target";
        return false;
    }
    if (auto* button = node->GetComponent<engine::Button>(); button && !button->IsInteractable()) {
        why = "its button is not interactable";
        return false;
    }
    return true;
}

double WalkthroughPlayer::gameSeconds() const {
    return engine::Time::time() - _startTime;
}

// ---- running ------------------------------------------------------------------------------------

WalkthroughPlayer::WalkthroughPlayer(const Walkthrough& walkthrough, WalkRun run)
    : _walkthrough(walkthrough), _run(std::move(run)) {
    _startTime = engine::Time::time();
    _main = Main();
}

WalkthroughPlayer::~WalkthroughPlayer() {
    Unrecord();
}

void WalkthroughPlayer::Fail(const std::string& message) {
    if (_status != Status::Running) return;
    _status = Status::Failed;
    _error = message;
    engine::Log::Warn("Walkthrough " + _walkthrough.level + "/" + _run.name + " failed: " + message);
}

void WalkthroughPlayer::Abort() {
    if (_pointerDown) engine::InputQueue::PointerUp(0, _pointer);
    _pointerDown = false;
    Fail("aborted");
    Unrecord();
}

void WalkthroughPlayer::Record() {
    if (_recorded) return;
    Node* n = Resolve(_walkthrough.character);
    auto* view = n ? n->GetComponent<engine::SkeletonView>() : nullptr;
    if (!view) return;
    _recorded = view;
    _recordToken = view->AnimationState().Start.Add([this](engine::TrackEntry e) {
        if (e && e->TrackIndex() == 0) _animations.push_back(e->AnimationName());
    });
}

void WalkthroughPlayer::Unrecord() {
    if (_recorded && _recordToken) _recorded->AnimationState().Start.Remove(_recordToken);
    _recorded.Reset();
    _recordToken = 0;
}

bool WalkthroughPlayer::Frame() {
    if (_status != Status::Running) return false;
    if (engine::World::Get().QuitRequested()) {
        Fail("the game quit");
        Unrecord();
        return false;
    }
    Record();
    bool more = false;
    try {
        more = _main.Next();
    } catch (const std::exception& e) {
        Fail(std::string("the player stopped: ") + e.what());
    }
    if (_status != Status::Running) {
        Unrecord();
        return false;
    }
    if (!more) {
        _status = Status::Passed;
        Unrecord();
        return false;
    }
    engine::World::Get().Frame(kStep);
    ++_frames;
    return true;
}

WalkthroughPlayer::Status WalkthroughPlayer::Play(int maxFrames) {
    while (_frames < maxFrames && Frame()) {
    }
    if (_status == Status::Running) {
        Fail("not finished after " + std::to_string(maxFrames) + " frames (step " +
             std::to_string(_stepIndex) + ")");
        Unrecord();
    }
    return _status;
}

FrameScript WalkthroughPlayer::Main() {
    for (_stepIndex = 0; _stepIndex < static_cast<int>(_run.steps.size()); ++_stepIndex) {
        const WalkStep& step = _run.steps[_stepIndex];
        if (_verbose)
            engine::Log::Info("Walkthrough " + _run.name + " step " + std::to_string(_stepIndex) + ": " +
                              step.Describe());
        AUTOPLAY_AWAIT(Execute(step));
        if (_status != Status::Running) co_return;
    }
    if (!_run.expect.screen.empty()) {
        const std::string screen = _run.expect.screen;
        AUTOPLAY_AWAIT(WaitFor("screen " + screen + " showing", 30, [screen] {
            ScreenBase* s = UIManager::HasInstance() ? UIManager::Instance()->GetScreen(screen) : nullptr;
            return s && s->isShowing;
        }));
        if (_status != Status::Running) co_return;
    }
    CheckEnd();
}

void WalkthroughPlayer::CheckEnd() {
    const WalkExpect& e = _run.expect;
    std::size_t at = 0;
    for (const std::string& name : e.animations) {
        auto it = std::find(_animations.begin() + static_cast<std::ptrdiff_t>(at), _animations.end(), name);
        if (it == _animations.end()) {
            std::string played;
            for (const auto& a : _animations) played += (played.empty() ? "" : " ") + a;
            Fail("animation \"" + name + "\" did not play in the expected order (played: " + played + ")");
            return;
        }
        at = static_cast<std::size_t>(it - _animations.begin()) + 1;
    }
    for (const std::string& name : e.absent) {
        if (std::find(_animations.begin(), _animations.end(), name) != _animations.end()) {
            Fail("animation \"" + name + "\" played but must not");
            return;
        }
    }
    if (!e.last.empty()) {
        Node* n = Resolve(_walkthrough.character);
        auto* view = n ? n->GetComponent<engine::SkeletonView>() : nullptr;
        // A companion hands its own rectangle, with the character, to the finish screen: the path
        // from the level root no longer leads there, the recorded view still does.
        if (!view) view = _recorded.Get();
        engine::TrackEntry current = view ? view->AnimationState().GetCurrent(0) : engine::TrackEntry();
        std::string name = current ? current->AnimationName() : std::string("(none)");
        if (name != e.last) Fail("the character ends on \"" + name + "\", not \"" + e.last + "\"");
    }
}

// ---- waiting ------------------------------------------------------------------------------------

FrameScript WalkthroughPlayer::WaitFor(std::string what, double timeout, std::function<bool()> done) {
    const int limit = FramesFor(timeout);
    for (int f = 0;; ++f) {
        if (done()) co_return;
        if (f >= limit) {
            Fail("step " + std::to_string(_stepIndex) + ": " + what + " not reached after " +
                 std::to_string(timeout) + " s");
            co_return;
        }
        co_yield 0;
    }
}

FrameScript WalkthroughPlayer::WaitReady(std::string path, double timeout, Node*& out) {
    return WaitReadyNode([path] { return Resolve(path); }, path, timeout, out);
}

FrameScript WalkthroughPlayer::WaitReadyNode(std::function<Node*()> find, std::string what, double timeout,
                                             Node*& out, std::function<bool()> away) {
    out = nullptr;
    const int limit = FramesFor(timeout);
    Corners last;
    int still = -1;
    std::string why;
    for (int f = 0;; ++f) {
        Node* n = find();
        if (Reachable(n, why)) {
            Corners now = CornersOf(n);
            still = (still >= 0 && now == last) ? still + 1 : 0;
            last = now;
            if (still >= 2) {
                out = n;
                co_return;
            }
            why = "still moving";
        } else {
            still = -1;
        }
        if (away && away()) co_return;
        if (f >= limit) {
            Fail("step " + std::to_string(_stepIndex) + ": " + what + " not ready after " +
                 std::to_string(timeout) + " s (" + why + ")");
            co_return;
        }
        co_yield 0;
    }
}

FrameScript WalkthroughPlayer::TapOver(const WalkStep& step) {
    // A node that keeps moving (a flying bird) is never still: it is tapped in the frame its centre
    // is over the middle half of `over`, horizontally, and a tap there reaches it.
    Vector2 at;
    AUTOPLAY_AWAIT(WaitFor(step.Describe(), step.timeout, [&step, &at] {
        Node* n = Resolve(step.path);
        Node* over = Resolve(step.over);
        std::string why;
        if (!n || !over || !Reachable(n, why) || !over->ActiveInHierarchy()) return false;
        const engine::Rect box = WorldRect(over);
        at = CentreOf(n);
        return std::fabs(at.x - CentreOf(over).x) <= box.width / 4;
    }));
    if (_status != Status::Running) co_return;
    AUTOPLAY_AWAIT(TapAt(at));
}

// ---- gestures -----------------------------------------------------------------------------------

FrameScript WalkthroughPlayer::TapAt(Vector2 p) {
    engine::InputQueue::PointerDown(0, p);
    _pressFrames.push_back(_frames + 1);
    _pointerDown = true;
    _pointer = p;
    co_yield 0;
    engine::InputQueue::PointerUp(0, p);
    _pointerDown = false;
    co_yield 0;
}

namespace {
// The game's own native interstitial on screen, if any.
NativeInter* NativeInterShowing() {
    if (!NativeInterManager::HasInstance()) return nullptr;
    NativeInter* view = NativeInterManager::Instance()->CurrentView();
    return view && view->GetNode().ActiveInHierarchy() ? view : nullptr;
}
}  // namespace

FrameScript WalkthroughPlayer::WaitAdClosed() {
    if (!platform::Sdk::Overlay().fullScreen.showing && !NativeInterShowing()) co_return;
    AUTOPLAY_AWAIT(WaitFor("the end of the ad on screen", kAdTimeout, [] {
        if (platform::Sdk::Overlay().fullScreen.closable) platform::Sdk::PressClose();
        if (NativeInter* view = NativeInterShowing()) {
            // The native interstitial's close button appears when its countdown ends.
            engine::Button* close = view->_closeBtn.Get();
            if (close && close->GetNode().ActiveInHierarchy()) close->Press();
        }
        return !platform::Sdk::Overlay().fullScreen.showing && !NativeInterShowing();
    }));
    // A press where an ad's close button was is swallowed for a moment after the close: the
    // player waits that out too.
    const double closed = engine::Time::realtimeSinceStartup();
    const double pause = std::max(kAfterAdSeconds, platform::kCloseGraceSeconds + kStep);
    AUTOPLAY_AWAIT(WaitFor("the pause after an ad", kAdTimeout, [closed, pause] {
        return engine::Time::realtimeSinceStartup() - closed >= pause - 1e-9;
    }));
}

FrameScript WalkthroughPlayer::Execute(const WalkStep& step) {
    // An ad still up from before (the native interstitial covers the whole screen) is closed first.
    AUTOPLAY_AWAIT(WaitAdClosed());
    if (_status != Status::Running) co_return;
    AUTOPLAY_AWAIT(ExecuteGesture(step));
    if (_status != Status::Running) co_return;
    AUTOPLAY_AWAIT(WaitAdClosed());
}

FrameScript WalkthroughPlayer::ExecuteGesture(const WalkStep& step) {
    switch (step.kind) {
        case WalkStep::Kind::TapLevel:
            AUTOPLAY_AWAIT(TapLevel(step));
            break;
        case WalkStep::Kind::Tap: {
            if (!step.over.empty()) {
                AUTOPLAY_AWAIT(TapOver(step));
                break;
            }
            Node* n = nullptr;
            AUTOPLAY_AWAIT(WaitReady(step.path, step.timeout, n));
            if (!n) co_return;
            AUTOPLAY_AWAIT(TapAt(CentreOf(n)));
            break;
        }
        case WalkStep::Kind::Offer: {
            std::string path = step.accept
                                   ? (step.offerItem.empty() ? Walkthrough::kOfferItem : step.offerItem)
                                   : (step.offerClose.empty() ? Walkthrough::kOfferClose : step.offerClose);
            Node* n = nullptr;
            AUTOPLAY_AWAIT(WaitReady(path, step.timeout, n));
            if (!n) co_return;
            AUTOPLAY_AWAIT(TapAt(CentreOf(n)));
            break;
        }
        case WalkStep::Kind::Drag:
            AUTOPLAY_AWAIT(Drag(step));
            break;
        case WalkStep::Kind::Rub:
            AUTOPLAY_AWAIT(Rub(step));
            break;
        case WalkStep::Kind::Hold:
            AUTOPLAY_AWAIT(Hold(step));
            break;
        case WalkStep::Kind::Swipe:
            AUTOPLAY_AWAIT(Swipe(step));
            break;
        case WalkStep::Kind::Wait: {
            const double start = engine::Time::time();
            const double seconds = step.seconds;
            AUTOPLAY_AWAIT(
                WaitFor("a wait of " + std::to_string(seconds) + " s", seconds + step.timeout,
                        [start, seconds] { return engine::Time::time() - start >= seconds - 1e-9; }));
            break;
        }
        case WalkStep::Kind::WaitActive:
        case WalkStep::Kind::WaitInactive: {
            const bool active = step.kind == WalkStep::Kind::WaitActive;
            const std::string path = step.path;
            AUTOPLAY_AWAIT(WaitFor(path + (active ? " active" : " inactive"), step.timeout, [path, active] {
                Node* n = Resolve(path);
                bool on = n && n->ActiveInHierarchy();
                return on == active;
            }));
            break;
        }
        case WalkStep::Kind::WaitScreen: {
            const std::string screen = step.path;
            AUTOPLAY_AWAIT(WaitFor("screen " + screen + " showing", step.timeout, [screen] {
                ScreenBase* s = UIManager::HasInstance() ? UIManager::Instance()->GetScreen(screen) : nullptr;
                return s && s->isShowing;
            }));
            break;
        }
    }
}

FrameScript WalkthroughPlayer::TapLevel(const WalkStep& step) {
    const std::string level = step.path;
    AUTOPLAY_AWAIT(WaitFor("the lobby", step.timeout, [] {
        UIScreenLevelSelection* lobby = Lobby();
        return lobby && lobby->isShowing;
    }));
    if (_status != Status::Running) co_return;
    UILevelItem* tile = nullptr;
    for (const auto& ref : Lobby()->ListItemLevels())
        if (ref && ToString(ref->LevelKey()) == level) tile = ref.Get();
    if (!tile || !tile->_button) {
        Fail("step " + std::to_string(_stepIndex) + ": the lobby has no tile for " + level);
        co_return;
    }
    engine::Ref<Node> avatar = &tile->_button->GetNode();
    // A locked tile first takes its unlock offer.
    if (tile->_lockPanel && tile->_lockPanel->ActiveInHierarchy() && tile->_watchAdUnlockButton) {
        // A locked tile below the first screen: its button is brought into the view first.
        Node* unlock = nullptr;
        AUTOPLAY_AWAIT(ScrollAndWaitReady(&tile->_watchAdUnlockButton->GetNode(),
                                          "the unlock button of the " + level + " tile", step.timeout,
                                          unlock));
        if (!unlock) co_return;
        AUTOPLAY_AWAIT(TapAt(CentreOf(unlock)));
        engine::Ref<Node> lock = tile->_lockPanel;
        AUTOPLAY_AWAIT(WaitFor("the " + level + " tile unlocked", step.timeout,
                               [lock] { return !lock || !lock->ActiveInHierarchy(); }));
        if (_status != Status::Running) co_return;
    }
    Node* ready = nullptr;
    AUTOPLAY_AWAIT(ScrollAndWaitReady(avatar, "the " + level + " tile", step.timeout, ready));
    if (!ready) co_return;
    AUTOPLAY_AWAIT(TapAt(CentreOf(ready)));
}

FrameScript WalkthroughPlayer::ScrollAndWaitReady(engine::Ref<Node> node, std::string what, double timeout,
                                                  Node*& out) {
    out = nullptr;
    for (int round = 0; round < 4 && node && !out; ++round) {
        AUTOPLAY_AWAIT(ScrollIntoView(node));
        if (!node) co_return;
        std::function<bool()> away;
        if (round < 3) away = [node] { return CentreOutOfScrollView(node.Get()); };
        AUTOPLAY_AWAIT(WaitReadyNode([node] { return node.Get(); }, what, timeout, out, away));
        if (_status != Status::Running) co_return;
    }
}

// Drags the scroll view until the node shows in it. Each stroke starts where a press reaches the
// scroll view (not an overlay over it, such as the collapsible rectangle's close overlay: whatever
// is over the list is found by a raycast, so it may move or change size) and is long enough to be
// a drag, never a tap: a short move first goes the other way and comes back.
FrameScript WalkthroughPlayer::ScrollIntoView(engine::Ref<Node> avatar) {
    for (int attempt = 0; attempt < 12 && avatar; ++attempt) {
        float dy = ScrollNeeded(avatar.Get());
        if (std::fabs(dy) < 1) break;
        auto* scroll = avatar->GetComponentInParent<engine::ScrollRect>();
        engine::Rect view = WorldRect(&scroll->GetNode());
        dy = std::clamp(dy, -view.height * 0.6f, view.height * 0.6f);
        const float shortest = std::max(kMinScrollStroke, 4 * engine::EventSystem::Get().dragThreshold());
        const float back = std::fabs(dy) < shortest ? (dy > 0 ? -shortest : shortest) : 0;
        std::optional<Vector2> from = ScrollStrokeStart(scroll, dy, back);
        if (!from) {
            Fail("step " + std::to_string(_stepIndex) +
                 ": nothing of the lobby's list can be pressed to scroll it");
            co_return;
        }
        std::vector<Vector2> line;
        if (back != 0)
            for (int i = 1; i <= 6; ++i) line.push_back(*from + Vector2{0, back * static_cast<float>(i) / 6});
        const Vector2 turn = line.empty() ? *from : line.back();
        line.insert(line.begin(), *from);
        for (int i = 1; i <= 20; ++i)
            line.push_back(Vector2::Lerp(turn, *from + Vector2{0, dy}, static_cast<float>(i) / 20));
        for (int i = 0; i < 6; ++i) line.push_back(*from + Vector2{0, dy});  // hold still: no fling
        AUTOPLAY_AWAIT(Stroke(nullptr, line, {}));
    }
}

// Presses at points[0], moves through the rest one point per frame and releases at the last point
// reached. With a tool that followed the press, the stroke ends early once the tool stops
// following the finger; `stop` may end it early too.
FrameScript WalkthroughPlayer::Stroke(Node* toolNode, std::vector<Vector2> points,
                                      std::function<bool()> stop) {
    if (points.empty()) co_return;
    engine::Ref<Node> tool = toolNode;
    engine::InputQueue::PointerDown(0, points[0]);
    _pressFrames.push_back(_frames + 1);
    _pointerDown = true;
    _pointer = points[0];
    co_yield 0;
    const bool follows =
        tool && tool->ActiveInHierarchy() && (Pivot(tool.Get()) - points[0]).Length() < kFollowTolerance;
    // The tool only starts to follow once the finger has moved past the drag threshold (a route
    // that eases out of its start creeps there for a few frames).
    const float threshold = engine::EventSystem::Get().dragThreshold();
    bool dragging = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (follows && (!tool || !tool->ActiveInHierarchy() ||
                        (dragging && (Pivot(tool.Get()) - _pointer).Length() > kFollowTolerance)))
            break;
        if (stop && stop()) break;
        engine::InputQueue::PointerMove(0, points[i]);
        _pointer = points[i];
        dragging |= (points[i] - points[0]).Length() >= threshold;
        co_yield 0;
    }
    engine::InputQueue::PointerUp(0, _pointer);
    _pointerDown = false;
    co_yield 0;
}

FrameScript WalkthroughPlayer::Drag(const WalkStep& step) {
    Node* from = nullptr;
    AUTOPLAY_AWAIT(WaitReady(step.path, step.timeout, from));
    if (!from) co_return;
    const std::string toPath = step.to;
    AUTOPLAY_AWAIT(WaitFor(toPath + " active", step.timeout, [toPath] {
        Node* n = Resolve(toPath);
        return n && n->ActiveInHierarchy();
    }));
    if (_status != Status::Running) co_return;
    Node* to = Resolve(toPath);
    Vector2 start = CentreOf(from);
    Vector2 offset{0, 0};
    if (!step.by.empty()) {
        Node* by = Resolve(step.by);
        if (!by) {
            Fail("step " + std::to_string(_stepIndex) + ": no node " + step.by);
            co_return;
        }
        offset = CentreOf(by) - start;
    }
    Vector2 end = CentreOf(to) - offset;
    std::vector<Vector2> points;
    for (int i = 0; i <= step.frames; ++i)
        points.push_back(Vector2::Lerp(start, end, static_cast<float>(i) / step.frames));
    // Held still on the target (a tool that acts after a dwell); the stroke still ends early once
    // the tool stops following.
    if (step.seconds > 0) points.insert(points.end(), static_cast<std::size_t>(FramesFor(step.seconds)), end);
    AUTOPLAY_AWAIT(Stroke(from, points, {}));
}

FrameScript WalkthroughPlayer::Rub(const WalkStep& step) {
    const std::string targetPath = step.path;
    AUTOPLAY_AWAIT(WaitFor(targetPath + " active", step.timeout, [targetPath] {
        Node* n = Resolve(targetPath);
        return n && n->ActiveInHierarchy();
    }));
    if (_status != Status::Running) co_return;
    Node* tool = nullptr;
    if (!step.with.empty()) {
        AUTOPLAY_AWAIT(WaitReady(step.with, step.timeout, tool));
        if (!tool) co_return;
    }
    engine::Ref<Node> target = Resolve(targetPath);
    std::vector<Vector2> glide;        // a glide hint copied before the rub
    std::optional<engine::Rect> area;  // what the hint shows to rub, when not the whole card
    if (_rubsFollowHint && (_hintRubsOnly.empty() || std::find(_hintRubsOnly.begin(), _hintRubsOnly.end(),
                                                               targetPath) != _hintRubsOnly.end())) {
        engine::Ref<Node> toolRef = tool;
        std::vector<Vector2> route;
        AUTOPLAY_AWAIT(RecordHintRoute(3.0, route));
        if (_status != Status::Running) co_return;
        if (!route.empty() && (!step.with.empty() && !toolRef)) {
            Fail("step " + std::to_string(_stepIndex) + ": " + step.with +
                 " went away while the hint was watched");
            co_return;
        }
        // An ad may have opened over the tool while the hint was watched: it takes the press.
        if (!step.with.empty()) {
            AUTOPLAY_AWAIT(WaitReady(step.with, step.timeout, tool));
            if (!tool) co_return;
            toolRef = tool;
        }
        const engine::Rect card = WorldRect(target.Get());
        if (!route.empty() && card.Contains(route.front())) {
            // A hand that glides forth and back between the tool and the card never jumps back to
            // a start, so the watch may have begun with the hand already on the card. Its glide
            // starts where it turns farthest from the card: the route starts there (the first
            // time it does, so a whole glide onto the card follows in what was watched).
            float farthest = 0;
            for (const Vector2& p : route) farthest = std::max(farthest, (p - card.center()).Length());
            for (std::size_t i = 0; i < route.size(); ++i) {
                if ((route[i] - card.center()).Length() < farthest - kFollowTolerance) continue;
                if (!card.Contains(route[i]))
                    route.erase(route.begin(), route.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        if (!route.empty() && !card.Contains(route.front())) {
            // The hand glides from off the card onto it: it shows where to take the tool, not a
            // stroke. The player copies the glide, to where the hand comes closest to the card's
            // middle, and then rubs what the step shows there: its blinking picture when one is
            // up, else the card itself.
            std::size_t k = 0;
            for (std::size_t i = 1; i < route.size(); ++i)
                if ((route[i] - card.center()).Length() < (route[k] - card.center()).Length()) k = i;
            if (!card.Contains(route[k])) {
                Fail("step " + std::to_string(_stepIndex) + ": the hint's hand never comes onto " +
                     targetPath);
                co_return;
            }
            glide.assign(route.begin(), route.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            _rubsAfterGlide.push_back("step " + std::to_string(_stepIndex) + ": " + targetPath);
            route.clear();
            tool = toolRef.Get();
            if (!step.with.empty() && !tool) {
                Fail("step " + std::to_string(_stepIndex) + ": " + step.with +
                     " went away while the hint was watched");
                co_return;
            }
            if (engine::Image* picture = BlinkingHintOver(card)) area = WorldRect(&picture->GetNode());
        } else if (!route.empty()) {
            if (_verbose) {
                float x0 = route.front().x, x1 = x0, y0 = route.front().y, y1 = y0;
                for (const Vector2& p : route) {
                    x0 = std::min(x0, p.x);
                    x1 = std::max(x1, p.x);
                    y0 = std::min(y0, p.y);
                    y1 = std::max(y1, p.y);
                }
                engine::Log::Infof(
                    "Walkthrough {} step {}: the hint's route, {} frames over ({:.0f}, {:.0f})..({:.0f}, "
                    "{:.0f})",
                    _run.name, _stepIndex, route.size(), x0, y0, x1, y1);
            }
            std::vector<Vector2> points;
            points.push_back(toolRef ? CentreOf(toolRef.Get()) : route.front());
            // To the route's start at the rub's speed, then the route forth and back.
            const Vector2 from = points.back();
            const int n =
                std::max(1, static_cast<int>(std::ceil((route.front() - from).Length() / step.speed)));
            for (int k = 1; k <= n; ++k)
                points.push_back(Vector2::Lerp(from, route.front(), static_cast<float>(k) / n));
            for (int pass = 0; pass < kHintPasses; ++pass) {
                if (pass % 2 == 0)
                    points.insert(points.end(), route.begin() + 1, route.end());
                else
                    points.insert(points.end(), route.rbegin() + 1, route.rend());
            }
            AUTOPLAY_AWAIT(
                Stroke(toolRef.Get(), points, [target] { return !target || !target->ActiveInHierarchy(); }));
            co_return;
        }
        if (glide.empty()) {
            // No hand: what the step shows is its blinking picture when it has one, else the card.
            if (engine::Image* picture = BlinkingHintOver(card)) area = WorldRect(&picture->GetNode());
            _rubsWithoutHint.push_back("step " + std::to_string(_stepIndex) + ": " + targetPath);
            tool = toolRef.Get();
            if (!step.with.empty() && !tool) {
                Fail("step " + std::to_string(_stepIndex) + ": " + step.with +
                     " went away while the hint was awaited");
                co_return;
            }
        }
    }
    const engine::Rect r = area ? *area : WorldRect(target.Get());
    // Rows from the bottom edge to the top edge, alternating direction.
    std::vector<float> rows;
    for (float y = r.yMin(); y < r.yMax(); y += step.spacing) rows.push_back(y);
    rows.push_back(r.yMax());
    std::vector<Vector2> corners;
    for (int pass = 0; pass < step.passes; ++pass) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            bool leftToRight = ((i + static_cast<std::size_t>(pass)) % 2) == 0;
            corners.push_back({leftToRight ? r.xMin() : r.xMax(), rows[i]});
            corners.push_back({leftToRight ? r.xMax() : r.xMin(), rows[i]});
        }
        std::reverse(rows.begin(), rows.end());
    }
    std::vector<Vector2> points;
    points.push_back(tool ? CentreOf(tool) : corners.front());
    for (const Vector2& g : glide) {
        const Vector2 from = points.back();
        const int n = std::max(1, static_cast<int>(std::ceil((g - from).Length() / step.speed)));
        for (int k = 1; k <= n; ++k) points.push_back(Vector2::Lerp(from, g, static_cast<float>(k) / n));
    }
    for (const Vector2& c : corners) {
        Vector2 from = points.back();
        float length = (c - from).Length();
        int n = std::max(1, static_cast<int>(std::ceil(length / step.speed)));
        for (int k = 1; k <= n; ++k) points.push_back(Vector2::Lerp(from, c, static_cast<float>(k) / n));
    }
    AUTOPLAY_AWAIT(Stroke(tool, points, [target] { return !target || !target->ActiveInHierarchy(); }));
}

namespace {

// The tutorial hand the level shows now: an active, drawn "ui/hand" picture under the level root.
engine::Image* VisibleHintHand() {
    Node* root = WalkthroughPlayer::LevelRoot();
    if (!root) return nullptr;
    for (engine::Image* img : root->GetComponentsInChildren<engine::Image>(false))
        if (img->spriteName() == "ui/hand" && img->IsEnabled() && img->GetNode().ActiveInHierarchy() &&
            img->color().a > 0)
            return img;
    return nullptr;
}

// One pass out of frame-by-frame samples of a looping hand: the samples between the first two
// jumps back to the start (a jump is a frame's move far beyond the hand's usual speed), or
// everything when the hand never jumps (a back-and-forth loop already traces its route both ways).
std::vector<Vector2> OnePass(const std::vector<Vector2>& samples) {
    if (samples.size() < 3) return samples;
    std::vector<float> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back((samples[i] - samples[i - 1]).Length());
    std::vector<float> sorted = steps;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                     sorted.end());
    const float usual = sorted[sorted.size() / 2];
    const float jump = std::max(40.0f, usual * 6);
    std::vector<std::size_t> jumps;  // index of the first sample after each jump
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i] > jump) jumps.push_back(i + 1);
    if (jumps.empty()) return samples;
    std::size_t begin = 0, end = jumps[0];
    if (jumps.size() >= 2) {
        begin = jumps[0];
        end = jumps[1];
    } else if (samples.size() - jumps[0] > jumps[0]) {
        begin = jumps[0];
        end = samples.size();
    }
    return {samples.begin() + static_cast<std::ptrdiff_t>(begin),
            samples.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace

FrameScript WalkthroughPlayer::RecordHintRoute(double timeout, std::vector<Vector2>& route) {
    route.clear();
    const int limit = FramesFor(timeout);
    engine::Ref<engine::Image> hand;
    for (int f = 0; f <= limit && !hand; ++f) {
        if (engine::Image* h = VisibleHintHand())
            hand = h;
        else
            co_yield 0;
    }
    if (!hand) co_return;
    // Long enough for a whole pass between two restarts of the slowest hand (a pass of up to 3 s).
    std::vector<Vector2> samples;
    for (int f = 0; f < FramesFor(7.0); ++f) {
        engine::Image* h = hand.Get();
        if (!h || !h->GetNode().ActiveInHierarchy()) break;
        samples.push_back(Pivot(&h->GetNode()));
        co_yield 0;
    }
    route = OnePass(samples);
    // A hand standing still (a tap hint) has no route to follow.
    float reach = 0;
    for (const Vector2& p : route) reach = std::max(reach, (p - route.front()).Length());
    if (reach < 10) route.clear();
}

FrameScript WalkthroughPlayer::Hold(const WalkStep& step) {
    Node* n = nullptr;
    AUTOPLAY_AWAIT(WaitReady(step.path, step.timeout, n));
    if (!n) co_return;
    Vector2 p = CentreOf(n);
    std::vector<Vector2> points(static_cast<std::size_t>(std::max(1, FramesFor(step.seconds)) + 1), p);
    AUTOPLAY_AWAIT(Stroke(nullptr, points, {}));
}

FrameScript WalkthroughPlayer::Swipe(const WalkStep& step) {
    Node* n = nullptr;
    AUTOPLAY_AWAIT(WaitReady(step.path, step.timeout, n));
    if (!n) co_return;
    Vector2 start = CentreOf(n);
    Vector2 end = start + step.direction * step.distance;
    std::vector<Vector2> points;
    for (int i = 0; i <= step.frames; ++i)
        points.push_back(Vector2::Lerp(start, end, static_cast<float>(i) / step.frames));
    AUTOPLAY_AWAIT(Stroke(nullptr, points, {}));
}

}  // namespace autoplay
