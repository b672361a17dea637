/*
 * Keeps a deadline on the engine clock and compares it with the current time on request, so
 * nothing has to tick. A pause records its moment, and continuing shifts the deadline by the gap.
 */
#include "game/framework/time/Timer.h"

#include "engine/time/Time.h"

float Timer::Now() {
    return static_cast<float>(engine::Time::time());
}

void Timer::SetCooldownTime(float length) {
    cooldownTime = length;
    StartTimer();
}

void Timer::StartTimer() {
    timer = Now() + cooldownTime;
}

void Timer::RefreshTimer() {
    const float now = Now();
    timer += cooldownTime - (timer - now);
}

void Timer::CancelTimer() {
    timer = Now();
    isStoppingTime = false;
}

bool Timer::CheckTimer() const {
    if (isStoppingTime) return false;
    return Now() >= timer;
}

float Timer::GetTimeRemain() const {
    return timer - Now();
}

void Timer::StopTimer() {
    const float now = Now();
    // A second stop must not overwrite timerStop, or the time already paused would be lost.
    if (isStoppingTime || now >= timer) return;
    timerStop = now;
    isStoppingTime = true;
}

void Timer::ContinueTimer() {
    if (!isStoppingTime) return;
    isStoppingTime = false;
    // Deadline 10, paused at 4, continued at 9: the deadline becomes 15, leaving the same 6
    // seconds.
    timer += Now() - timerStop;
}
