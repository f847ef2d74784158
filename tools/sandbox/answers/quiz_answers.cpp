// The daily quiz at noon: twenty questions, one every 25 seconds, each open for 15 seconds. A second after a question
// closes, every player learns the right answer and the ranking; after the last one, the player's final place, and
// the place's reward by mail.

#include <algorithm>
#include <array>

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/contest_messages.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/mailbox.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kDay = 24 * 3600;
constexpr u32 kStart = 12 * 3600;  // seconds into the day
constexpr u32 kAnswerSeconds = 15;
constexpr u32 kRoundSeconds = 25;
constexpr u16 kPointsPerAnswer = 10;
constexpr size_t kListed = 10;
constexpr size_t kRivals = 6;

/// The right option of each question of the sample table, 1-based, in the order asked.
constexpr std::array<u8, 20> kRightOptions{2, 1, 3, 4, 2, 1, 3, 2, 4, 1, 3, 2, 1, 4, 2, 3, 1, 2, 3, 4};
constexpr u16 kFirstQuestion = 1;

/// What the role has seen of today's quiz.
struct Quiz {
    i32 asked = -1;     // the last round whose question was sent
    i32 revealed = -1;  // the last round whose answer was sent
    u8 choice = 0;
    u16 score = 0;
    bool ended = false;
    bool resend = false;  // a new login has not been told the question on show
};

Quiz& QuizOf(Game& game) {
    return game.role().State<Quiz>();
}

/// Seconds since today's quiz began; negative before it.
i64 QuizClock(const Game& game) {
    const i64 now = game.now();
    return now - (now - now % kDay + kStart);
}

u32 EndTime(const Game& game, i32 round) {
    return static_cast<u32>(game.now() - QuizClock(game) + round * kRoundSeconds + kAnswerSeconds);
}

/// The rivals answer some questions right: each misses a different share of them.
u16 RivalScore(size_t rival, i32 rounds) {
    u16 score = 0;
    for (i32 round = 0; round < rounds; ++round) {
        if ((round + static_cast<i32>(rival)) % static_cast<i32>(rival + 2) != 0) score += kPointsPerAnswer;
    }
    return score;
}

/// Everybody with points after that many rounds, best first, and the role's 0-based place among them: after those
/// with as many points.
std::pair<std::vector<StAnswerRankData>, u8> Standings(Game& game, i32 rounds) {
    const Quiz& quiz = QuizOf(game);
    std::vector<StAnswerRankData> all;
    const auto people = People();
    for (size_t rival = 0; rival < std::min(kRivals, people.size()); ++rival) {
        const u16 score = RivalScore(rival, rounds);
        if (score > 0) all.push_back({people[rival].name, score});
    }
    std::ranges::stable_sort(all, std::greater{}, &StAnswerRankData::score);
    const auto own = std::ranges::find_if(all, [&](const StAnswerRankData& line) { return line.score < quiz.score; });
    const auto rank = static_cast<u8>(own - all.begin());
    if (quiz.score > 0) all.insert(own, {game.role().player.name, quiz.score});
    return {std::move(all), rank};
}

void SendRanking(Game& game, i32 rounds) {
    auto [all, rank] = Standings(game, rounds);
    if (all.size() > kListed) all.resize(kListed);
    game.Send(S2CSyncAnswerRankMsg{.datas = std::move(all), .selfRank = rank, .selfScore = QuizOf(game).score});
}

void RunQuiz(Game& game) {
    Quiz& quiz = QuizOf(game);
    const i64 clock = QuizClock(game);
    const auto rounds = static_cast<i32>(kRightOptions.size());
    if (clock < 0 || quiz.ended) return;
    const i32 round = static_cast<i32>(std::min<i64>(clock / kRoundSeconds, rounds));
    if (round < rounds && (round > quiz.asked || quiz.resend)) {
        if (round > quiz.asked) quiz.choice = 0;
        quiz.asked = round;
        quiz.resend = false;
        game.Send(S2CSyncQuestionsMsg{.questionID = static_cast<u16>(kFirstQuestion + round),
                                      .endTime = EndTime(game, round),
                                      .index = static_cast<u8>(round + 1)});
    }
    // A second after a question closes, its answer; the quiz ends with the last one's.
    const i32 closed = static_cast<i32>(std::min<i64>((clock - kAnswerSeconds - 1) / kRoundSeconds, rounds - 1));
    if (clock >= kAnswerSeconds + 1 && closed > quiz.revealed && closed <= quiz.asked) {
        quiz.revealed = closed;
        const u8 right = kRightOptions.at(closed);
        if (quiz.choice == right) quiz.score += kPointsPerAnswer;
        game.Send(S2CAnswerResultMsg{.selfResult = quiz.choice, .rightResult = right});
        SendRanking(game, closed + 1);
    }
    if (round == rounds && quiz.revealed == rounds - 1) {
        quiz.ended = true;
        const u8 rank = Standings(game, rounds).second;
        // The result shows the reward of the place's band, and the mail brings it.
        if (auto reward = BandReward(DynamicDataType::AnswerRankReward, rank); !reward.empty()) {
            DeliverMail(game, 0, {.trigger = TriggerType::Answer, .value = rank, .attachList = std::move(reward)});
        }
        game.Send(S2CAnswerEndMsg{.rank = rank, .score = quiz.score});
    }
}

void Answer(Game& game, const C2SAnswerQuestionMsg& request) {
    Quiz& quiz = QuizOf(game);
    if (quiz.asked < 0 || quiz.ended || game.now() > EndTime(game, quiz.asked)) return;
    quiz.choice = request.result;
}

}  // namespace

void AddQuizAnswers(Answers& answers) {
    // A new login is told the question on show again.
    answers.OnEnter([](Game& game) { QuizOf(game).resend = true; });
    answers.OnUpdate(RunQuiz);
    answers.On<C2SAnswerQuestionMsg>(Answer);
}

}  // namespace ombrix::sandbox
