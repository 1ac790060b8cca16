// libFuzzer target: a maze's name from any bytes: as a fragment, as a link and as the game's options.
// Built with -DWENDRAL_FUZZ=ON and run by scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/checks/untrusted_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string faults = wendral::fuzz::CheckMazeName(input);
  if (!faults.empty()) {
    std::fputs(faults.c_str(), stderr);
    std::abort();
  }
  return 0;
}
