// How callers write a value, and how a text widget shows one.
#pragma once

namespace mk {

enum class DataWriteType {
  Write = 0,          // add through SetUpdate
  CleanAndWrite = 1,  // write from zero through CleanAndUpdate
};

enum class UIDataWriteType {
  currentMax = 0,    // value and total
  onlyCurrent = 1,   // value only
  onlyRemaning = 2,  // total minus value
};

}  // namespace mk
