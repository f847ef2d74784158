// Friends, chat, mail, rankings, marriage and mentors.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddMarriageAnswers(Answers& answers);

void AddSocialAnswers(Answers& answers) {
    AddMarriageAnswers(answers);
}

}  // namespace ombrix::sandbox
