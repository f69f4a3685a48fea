/*
 * Works out a range around zero whose end minus start is the grid width: width 4 gives -2 and 2,
 * width 5 gives -2 and 3.
 */
#include "game/grid/BoardSettings.h"

#include <cmath>

#include "game/data/MathFormulas.h"

namespace mk {

std::int32_t BoardSettings::GetStartValue() const {
  return -static_cast<std::int32_t>(static_cast<float>(gridWidth) * 0.5f);
}

std::int32_t BoardSettings::GetEndValue() const {
  const float half = static_cast<float>(gridWidth) * 0.5f;
  return MathFormulas::IsThisInteger(half) ? static_cast<std::int32_t>(std::lround(half))
                                           : static_cast<std::int32_t>(std::ceil(half));
}

// Makes an even width odd, 6 to 7; a second call changes nothing.
void BoardSettings::OtoWith() {
  if (equalWidth && gridWidth % 2 == 0) gridWidth += 1;
}

}  // namespace mk
