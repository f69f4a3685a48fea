/*
 * Forwards feedbackName to the shared controller, reading it anew at each call.
 */
#include "game/ui/PlayFeedBack.h"

#include "game/ui/FeedbackController.h"

namespace mk {

void PlayFeedBack::Play() { FeedbackController::Instance()->Play(feedbackName); }

}  // namespace mk
