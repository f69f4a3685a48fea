// Work split over processes running side by side (the game itself has no
// threads): `jobs` children are forked from this process, so each starts
// from its memory (content already loaded stays loaded); child k runs
// work(k) and hands its text back through a pipe. The texts come back in
// child order, whatever order the children finish in.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace mk {

// One text per child, in order; a failure names the child that died or could not be started.
eng::Result<std::vector<std::string>> RunSideBySide(int jobs, const std::function<std::string(int)>& work);

// A count that processes forked after its making share: each number is handed out once, to
// whichever process asks first, so side-by-side processes can take work as they free up.
class SharedCounter {
 public:
  SharedCounter();
  ~SharedCounter();
  SharedCounter(const SharedCounter&) = delete;
  SharedCounter& operator=(const SharedCounter&) = delete;

  // 0, 1, 2, ... across every process sharing it.
  std::size_t Next();
  // False when no shared memory could be had: then the count is this process's alone.
  bool Shared() const { return _shared != nullptr; }

 private:
  void* _shared;           // an atomic count in memory mapped shared, or null when the map failed
  std::size_t _local = 0;  // the count without shared memory (one process)
};

// The cores this process may run on (at least 1).
int AvailableCores();

}  // namespace mk
