/*
 * Polls the Firebase dependency check until one answer is "available", then starts the remote
 * configuration. The CheckDependencies routine only issues checks; OnDependencyResult receives the
 * answers and sets isInitialized, which ends the loop and makes late answers harmless.
 */
#include "game/services/remote/FirebaseManager.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/services/common/MainThread.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(FirebaseManager)

engine::Ref<FirebaseManager> FirebaseManager::instance;
static engine::StaticResetRegistrar resetFirebase([] { FirebaseManager::instance.Reset(); });

void FirebaseManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(NodePtr());
        return;
    }
    instance = this;
    engine::World::Get().DontDestroyOnLoad(NodePtr());
}

void FirebaseManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void FirebaseManager::Start() {
    engine::StartTask(this, CheckDependencies());
}

engine::Task FirebaseManager::CheckDependencies() {
    // `time` counts checks, not seconds: with callRate 0.5 and maxTime 60 there are up to 60
    // checks over about 30 seconds.
    while (!isInitialized && time < maxTime) {
        time += 1;
        // The loop does not wait for the answer, only for callRate, so a slow check can overlap
        // the next one.
        platform::Sdk::RemoteConfig().CheckAndFixDependencies(OnMainThread(
            this, [](FirebaseManager& self, platform::DependencyStatus s) { self.OnDependencyResult(s); }));
        co_await engine::Wait(this, callRate);
    }
}

void FirebaseManager::OnDependencyResult(platform::DependencyStatus status) {
    // Once set up, later answers (of checks started before the first "available") change nothing.
    if (isInitialized) return;
    dependencyStatus = status;
    if (status != platform::DependencyStatus::Available) {
        engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                           platform::ToString(status));
        return;
    }
    engine::Log::Info("Firebase is ready!");
    isInitialized = true;
    // RemoteConfigControl must have set its instance by now; with none, nothing is started here.
    if (RemoteConfigControl* rc = RemoteConfigControl::instance.Get()) rc->InitializeFirebase();
}
