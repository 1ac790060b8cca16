// Fills the direction and digit tables once before any maze test runs, as the game's load step does.
#include <gtest/gtest.h>

#include "maze/maze.h"

namespace {

class MazeTablesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    wendral::BuildDirectionTables();
    wendral::BuildDigitTables();
  }
};

[[maybe_unused]] ::testing::Environment* const kMazeTables =
    ::testing::AddGlobalTestEnvironment(new MazeTablesEnvironment);

}  // namespace
