/*
 * Turns game moments into named events that all pass through LogTypedEvent, which keeps a text
 * copy and then calls the SDK. LogEvent converts plain text parameters to the typed form first.
 * Events meant to go out once per installation run inside Once, which marks them with a
 * preferences key; the others go out on each call.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include <exception>
#include <functional>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/framework/ui/FrameWorkUtility.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(AnalyticsManager)

KeptInstance<AnalyticsManager> AnalyticsManager::instance;

void AnalyticsManager::Awake() {
    if (!instance.Claim(*this)) return;
}

void AnalyticsManager::OnDestroy() {
    instance.Release(*this);
}

void AnalyticsManager::LogTypedEvent(const std::string& name,
                                     const std::vector<platform::AnalyticsParameter>& parameters) {
    try {
        RecordedEvent recorded{name, {}, engine::Time::frameCount()};
        for (const auto& p : parameters)
            recorded.parameters.emplace_back(
                p.name, std::visit(
                            [](const auto& v) -> std::string {
                                // Text is kept as it is and other types are formatted, so a level
                                // of 7 is recorded as "7".
                                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                                    return v;
                                else
                                    return fmt::format("{}", v);
                            },
                            p.value));
        // Stored before the SDK call, so an event whose sending throws is still listed. The list
        // grows until ClearRecordedEvents.
        _recorded.push_back(std::move(recorded));
        platform::Sdk::Analytics().LogEvent(name, parameters);
    } catch (const std::exception& e) {
        FrameWorkUtility::Log(e);
    }
}

void AnalyticsManager::LogEvent(const std::string& name,
                                std::vector<std::pair<std::string, std::string>> parameters) {
    std::vector<platform::AnalyticsParameter> typed;
    // The vector is this method's own copy, so its strings can be moved out.
    for (auto& [key, value] : parameters) typed.push_back({std::move(key), std::move(value)});
    LogTypedEvent(name, typed);
}

void AnalyticsManager::Once(const std::string& guard, const std::function<void()>& send) {
    try {
        // Only the presence of the key counts; the stored 0 is not read here.
        if (engine::Prefs::HasKey(guard)) return;
        engine::Prefs::SetInt(guard, 0);
        // On disk before the event goes: a game killed later never sends it twice.
        engine::Prefs::Save();
        // The guard stays even if sending fails: an event may be lost, but is not repeated.
        send();
    } catch (const std::exception& e) {
        FrameWorkUtility::Log(e);
    }
}

void AnalyticsManager::LogUnlocklRewardEvent(const std::string& lvName, const std::string& part) {
    LogEvent("unlock_part", {{"part", lvName + "_" + part}});
}

void AnalyticsManager::LogLevelSelectedEvent(const std::string& lvName) {
    // Capturing by reference works because Once runs the lambda before it returns.
    Once("level_" + lvName, [&] {
        engine::Log::Error(fmt::format("====ev: {0}", lvName));
        LogEvent("level_start", {{"level", lvName}});
    });
}

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& error) {
    LogEvent(eventName, {{"placement", placement}, {"error", error}});
}

// modeName becomes the parameter's key, not its value: "pick", "hard", "2" sends "pick" with
// "hard" = "2".
void AnalyticsManager::LogEventInGame(const std::string& eventName, const std::string& modeName,
                                      const std::string& selectValue) {
    LogEvent(eventName, {{modeName, selectValue}});
}

void AnalyticsManager::LogSelectMode(const std::string& mode) {
    engine::Log::Error("===== SELECT " + mode);
    LogEvent("select_mode", {{"mode", mode}});
}

void AnalyticsManager::LogLevelStartEvent(const std::string& mode, int lvName) {
    // Mode "easy" and level 3 give the guard "level_start_easy_3" and the event
    // "level_easy_start". Changing the guard's text would make existing installations send the
    // event again.
    Once(fmt::format("level_start_{0}_{1}", mode, lvName), [&] {
        engine::Log::Error("====LEVEL start:" + mode + std::to_string(lvName));
        LogTypedEvent("level_" + mode + "_start",
                      std::vector<platform::AnalyticsParameter>{{"level", std::int64_t{lvName}}});
    });
}

void AnalyticsManager::LogLevelCompletedEvent(const std::string& mode, int lvName) {
    // The guard has no "completed" in it: "easy" and 3 give "level_easy_3".
    Once(fmt::format("level_{0}_{1}", mode, lvName), [&] {
        engine::Log::Error("====LEVEL completed:" + mode + std::to_string(lvName));
        LogTypedEvent("level_" + mode + "_completed",
                      std::vector<platform::AnalyticsParameter>{{"level", std::int64_t{lvName}}});
    });
}

// Has no guard, so each failed attempt is counted.
void AnalyticsManager::LogLevelFailEvent(const std::string& mode, int levelIndex) {
    engine::Log::Error("====LEVEL failed:" + mode + std::to_string(levelIndex));
    LogTypedEvent("level_" + mode + "_failed",
                  std::vector<platform::AnalyticsParameter>{{"level", std::int64_t{levelIndex}}});
}

// Has no guard either; the caller decides how often it is sent.
void AnalyticsManager::LogModeUnlockEvent(const std::string& modeName) {
    engine::Log::Error(fmt::format("====ev unlock: {0}", modeName));
    LogEvent("mode_unlock", {{"mode", modeName}});
}
