#pragma once
// AudioSourcePool: the audio manager's pooled sound sources. A handed-out source is busy while it
// plays; a finished one is taken back at the next hand-out in a later frame.

#include <functional>

#include "engine/audio/AudioSource.h"
#include "game/framework/pools/PoolPolling.h"

class AudioSourcePool : public PoolPolling<engine::AudioSource> {
public:
    explicit AudioSourcePool(std::function<engine::AudioSource*()> create)
        : PoolPolling<engine::AudioSource>(std::move(create)) {}

    bool IsActive(engine::AudioSource* item) override { return item && item->isPlaying(); }
    engine::AudioSource* GetSource() { return Get(); }
};
