/*
 * Reads walkthrough files into runs of steps and refuses whatever it does not understand, so a
 * misspelt member is an error and not a silently ignored setting. Load reads the bytes and Parse
 * walks the JSON, handing each step to ParseStep and each expectation to ParseExpect. These
 * helpers throw a Fault with a bare message; Parse catches it, adds the file and the place, and
 * returns nothing. No exception of this format checking leaves Parse.
 */
#include "game/autoplay/Walkthrough.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/JsonText.h"

namespace autoplay {

using nlohmann::json;

namespace {

// Thrown by the helpers below and caught in Parse. It carries only what is wrong, since the
// helpers do not know which run or step they are reading.
struct Fault {
    std::string message;
};

// The one table of action names. A new action needs an entry here, a case in Allowed if it takes
// members, and a case in Describe.
const std::map<std::string, WalkStep::Kind>& ActionKeys() {
    static const std::map<std::string, WalkStep::Kind> keys = {
        {"tapLevel", WalkStep::Kind::TapLevel},
        {"tap", WalkStep::Kind::Tap},
        {"drag", WalkStep::Kind::Drag},
        {"hold", WalkStep::Kind::Hold},
        {"rub", WalkStep::Kind::Rub},
        {"swipe", WalkStep::Kind::Swipe},
        {"offer", WalkStep::Kind::Offer},
        {"wait", WalkStep::Kind::Wait},
        {"waitActive", WalkStep::Kind::WaitActive},
        {"waitInactive", WalkStep::Kind::WaitInactive},
        {"waitScreen", WalkStep::Kind::WaitScreen},
    };
    return keys;
}

// Members each action may carry besides its own key.
bool Allowed(WalkStep::Kind k, const std::string& m) {
    if (m == "timeout" || m == "note") return true;
    switch (k) {
        case WalkStep::Kind::Tap:
            return m == "over";
        case WalkStep::Kind::Drag:
            return m == "to" || m == "by" || m == "frames" || m == "seconds";
        case WalkStep::Kind::Hold:
            return m == "seconds";
        case WalkStep::Kind::Rub:
            return m == "with" || m == "passes" || m == "spacing" || m == "speed";
        case WalkStep::Kind::Swipe:
            return m == "direction" || m == "distance" || m == "frames";
        case WalkStep::Kind::Offer:
            return m == "item" || m == "close";
        // tapLevel and the four waits take nothing besides timeout and note.
        default:
            return false;
    }
}

// The type is tested before get, so a wrong type gives this message and not the library's
// exception. The name passed as what appears in the message.
std::string Str(const json& j, const char* what) {
    if (!j.is_string() || j.get<std::string>().empty())
        throw Fault{std::string(what) + " must be a non-empty string"};
    return j.get<std::string>();
}
// The limit itself is accepted: with lo 0, a value of 0 passes and -0.5 is refused.
double Num(const json& j, const char* what, double lo) {
    if (!j.is_number() || j.get<double>() < lo)
        throw Fault{std::string(what) + " must be a number >= " + std::to_string(lo)};
    return j.get<double>();
}
int Int(const json& j, const char* what, int lo) {
    // A number written with a fraction, even 2.0, is stored as floating point and refused here.
    if (!j.is_number_integer() || j.get<long long>() < lo)
        throw Fault{std::string(what) + " must be a whole number >= " + std::to_string(lo)};
    return static_cast<int>(j.get<long long>());
}
// An empty list is accepted, an empty name inside it is not.
std::vector<std::string> Names(const json& j, const char* what) {
    if (!j.is_array()) throw Fault{std::string(what) + " must be a list of names"};
    std::vector<std::string> out;
    for (const json& e : j) out.push_back(Str(e, what));
    return out;
}

// Works in three passes: find the one action, check that the other members belong to it, then read
// the values. Members left out keep the defaults of WalkStep.
WalkStep ParseStep(const json& j) {
    if (!j.is_object()) throw Fault{"a step must be an object"};
    WalkStep s;
    std::string action;
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto k = ActionKeys().find(it.key());
        if (k == ActionKeys().end()) continue;
        // nlohmann::json iterates an object's keys in sorted order, so a step with "tap" and
        // "drag" is reported as 'drag' and 'tap', however the file orders them.
        if (!action.empty()) throw Fault{"two actions in one step ('" + action + "' and '" + it.key() + "')"};
        action = it.key();
        s.kind = k->second;
    }
    if (action.empty())
        throw Fault{
            "no action (one of tapLevel, tap, drag, hold, rub, swipe, offer, wait, waitActive, waitInactive, "
            "waitScreen)"};
    // Needs the action settled first, because the same member can be right for one action and
    // wrong for another: "seconds" suits a hold but not a tap.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != action && !Allowed(s.kind, it.key()))
            throw Fault{"'" + it.key() + "' does not belong to a '" + action + "' step"};
    const json& v = j.at(action);
    switch (s.kind) {
        case WalkStep::Kind::Offer: {
            std::string a = Str(v, "offer");
            if (a != "accept" && a != "refuse")
                throw Fault{"offer must be \"accept\" or \"refuse\", not \"" + a + "\""};
            // For an offer the action's value is the answer and not a path, so path stays as it
            // was.
            s.accept = a == "accept";
            break;
        }
        case WalkStep::Kind::Wait:
            // A wait keeps its length in the same field that "seconds" fills for a hold or a drag;
            // the member check above keeps the two from meeting in one step.
            s.seconds = Num(v, "wait", 0);
            break;
        default:
            // For every other action the value is the thing acted on or waited for: a level, a
            // node path or a screen name.
            s.path = Str(v, action.c_str());
            break;
    }
    // These reads need no test of the kind, since a member that does not fit the action has
    // already been refused.
    if (j.contains("to")) s.to = Str(j["to"], "to");
    if (j.contains("by")) s.by = Str(j["by"], "by");
    if (j.contains("with")) s.with = Str(j["with"], "with");
    if (j.contains("over")) s.over = Str(j["over"], "over");
    if (j.contains("item")) s.offerItem = Str(j["item"], "item");
    if (j.contains("close")) s.offerClose = Str(j["close"], "close");
    // At least 1 here and for passes, spacing, speed and distance, so none of them can be zero or
    // negative; seconds and timeout may be 0.
    if (j.contains("frames")) s.frames = Int(j["frames"], "frames", 1);
    if (j.contains("seconds")) s.seconds = Num(j["seconds"], "seconds", 0);
    if (j.contains("passes")) s.passes = Int(j["passes"], "passes", 1);
    if (j.contains("spacing")) s.spacing = static_cast<float>(Num(j["spacing"], "spacing", 1));
    if (j.contains("speed")) s.speed = static_cast<float>(Num(j["speed"], "speed", 1));
    if (j.contains("distance")) s.distance = static_cast<float>(Num(j["distance"], "distance", 1));
    if (j.contains("timeout")) s.timeout = Num(j["timeout"], "timeout", 0);
    if (j.contains("note")) s.note = Str(j["note"], "note");
    // Names are matched with their capitals, so "up" is refused. Up is positive y.
    if (j.contains("direction")) {
        std::string d = Str(j["direction"], "direction");
        if (d == "Up")
            s.direction = {0, 1};
        else if (d == "Down")
            s.direction = {0, -1};
        else if (d == "Left")
            s.direction = {-1, 0};
        else if (d == "Right")
            s.direction = {1, 0};
        else
            throw Fault{"direction must be Up, Down, Left or Right, not \"" + d + "\""};
    }
    // Only a missing "to" is caught here; an empty one was refused when it was read.
    if (s.kind == WalkStep::Kind::Drag && s.to.empty()) throw Fault{"a drag needs \"to\""};
    return s;
}

// Members not given keep the defaults of WalkExpect.
WalkExpect ParseExpect(const json& j) {
    if (!j.is_object()) throw Fault{"expect must be an object"};
    WalkExpect e;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        // The screen alone may be an empty string, which bypasses the check in Str; a value that
        // is not a string still goes through Str to get its error.
        if (k == "screen")
            e.screen = it->is_string() ? it->get<std::string>() : Str(*it, "screen");
        else if (k == "animations")
            e.animations = Names(*it, "animations");
        else if (k == "absent")
            e.absent = Names(*it, "absent");
        else if (k == "last")
            e.last = Str(*it, "last");
        else
            throw Fault{"unknown member '" + k + "' (screen, animations, absent, last)"};
    }
    return e;
}

}  // namespace

// Short text of a step for messages. It leaves out numbers such as frames and timeout, except the
// length of a wait.
std::string WalkStep::Describe() const {
    // Puts the space in front of a value only if there is one, so an empty path leaves no trailing
    // blank.
    auto q = [](const std::string& s) { return s.empty() ? std::string() : " " + s; };
    switch (kind) {
        case Kind::TapLevel:
            return "tapLevel" + q(path);
        case Kind::Tap:
            return "tap" + q(path) + (over.empty() ? "" : " over " + over);
        case Kind::Drag:
            return "drag" + q(path) + " to " + to + (by.empty() ? "" : " by " + by);
        case Kind::Hold:
            return "hold" + q(path);
        case Kind::Rub:
            return "rub" + q(path) + (with.empty() ? "" : " with " + with);
        case Kind::Swipe:
            return "swipe" + q(path);
        case Kind::Offer:
            return std::string("offer ") + (accept ? "accept" : "refuse");
        case Kind::Wait:
            // to_string writes six decimals: 1.5 reads "wait 1.500000 s".
            return "wait " + std::to_string(seconds) + " s";
        case Kind::WaitActive:
            return "waitActive" + q(path);
        case Kind::WaitInactive:
            return "waitInactive" + q(path);
        case Kind::WaitScreen:
            return "waitScreen" + q(path);
    }
    return "?";
}

// The pointer refers into runs and is good only while that vector is unchanged; null when no run
// has the name, which is matched exactly.
const WalkRun* Walkthrough::FindRun(const std::string& name) const {
    for (const WalkRun& r : runs)
        if (r.name == name) return &r;
    return nullptr;
}

// On failure error is set and nothing is returned, even if earlier runs were good; on success
// error is left alone.
std::optional<Walkthrough> Walkthrough::Parse(const std::string& text, const std::string& file,
                                              std::string& error) {
    json root;
    if (std::string fault; !engine::ParseJson(text, root, fault)) {
        error = file + ": " + fault;
        return std::nullopt;
    }
    Walkthrough w;
    w.file = file;
    // Tracks the place being read, and is updated before each part is parsed so that a Fault from
    // deeper down is reported there. Empty means the fault concerns the file as a whole.
    std::string where;
    try {
        if (!root.is_object()) throw Fault{"the file must hold an object"};
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it.key() != "level" && it.key() != "character" && it.key() != "runs" && it.key() != "note")
                throw Fault{"unknown member '" + it.key() + "' (level, character, runs, note)"};
        if (!root.contains("level")) throw Fault{"no \"level\""};
        w.level = Str(root["level"], "level");
        if (root.contains("character")) w.character = Str(root["character"], "character");
        // Users of a parsed walkthrough take runs.front() without asking, so an empty list must
        // not get through.
        if (!root.contains("runs") || !root["runs"].is_array() || root["runs"].empty())
            throw Fault{"\"runs\" must be a non-empty list"};
        for (std::size_t r = 0; r < root["runs"].size(); ++r) {
            const json& jr = root["runs"][r];
            where = "run " + std::to_string(r);
            if (!jr.is_object()) throw Fault{"a run must be an object"};
            for (auto it = jr.begin(); it != jr.end(); ++it)
                if (it.key() != "name" && it.key() != "steps" && it.key() != "expect" && it.key() != "note")
                    throw Fault{"unknown member '" + it.key() + "' (name, steps, expect, note)"};
            WalkRun run;
            // An unnamed run is called by its position, "run0" for the first. That name is checked
            // like a given one: a first run named "run1" followed by an unnamed second one is
            // refused as a duplicate.
            run.name = jr.contains("name") ? Str(jr["name"], "name") : "run" + std::to_string(r);
            where = "run \"" + run.name + "\"";
            if (w.FindRun(run.name)) throw Fault{"a second run of this name"};
            // The list must be present but may be empty.
            if (!jr.contains("steps") || !jr["steps"].is_array()) throw Fault{"\"steps\" must be a list"};
            for (std::size_t i = 0; i < jr["steps"].size(); ++i) {
                where = "run \"" + run.name + "\", step " + std::to_string(i);
                run.steps.push_back(ParseStep(jr["steps"][i]));
            }
            where = "run \"" + run.name + "\", expect";
            if (jr.contains("expect")) run.expect = ParseExpect(jr["expect"]);
            w.runs.push_back(std::move(run));
        }
    } catch (const Fault& f) {
        // Gives, for example, UFO.json: run "refuse", step 2: a drag needs "to". Steps are counted
        // from 0.
        error = file + ": " + (where.empty() ? "" : where + ": ") + f.message;
        return std::nullopt;
    } catch (const json::exception& e) {
        // Covers what the library itself throws while the tree is read, reported in the same form.
        error = file + ": " + (where.empty() ? "" : where + ": ") + e.what();
        return std::nullopt;
    }
    return w;
}

// A file that cannot be opened and a file with bad content both come back as nullopt; only the
// error text tells them apart.
std::optional<Walkthrough> Walkthrough::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path, error);
}

std::string Walkthrough::PathFor(const std::string& level) {
    // Comes before Dir, which is read on the next line. The level name goes into the path as
    // given, and whether the file exists is left to the caller.
    engine::Assets::EnsureLoaded();
    return engine::Assets::Dir() + "/walkthroughs/" + level + ".json";
}

}  // namespace autoplay
