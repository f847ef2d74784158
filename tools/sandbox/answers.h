#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/network/net_message.h"
#include "game/net/messages/item_messages.h"
#include "game/types/battle_enums.h"
#include "game/types/subtype.h"

namespace ombrix {
struct DCSceneRule;
}

namespace ombrix::sandbox {

class Game;

/// What the sandbox's game does, feature by feature. A feature is one file in answers/ with one function, which is
/// listed in answers/features.h:
///
///     void AddMailAnswers(Answers& answers) {
///         answers.OnVeteran([](Game& game) { game.role().State<Inbox>().mails = SampleMails(); });
///         answers.On<C2SMailListMsg>([](Game& game, const C2SMailListMsg&) {
///             game.Send(S2CAddMailMsg{.mails = game.role().State<Inbox>().mails});
///         });
///     }
///
/// Answers run on the main thread, so they may read the tables. A request that nothing answers is only recorded.
class Answers {
public:
    using Step = std::function<void(Game&)>;
    template <class Request>
    using Answer = std::function<void(Game&, const Request&)>;
    using NumericalAnswer = Answer<C2SUpdateNumericalMsg>;

    /// Set-up of every role, once it has its name; then, for the veteran, that of `OnVeteran`. Nothing is sent.
    void OnBirth(Step step) { _birth.push_back(std::move(step)); }
    void OnVeteran(Step step) { _veteran.push_back(std::move(step)); }
    /// After the player data of every login, reconnects included.
    void OnEnter(Step step) { _enter.push_back(std::move(step)); }
    /// After each stage of the set-up and after every request: the place for what follows from the role's state
    /// (level-ups, fight power, task progress), so that no answer has to think of it.
    void OnSettle(Step step) { _settle.push_back(std::move(step)); }
    /// Once a frame while the player is in the game.
    void OnUpdate(Step step) { _update.push_back(std::move(step)); }
    /// At the first moment of a new local day that the game sees, before anything else of that moment, whether the
    /// player is in the game or comes back later: the place to start the counts of the day afresh.
    void OnNewDay(Step step) { _newDay.push_back(std::move(step)); }

    /// Every answer to a request runs, in the order of the features, so several may each take the cases they know.
    template <MessageRecord Request>
    void On(Answer<Request> answer) {
        _requests[Request::kKey].push_back(
            [answer = std::move(answer)](Game& game, ByteArray body) { answer(game, ReadMessage<Request>(body)); });
    }

    /// The numerical request is many commands in one. Only the closest answer runs: that of the subtype, else that of
    /// the type, else the general one. Giving the same one twice throws.
    void OnNumerical(NumericalType type, Subtype subtype, NumericalAnswer answer);
    void OnNumerical(NumericalType type, NumericalAnswer answer);
    void OnOtherNumericals(NumericalAnswer answer);

    /// Takes over the requests to enter rules of one type from the general answer. Giving a type twice throws.
    void OnSceneRule(SceneRuleType type, Answer<DCSceneRule> answer);
    void OnOtherSceneRules(Answer<DCSceneRule> answer) { OnSceneRule(SceneRuleType::Max, std::move(answer)); }

private:
    friend class Game;

    void Run(Game& game, u16 key, const ByteArray& body) const;
    void RunNumerical(Game& game, const C2SUpdateNumericalMsg& request) const;
    void RunSceneRule(Game& game, ByteArray body) const;

    std::vector<Step> _birth;
    std::vector<Step> _veteran;
    std::vector<Step> _enter;
    std::vector<Step> _settle;
    std::vector<Step> _update;
    std::vector<Step> _newDay;
    std::map<u16, std::vector<std::function<void(Game&, ByteArray)>>> _requests;
    std::map<std::pair<NumericalType, u32>, NumericalAnswer> _numericals;
    std::map<SceneRuleType, Answer<DCSceneRule>> _sceneRules;
};

/// The answers of every feature.
Answers AllAnswers();

}  // namespace ombrix::sandbox
