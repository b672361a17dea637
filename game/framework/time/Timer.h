#pragma once
// Timer: a pausable countdown on game time (Time::time, the clock the time scale affects), in
// seconds since start. A plain record: its fields may be set in data.

#include "engine/core/Fields.h"

class Timer {
public:
    float timer = 0;                // the deadline
    float cooldownTime = 0;         // the countdown length
    float timerStop = 0;            // the moment the countdown was paused
    bool isStoppingTime = false;    // paused
    bool isStartCountDown = false;  // kept with the record; nothing reads or writes it

    void Fields(engine::FieldVisitor& v) {
        v.Field("timer", timer);
        v.Field("cooldownTime", cooldownTime);
        v.Field("timerStop", timerStop);
        v.Field("isStoppingTime", isStoppingTime);
        v.Field("isStartCountDown", isStartCountDown);
    }

    // Stores the length and starts: deadline = now + length.
    void SetCooldownTime(float cooldownTime);
    // deadline = now + length.
    void StartTimer();
    // deadline += length - (deadline - now), that is now + length.
    void RefreshTimer();
    // deadline = now; not paused.
    void CancelTimer();
    // False while paused; otherwise whether now >= deadline.
    bool CheckTimer() const;
    // deadline - now (negative once expired; a pause does not freeze it).
    float GetTimeRemain() const;
    // When not paused and not yet expired: remembers now as the pause moment and pauses.
    void StopTimer();
    // When paused: unpauses and moves the deadline forward by the time spent paused. A timer that
    // is not paused is left alone (continuing twice, or without a pause, must not push the
    // deadline).
    void ContinueTimer();
    bool IsStoppingTime() const { return isStoppingTime; }
    float GetCooldownTime() const { return cooldownTime; }

private:
    static float Now();
};
