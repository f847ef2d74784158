// God souls, divine weapons, god equipment, guardians and decomposition.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddDeityAnswers(Answers&) {}

}  // namespace ombrix::sandbox
