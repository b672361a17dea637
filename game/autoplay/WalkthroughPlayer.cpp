#include "game/autoplay/WalkthroughPlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/NativeInterManager.h"
#include "game/shell/config/LevelKey.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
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

// How far the scroll view holding `n` must move its content up (+) or down (-) to show all of `n`
// with a small margin; 0 when it shows, or when `n` is in no scroll view.
float ScrollNeeded(const Node* n) {
    auto* scroll = n ? n->GetComponentInParent<engine::ScrollRect>() : nullptr;
    if (!scroll) return 0;
    engine::Rect view = WorldRect(&scroll->GetNode());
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
    engine::Rect view = WorldRect(&scroll->GetNode());
    const Vector2 c = WalkthroughPlayer::CentreOf(n);
    return c.y < view.yMin() || c.y > view.yMax();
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
    const double closed = engine::Time::unscaledTime();
    AUTOPLAY_AWAIT(WaitFor("the pause after an ad", kAdTimeout, [closed] {
        return engine::Time::unscaledTime() - closed >= kAfterAdSeconds - 1e-9;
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
        Node* unlock = nullptr;
        engine::Ref<Node> unlockNode = &tile->_watchAdUnlockButton->GetNode();
        AUTOPLAY_AWAIT(WaitReadyNode([unlockNode] { return unlockNode.Get(); },
                                     "the unlock button of the " + level + " tile", step.timeout, unlock));
        if (!unlock) co_return;
        AUTOPLAY_AWAIT(TapAt(CentreOf(unlock)));
        engine::Ref<Node> lock = tile->_lockPanel;
        AUTOPLAY_AWAIT(WaitFor("the " + level + " tile unlocked", step.timeout,
                               [lock] { return !lock || !lock->ActiveInHierarchy(); }));
        if (_status != Status::Running) co_return;
    }
    // The grid can still change under the tile while it is waited for (a native-ad tile that
    // arrives moves the later tiles a row down, out of the view): then it is scrolled back.
    Node* ready = nullptr;
    for (int round = 0; round < 4 && avatar && !ready; ++round) {
        AUTOPLAY_AWAIT(ScrollIntoView(avatar));
        if (!avatar) co_return;
        std::function<bool()> away;
        if (round < 3) away = [avatar] { return CentreOutOfScrollView(avatar.Get()); };
        AUTOPLAY_AWAIT(WaitReadyNode([avatar] { return avatar.Get(); }, "the " + level + " tile",
                                     step.timeout, ready, away));
        if (_status != Status::Running) co_return;
    }
    if (!ready) co_return;
    AUTOPLAY_AWAIT(TapAt(CentreOf(ready)));
}

// Drags the scroll view until the node shows in it.
FrameScript WalkthroughPlayer::ScrollIntoView(engine::Ref<Node> avatar) {
    for (int attempt = 0; attempt < 12 && avatar; ++attempt) {
        float dy = ScrollNeeded(avatar.Get());
        if (std::fabs(dy) < 1) break;
        engine::Rect view = WorldRect(&avatar->GetComponentInParent<engine::ScrollRect>()->GetNode());
        dy = std::clamp(dy, -view.height * 0.6f, view.height * 0.6f);
        Vector2 from{view.x + view.width / 2, view.y + view.height / 2 - dy / 2};
        std::vector<Vector2> line;
        // A stroke shorter than the drag threshold would be a tap on the tile under it: a short
        // scroll goes out past the threshold first and comes back.
        const float threshold = engine::EventSystem::Get().dragThreshold();
        const float reach = std::fabs(dy) < 2 * threshold ? dy + std::copysign(2 * threshold, dy) : dy;
        for (int i = 0; i <= 20; ++i) line.push_back(from + Vector2{0, reach * static_cast<float>(i) / 20});
        if (reach != dy)
            for (int i = 1; i <= 10; ++i)
                line.push_back(from + Vector2{0, reach + (dy - reach) * static_cast<float>(i) / 10});
        for (int i = 0; i < 6; ++i) line.push_back(from + Vector2{0, dy});  // hold still: no fling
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
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (follows && (!tool || !tool->ActiveInHierarchy() ||
                        (Pivot(tool.Get()) - _pointer).Length() > kFollowTolerance))
            break;
        if (stop && stop()) break;
        engine::InputQueue::PointerMove(0, points[i]);
        _pointer = points[i];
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
    engine::Rect r = WorldRect(target.Get());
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
    for (const Vector2& c : corners) {
        Vector2 from = points.back();
        float length = (c - from).Length();
        int n = std::max(1, static_cast<int>(std::ceil(length / step.speed)));
        for (int k = 1; k <= n; ++k) points.push_back(Vector2::Lerp(from, c, static_cast<float>(k) / n));
    }
    AUTOPLAY_AWAIT(Stroke(tool, points, [target] { return !target || !target->ActiveInHierarchy(); }));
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
