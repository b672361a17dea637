#pragma once
// FirebaseManager: waits at start until the Firebase dependencies are available, then starts the
// remote configuration (RemoteConfigControl::InitializeFirebase) once.
//
// From Start, a routine checks once every callRate seconds (scaled time) while not initialised,
// at most maxTime checks. A check answering anything but available logs "Could not resolve all
// Firebase dependencies: <status>"; the first available one logs "Firebase is ready!", sets
// isInitialized and starts the remote configuration. A check still running when another has
// already reported available is ignored when it answers: the set-up and its fetch run once per run.
// Results reach this object on the main thread.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "platform/sdk/RemoteConfigService.h"

class FirebaseManager : public engine::Component {
    ENGINE_COMPONENT(FirebaseManager, "FirebaseManager")
public:
    static engine::Ref<FirebaseManager> instance;

    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
    bool isInitialized = false;
    float callRate = 1.0f;
    float maxTime = 60.0f;
    float time = 0;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("callRate", callRate);
        v.Field("maxTime", maxTime);
    }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // One dependency check's answer (on the main thread).
    void OnDependencyResult(platform::DependencyStatus status);

private:
    engine::Task CheckDependencies();
};
