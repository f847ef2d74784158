// Spirit children, sky gods, immortal companions, star lords and the companion attribute panel.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddCompanionsAnswers(Answers&) {}

}  // namespace ombrix::sandbox
