#include "engine/input/Input.h"
namespace eng {
void Input::BeginFrame() {}
}  // namespace eng
