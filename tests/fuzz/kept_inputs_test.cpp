// The fuzz targets' seeds and every input they once failed on, replayed through the same checks in the
// normal build (tests/fuzz/corpus/TARGET and tests/fuzz/regressions/TARGET).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/checks/untrusted_input.h"

namespace wendral::fuzz {
namespace {

namespace fs = std::filesystem;

// Collects every regular file in corpus/TARGET and then in regressions/TARGET under
// WENDRAL_FUZZ_INPUTS. A missing folder is skipped rather than failing, and subfolders are not
// searched.
std::vector<fs::path> InputsOf(const std::string& target) {
  std::vector<fs::path> inputs;
  for (const char* folder : {"corpus", "regressions"}) {
    const fs::path dir = fs::path(WENDRAL_FUZZ_INPUTS) / folder / target;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
  }
  return inputs;
}

// Reads in binary mode so that every byte, including carriage returns and NULs, reaches the check
// unchanged. A file that cannot be opened gives an empty string.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class KeptFuzzInputs : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(KeptFuzzInputs, PassEveryCheck) {
  const std::vector<fs::path> inputs = InputsOf(GetParam().Name);
  // Finding no inputs in either folder is fatal, so a target whose folders are missing cannot pass
  // by replaying nothing.
  ASSERT_FALSE(inputs.empty()) << "no seeds for " << GetParam().Name;
  for (const fs::path& input : inputs) {
    // An empty string from Check means the input passed; anything else is the fault text, reported
    // with the file's path. EXPECT keeps going, so every failing input in the folder is listed.
    EXPECT_EQ(GetParam().Check(Contents(input)), "") << input;
  }
}

// The target's Name becomes the test name, so names must be distinct and valid as gtest parameter
// names.
INSTANTIATE_TEST_SUITE_P(Targets, KeptFuzzInputs, ::testing::ValuesIn(FuzzTargets()),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace wendral::fuzz
