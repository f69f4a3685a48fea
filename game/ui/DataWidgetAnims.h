// The two small icon animations the data-bound widgets share.
#pragma once

namespace eng {
class Transform;
}

namespace mk {

// A counter's change: punch by 0.25 for 0.25 s without swing, then scale 1.
void PunchIcon(eng::Transform& icon);
// A progress step: shake the scale 0.1 s (strength 0.5, one swing, fading), then scale 1.
void ShakeIcon(eng::Transform& icon);

}  // namespace mk
