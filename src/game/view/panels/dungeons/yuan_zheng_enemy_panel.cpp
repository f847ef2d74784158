/*
 * Shows the enemy of an expedition stage with its helpers, and starts the fight. The enemy's
 * record arrives as the panel's argument and is kept, while the player's own line-up is looked up
 * when the challenge button is pressed. That press leads either straight to the fight or to one
 * reminder, whose confirmation fights or revives.
 */
#include "game/view/panels/dungeons/yuan_zheng_enemy_panel.h"

#include <algorithm>

#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/dungeons/expedition_line_up.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using expedition::Prices;

constexpr TextId kRevivePrice{693};
constexpr TextId kFreeSlot{697};
/// The choices that the reminder offers: revive the line-up, or fight anyway with a place still free.
constexpr u32 kReviveChoice = 0;
constexpr u32 kFreeSlotChoice = 1;
constexpr u16 kStageRule = 1;

void FightStage() {
    SceneManager::Inst().RequestSceneRule(SceneRuleType::XiYouYuanZheng, kStageRule, true);
}

// Runs when the reminder is confirmed. The limit on revivals is tested before the price, and the
// request goes out if both allow it. It doesn't start the fight, so the player has to challenge
// again.
void Revive() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    const u32 used = MainNumerical(NumericalType::MiscNumerical, MiscType::ExpeditionAskReLive);
    if (used >= GameConstant::GetValue(ConstantType::ExpeditionAskReLive))
        return AddBroadcast(TextOf(CommonText::kNoneLeftToday));
    const DCDynamicEx* prices = Prices();
    if (!prices || !player->itemContainer().CheckItemByList(prices->secondCapitals, true)) return;
    player->UpdateNumerical(NumericalType::MiscNumerical, MiscType::ExpeditionAskReLive, 0);
}

std::string LevelText(u32 level) {
    return Format("Lv.{0}", level);
}

}  // namespace

void YuanZhengEnemyPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    // Without the record the panel stays unfilled and its challenge button unbound.
    _data = args[0].AsRecord<ExpeditionEnemyData>();
    if (!_data) return;
    _assistTypeList = expedition::AssistTypeList();
    ShowPanel();
    panel().OnClick("ConfirmBtn", this, [this] { OnChallenge(); });
}

void YuanZhengEnemyPanel::OnClosePanel() {
    UIManager::Inst().ClosePanel(PanelEnum::YuanZhengEnemyPanel, true);
}

void YuanZhengEnemyPanel::ShowPanel() {
    const ExpeditionEnemyData& enemy = *_data;
    const std::string head = GameHelper::GetHeadIconRes(enemy.sex, enemy.job);
    panel()["EnemyInfoGroup"]
        .Text("Name", enemy.name)
        .Sprite("HeadIcon", head)
        .Text("Level", TextOf(CommonText::kRowLevel, enemy.level))
        .Text("Power", TextOf(CommonText::kRowPower, enemy.fightPower));

    const ui::View grid = panel()["ScrollView/Grid"];
    ClearRows(grid);
    // The enemy itself takes the first row, ahead of its helpers. Health arrives as a percentage
    // and the bar takes a fraction: 65 becomes 0.65.
    AddRow(grid, "EnemyItem")
        .Sprite("HeadIcon", head)
        .Text("NameLabel", enemy.name)
        .Text("Level", LevelText(enemy.level))
        .Progress("Hp", static_cast<float>(enemy.hpRadio) / 100);
    for (const AssistHeadData& assist : enemy.assistList) {
        const Row row = AddRow(grid, "EnemyItem");
        row.Text("Level", LevelText(assist.level)).Progress("Hp", static_cast<float>(assist.hpRadio) / 100);
        // A beast without its row keeps the row's own look.
        if (const DCMonster* monster = DataConfigFactory::GetMonster(assist.templateID)) {
            row.Sprite("", GameHelper::GetQualityRes(monster->level, 0))
                .Sprite("HeadIcon", monster->icon)
                .Text("NameLabel", monster->name);
        }
    }
}

bool YuanZhengEnemyPanel::IsLineUpDown() const {
    const Ref<PlayerUnit> player = MainPlayer();
    // A player with health left settles the question before any helper is looked at.
    if (!player || player->expeditionData().hpRadio != 0) return false;
    // `all_of` is true for an empty range, so a kind without helpers doesn't keep the line-up from
    // counting as down.
    return std::ranges::all_of(_assistTypeList, [](NumericalType kind) {
        return std::ranges::all_of(expedition::AssistsOf(kind),
                                   [](const auto& assist) { return assist->hpRadio == 0; });
    });
}

void YuanZhengEnemyPanel::OnChallenge() {
    if (!MainPlayer()) return;
    // A free place is asked about first, and the method returns there, so one click never raises
    // both reminders.
    if (expedition::AnyFreeSlot(_assistTypeList)) {
        return Remind({.type = ReminderType::YuanZhengReminder,
                       .msg = TextOf(kFreeSlot),
                       .value = kFreeSlotChoice,
                       .confirmCallback = [](const Args&) { FightStage(); }});
    }
    if (IsLineUpDown()) {
        const DCDynamicEx* prices = Prices();
        if (!prices) return;
        const ConfigCapital* price = prices->secondCapitals.GetCapital(0);
        // The reminder gets its own copy of the price, which doesn't depend on the configuration
        // row. Without a price entry the text shows 0 and no item is passed.
        return Remind({.type = ReminderType::YuanZhengReminder,
                       .msg = TextOf(kRevivePrice, price ? price->count.value : 0),
                       .func = price ? std::make_shared<const ConfigCapital>(*price) : nullptr,
                       .value = kReviveChoice,
                       .confirmCallback = [](const Args&) { Revive(); }});
    }
    FightStage();
}

}  // namespace ombrix
