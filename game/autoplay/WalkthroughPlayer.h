#pragma once
// WalkthroughPlayer: plays one run of a walkthrough frame by frame, the way a player would. All it
// does to the game goes through the engine's input queue (pointer down, move and up at screen
// points, the same path as the window's mouse and the test harness's gestures); it only reads
// the game to know where things are and when they are ready. Each Frame() queues this frame's
// input and runs one world frame at the fixed step.
//
// Before acting on a node the player waits (up to the step's timeout) until the node is ready: it
// exists, is active, is the topmost raycast target at its centre (or holds it), its button (when
// it has one) is interactable, and it has not moved for two frames (tools slide in, the tool bar
// slides up, tiles punch). A dragged or rubbed tool that stops following the finger (it hit its
// target, or its card completed and it slid out) ends the gesture early with a release where the
// finger is.
//
// A full-screen ad put up by a step (an interstitial before a tool, the rewarded video of an
// offer) is waited through before the next step, as a player watches it: headless it closes by the
// ad scenario; when it shows a close button (the window), the player presses it. After an ad the
// player also lets kAfterAdSeconds of real time pass, the pause before a reward reaches the game,
// or the close's grace time when longer (a press where the close button was is swallowed then).
// Nothing is tapped while a full-screen ad, the banner or the medium rectangle covers it: the ads
// take the taps that land on them; a scroll of the lobby runs down a column clear of them.
//
// While the run plays, every animation started on track 0 of the level's character is recorded;
// at the end the run's expectations are checked (the finish screen showing, the animation order,
// animations that must not have played, the last one).

#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "game/autoplay/Walkthrough.h"

namespace autoplay {

// A routine that runs one frame's worth of input at a time: each co_yield ends the frame.
class FrameScript {
public:
    struct promise_type {
        FrameScript get_return_object() {
            return FrameScript(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int) noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        std::exception_ptr exception;
    };
    FrameScript() = default;
    explicit FrameScript(std::coroutine_handle<promise_type> h) : _h(h) {}
    FrameScript(FrameScript&& o) noexcept : _h(o._h) { o._h = {}; }
    FrameScript& operator=(FrameScript&& o) noexcept;
    FrameScript(const FrameScript&) = delete;
    FrameScript& operator=(const FrameScript&) = delete;
    ~FrameScript();
    // Runs up to the next frame end; false when the routine has finished.
    bool Next();

private:
    std::coroutine_handle<promise_type> _h;
};

class WalkthroughPlayer {
public:
    enum class Status { Running, Passed, Failed };
    static constexpr double kStep = 1.0 / 60.0;

    WalkthroughPlayer(const Walkthrough& walkthrough, WalkRun run);
    ~WalkthroughPlayer();
    WalkthroughPlayer(const WalkthroughPlayer&) = delete;
    WalkthroughPlayer& operator=(const WalkthroughPlayer&) = delete;

    // Queues this frame's input and runs one world frame. False (and no frame run) once the run
    // has ended.
    bool Frame();
    // Frames until the run ends or maxFrames ran (then it fails).
    Status Play(int maxFrames = 60 * 60 * 20);
    // Ends the run now, without checking its expectations (a test leaving the level mid-way).
    void Abort();

    Status status() const { return _status; }
    bool passed() const { return _status == Status::Passed; }
    const std::string& error() const { return _error; }
    const WalkRun& run() const { return _run; }
    // The step being played; steps().size() while the end is checked or after it.
    int stepIndex() const { return _stepIndex; }
    int frames() const { return _frames; }
    double gameSeconds() const;
    // The frames (counted like frames()) in which the player pressed, in order.
    const std::vector<int>& pressFrames() const { return _pressFrames; }
    // Animations started on track 0 of the character, in order.
    const std::vector<std::string>& animations() const { return _animations; }
    void SetVerbose(bool on) { _verbose = on; }
    // Rubs follow the step's hint instead of sweeping the node: the player watches the tutorial
    // hand the level shows (a "ui/hand" picture in the level) and records one pass of its route.
    // A route that starts on the card is a stroke: the tool is carried along it, forth and back
    // (the route alone, never the jump back to its start). A route that glides onto the card from
    // off it is copied once and the player then sweeps what the step shows (see rubsAfterGlide).
    // With no hand, the player sweeps the step's blinking picture, else the card, and the rub is
    // listed in rubsWithoutHint(). `only`, when not empty, names the rubbed nodes (paths as the
    // walkthrough writes them) whose rubs follow the hint; the others sweep.
    void SetRubsFollowHint(bool on, std::vector<std::string> only = {}) {
        _rubsFollowHint = on;
        _hintRubsOnly = std::move(only);
    }
    const std::vector<std::string>& rubsWithoutHint() const { return _rubsWithoutHint; }
    // Rubs whose hand glides from off the card onto it (it shows where to take the tool): the
    // player copies the glide and then sweeps what the step shows to rub, its blinking picture
    // over the card when one is up, else the card.
    const std::vector<std::string>& rubsAfterGlide() const { return _rubsAfterGlide; }
    // Passes along a hint's route before a rub gives up (each pass takes as long as the hand's).
    static constexpr int kHintPasses = 8;

    // "~/A" relative to the current level's root, else a node of any loaded scene.
    static engine::Node* Resolve(const std::string& path);
    static engine::Node* LevelRoot();
    // Centre of a node's rectangle in screen points.
    static engine::Vector2 CentreOf(const engine::Node* node);
    // Whether a tap at the node's centre would reach it; why not, when it would not.
    static bool Reachable(const engine::Node* node, std::string& why);

private:
    FrameScript Main();
    FrameScript Execute(const WalkStep& step);
    FrameScript ExecuteGesture(const WalkStep& step);
    static constexpr double kAdTimeout = 60;  // real seconds an ad may stay up
    static constexpr double kAfterAdSeconds = 0.25;
    FrameScript WaitReady(std::string path, double timeout, engine::Node*& out);
    // Waits until the node is ready (out) or the timeout fails the run; `away`, when given, ends the
    // wait early without failing (out stays null) once it returns true, for a caller that can bring
    // the node back (a lobby tile moved out of the scroll view).
    FrameScript WaitReadyNode(std::function<engine::Node*()> find, std::string what, double timeout,
                              engine::Node*& out, std::function<bool()> away = {});
    FrameScript WaitFor(std::string what, double timeout, std::function<bool()> done);
    FrameScript TapAt(engine::Vector2 p);
    FrameScript TapOver(const WalkStep& step);
    FrameScript WaitAdClosed();
    FrameScript TapLevel(const WalkStep& step);
    FrameScript ScrollIntoView(engine::Ref<engine::Node> avatar);
    // Scrolls a node of the lobby's grid into the view and waits until a tap reaches it (out); the
    // grid can still change under it meanwhile (a native-ad tile that arrives moves the later tiles
    // a row down, a banner that arrives shortens the view): then it is scrolled again.
    FrameScript ScrollAndWaitReady(engine::Ref<engine::Node> node, std::string what, double timeout,
                                   engine::Node*& out);
    FrameScript Drag(const WalkStep& step);
    FrameScript Rub(const WalkStep& step);
    // One pass of the visible tutorial hand's route (screen points, a frame apart); empty when no
    // hand shows within `timeout`.
    FrameScript RecordHintRoute(double timeout, std::vector<engine::Vector2>& route);
    FrameScript Hold(const WalkStep& step);
    FrameScript Swipe(const WalkStep& step);
    FrameScript Stroke(engine::Node* tool, std::vector<engine::Vector2> points, std::function<bool()> stop);
    void CheckEnd();
    void Fail(const std::string& message);
    void Record();
    void Unrecord();

    Walkthrough _walkthrough;  // a copy: the player may outlive the caller's object
    WalkRun _run;
    FrameScript _main;
    Status _status = Status::Running;
    std::string _error;
    int _stepIndex = 0;
    int _frames = 0;
    double _startTime = 0;
    bool _verbose = false;
    bool _rubsFollowHint = false;
    std::vector<std::string> _hintRubsOnly;
    std::vector<std::string> _rubsWithoutHint;
    std::vector<std::string> _rubsAfterGlide;
    engine::Ref<engine::SkeletonView> _recorded;
    engine::EventToken _recordToken = 0;
    std::vector<std::string> _animations;
    std::vector<int> _pressFrames;
    bool _pointerDown = false;
    engine::Vector2 _pointer{0, 0};
};

const char* ToString(WalkthroughPlayer::Status status);

}  // namespace autoplay
