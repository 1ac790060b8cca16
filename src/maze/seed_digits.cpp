// The digit tables, the seed conversion, the digit hash and the counter step.
#include "maze/seed_digits.h"

#include <algorithm>
#include <cstring>

namespace wendral {

Byte DigitTableA[100];
Byte DigitTableB[100];

namespace {

constexpr Byte kTableA[100] = {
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

constexpr Byte kTableB[100] = {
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

}  // namespace

void BuildDigitTables() {
  std::memcpy(DigitTableA, kTableA, sizeof DigitTableA);
  std::memcpy(DigitTableB, kTableB, sizeof DigitTableB);
}

SeedDigits SeedToDigits(std::string_view seedText) {
  SeedDigits digits;
  digits.fill(8);
  const std::size_t n = std::min<std::size_t>(seedText.size(), 8);
  for (std::size_t k = 0; k < n; ++k) {
    // The character's single-byte code, read as unsigned so that bytes above 127 stay positive.
    const auto code = static_cast<unsigned char>(seedText[k]);
    digits[8 - n + k] = static_cast<Byte>(code % 10);
  }
  return digits;
}

void HashSeedDigits(SeedDigits& digits) {
  for (int pass = 0; pass < 8; ++pass) {
    const int p1 = 10 * digits[1] + digits[0];
    const int p2 = 10 * digits[3] + digits[2];
    const int p3 = 10 * digits[5] + digits[4];
    const int p4 = 10 * digits[7] + digits[6];
    digits = SeedDigits{DigitTableB[p2], DigitTableA[p3], DigitTableB[p3], DigitTableB[p1],
                        DigitTableA[p2], DigitTableB[p4], DigitTableA[p1], DigitTableA[p4]};
  }
}

void IncrementSeedDigits(SeedDigits& digits) {
  for (Byte& digit : digits) {
    if (digit < 9) {
      ++digit;
      return;
    }
    digit = 0;
  }
}

}  // namespace wendral
