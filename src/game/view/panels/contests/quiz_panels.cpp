/*
 * Shows the quiz, its full ranking and the final result, all but the last from data that
 * `PlayerManager` holds. The events carry nothing that is used here: each one makes a panel read
 * the held question or standing again. In the quiz, a question resets the option buttons, an
 * answer marks them, and both share one countdown timer.
 */
#include "game/view/panels/contests/quiz_panels.h"

#include "engine/datacfg/string_data_parser.h"
#include "engine/time/ombrix_time.h"
#include "game/player/player_manager.h"
#include "game/scene/sound_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kQuestionNumber{423};  // the question's number, of all
constexpr TextId kOptionLetters{424};
constexpr TextId kAnswerTimeLeft{425};
constexpr TextId kShowTimeLeft{426};
constexpr TextId kOwnPlace{428};
constexpr TextId kFinalScore{430};

// Used for the text of the question's number only; it does not limit the quiz.
constexpr u32 kQuestionCount = 20;
constexpr u32 kShowSeconds = 5;  // the answer stays on show this long after the end time
constexpr u32 kTick = 1000;
constexpr std::string_view kOption = "{0}：{1}";
constexpr std::string_view kRight = "ImgTrue";
constexpr std::string_view kWrong = "ImgFalse";

const AnswerData& CurrentQuestion() {
    return PlayerManager::Inst().GetCurAnswerData();
}

/// The player's own place, 1-based, and score; 0 and 0 before the first ranking.
std::pair<u32, u32> OwnStanding() {
    // The held rank counts from 0, so the leader's 0 becomes place 1, and place 0 is left to mean
    // no ranking yet.
    const std::optional<AnswerScoreData>& standing = PlayerManager::Inst().GetAnswerScoreData();
    return standing ? std::pair{standing->rankIdx + 1, standing->score} : std::pair{0u, 0u};
}

}  // namespace

// The quiz

void AnswerPanel::Describe(ClassBuilder<AnswerPanel> type) {
    // This `Describe` hides the one of the base class, so the base has to be called by name or its
    // own registrations would be lost.
    OmbrixUIPanel::Describe(type);
    type.Handler("OnOpenAnswerRankPanel", &AnswerPanel::OnOpenAnswerRankPanel);
}

void AnswerPanel::OnStart(const Args&) {
    ForEachRow(panel()["AnswerGroup"], [this](Row button, int index) {
        // Options count from 1, so the first button carries 1. `OnAnswer` reads the number back,
        // and `ShowAnswer` compares the same numbers.
        OmbrixParamBinder::BindParams(button, {static_cast<u32>(index + 1)});
        button.OnClick(this, &AnswerPanel::OnAnswer);
    });
    ShowRank();
    ShowQuestion();
    // Must follow `ShowQuestion`, which hides the marks on the buttons. In the opposite order, a
    // panel opened while the answer is on show would lose them.
    ShowAnswer();
    SoundManager::Inst().PlayNpcSound(SoundType::Answer);
    Listen<EventTypes::UpdateAnswerData>(&AnswerPanel::ShowQuestion);
    Listen<EventTypes::UpdateAnswerResult>(&AnswerPanel::ShowAnswer);
    Listen<EventTypes::UpdateAnswerScoreData>(&AnswerPanel::ShowRank);
}

void AnswerPanel::Destroy() {
    CancelTimer(_timer);
}

void AnswerPanel::OnOpenAnswerRankPanel() {
    UIManager::Inst().OpenPanel(PanelEnum::AnswerRankPanel);
}

void AnswerPanel::ShowQuestion() {
    const AnswerData& question = CurrentQuestion();
    // Question 0 means that there is none, so the panel closes itself, on opening as well as on a
    // later update.
    if (question.questionID == 0) return Close();
    const ui::View window = panel();
    window.Text("QuestionGroup/NumberLab", TextOf(kQuestionNumber, question.index, kQuestionCount));

    // An unknown question keeps what is on show, and leaves the countdown as it is.
    const DCQuestionBank* row = DataConfigFactory::GetQuestionBank(question.questionID);
    if (!row) return;
    window.Text("QuestionGroup/QuestionLab", row->desc);
    // The options are one text cut at semicolons: three parts fill the first three buttons, and
    // the remaining buttons are switched off.
    const auto options = StringDataParser::Cut(row->option, ';');
    ForEachRow(window["AnswerGroup"], [&](Row button, int index) {
        const bool has = index < Count(options);
        button->SetActive(has);
        if (!has) return;
        button.Text("OptionLab", Format(kOption, TextPart(kOptionLetters, index), options.at(index)))
            .Hide("Selected")
            .Hide("Status");
    });
    StartAnswerTime();
}

void AnswerPanel::ShowAnswer() {
    const AnswerData& question = CurrentQuestion();
    // A right option of 0 means that the answer is not out yet, so nothing is marked.
    if (question.rightResult == 0) return;
    ForEachRow(panel()["AnswerGroup"], [&](Row button, int index) {
        const u32 option = static_cast<u32>(index + 1);
        // The player's choice and the verdict are separate marks: each button gets the right or
        // wrong sprite, and only the chosen one also shows as selected.
        button.Show("Selected", option == question.selfResult)
            .Sprite("Status", option == question.rightResult ? kRight : kWrong)
            .Show("Status");
    });
    StartAnswerTime();
}

void AnswerPanel::StartAnswerTime() {
    // Drawn at once, so the label does not keep the old time until the first tick.
    ShowAnswerTime();
    // A running timer is reused, so a question followed by its answer does not leave two of them
    // ticking. Starting again after the countdown relies on `CancelTimer` leaving `_timer` empty.
    if (!_timer) _timer = Every(kTick, &AnswerPanel::ShowAnswerTime);
}

void AnswerPanel::ShowAnswerTime() {
    // Signed, so that a clock ahead of the end time never wraps round.
    const i64 now = OmbrixTime::timestamp();
    const i64 end = CurrentQuestion().endTime;
    // With an end time of 100, a clock at 97 shows 3 seconds to answer. At 102 it shows 3 seconds
    // of the answer, at 105 it shows 0, and at 106 the label is cleared and the timer stops.
    if (now <= end) {
        panel().Text("QuestionGroup/TimeLab", TextOf(kAnswerTimeLeft, end - now));
    } else if (now <= end + kShowSeconds) {
        panel().Text("QuestionGroup/TimeLab", TextOf(kShowTimeLeft, end + kShowSeconds - now));
    } else {
        panel().Text("QuestionGroup/TimeLab", "");
        CancelTimer(_timer);
    }
}

void AnswerPanel::OnAnswer(Ref<Node> button) {
    // Every click is sent: the server decides which answer counts.
    PlayerManager::Inst().AnswerQuestion(OmbrixParamBinder::GetParam<u32>(button, 0));
}

void AnswerPanel::ShowRank() {
    const std::optional<AnswerScoreData>& standing = PlayerManager::Inst().GetAnswerScoreData();
    ForEachRow(panel()["TopGroup"], [&](Row slot, int index) {
        // The standing is tested first, so the list is not touched before a ranking has come.
        // Slots beyond a short list are blanked, which also removes old names.
        const bool has = standing && index < Count(standing->rankList);
        slot.Text("NameLab", has ? standing->rankList.at(index).name : "")
            .Text("ScoreLab", has ? std::to_string(standing->rankList.at(index).score) : "");
    });
    const auto [place, score] = OwnStanding();
    panel().Text("BottomGroup/OwnRankLab", TextOf(kOwnPlace, place)).Text("BottomGroup/OwnScoreLab", score);
}

// The whole ranking

void AnswerRankPanel::OnStart(const Args&) {
    // The held standing is drawn first, so the panel need not wait for the next update.
    ShowRank();
    Listen<EventTypes::UpdateAnswerScoreData>(&AnswerRankPanel::ShowRank);
}

void AnswerRankPanel::ShowRank() {
    const std::optional<AnswerScoreData>& standing = PlayerManager::Inst().GetAnswerScoreData();
    // Without a standing only the list is hidden; the player's own line below still shows 0 and 0.
    panel().Show("ListGroup", standing.has_value());
    if (standing) {
        // A shorter ranking hides the rows beyond it, so no name stays listed that has dropped out.
        FillRows(panel()["ListGroup/ScrollView/Grid"], "AnswerRankItem", standing->rankList,
                 [](Row row, const AnswerRankData& entry, int index) {
                     // The index counts from 0, so the label adds one, and the background falls on
                     // places 1, 3, 5 and so on.
                     row.Text("RankLab", index + 1)
                         .Text("NameLab", entry.name)
                         .Text("ScoreLab", entry.score)
                         .Show("Bg", index % 2 == 0);
                 });
    }
    const auto [place, score] = OwnStanding();
    panel().Text("BottomGroup/OwnRankLab", place).Text("BottomGroup/OwnScoreLab", score);
}

// The result

void AnswerResultPanel::OnStart(const Args& args) {
    // Bound before the arguments are checked, so the panel can be closed even when it was opened
    // without them.
    panel().OnClick("ConfirmBtn", this, [this] { OnClosePanel(); });
    if (args.size() < 2) return;
    // The arguments are the rank, counted from 0, and then the score.
    const u32 rank = args[0].As<u32>();
    const u32 score = args[1].As<u32>();
    // The label shows rank 0 as 1, while the reward below is looked up by the rank as it came.
    panel().Text("RankLab", rank + 1).Text("ScoreLab", TextOf(kFinalScore, score));
    if (const DCDynamicEx* reward = PlayerManager::Inst().GetDynamicDataEx(DynamicDataType::AnswerRankReward, rank)) {
        GameHelper::ShowCapitalData(panel()["RewardsGroup/RewardGrid"], reward->firstCapitals,
                                    {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true});
    }
}

}  // namespace ombrix
