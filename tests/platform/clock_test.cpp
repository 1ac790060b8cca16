// The clock: seconds since local midnight.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "platform/clock.h"

namespace wendral {
namespace {

TEST(Clock, ReadsSecondsSinceLocalMidnight) {
  const float first = ReadClock();
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  const float expected = static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
  const float second = ReadClock();
  EXPECT_GE(first, 0.0f);
  EXPECT_LT(second, 86400.0f);
  if (second >= first) {  // not across midnight
    EXPECT_NEAR(second, expected, 2.0f);
  }
}

}  // namespace
}  // namespace wendral
