// The client's own settings, chosen looks and line-up: kept as given, and echoed.

#include "sandbox/game.h"

namespace ombrix::sandbox {
namespace {

void Keep(Game& game, const C2SUpdateNumericalMsg& request) {
    game.SetNumerical(request.type, request.subtype, request.value);
}

}  // namespace

void AddSettingAnswers(Answers& answers) {
    using enum NumericalType;
    for (const auto type : {ClientSaveValues, ShowSkin, AutoBuy, BattleInSetting1, BattleInSetting2, BattleInSetting3,
                            BattleInSetting4}) {
        answers.OnNumerical(type, Keep);
    }
}

}  // namespace ombrix::sandbox
