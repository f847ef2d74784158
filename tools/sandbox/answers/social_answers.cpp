// Friends, chat, mail, rankings, marriage and mentors.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddSocialAnswers(Answers&) {}

}  // namespace ombrix::sandbox
