/*
 * Asks the player to confirm a paid draw or the resolving of items, unless that reminder is
 * switched off. Question builds the two-button reminder; the confirm callback runs later and knows
 * just the arguments packed into it, so their order must match the positions that
 * OnConfirmZhaoHuan and OnConfirmResolve read. TreasueReminderTips returns true exactly when it
 * has asked.
 */
#include "game/view/ui/game_helper.h"

#include "engine/datacfg/ombrix_data_func.h"
#include "game/data/game_constant.h"
#include "game/net/records/common_records.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/view/ui/panel_parts.h"

namespace ombrix {
namespace {

constexpr TextId kDrawQuestion{868};
constexpr TextId kDrawKinds{869};
constexpr TextId kResolveQuestion{940};
constexpr TextId kResolveKinds{941};
constexpr int kMultipleDraws = 10;

bool IsSwitchedOff(IsTipsType tips) {
    return PlayerManager::Inst().GetReminderTipsValue(tips) != 0;
}

RemindData Question(IsTipsType tips, std::string msg, void (*onConfirm)(const Args&), Args args) {
    RemindData data;
    data.type = ReminderType::TwoButton;
    data.msg = std::move(msg);
    data.confirmCallback = onConfirm;
    data.args = std::move(args);
    // The same number under which IsSwitchedOff looks the reminder up.
    data.otherValue = ToNumber(tips);
    return data;
}

std::string DrawMessage(TreasureBtnType type, u32 price, i32 kind) {
    if (type != TreasureBtnType::Once && type != TreasureBtnType::Multiple) return "";
    const int draws = type == TreasureBtnType::Multiple ? kMultipleDraws : 1;
    // The price is passed as it stands, not multiplied by the draws, so for ten draws it must
    // already be the total. The draw count fills two places of the text.
    return TextOf(kDrawQuestion, price, draws, draws, TextPart(kDrawKinds, kind));
}

std::string ResolveMessage(IsTipsType tips) {
    if (tips != IsTipsType::ResolveYuHunItem && tips != IsTipsType::ResolveMingGeItem) return "";
    // Part 1 names the MingGe items, part 0 the YuHun items.
    return TextOf(kResolveQuestion, TextPart(kResolveKinds, tips == IsTipsType::ResolveMingGeItem ? 1 : 0));
}

}  // namespace

bool GameHelper::TreasueReminderTips(IsTipsType tips, TreasureBtnType type, const ConfigCapital& capital, bool isFree,
                                     MiscType subType, i32 count) {
    const bool costsMoney = !isFree && capital.type == CapitalType::Money;
    // MoneyTreasure, free draws and costs other than money go ahead without a question.
    if (type == TreasureBtnType::MoneyTreasure || !costsMoney || IsSwitchedOff(tips)) return false;

    // Despite its name, count selects the part of kDrawKinds that names the draw.
    RemindData data = Question(tips, DrawMessage(type, capital.count, count), &OnConfirmZhaoHuan, {type, subType});
    // A copy, since the caller's record may be gone by the time the player answers.
    data.func = std::make_shared<ConfigCapital>(capital);
    Remind(std::move(data));
    return true;
}

void GameHelper::OnConfirmZhaoHuan(const Args& data) {
    const auto button = data.Get<TreasureBtnType>(0);
    const auto event = data.Get<MiscType>(1);
    PlayerManager::Inst().SetTreasureType(event, button);
    // The player is looked up again on confirming and may no longer exist.
    if (MainPlayer()) MainPlayer()->UpdateNumerical(NumericalType::MiscNumerical, event, ToNumber(button));
}

void GameHelper::ResolveItemTips(IsTipsType tips, std::vector<StUseItem> list) {
    if (IsSwitchedOff(tips)) return;
    Remind(Question(tips, ResolveMessage(tips), &OnConfirmResolve, {Value::Of(std::move(list))}));
}

void GameHelper::OnConfirmResolve(const Args& data) {
    if (MainPlayer()) MainPlayer()->itemContainer().DecomposeItem(data.Get<std::vector<StUseItem>>(0));
}

}  // namespace ombrix
