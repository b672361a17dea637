#pragma once
// AnalyticsManager: the game's named analytics events, sent to the analytics SDK
// (platform::Sdk::Analytics()). Every operation catches its own errors and logs them at error
// level; nothing is thrown to the caller. RecordedEvents() keeps what this manager sent in this
// run, parameters as text, for tests and the debug views.
//
// "level_start" is sent once per level name on an installation: its guard, the preferences key
// "level_" + name (0), is written before the event is sent.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "game/framework/singletons/KeptInstance.h"
#include "platform/sdk/AnalyticsService.h"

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
    // eventName with "placement", then "error".
    void LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error);

    // Present for the designers' tools; the game itself does not send these.
    void LogEventInGame(const std::string& eventName, const std::string& modeName,
                        const std::string& selectValue);
    void LogSelectMode(const std::string& mode);
    void LogLevelStartEvent(const std::string& mode, int lvName);
    void LogLevelCompletedEvent(const std::string& mode, int lvName);
    void LogLevelFailEvent(const std::string& mode, int levelIndex);
    void LogModeUnlockEvent(const std::string& modeName);

    // Sends one event with text parameters / typed parameters.
    void LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters);
    void LogTypedEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters);

    const std::vector<RecordedEvent>& RecordedEvents() const { return _recorded; }
    void ClearRecordedEvents() { _recorded.clear(); }

private:
    // Runs `send` once per guard key (the key is written first).
    void Once(const std::string& guard, const std::function<void()>& send);
    std::vector<RecordedEvent> _recorded;
};
