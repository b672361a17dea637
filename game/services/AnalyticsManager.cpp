/*
 * Appends analytics events to an in-memory list, each stamped with the current frame number. The
 * helpers for unlocked parts and started levels build their parameters and go through LogEvent.
 */
#include "game/services/AnalyticsManager.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/framework/FrameWorkUtility.h"

ENGINE_REGISTER_COMPONENT(AnalyticsManager)

KeptInstance<AnalyticsManager> AnalyticsManager::instance;

void AnalyticsManager::Awake() { instance.Claim(*this); }

void AnalyticsManager::OnDestroy() { instance.Release(*this); }

void AnalyticsManager::LogEvent(const std::string& name,
                                std::vector<std::pair<std::string, std::string>> parameters) {
    // An exception while storing the event is logged here, so it does not interrupt the gameplay
    // code that sent it.
    try {
        _recorded.push_back({name, std::move(parameters), engine::Time::frameCount()});
    } catch (const std::exception& e) {
        FrameWorkUtility::Log(e);
    }
}

void AnalyticsManager::LogUnlocklRewardEvent(const std::string& lvName, const std::string& part) {
    LogEvent("unlock_part", {{"part", lvName + "_" + part}});
}

void AnalyticsManager::LogLevelSelectedEvent(const std::string& lvName) {
    const std::string key = "level_" + lvName;
    // The key's presence, not its value, marks a level as reported, so storing 0 is enough: "3"
    // writes "level_3" and a second call returns here.
    if (engine::Prefs::HasKey(key)) return;
    engine::Prefs::SetInt(key, 0);
    engine::Log::Error(fmt::format("====ev: {0}", lvName));
    LogEvent("level_start", {{"level", lvName}});
}
