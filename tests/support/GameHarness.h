#pragma once
// GameHarness: drives the engine headless for tests. It resets the World when made and when
// destroyed, so every test starts from nothing; boots a scene (an empty live one, a scene by name
// through the data module, or a template instance), steps frames at the fixed 1/60 s step,
// advances scaled or real seconds, finds nodes by path, plays pointer gestures through the same
// input queue the window uses, captures logs and takes screenshots with the software renderer.
//
//     GameHarness h;
//     Node* canvas = h.CreateCanvas();
//     ... build or Instantiate("ui/Button", canvas) ...
//     h.Tap(h.Find("/Canvas/Ok"));
//     EXPECT_TRUE(h.Logs().Contains("clicked"));

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine::render {
class SoftwareRenderer;
}

namespace support {

class GameHarness {
public:
    static constexpr double kStep = 1.0 / 60.0;

    // Resets the world (and every class-wide value); sets the start time; console logging off
    // unless MAKEOVER_TEST_LOG is set (captures still see every line).
    explicit GameHarness(double startTime = 0);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // ---- booting ----
    // An empty live scene.
    engine::Scene* CreateScene(std::string name = "Test");
    // A root canvas (1080 x 1920) in the given scene (a new "Test" scene when null).
    engine::Node* CreateCanvas(engine::Scene* scene = nullptr, std::string name = "Canvas",
                               int sortingOrder = 0);
    // Loads a scene by name and steps until it is active (false when unknown or not done after
    // maxFrames).
    bool LoadScene(const std::string& name, int maxFrames = 10);
    // Boots the real game from its first scene ("Init" -> "Loading" -> "Game") and steps until
    // the lobby shows; false when it did not within maxFrames. Needs no harness instance (the
    // shell's fixtures step the World themselves).
    static bool BootToLobby(int maxFrames = 60 * 60);
    // The lobby screen is registered and showing.
    static bool LobbyShowing();
    // Instantiates a template under a parent (null: a root of the active scene; a scene is made
    // when there is none). Null when unknown or faulty (logged).
    engine::Node* Instantiate(const std::string& templateName, engine::Node* parent = nullptr);

    // ---- time ----
    void Step(int frames = 1);
    // Steps until scaled time advanced by at least `seconds` (none at time scale 0: logged).
    int StepSeconds(double seconds);
    // Steps until real time advanced by at least `seconds`.
    int StepRealSeconds(double seconds);
    // Steps until pred() holds or maxFrames ran; returns whether it held.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }

    // ---- finding ----
    // "/A/B" in any loaded scene, or "Scene:/A/B". Null when missing.
    engine::Node* Find(std::string_view path) const;
    // As Find, but a missing node fails the running test.
    engine::Node* Get(std::string_view path) const;
    // Centre of a node's rect in screen points (the mean of its world corners).
    static engine::Vector2 CentreOf(const engine::Node* node);

    // ---- gestures (each runs frames; positions in canvas points, y up) ----
    void Press(engine::Vector2 p, int id = 0);    // down, one frame
    void Move(engine::Vector2 p, int id = 0);     // move, one frame
    void Release(engine::Vector2 p, int id = 0);  // up, one frame
    void Tap(engine::Vector2 p, int id = 0);      // down and up, two frames
    void Tap(const engine::Node* node, int id = 0) { Tap(CentreOf(node), id); }
    // Press at `from`, move in `frames` even steps to `to` (one frame each), release at `to`.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10, int id = 0);
    void Drag(const engine::Node* from, const engine::Node* to, int frames = 10, int id = 0) {
        Drag(CentreOf(from), CentreOf(to), frames, id);
    }
    // Press, hold still for `seconds` of real time, release.
    void Hold(engine::Vector2 p, double seconds, int id = 0);
    void PressKey(engine::Key key);  // tap: down this frame, up the next
    // The ads take the presses that land on them (a full-screen ad, the banner, the medium
    // rectangle): steps until none covers `p`, as a player waits for the collapsible rectangle to
    // fold; false when one still does after `maxSeconds`.
    bool StepUntilClearOfAds(engine::Vector2 p, double maxSeconds = 30);

    // ---- logs and pictures ----
    engine::LogCapture& Logs() { return *_logs; }
    // Renders the current frame with the software back end.
    std::unique_ptr<engine::render::SoftwareRenderer> Render(int width = 540, int height = 960) const;
    bool Screenshot(const std::string& path, int width = 540, int height = 960) const;

private:
    std::unique_ptr<engine::LogCapture> _logs;
};

}  // namespace support
