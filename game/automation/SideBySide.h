// Work split over processes running side by side (the game itself has no
// threads): `jobs` children are forked from this process, so each starts
// from its memory (content already loaded stays loaded); child k runs
// work(k) and hands its text back through a pipe. The texts come back in
// child order, whatever order the children finish in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace mk {

// One text per child, in order; a failure names the child that died or could not be started.
eng::Result<std::vector<std::string>> RunSideBySide(int jobs, const std::function<std::string(int)>& work);

// The cores this process may run on (at least 1).
int AvailableCores();

}  // namespace mk
