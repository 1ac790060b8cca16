// The digit tables, the seed conversion, the digit hash and the counter step.
#include "maze/seed_digits.h"

#include <algorithm>

namespace wendral {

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

void AdvanceSeedDigits(SeedDigits& digits, long long count) {
  constexpr long long kRange = 100000000;
  long long value = 0;
  for (int k = 7; k >= 0; --k) value = 10 * value + digits[k];
  value = ((value + count % kRange) % kRange + kRange) % kRange;
  for (Byte& digit : digits) {
    digit = static_cast<Byte>(value % 10);
    value /= 10;
  }
}

}  // namespace wendral
