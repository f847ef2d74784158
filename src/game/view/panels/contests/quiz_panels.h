#pragma once

#include "engine/time/timer_manager.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The quiz: the question on show with its options, the time left to answer or to see the answer, and the best
/// scorers so far. It closes itself while no question is set.
class AnswerPanel final : public OmbrixUIPanel<AnswerPanel> {
public:
    static void Describe(ClassBuilder<AnswerPanel> type);

    void OnOpenAnswerRankPanel();

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowQuestion();
    void ShowAnswer();
    void ShowRank();
    void ShowAnswerTime();
    /// Draws the countdown now and keeps it ticking.
    void StartAnswerTime();
    static void OnAnswer(Ref<Node> button);

    TimerHandle _timer;
};

/// The quiz's whole ranking, with the player's own place and score.
class AnswerRankPanel final : public OmbrixUIPanel<AnswerRankPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowRank();
};

/// The quiz is over: the player's place, score and the place's reward. Arguments: the place (0-based) and the score.
class AnswerResultPanel final : public OmbrixUIPanel<AnswerResultPanel> {
private:
    void OnStart(const Args& args) override;
};

}  // namespace ombrix
