// The sandbox's features, in the order in which their answers run. FEATURE(Mail) stands for
// `void AddMailAnswers(Answers&)` in mail_answers.cpp. Included twice, so it has no guard.

FEATURE(Role)
FEATURE(Clock)
FEATURE(Setting)
FEATURE(Scene)
FEATURE(Stage)
FEATURE(Item)
FEATURE(Skill)
FEATURE(Growth)
FEATURE(Task)
FEATURE(Activity)
FEATURE(Mail)
FEATURE(Mall)
FEATURE(Chat)
FEATURE(Rank)
FEATURE(Friend)
FEATURE(Troops)
