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

// The two fixed substitution tables of the digit hash, index 0..99.
extern Byte DigitTableA[100];
extern Byte DigitTableB[100];

// Writes the 200 table values. Called once at start-up, before any maze is built.
void BuildDigitTables();

// The seed string's first eight characters, each its byte code mod 10, moved to the high end of the
// digits; the places left free are 8. An empty string gives eight 8s.
SeedDigits SeedToDigits(std::string_view seedText);

// Replaces the digits by their hash: eight passes of pairing and substitution through the two tables.
// A one-to-one map of the eight-digit strings onto themselves.
void HashSeedDigits(SeedDigits& digits);

// Adds one to the eight-digit counter; all nines become all zeros.
void IncrementSeedDigits(SeedDigits& digits);

}  // namespace wendral
