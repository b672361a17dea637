#pragma once
// AnalyticsManager: the game's analytics events. Until the Firebase layer is wired in, events go
// to a recording sink kept here (RecordedEvents), in send order with their ordered parameters;
// the preferences keys the calls write are real. Errors inside a call are caught and logged.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Ref.h"
#include "game/framework/KeptInstance.h"

class AnalyticsManager : public engine::Component {
    ENGINE_COMPONENT(AnalyticsManager, "AnalyticsManager")
public:
    struct RecordedEvent {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;  // in the order sent
        int frame = 0;
    };

    static KeptInstance<AnalyticsManager> instance;

    void Awake() override;
    void OnDestroy() override;

    // "unlock_part" with "part" = lvName + "_" + part.
    void LogUnlocklRewardEvent(const std::string& lvName, const std::string& part);
    // Once per level ever: when "level_" + lvName is not in the store, writes it (0), logs
    // "====ev: {0}" at error level and sends "level_start" with "level" = lvName.
    void LogLevelSelectedEvent(const std::string& lvName);
    // Sends one event with text parameters.
    void LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters);

    const std::vector<RecordedEvent>& RecordedEvents() const { return _recorded; }
    void ClearRecordedEvents() { _recorded.clear(); }

private:
    std::vector<RecordedEvent> _recorded;
};
