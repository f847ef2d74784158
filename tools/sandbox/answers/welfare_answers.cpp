// Gift packs, opening-server events and the welfare hall.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddWelfareAnswers(Answers&) {}

}  // namespace ombrix::sandbox
