#pragma once
// Walkthrough: a scripted play of one level, read from assets/walkthroughs/<Level>.json (format in
// assets/walkthroughs/README.md). A file holds one or more runs, one per branch that matters (the
// answers to a level's ad offers, a perfect or a failing monster run); each run is a list of
// player actions on nodes named by path, from the lobby tile to the finish screen, and what must
// hold when it ends. The end-to-end tests and `makeover --headless --autoplay` play the same files.
//
// Paths: "/A/B" is a node of any loaded scene (as World::FindNode takes it); "~/A/B" is relative
// to the root of the level being played (the game flow's current level object), "~" the root.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace autoplay {

struct WalkStep {
    enum class Kind {
        TapLevel,
        Tap,
        Drag,
        Hold,
        Rub,
        Swipe,
        Offer,
        Wait,
        WaitActive,
        WaitInactive,
        WaitScreen
    };
    Kind kind = Kind::Wait;
    std::string path;       // the node acted on (tap, drag, hold, rub, swipe, waits); the level for TapLevel;
                            // the screen's registered name for WaitScreen
    std::string to;         // drag: the node to drop on
    std::string by;         // drag: the part of the dragged node that must land on `to` (default: its centre)
    std::string with;       // rub: the tool carried over the node (default: rub with the finger alone)
    std::string over;       // tap: a moving node is tapped when its centre passes over this node's middle
    bool accept = false;    // offer
    std::string offerItem;  // offer: the item button (default kOfferItem)
    std::string offerClose;           // offer: the close button (default kOfferClose)
    int frames = 20;                  // drag: frames of movement; swipe: frames of the stroke
    double seconds = 0;               // wait: game seconds; hold, drag: seconds held (drag: at the end)
    int passes = 1;                   // rub: sweeps over the node's rectangle
    float spacing = 30;               // rub: distance between sweep rows, points
    float speed = 45;                 // rub: pointer travel per frame, points
    float distance = 400;             // swipe: length of the stroke, points
    engine::Vector2 direction{0, 1};  // swipe
    double timeout = 30;              // game seconds to wait for the node to be ready (or the wait to end)
    std::string note;                 // for the reader only
    std::string Describe() const;
};

struct WalkExpect {
    std::string screen = "FinishScreen";  // must be showing at the end ("" = no check)
    std::vector<std::string> animations;  // must have started on the character, in this order (gaps allowed)
    std::vector<std::string> absent;      // must never have started on the character
    std::string last;                     // the animation on the character's track 0 at the end ("" = any)
};

struct WalkRun {
    std::string name;
    std::vector<WalkStep> steps;
    WalkExpect expect;
};

struct Walkthrough {
    static constexpr const char* kOfferItem = "/UICanvas/UIScreenAdsTool/Panel/Item";
    static constexpr const char* kOfferClose = "/UICanvas/UIScreenAdsTool/Panel/CloseButton";

    std::string level;                               // LevelKey name, e.g. "UFO"
    std::string character = "~/Character/Skeleton";  // the character's skeleton view
    std::vector<WalkRun> runs;
    std::string file;  // where it was read from

    const WalkRun* FindRun(const std::string& name) const;

    // Parses a walkthrough's JSON text; nullopt with one message naming the file, run, step and
    // member at fault.
    static std::optional<Walkthrough> Parse(const std::string& text, const std::string& file,
                                            std::string& error);
    // Reads and parses a file.
    static std::optional<Walkthrough> Load(const std::string& path, std::string& error);
    // assets/walkthroughs/<level>.json of the loaded assets folder.
    static std::string PathFor(const std::string& level);
};

}  // namespace autoplay
