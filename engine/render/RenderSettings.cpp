/*
 * Holds the single settings object, built on the first Get() call.
 */
#include "engine/render/RenderSettings.h"

namespace eng {

RenderSettings& RenderSettings::Get() {
  static RenderSettings settings;
  return settings;
}

}  // namespace eng
