/*
 * Plays the consent service from a script. Each request is recorded at once, while its answer goes
 * through Later into _pending and runs from Deliver in a later frame. Status and availability
 * change only when an answer runs, so a caller sees the old values until then. A form that waits
 * for the player is parked in _shownForm until AnswerShownForm queues its answer.
 */
#include "platform/sdk/ConsentStandIn.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace platform {

std::string_view ToString(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

void ConsentStandIn::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                              ErrorCallback done) {
    _calls.push_back(
        {"RequestConsentInfoUpdate", parameters.tagForUnderAgeOfConsent ? "under age" : "", Stamp::Now()});
    // The script is read when the answer runs, so a script set in between still applies. A failed
    // update leaves status and availability as they were.
    Later([this, done = std::move(done)] {
        const std::string error = _script.updateError;
        if (error.empty()) {
            _status = _script.statusAfterUpdate;
            _available = _script.formAvailable;
        }
        if (done) done(error);
    });
}

void ConsentStandIn::LoadForm(FormCallback done) {
    // The index is taken at the call, so overlapping loads each keep their own script entry. With
    // loadErrors {"net", ""} the first load fails with "net" and the second gets form 1, since a
    // failure uses up no id.
    const std::size_t n = _loads++;
    _calls.push_back({"LoadForm", "", Stamp::Now()});
    Later([this, n, done = std::move(done)] {
        const std::string error = n < _script.loadErrors.size() ? _script.loadErrors[n] : std::string();
        if (!done) return;
        if (!error.empty()) return done(std::nullopt, error);
        done(ConsentForm{_nextFormId++}, "");
    });
}

void ConsentStandIn::ShowForm(const ConsentForm& form, ErrorCallback dismissed) {
    const std::size_t n = _shows++;
    _calls.push_back({"ShowForm", std::to_string(form.id), Stamp::Now()});
    // A form left to the player has already advanced _shows, so it uses up one place in the
    // dismissals list.
    if (_script.playerAnswers) {
        _shownForm = std::move(dismissed);
        return;
    }
    Later([this, n, dismissed = std::move(dismissed)] {
        const ConsentDismissal d = n < _script.dismissals.size() ? _script.dismissals[n] : ConsentDismissal{};
        if (d.error.empty()) _status = d.statusAfter;
        if (dismissed) dismissed(d.error);
    });
}

bool ConsentStandIn::AnswerShownForm(ConsentDismissal answer) {
    if (!_shownForm) return false;
    Later([this, answer, dismissed = std::move(_shownForm)] {
        if (answer.error.empty()) _status = answer.statusAfter;
        if (dismissed) dismissed(answer.error);
    });
    // A moved-from std::function has an unspecified state; clearing it makes IsFormShowing false
    // and a second answer return false.
    _shownForm = nullptr;
    return true;
}

std::vector<std::string> ConsentStandIn::CallNames() const {
    std::vector<std::string> out;
    for (const auto& c : _calls) out.push_back(c.name);
    return out;
}

int ConsentStandIn::Count(const std::string& name) const {
    return static_cast<int>(
        std::count_if(_calls.begin(), _calls.end(), [&](const ConsentCall& c) { return c.name == name; }));
}

void ConsentStandIn::Later(std::function<void()> fn) {
    _pending.emplace_back(engine::Time::frameCount() + 1, std::move(fn));
}

void ConsentStandIn::Deliver() {
    const int now = engine::Time::frameCount();
    // Due answers leave the queue before any of them runs, because a callback may make a new
    // request and so grow _pending during the walk. An answer run in frame 10 that calls LoadForm
    // gets its reply in frame 11. Answers due together run in the order they were queued.
    std::vector<std::function<void()>> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->first <= now) {
            due.push_back(std::move(it->second));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) fn();
}

// Queued answers and a waiting form are dropped without calling their callbacks.
void ConsentStandIn::Reset() {
    _script = {};
    _status = ConsentStatus::Unknown;
    _available = false;
    _loads = _shows = 0;
    _nextFormId = 1;
    _calls.clear();
    _pending.clear();
    _shownForm = nullptr;
}

}  // namespace platform
