/*
 * Holds the table of handlers for client messages and passes each message to those that match.
 * AllAnswers fills the table by calling one Add function per feature, and these register handlers
 * through the On methods, which throw on a clash. Run then looks handlers up by message key,
 * without changing the table.
 */
#include "sandbox/answers.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages/scene_messages.h"

namespace ombrix::sandbox {
namespace {

// These two stand in for a type or subtype in the map key, so fallback handlers share a map with
// the exact ones.
constexpr NumericalType kAnyType = NumericalType::Max;
constexpr u32 kAnySubtype = 0x10000;  // Beyond what the request's field can hold.

}  // namespace

// The feature list is included twice: here each entry declares a function, and in AllAnswers it
// becomes a call.
#define FEATURE(Name) void Add##Name##Answers(Answers& answers);
#include "sandbox/answers/features.h"
#undef FEATURE

Answers AllAnswers() {
    Answers answers;
#define FEATURE(Name) Add##Name##Answers(answers);
#include "sandbox/answers/features.h"
#undef FEATURE
    return answers;
}

void Answers::OnNumerical(NumericalType type, Subtype subtype, NumericalAnswer answer) {
    if (!_numericals.try_emplace({type, subtype}, std::move(answer)).second) {
        throw std::logic_error(Format("sandbox: two answers to numerical {0}/{1}", EnumName(type), u32{subtype}));
    }
}

void Answers::OnNumerical(NumericalType type, NumericalAnswer answer) {
    OnNumerical(type, kAnySubtype, std::move(answer));
}

void Answers::OnOtherNumericals(NumericalAnswer answer) {
    OnNumerical(kAnyType, std::move(answer));
}

void Answers::OnSceneRule(SceneRuleType type, Answer<DCSceneRule> answer) {
    if (!_sceneRules.try_emplace(type, std::move(answer)).second) {
        throw std::logic_error(Format("sandbox: two answers to scene rule {0}", EnumName(type)));
    }
}

void Answers::Run(Game& game, u16 key, const ByteArray& body) const {
    if (key == C2SUpdateNumericalMsg::kKey) {
        // Reads from a copy, since the body is const and is still handed to the handlers below.
        // Those run as well for a numerical or scene rule message.
        ByteArray unread = body;
        RunNumerical(game, ReadMessage<C2SUpdateNumericalMsg>(unread));
    }
    if (key == C2SSceneRuleEnterMsg::kKey) RunSceneRule(game, body);
    if (const auto found = _requests.find(key); found != _requests.end()) {
        for (const auto& answer : found->second) answer(game, body);
    }
}

void Answers::RunNumerical(Game& game, const C2SUpdateNumericalMsg& request) const {
    // Goes from the exact key to the most general, and one handler at most runs. Subtype 5 tries
    // {type, 5}, {type, 0x10000} and then {Max, 0x10000}; if none is there, the request is
    // ignored.
    auto found = _numericals.find({request.type, request.subtype});
    if (found == _numericals.end()) found = _numericals.find({request.type, kAnySubtype});
    if (found == _numericals.end()) found = _numericals.find({kAnyType, kAnySubtype});
    if (found != _numericals.end()) found->second(game, request);
}

void Answers::RunSceneRule(Game& game, ByteArray body) const {
    const auto request = ReadMessage<C2SSceneRuleEnterMsg>(body);
    auto found = _sceneRules.find(request.ruleType);
    if (found == _sceneRules.end()) found = _sceneRules.find(SceneRuleType::Max);
    if (found == _sceneRules.end()) return;
    // The rule is looked up by the requested type even when the Max fallback answers, and without
    // a rule no handler is called.
    if (const DCSceneRule* rule = DataConfigFactory::GetSceneRule(request.ruleType, request.index)) {
        found->second(game, *rule);
    }
}

}  // namespace ombrix::sandbox
