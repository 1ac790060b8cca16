// The system clock: seconds since local midnight, or a replacement set by a test.
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace wendral {
namespace {

std::function<float()>& Source() {
  static std::function<float()> source;
  return source;
}

float SystemSecondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + micros / 1e6;
  return static_cast<float>(seconds);
}

}  // namespace

float ReadClock() {
  const auto& source = Source();
  return source ? source() : SystemSecondsSinceMidnight();
}

void SetClockSource(std::function<float()> source) { Source() = std::move(source); }

}  // namespace wendral
