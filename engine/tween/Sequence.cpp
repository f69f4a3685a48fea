/*
 * Forwards timeline building to TweenManager, which holds the actual tweens; this side works
 * through the id alone. Each builder call passes that id with the new item to the current manager
 * and returns a copy of the handle, so calls can be chained and the methods can be const. With no
 * current manager the builder calls do nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
using Place = TweenManager::Place;
bool Has() { return TweenManager::HasCurrent(); }
}  // namespace

Sequence::Sequence() : TweenChain(TweenManager::Current().Create(detail::TweenKind::Sequence, 0.f)) {}

Sequence Sequence::Append(const TweenHandle& tween) const {
  if (Has()) TweenManager::Current().Adopt(_id, tween.Id(), Place::Append);
  return *this;
}
Sequence Sequence::Join(const TweenHandle& tween) const {
  if (Has()) TweenManager::Current().Adopt(_id, tween.Id(), Place::Join);
  return *this;
}
Sequence Sequence::Insert(float seconds, const TweenHandle& tween) const {
  if (Has()) TweenManager::Current().Adopt(_id, tween.Id(), Place::Insert, seconds);
  return *this;
}
Sequence Sequence::Prepend(const TweenHandle& tween) const {
  if (Has()) TweenManager::Current().Adopt(_id, tween.Id(), Place::Prepend);
  return *this;
}
Sequence Sequence::AppendInterval(float seconds) const {
  if (Has()) TweenManager::Current().AddInterval(_id, seconds, false);
  return *this;
}
Sequence Sequence::PrependInterval(float seconds) const {
  // The last argument tells the two interval calls apart: true puts the gap at the start, false at
  // the end.
  if (Has()) TweenManager::Current().AddInterval(_id, seconds, true);
  return *this;
}
Sequence Sequence::AppendCallback(std::function<void()> fn) const {
  if (Has()) TweenManager::Current().AddCallback(_id, -1, std::move(fn));
  return *this;
}
Sequence Sequence::InsertCallback(float seconds, std::function<void()> fn) const {
  // AppendCallback() passes -1 in place of a time, so a negative time is raised to 0 here to keep
  // the two apart.
  if (Has()) TweenManager::Current().AddCallback(_id, seconds < 0 ? 0 : seconds, std::move(fn));
  return *this;
}

}  // namespace eng
