// Malls, money exchange, recharge, VIP and the recharge events.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddShopsAnswers(Answers&) {}

}  // namespace ombrix::sandbox
