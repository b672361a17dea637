/*
 * Keeps the sound and music switches and the music volume, and appends each accepted call to a
 * request list without producing sound. OnInit has to come first, since the two play calls are
 * dropped until then; pausing and unpausing are recorded regardless.
 */
#include "game/shell/AudioManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/shell/DataManager.h"
#include "game/shell/DataUser.h"

ENGINE_REGISTER_COMPONENT(AudioManager)

void AudioManager::Initiate() {
    engine::World::Get().DontDestroyOnLoad(NodePtr());
}

void AudioManager::OnInit() {
    if (isInit) return;
    isInit = true;
    // Without a data manager or user record, both switches keep their initial value, on.
    if (DataManager* dm = DataManager::Instance()) {
        if (DataUser* user = dm->GetData<DataUser>()) {
            isSoundOn = user->HasSound();
            isMusicOn = user->HasMusic();
        }
    }
}

void AudioManager::PlaySound(AudioType type) {
    if (!isInit || !isSoundOn) return;
    _requests.push_back({"PlaySound", type, 1, false});
}

void AudioManager::PlayMusic(AudioType type, float volume, bool loop) {
    if (!isInit) return;
    _requests.push_back({"PlayMusic", type, volume, loop});
}

void AudioManager::PauseMusic() {
    _musicVolume = 0;
    _requests.push_back({"PauseMusic", AudioType::BG_MUSIC, 0, false});
}

void AudioManager::UnPauseMusic() {
    _musicVolume = 1;
    _requests.push_back({"UnPauseMusic", AudioType::BG_MUSIC, 1, false});
}
