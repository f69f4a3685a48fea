// The per-frame hooks a component may use, and which of them a component type
// really overrides, found at compile time so the world's per-phase lists hold
// only the components that do something in that phase.
#pragma once

#include <cstdint>
#include <type_traits>

namespace eng {

class Collider;
class Component;

enum class FramePhase : std::uint8_t { Fixed, Update, Late };
inline constexpr int kFramePhaseCount = 3;
inline constexpr std::uint8_t kAllFramePhases = 0b111;
// Not a phase, but found the same way: the type hears trigger enters or exits,
// so the physics passes the others by.
inline constexpr std::uint8_t kTriggerHooksBit = 0b1000;

constexpr std::uint8_t FramePhaseBit(FramePhase p) { return std::uint8_t(1u << static_cast<unsigned>(p)); }

namespace detail {
// `&T::Hook` has type `void (Component::*)()` exactly when no class between T and
// Component declares the hook, i.e. when it is Component's empty one.
template <class Hook>
constexpr std::uint8_t BitIfDeclared(FramePhase p) {
  return std::is_same_v<Hook, void (Component::*)()> ? 0 : FramePhaseBit(p);
}
template <class Hook>
constexpr bool TriggerHookDeclared() {
  return !std::is_same_v<Hook, void (Component::*)(Collider&)>;
}
}  // namespace detail

// A hook the type cannot be asked about (declared out of reach) counts as used:
// a wasted call, never a lost one.
template <class T>
constexpr std::uint8_t UsedFramePhases() {
  std::uint8_t used = 0;
  if constexpr (requires { &T::FixedUpdate; })
    used |= detail::BitIfDeclared<decltype(&T::FixedUpdate)>(FramePhase::Fixed);
  else
    used |= FramePhaseBit(FramePhase::Fixed);
  if constexpr (requires { &T::Update; })
    used |= detail::BitIfDeclared<decltype(&T::Update)>(FramePhase::Update);
  else
    used |= FramePhaseBit(FramePhase::Update);
  if constexpr (requires { &T::LateUpdate; })
    used |= detail::BitIfDeclared<decltype(&T::LateUpdate)>(FramePhase::Late);
  else
    used |= FramePhaseBit(FramePhase::Late);
  bool triggers = true;
  if constexpr (requires { &T::OnTriggerEnter; &T::OnTriggerExit; })
    triggers = detail::TriggerHookDeclared<decltype(&T::OnTriggerEnter)>() ||
               detail::TriggerHookDeclared<decltype(&T::OnTriggerExit)>();
  if (triggers) used |= kTriggerHooksBit;
  return used;
}

}  // namespace eng
