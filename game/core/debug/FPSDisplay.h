#pragma once
// FPSDisplay (debug aid): the smoothed frame time and rate in the top-left corner of the screen.
// Every frame deltaTime += (frame time - deltaTime) x 0.1, on real frame time so a paused game
// (time scale 0) still shows the frame rate. The label is drawn each frame in the rectangle
// (0, 0, screen width, 2 x screen height / 50) from the top, font size 2 x screen height / 50
// (integer division), yellow, as "16.7 ms (60 fps)". Before the first frame time arrives the
// rate reads 0 rather than dividing by zero.

#include <string>

#include "engine/core/Component.h"

class FPSDisplay : public engine::Component {
    ENGINE_COMPONENT(FPSDisplay, "FPSDisplay")
public:
    float deltaTime = 0;

    void Update() override;
    void LateUpdate() override;  // the interface-drawing pass

    static std::string FormatText(float deltaTime);
};
