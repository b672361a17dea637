#pragma once
// One picture of a level's tools: the tool bar matches entries by ToolIndex, the ad-offer screen by
// StepIndex; one entry may serve either use or both.

#include <string>

#include "engine/core/Fields.h"

struct ToolSprite {
    int ToolIndex = 0;
    engine::SpriteName Sprite;
    std::string description;  // a note for the level designer; never read
    int StepIndex = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("ToolIndex", ToolIndex);
        v.Field("Sprite", Sprite);
        v.Field("description", description);
        v.Field("StepIndex", StepIndex);
    }
};
