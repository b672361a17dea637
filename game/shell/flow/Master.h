#pragma once
// Master: the boot object. The first Master to start up becomes Master::Instance and survives scene
// loads; its start-up routine makes sure the audio manager is initialised and switches the log
// output on. A later Master removes its own component (its object stays).

#include <string>

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/framework/singletons/MonoSingleton.h"

class Master : public MonoSingleton<Master> {
    ENGINE_COMPONENT(Master, "Master")
public:
    static constexpr const char* AUDIO_SAVE = "AUDIO_SAVE";  // nothing reads it
    // The first Master that started up (hides the single-instance lookup of the base class, as the
    // game's code does; MonoSingleton<Master>::Instance() is still there).
    static engine::Ref<Master> Instance;

    bool isMasterLoaded = false;  // cleared when the start-up routine begins; nothing sets it
    bool isMasterReady = false;   // true once the audio manager is initialised

    void Initiate() override;

private:
    engine::Task StartUp();
};
