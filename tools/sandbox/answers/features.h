// The sandbox's features, in the order in which their answers run. FEATURE(Mail) stands for
// `void AddMailAnswers(Answers&)` in mail_answers.cpp. Included twice, so it has no guard.

FEATURE(Role)
FEATURE(Clock)
FEATURE(Setting)
