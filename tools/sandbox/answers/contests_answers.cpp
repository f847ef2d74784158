// Arena, tournaments, king contest, escort, faction war, quiz, cloud-nine climb and city war.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddContestsAnswers(Answers&) {}

}  // namespace ombrix::sandbox
