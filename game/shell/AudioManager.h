#pragma once
// AudioManager: the game-wide player of music and short sounds by AudioType. It survives scene
// loads.
//
// Placeholder until the audio issue: it keeps the manager's state (isInit, the switch copies, the
// music volume) and records every request in Requests(), but plays nothing yet. The operations and
// their names are the ones the audio issue fills in, so callers need no change then.

#include <string>
#include <vector>

#include "game/shell/AudioType.h"
#include "game/shell/MonoSingleton.h"

class AudioManager : public MonoSingleton<AudioManager> {
    ENGINE_COMPONENT(AudioManager, "AudioManager")
public:
    struct Request {
        std::string what;  // "PlaySound", "PlayMusic", "PauseMusic", "UnPauseMusic"
        AudioType type = AudioType::BG_MUSIC;
        float volume = 1;
        bool loop = false;
    };

    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isInit = false;

    // Marks the manager to survive scene loads.
    void Initiate() override;
    // Takes the saved switches; does nothing when already initialised.
    void OnInit();
    void PlaySound(AudioType type);
    void PlayMusic(AudioType type, float volume, bool loop);
    // Music volume to 0, still playing.
    void PauseMusic();
    // Music volume back to full.
    void UnPauseMusic();

    float MusicVolume() const { return _musicVolume; }
    const std::vector<Request>& Requests() const { return _requests; }

private:
    float _musicVolume = 1;
    std::vector<Request> _requests;
};
