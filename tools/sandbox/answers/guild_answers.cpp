// The guild, its war, teams and team rooms.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddGuildAnswers(Answers&) {}

}  // namespace ombrix::sandbox
