// The system clock: seconds since local midnight.
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace wendral {
namespace {

// The local midnight that started the current day, found once and again only when a reading falls
// outside that day (a new day, a change of time zone or of the clock), so a reading costs no
// calendar arithmetic.
double LocalMidnight(std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const double intoDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  return static_cast<double>(t) - intoDay;
}

float SystemSecondsSinceMidnight() {
  using namespace std::chrono;
  static double midnight = -1;
  const auto now = system_clock::now();
  const double epochSeconds = duration_cast<microseconds>(now.time_since_epoch()).count() / 1e6;
  double seconds = epochSeconds - midnight;
  if (midnight < 0 || seconds < 0 || seconds >= 86400.0) {
    midnight = LocalMidnight(now);
    seconds = epochSeconds - midnight;
  }
  return static_cast<float>(seconds);
}

}  // namespace

float ReadClock() { return SystemSecondsSinceMidnight(); }

}  // namespace wendral
