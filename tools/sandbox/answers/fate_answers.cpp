// Fate stones, skill re-rolls and companion draws.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddFateAnswers(Answers&) {}

}  // namespace ombrix::sandbox
