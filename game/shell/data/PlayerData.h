/*
 * Holds two strings, empty by default, and exposes both to a field visitor.
 */
#pragma once
// The (unused) player identity record.

#include <string>

#include "engine/core/Fields.h"

struct PlayerData {
    std::string PlayerID;
    std::string PlayerName;

    void Fields(engine::FieldVisitor& v) {
        v.Field("PlayerID", PlayerID);
        v.Field("PlayerName", PlayerName);
    }
};
