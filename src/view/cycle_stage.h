// The stages of the build-and-draw cycle, in the order a picture goes through them.
#pragma once

#include <cstdint>

namespace wendral {

enum class CycleStage : std::uint8_t {
  StartOver,  // stage 0 comes next: lay out a maze if needed, compute the view
  SetUpDone,  // the first drawing stage comes next
  HexFloor,   // hexagonal rooms: floor bands along the room rows
  HexEdges,   // hexagonal rooms: floor pieces along the zigzag edges
  Walls,      // posts and walls, row by row
  Idle,       // the picture is finished, or nothing is to be drawn
  Closing,    // the window is going away
};

// True while a picture is being built: the timer carries the cycle on.
constexpr bool PictureInProgress(CycleStage stage) { return stage < CycleStage::Idle; }

}  // namespace wendral
