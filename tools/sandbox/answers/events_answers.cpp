// Daily experience, draws, the activity hub, achievements and the timed world events.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddEventsAnswers(Answers&) {}

}  // namespace ombrix::sandbox
