#pragma once
// The game's level keys. The names are data: the lower-cased name of a key is the level name sent
// with analytics events and part of the preferences key that marks a level as started, so the
// spellings below (Hugiee, Woker, Tumatu, ...) are stored and reported as they are. The number of
// a key is the lv_id of the level-sorting table.

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

enum class LevelKey : std::int32_t {
    None = 0,
    Amady = 1,
    Sheep = 2,
    Grimace = 3,
    Hugiee = 4,
    MonsterSB = 5,
    Native = 6,
    Jumboo = 7,
    Napnap = 8,
    Tumatu = 9,
    Mommie = 10,
    Orange = 11,
    Hat = 12,
    Brown = 13,
    White = 14,
    Pink = 15,
    Yellow = 16,
    Robot = 17,
    Purple = 18,
    UFO = 19,
    Blue = 20,
    Tree = 21,
    Mint = 22,
    Grey = 23,
    Yellow2 = 24,
    Sun = 25,
    Black = 26,
    Navi = 27,
    PC = 28,
    Green = 29,
    Mix1 = 30,
    Red = 31,
    Clock = 32,
    Santa = 33,
    Jaye = 34,
    Rose = 35,
    Dorn = 36,
    Solidar = 37,
    ThePlayer = 38,
    PinkiDoll = 39,
    SalesMan = 40,
    Woker = 41,
    Thanos = 42,
    Doll2 = 43,
    Rat = 44,
    TuneTuneTuneSahur = 45,
    TralaleloTralala = 46,
    TuneTuneTuneSahur1 = 47,
    ChimpanziniBananini = 48,
    BrrBrrPatapim = 49,
};

ENGINE_ENUM(LevelKey, {"None", 0}, {"Amady", 1}, {"Sheep", 2}, {"Grimace", 3}, {"Hugiee", 4},
            {"MonsterSB", 5}, {"Native", 6}, {"Jumboo", 7}, {"Napnap", 8}, {"Tumatu", 9}, {"Mommie", 10},
            {"Orange", 11}, {"Hat", 12}, {"Brown", 13}, {"White", 14}, {"Pink", 15}, {"Yellow", 16},
            {"Robot", 17}, {"Purple", 18}, {"UFO", 19}, {"Blue", 20}, {"Tree", 21}, {"Mint", 22},
            {"Grey", 23}, {"Yellow2", 24}, {"Sun", 25}, {"Black", 26}, {"Navi", 27}, {"PC", 28},
            {"Green", 29}, {"Mix1", 30}, {"Red", 31}, {"Clock", 32}, {"Santa", 33}, {"Jaye", 34},
            {"Rose", 35}, {"Dorn", 36}, {"Solidar", 37}, {"ThePlayer", 38}, {"PinkiDoll", 39},
            {"SalesMan", 40}, {"Woker", 41}, {"Thanos", 42}, {"Doll2", 43}, {"Rat", 44},
            {"TuneTuneTuneSahur", 45}, {"TralaleloTralala", 46}, {"TuneTuneTuneSahur1", 47},
            {"ChimpanziniBananini", 48}, {"BrrBrrPatapim", 49});

// The key's name as the game writes it ("Hugiee"); a number outside the enumeration gives its
// decimal text, as an enum's ToString does.
std::string ToString(LevelKey key);
// The lower-cased name: the level name of analytics events and of the "level_" preferences keys.
std::string ToLowerName(LevelKey key);
// The key with the given number; false when the number is not a key.
bool TryLevelKeyFromNumber(int number, LevelKey& out);
