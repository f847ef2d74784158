// Daily experience, draws, the activity hub, achievements and the timed world events.

#include "sandbox/answers.h"

namespace ombrix::sandbox {

void AddBeiMingKunAnswers(Answers& answers);
void AddDailyExpAnswers(Answers& answers);
void AddGodBeastAnswers(Answers& answers);
void AddPeachAnswers(Answers& answers);
void AddTreasureAnswers(Answers& answers);

void AddEventsAnswers(Answers& answers) {
    AddBeiMingKunAnswers(answers);
    AddDailyExpAnswers(answers);
    AddGodBeastAnswers(answers);
    AddPeachAnswers(answers);
    AddTreasureAnswers(answers);
}

}  // namespace ombrix::sandbox
