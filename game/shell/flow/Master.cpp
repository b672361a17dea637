/*
 * Settles which instance stays while the object initiates, then waits in a routine for the audio
 * manager before it reports itself ready.
 */
#include "game/shell/flow/Master.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/shell/audio/AudioManager.h"

ENGINE_REGISTER_COMPONENT(Master)

engine::Ref<Master> Master::Instance;
static engine::StaticResetRegistrar resetMaster([] { Master::Instance.Reset(); });

void Master::Initiate() {
    MonoSingleton<Master>::Initiate();
    if (!Instance) {
        Instance = this;
        engine::World::Get().DontDestroyOnLoad(NodePtr());
    } else {
        engine::Destroy(this);
    }
    // A component being destroyed would lose its routine at once, so only a live one starts it.
    if (!IsDestroyed()) StartCoroutine(StartUp());
}

engine::Task Master::StartUp() {
    isMasterLoaded = false;
    isMasterReady = false;
    // The audio manager may not exist yet, so the routine waits for it. GameManager::StartUp calls
    // OnInit as well, so OnInit has to bear being called twice.
    co_await engine::WaitUntil(this, [] { return MonoSingleton<AudioManager>::Instance() != nullptr; });
    AudioManager::Instance()->OnInit();
    isMasterReady = true;
    engine::Log::SetEnabled(true);
}
