// The sandbox's features, in the order in which their answers run. FEATURE(Mail) stands for
// `void AddMailAnswers(Answers&)` in mail_answers.cpp. Included twice, so it has no guard.

FEATURE(Role)
FEATURE(Clock)
FEATURE(Setting)
FEATURE(Mail)
FEATURE(Mall)
FEATURE(Chat)
FEATURE(Rank)
FEATURE(Friend)
FEATURE(Troops)
