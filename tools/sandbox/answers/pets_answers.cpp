// Pets and the saintess.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddPetsAnswers(Answers&) {}

}  // namespace ombrix::sandbox
