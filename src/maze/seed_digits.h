// Seed digits: the eight decimal digits that seed one candidate maze, taken from the clock's seed
// string, scrambled once by the digit hash and then counted upward by the maze search.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "maze/grid.h"

namespace wendral {

// Digits 0..7, each 0..9. As a counter, digit 0 is the lowest.
using SeedDigits = std::array<Byte, 8>;

// The two fixed substitution tables of the digit hash, index 0..99: each holds every digit ten times,
// and the pairs (DigitTableA[n], DigitTableB[n]) run through 00..99 once.
inline constexpr Byte DigitTableA[100] = {
    4, 1, 2, 8, 8, 9, 9, 6, 5, 7,  //
    2, 1, 2, 9, 8, 8, 6, 3, 5, 1,  //
    9, 5, 4, 4, 9, 8, 6, 0, 8, 0,  //
    6, 0, 2, 4, 1, 9, 2, 0, 7, 4,  //
    7, 3, 0, 0, 2, 6, 8, 9, 4, 0,  //
    8, 3, 2, 3, 2, 5, 2, 4, 6, 9,  //
    7, 9, 1, 3, 5, 7, 1, 1, 4, 5,  //
    8, 1, 6, 0, 5, 7, 8, 2, 3, 3,  //
    7, 3, 5, 1, 7, 5, 4, 0, 3, 6,  //
    3, 7, 7, 1, 9, 4, 0, 5, 6, 6,
};
inline constexpr Byte DigitTableB[100] = {
    1, 2, 2, 1, 5, 5, 4, 6, 4, 6,  //
    4, 4, 5, 6, 6, 3, 0, 9, 6, 5,  //
    7, 2, 0, 9, 3, 4, 2, 3, 9, 1,  //
    9, 9, 9, 3, 8, 9, 3, 4, 1, 5,  //
    0, 5, 2, 7, 0, 8, 8, 0, 4, 5,  //
    0, 3, 6, 8, 1, 7, 8, 8, 7, 1,  //
    3, 2, 7, 7, 1, 8, 0, 3, 7, 5,  //
    2, 6, 4, 0, 9, 9, 7, 7, 4, 6,  //
    2, 0, 0, 1, 7, 3, 6, 6, 1, 1,  //
    2, 4, 5, 9, 8, 2, 8, 8, 3, 5,
};

// The seed string's first eight characters, each its byte code mod 10, moved to the high end of the
// digits; the places left free are 8. An empty string gives eight 8s.
SeedDigits SeedToDigits(std::string_view seedText);

// Replaces the digits by their hash: eight passes of pairing and substitution through the two tables.
// A one-to-one map of the eight-digit strings onto themselves.
void HashSeedDigits(SeedDigits& digits);

// Adds one to the eight-digit counter; all nines become all zeros.
void IncrementSeedDigits(SeedDigits& digits);

// Adds count to the eight-digit counter at once, as count calls of IncrementSeedDigits would
// (modulo 100000000).
void AdvanceSeedDigits(SeedDigits& digits, long long count);

}  // namespace wendral
