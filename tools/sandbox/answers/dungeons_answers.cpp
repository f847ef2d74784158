// Dungeons, bosses, expeditions, cross-server battles and tribulations.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddDungeonsAnswers(Answers&) {}

}  // namespace ombrix::sandbox
