// The client's own settings and chosen looks: kept as given, and echoed.

#include "sandbox/game.h"

namespace ombrix::sandbox {
namespace {

void Keep(Game& game, const C2SUpdateNumericalMsg& request) {
    game.SetNumerical(request.type, request.subtype, request.value);
}

}  // namespace

void AddSettingAnswers(Answers& answers) {
    answers.OnNumerical(NumericalType::ClientSaveValues, Keep);
    answers.OnNumerical(NumericalType::ShowSkin, Keep);
}

}  // namespace ombrix::sandbox
