/*
 * Draws two growth lines of one divine weapon, ShenQiJiLing and ShenQiAwaken, each with the
 * attributes of the present level beside those of the next. Opening stores the weapon id, draws,
 * and then subscribes to numerical updates. The upgrade handlers leave the screen alone;
 * `ShowAttr` runs again when a ClientUseUpdate event names the panel's own line. The first panel
 * finds its rows by weapon id and level, the second through the weapon's item data, with the
 * levels of a stage drawn as stars. In both, a missing next row means the top level and hides the
 * next column and the cost.
 */
#include "game/view/panels/deity/weapon_spirit_panels.h"

#include "game/player/player_unit.h"
#include "game/view/panels/deity/divine_weapon.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kColumnTitle{225};
constexpr TextId kStarCounts{228};
constexpr TextId kAwakenStage{229};

/// The current column moves to the middle once there is no next level beside it.
constexpr float kCurrentBesideNextX = -193;
constexpr float kColumnY = -126;

// Passed for both columns of the awakening panel, so that the present and next values are coloured
// alike.
constexpr LevelAttrStyle kAwakenStyle{.attrColor = TextColor::kNeutral, .valueColor = TextColor::kEnough};

// The weapon id is part of the key, so each weapon has its own rows. Null for a level that the
// tables do not have, which `ShowAttr` takes as the top when it asks for level + 1.
const DCNumericalEx* OfferingRow(u32 weaponID, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(ShenQiJiLing, weaponID, level);
}

}  // namespace

void ShenQiJiLingPanel::OnStart(const Args& args) {
    if (!args.Has(0)) return;
    _selectWeaponID = args.Get<u16>(0);
    // The tips start closed; `OnShowQiLingTips` is the handler that works on this group.
    panel().Hide("TipsGroup");
    ShowPanel();
    OnClick("Panel/MaterialGroup/BtnUpgrade", &ShenQiJiLingPanel::OnUpgrade);
    OnClick("Panel/QiLingBtn", &ShenQiJiLingPanel::OnShowQiLingTips);
    Listen<EventTypes::UpdateNumerical>(&ShenQiJiLingPanel::UpdateNumerical);
}

void ShenQiJiLingPanel::ShowPanel() {
    const DCItem* weapon = WeaponItem(_selectWeaponID);
    if (!weapon) return;
    ShowTexture(panel()["Shape"], weapon->uiRes, PanelEnum::ShenQiJiLingPanel);
    panel()
        .Text("GodEquipName/Lab", GameHelper::GetQualityText(weapon->name, weapon->quality))
        .Text("StageLab", TextOf(CommonText::kStage, MainNumerical(ShenQiLevel, 0)));
    ShowAttr();
}

void ShenQiJiLingPanel::ShowAttr() {
    const u32 level = MainNumerical(ShenQiJiLing, _selectWeaponID);
    panel().Text("Level/Num", level);
    const DCNumericalEx* current = OfferingRow(_selectWeaponID, level);
    const DCNumericalEx* next = OfferingRow(_selectWeaponID, level + 1);
    // With neither row only the level number has changed, and the columns keep what they showed.
    if (!current && !next) return;

    ShowPower(panel()["FightPowerComponent"], PowerOf(current));
    panel().Show("NextAttr", next != nullptr).Show("MaterialGroup", next != nullptr).Show("MaxLevel", !next);
    const ui::View currentColumn = panel()["CurrentAttr"];
    // The height is -126 in both cases, so the column only slides sideways between x = -193 and x
    // = 0.
    currentColumn->SetLocalPosition({next ? kCurrentBesideNextX : 0, kColumnY, 0});
    currentColumn.Text("", TextOf(kColumnTitle, level));

    const ui::View nextGrid = panel()["NextAttr/AttrGrid"];
    // One pass fills both columns, pairing their lines by index. `CurrentAttrText` is given both
    // rows, since `current` can be null here while `next` is not.
    ForEachRow(currentColumn["AttrGrid"], [&](Row line, int index) {
        line.Text("Label", CurrentAttrText(current, next, index, level));
        if (next) nextGrid.Child(index).Text("Label", NextAttrText(next, index));
    });
    // What follows describes the next level only; at the top its groups have just been hidden.
    if (!next) return;

    panel().Text("NextAttr", TextOf(kColumnTitle, level + 1));
    const ConfigCapital* material = next->materials.GetCapital();
    if (!material) return;
    const ui::View cost = panel()["MaterialGroup"];
    GameHelper::ShowItemData(cost["IconItem"], *material);
    cost.Text("ItemName", GameHelper::GetItemName(material->id, 0, CapitalType::Item, true));
    // The callback keeps the id by value and counts anew whenever it runs, so the label does not
    // hold on to an old amount.
    FollowHoldings(cost["HaveCount"], [id = material->id] { return TextOf(CommonText::kOwned, HeldCount(id)); });
}

void ShenQiJiLingPanel::OnUpgrade() {
    // The next level's conditions and materials are tested, and the player told what is missing.
    MainPlayer()->ExecNumericalOperator(ShenQiJiLing, _selectWeaponID, 0, /*isPrompt=*/true);
}

void ShenQiJiLingPanel::OnShowQiLingTips() {
    OpenQiLingTips(panel()["TipsGroup"], _qilingTipsPanel);
}

void ShenQiJiLingPanel::UpdateNumerical(NumericalType type, u32 subType) {
    if (type == ClientUseUpdate && subType == ToNumber(ShenQiJiLing)) ShowAttr();
}

void ShenQiJueXingPanel::OnStart(const Args& args) {
    if (!args.Has(0)) return;
    _weaponID = args.Get<u16>(0);
    ShowPanel();
    OnClick("Panel/UpgradeGroup/UpgradeBtn", &ShenQiJueXingPanel::OnUpragde);
    Listen<EventTypes::UpdateNumerical>(&ShenQiJueXingPanel::UpdateNumerical);
}

void ShenQiJueXingPanel::ShowPanel() {
    const DCItem* weapon = WeaponItem(_weaponID);
    if (!weapon) return;
    ShowTexture(panel()["Shape"], weapon->uiRes, PanelEnum::ShenQiJueXingPanel);
    ShowAttr();
}

void ShenQiJueXingPanel::ShowAttr() {
    const DCItem* weapon = WeaponItem(_weaponID);
    if (!weapon) return;
    const u32 level = MainNumerical(ShenQiAwaken, _weaponID);
    const u32 stage = WorkingStage(ShenQiAwaken, *weapon, level);
    const std::vector<u32>& levels = MainPlayer()->GetNumericalList(ShenQiAwaken, weapon->quality, stage);
    // The stars and the caption are both built from this list; without it the panel is left
    // untouched.
    if (levels.empty()) return;

    // A stage with fewer levels than stars leaves the others as they are.
    int lit = 0;
    // `lit` counts the stars reached and later picks the caption: with stage levels 6 to 10 and
    // the weapon at 8, three stars are lit and part 3 of `kStarCounts` is used.
    ForEachRow(panel()["Items"], [&](Row star, int index) {
        if (index >= Count(levels)) return;
        const bool on = level >= levels[index];
        GameHelper::EnableControl(star.node(), on);
        if (on) ++lit;
    });
    // Part 1 of `kAwakenStage` is itself the pattern, filled with the star text first and the
    // stage in Chinese numerals second.
    panel().Text("LevelObj/LevelLabel",
                 Format(TextPart(kAwakenStage, 1), TextPart(kStarCounts, lit), GameHelper::GetChineseNumerals(stage)));

    const DCNumericalEx* current = QualityRow(ShenQiAwaken, *weapon, level);
    const DCNumericalEx* next = QualityRow(ShenQiAwaken, *weapon, level + 1);
    if (!current && !next) return;
    ShowPower(panel()["FightPowerComponent"], PowerOf(current));
    panel().Show("UpgradeGroup", next != nullptr).Show("NextAttrs", next != nullptr).Show("MaxLab", !next);

    const ui::View nextGrid = panel()["NextAttrs/AttrGrid"];
    // Here the text sits on the line itself, not on a child named Label as in the offering panel.
    ForEachRow(panel()["CurAttrs"], [&](Row line, int index) {
        line.Text("", CurrentAttrText(current, next, index, level, kAwakenStyle));
        if (next) nextGrid.Child(index).Text("", NextAttrText(next, index, kAwakenStyle));
    });
    // Laid out only after the lines have their new texts, so that the positions fit what is shown.
    // A view without the table component skips this.
    if (const Ref<ui::Table> table = panel().Find<ui::Table>("CurAttrs")) table->Reposition();

    if (const ConfigCapital* material = next ? next->materials.GetCapital() : nullptr) {
        panel()
            .Sprite("UpgradeGroup/NeedCapitalIcon", GameHelper::GetItemIcon(material->id, 0, CapitalType::Item, true));
        // The whole cost is copied, as the text needs both the price and the item id whenever the
        // callback runs.
        FollowHoldings(panel()["UpgradeGroup/NeedCapitalLab"], [cost = *material] {
            return GameHelper::GetMaterialStr(cost.count.value, cost.id, 0, CapitalType::Item);
        });
    }
}

void ShenQiJueXingPanel::OnUpragde() {
    // The row's conditions are the server's to test.
    RaiseQualityLine(ShenQiAwaken, _weaponID);
}

void ShenQiJueXingPanel::UpdateNumerical(NumericalType type, u32 subType) {
    if (type == ClientUseUpdate && subType == ToNumber(ShenQiAwaken)) ShowAttr();
}

}  // namespace ombrix
