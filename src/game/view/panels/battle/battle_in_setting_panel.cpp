/*
 * Shows who holds each battle slot and puts the chosen follower into the slot whose button is
 * pressed. The two grids run in parallel: the button at an index belongs to the item at the same
 * index and to the slot numerical that many places after BattleInSetting1. OnCreate finds the
 * grids, and OnStart trims them for companions before filling them.
 */
#include "game/view/panels/battle/battle_in_setting_panel.h"

#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// Immortal companions have fewer slots than the other followers, and all of them fight.
constexpr int kCompanionSlots = 2;
constexpr float kCompanionCellWidth = 250;
constexpr float kCompanionGridX = 253;

}  // namespace

void BattleInSettingPanel::OnCreate() {
    _itemGrid = panel()["ItemGrid"];
    _btnGrid = panel()["BtnGrid"];
}

void BattleInSettingPanel::OnStart(const Args& args) {
    if (!MainPlayer()) return;
    _numType = args.Get<NumericalType>(0);
    _settingID = args.Get<u16>(1);
    // Comes before the loop below, so that the surplus buttons are gone before handlers and
    // followers are assigned.
    if (_numType == NumericalType::XianLvLevel) KeepCompanionSlots();

    ForEachRow(_btnGrid, [this](Row button, int index) {
        // The slot numericals have to be consecutive for this: the button at index 2 stands for
        // the value of BattleInSetting1 plus 2.
        const auto slot = static_cast<NumericalType>(ToNumber(NumericalType::BattleInSetting1) + index);
        button.OnClick(this, [this, slot] { InSettingFight(slot); });
        ShowFollower(_itemGrid.Child(index), MainNumerical(slot, _numType));
    });
}

void BattleInSettingPanel::KeepCompanionSlots() {
    // The child at index 2 is removed until there is none, so a grid of five loses three. Removal
    // has to be immediate, or the same child would be found again and the loop would not end.
    for (const ui::View& grid : {_itemGrid, _btnGrid}) {
        while (const ui::View surplus = grid.Child(kCompanionSlots)) surplus->DestroyNow();
        grid->Get<ui::Grid>()->SetCellWidth(kCompanionCellWidth);
        grid->SetLocalX(kCompanionGridX);
    }
    ForEachRow(_btnGrid, [](Row button, int) { button.Text("Label", TextPart(CommonText::kDeployOrWithdraw, 0)); });
}

void BattleInSettingPanel::ShowFollower(ui::View item, u32 monsterID) const {
    // A grid closes up over a hidden child, which would take the other followers from above their buttons.
    item.Alpha("", monsterID != 0 ? 1 : 0);
    const DCMonster* monster = DataConfigFactory::GetMonster(monsterID);
    // An empty slot ends here with its old texts still set, but the alpha of zero keeps them out
    // of sight.
    if (!monster) return;

    item.Text("PetName", GameHelper::GetQualityText(monster->name, static_cast<EquipQuality>(monster->level)))
        .Sprite("Icon", monster->icon)
        .Sprite("", GameHelper::GetQualityRes(monster->level));

    const u32 level = MainNumerical(_numType, monster->id);
    const bool hasPlainLevel = _numType == NumericalType::PetLevel || _numType == NumericalType::SoulBoyLevel;
    item.Show("Level", hasPlainLevel).Text("Level", Format("Lv.{0}", level));
    item.Show("GodCoupleLevel", !hasPlainLevel)
        .Text("GodCoupleLevel", level)
        .Text("GodCoupleLevel/Lab", _numType == NumericalType::XingJunLevel ? "j" : "J");
}

void BattleInSettingPanel::InSettingFight(NumericalType slot) {
    // A level of zero means that the player does not have this follower.
    const bool isOwned = MainNumerical(_numType, _settingID) != 0;
    if (!isOwned) return;
    MainPlayer()->UpdateNumerical(slot, _numType, _settingID);
    Close();
}

}  // namespace ombrix
