/*
 * Maps each feedback name to the child that plays it, filled once by Start or by an earlier Play,
 * and passes each request on to that child.
 */
#include "game/ui/FeedbackController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/ui/Feedback.h"

namespace mk {

void FeedbackController::Start() {
  if (_collected) return;
  _collected = true;
  for (eng::Transform* child : GetTransform().Children()) {
    Feedback* feedback = child->GetGameObject().GetComponent<Feedback>();
    if (!feedback) continue;
    // try_emplace leaves an existing entry alone, so the first child with a name keeps it and a
    // later one is logged.
    const auto [it, added] = _feedbacks.try_emplace(feedback->fName, feedback);
    if (added) continue;
    const std::string kept = it->second ? it->second->GetGameObject().Name() : std::string("?");
    eng::Log::Warning("FeedbackController: '" + std::string(FeedbackName(feedback->fName)) +
                      "' is already played by '" + kept + "'; ignoring '" + child->GetGameObject().Name() +
                      "'");
  }
}

void FeedbackController::Play(FeedbackNames feedbackName) {
  Start();
  const auto it = _feedbacks.find(feedbackName);
  // A child destroyed since it was collected gives null here and is handled like an unknown name.
  Feedback* feedback = it == _feedbacks.end() ? nullptr : it->second.Get();
  if (!feedback) {
    eng::Log::Warning("FeedbackController: no feedback named '" + std::string(FeedbackName(feedbackName)) +
                      "'; nothing played");
    return;
  }
  feedback->Play();
}

}  // namespace mk
