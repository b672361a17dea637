/*
 * Turns what a test asks for into frames of the one shared World. Waits and gestures all end in
 * Step, which runs World::Frame at the fixed step, and input is queued before the frame that
 * should handle it. The harness itself holds only the log capture; scenes, clocks and input belong
 * to the engine, so a second harness made while one is alive would reset the first one's world.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/autoplay/Autoplay.h"
#include "game/services/ads/max/AdsManager.h"
#include "platform/sdk/Sdk.h"

namespace support {

using namespace engine;

GameHarness::GameHarness(double startTime) {
    World::Get().Reset();
    World::Get().SetStartTime(startTime);
    // Only the variable's presence counts, so an empty value turns the console on too.
    Log::SetConsole(std::getenv("MAKEOVER_TEST_LOG") != nullptr);
    _logs = std::make_unique<LogCapture>();
}

GameHarness::~GameHarness() {
    // Reset comes first so that lines logged during the teardown still reach the capture.
    World::Get().Reset();
    _logs.reset();
}

Scene* GameHarness::CreateScene(std::string name) {
    return World::Get().CreateScene(std::move(name));
}

Node* GameHarness::CreateCanvas(Scene* scene, std::string name, int sortingOrder) {
    if (!scene) scene = CreateScene();
    Node* n = scene->CreateRoot(std::move(name));
    auto* c = n->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    c->ApplyScreenRect();
    return n;
}

bool GameHarness::LoadScene(const std::string& name, int maxFrames) {
    auto op = World::Get().LoadSceneAsync(name);
    if (!op) return false;
    // The limit counts frames, and the return asks again, so a load that finishes in the last
    // frame still succeeds.
    for (int i = 0; i < maxFrames && !op->isDone(); ++i) Step();
    return op->isDone();
}

Node* GameHarness::Instantiate(const std::string& templateName, Node* parent) {
    if (!parent && !World::Get().ActiveScene()) CreateScene();
    return Templates::Instantiate(templateName, parent);
}

bool GameHarness::BootToLobby(int maxFrames) {
    World::Get().LoadSceneAsync("Init");
    return autoplay::Autoplay::WaitForLobby(maxFrames);
}

bool GameHarness::LobbyShowing() {
    return autoplay::Autoplay::LobbyShowing();
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) World::Get().Frame(kStep);
}

int GameHarness::StepSeconds(double seconds) {
    // Without this the loop below would run to its cap of ten million frames, as scaled time would
    // not move.
    if (Time::timeScale() <= 0 && seconds > 0) {
        Log::Error("GameHarness.StepSeconds: time scale is 0, scaled time does not advance");
        return 0;
    }
    double start = Time::time();
    int n = 0;
    // The slack of 1e-9 absorbs rounding: sixty steps of 1/60 s may add up to just under 1.0 and
    // would otherwise cost an extra frame. One second takes 60 frames at time scale 1 and 120 at
    // 0.5.
    while (Time::time() - start < seconds - 1e-9 && n < 10000000) {
        Step();
        ++n;
    }
    return n;
}

int GameHarness::StepRealSeconds(double seconds) {
    double start = Time::unscaledTime();
    int n = 0;
    while (Time::unscaledTime() - start < seconds - 1e-9 && n < 10000000) {
        Step();
        ++n;
    }
    return n;
}

Node* GameHarness::Find(std::string_view path) const {
    return World::Get().FindNode(path);
}

Node* GameHarness::Get(std::string_view path) const {
    Node* n = Find(path);
    if (!n) ADD_FAILURE() << "no node at " << path;
    return n;
}

Vector2 GameHarness::CentreOf(const Node* node) {
    if (!node) {
        ADD_FAILURE() << "CentreOf: null node";
        return {0, 0};
    }
    auto c = node->Transform().GetWorldCorners();
    // The mean of four corners is also the centre of a rotated rectangle.
    return {(c[0].x + c[1].x + c[2].x + c[3].x) / 4, (c[0].y + c[1].y + c[2].y + c[3].y) / 4};
}

void GameHarness::Press(Vector2 p, int id) {
    InputQueue::PointerDown(id, p);
    Step();
}

void GameHarness::Move(Vector2 p, int id) {
    InputQueue::PointerMove(id, p);
    Step();
}

void GameHarness::Release(Vector2 p, int id) {
    InputQueue::PointerUp(id, p);
    Step();
}

bool GameHarness::StepUntilClearOfAds(Vector2 p, double maxSeconds) {
    return StepUntil(
        [p] {
            if (platform::Sdk::Overlay().fullScreen.showing) return false;
            // With no AdsManager there are no boxes to avoid, and the point counts as clear.
            AdsManager* ads = AdsManager::instance.Get();
            return !ads || (!ads->MRECBox().Contains(p) && !ads->BannerBox().Contains(p));
        },
        static_cast<int>(maxSeconds * 60));
}

void GameHarness::Tap(Vector2 p, int id) {
    Press(p, id);
    Release(p, id);
}

void GameHarness::Drag(Vector2 from, Vector2 to, int frames, int id) {
    if (frames < 1) frames = 1;
    Press(from, id);
    // With 10 frames the moves land at 0.1, 0.2 and so on to 1.0, so the pointer is already at the
    // target when released. The press and release make it 12 frames.
    for (int i = 1; i <= frames; ++i) Move(Vector2::Lerp(from, to, static_cast<float>(i) / frames), id);
    Release(to, id);
}

void GameHarness::Hold(Vector2 p, double seconds, int id) {
    Press(p, id);
    StepRealSeconds(seconds);
    Release(p, id);
}

void GameHarness::PressKey(Key key) {
    InputQueue::KeyPress(key);
    Step();
}

std::unique_ptr<render::SoftwareRenderer> GameHarness::Render(int width, int height) const {
    auto sw = std::make_unique<render::SoftwareRenderer>(width, height);
    render::RenderFrame(*sw);
    return sw;
}

bool GameHarness::Screenshot(const std::string& path, int width, int height) const {
    return render::SaveScreenshot(path, width, height);
}

}  // namespace support
