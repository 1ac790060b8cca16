// libFuzzer target: the tool's command line from any bytes: its words, the options a command accepts
// and the values read. Built with -DWENDRAL_FUZZ=ON and run by scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/checks/untrusted_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string faults = wendral::fuzz::CheckToolArguments(input);
  if (!faults.empty()) {
    std::fputs(faults.c_str(), stderr);
    std::abort();
  }
  return 0;
}
