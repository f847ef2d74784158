/*
 * Draws two panels for one divine weapon: its primal soul, the ShenQiNingHun line, and the three
 * souls whose first level asks for a level of that line. The first panel opens the second with a
 * soul and the weapon id. The id is stored before any drawing, since levels are looked up by it.
 * The upgrade handlers draw nothing themselves; the screen changes when an UpdateNumerical event
 * of type ClientUseUpdate names a line that the panel follows. A missing table row stands for a
 * state here, a locked soul or the top level, and the drawing branches on it.
 */
#include "game/view/panels/deity/weapon_soul_panels.h"

#include "game/player/player_unit.h"
#include "game/social/prompts/divine_weapon_prompts.h"
#include "game/view/panels/deity/divine_weapon.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kUpgradeLabels{234};
constexpr TextId kSoulNames{235};
constexpr TextId kLockedStage{236};
constexpr TextId kUnlockCondition{237};
constexpr TextId kUnlockAt{775};

constexpr AttrLineOptions kSoulLines{.isZero = false, .size = 22, .showZero = true, .alignCenter = true};

// The key beside the soul is 0, not the weapon id: all weapons share a soul's rows, while the
// level reached is read per weapon. Null where the tables have no such level, which callers test.
const DCNumericalEx* SoulRow(NumericalType soul, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(soul, 0, level);
}

/// The primal soul stage that a soul's row asks for; 0 where the tables do not say.
u32 NeededStage(u32 weaponID, const DCNumericalEx& row) {
    // The row asks for a level of the primal soul, not a stage, so the level is taken out first
    // and then mapped to its stage for this weapon.
    return PrimalSoulStage(weaponID, GameHelper::GetLevel(row.needNumerical, ShenQiNingHun, false));
}

}  // namespace

u32 PrimalSoulStage(u32 weaponID, u32 level) {
    const DCItem* weapon = WeaponItem(weaponID);
    const DCNumerical* row = weapon ? QualityPlainRow(ShenQiNingHun, *weapon, level) : nullptr;
    // An unknown weapon and a level without a row both give 0, so a caller cannot tell the two
    // apart.
    return row ? row->stage : 0;
}

void ShenQiYuanHunPanel::OnStart(const Args& args) {
    // Without the weapon id nothing is set up: no drawing, no clicks, no listener.
    if (!args.Has(0)) return;
    _weaponID = args.Get<u16>(0);
    ShowPanel();
    OnClick("Panel/UpGroup/UpgradeBtn", &ShenQiYuanHunPanel::OnUpgrade);
    const std::pair<const char*, NumericalType> souls[]{
        {"Panel/SkySoulBtn", ShenQiTianHun}, {"Panel/GroudSoulBtn", ShenQiDiHun}, {"Panel/FateSoulBtn", ShenQiMingHun}};
    for (const auto& [path, soul] : souls) OnClick(path, &ShenQiYuanHunPanel::OnOpenTianHunPanel, soul);
    Listen<EventTypes::UpdateNumerical>(&ShenQiYuanHunPanel::UpdateNumerical);
}

void ShenQiYuanHunPanel::ShowPanel() {
    const DCItem* weapon = WeaponItem(_weaponID);
    if (!weapon) return;
    ShowTexture(panel()["Shape"], weapon->uiRes, PanelEnum::ShenQiYuanHunPanel);
    ShowAttr();
}

// Runs at opening and again after each change of the primal soul, while the weapon's picture is
// set once in `ShowPanel`.
void ShenQiYuanHunPanel::ShowAttr() {
    const DCItem* weapon = WeaponItem(_weaponID);
    if (!weapon) return;
    const u32 level = MainNumerical(ShenQiNingHun, _weaponID);
    const DCNumerical* nextStep = QualityPlainRow(ShenQiNingHun, *weapon, level + 1);
    // The caption depends on the step to come: part 1 if its row has a nonzero chapter, part 0
    // otherwise.
    if (nextStep) panel().Text("UpGroup/UpgradeBtn/Label", TextPart(kUpgradeLabels, nextStep->chapter != 0 ? 1 : 0));
    const u32 stage = WorkingStage(ShenQiNingHun, *weapon, level);
    panel().Text("LvLab", level).Text("StageLabel", TextOf(CommonText::kStageLevel, StagesBefore(stage)));

    const std::vector<u32>& levels = MainPlayer()->GetNumericalList(ShenQiNingHun, weapon->quality, stage);
    // Star i is lit once the level reaches levels[i]: with levels 11, 12 and 13 and the soul at
    // 12, the first two are enabled and the third is not. Stars beyond the list are left as they
    // are.
    ForEachRow(panel()["AllAttrMsgGroup"], [&](Row star, int index) {
        if (index < Count(levels)) GameHelper::EnableControl(star.node(), level >= levels[index]);
    });
    ShowPower(panel(), PowerOf(QualityRow(ShenQiNingHun, *weapon, level)));

    const DCNumericalEx* next = QualityRow(ShenQiNingHun, *weapon, level + 1);
    panel().Show("MaxLab", !next).Show("UpGroup", next != nullptr);
    if (const ConfigCapital* material = next ? next->materials.GetCapital() : nullptr) {
        panel()
            .Sprite("UpGroup/NeedCapitalIcon", GameHelper::GetItemIcon(material->id, 0, CapitalType::Item, true));
        // The callback holds its own copy of the cost, so it depends on neither the local pointer
        // nor the table row when it runs.
        FollowHoldings(panel()["UpGroup/NeedCapitalLab"], [cost = *material] {
            return GameHelper::GetMaterialStr(cost.count.value, cost.id, 0, CapitalType::Item);
        });
    }

    const std::pair<const char*, NumericalType> souls[]{
        {"SkySoulBtn", ShenQiTianHun}, {"GroudSoulBtn", ShenQiDiHun}, {"FateSoulBtn", ShenQiMingHun}};
    for (const auto& [path, soul] : souls) {
        const ui::View button = panel()[path];
        // Level 0 means locked. The lock text is written only then; for an unlocked soul it is
        // enough to hide it.
        const bool locked = MainNumerical(soul, _weaponID) == 0;
        button.Show("LockLevel", locked);
        if (locked) button.Text("LockLevel", TextOf(kUnlockAt, GetStageLevel(soul)));
    }
    ShowSoulDots();
}

void ShenQiYuanHunPanel::ShowSoulDots() const {
    panel()
        .Show("SkySoulBtn/RedPoint", prompt::YuanHun(ShenQiTianHun, _weaponID))
        .Show("GroudSoulBtn/RedPoint", prompt::YuanHun(ShenQiDiHun, _weaponID))
        .Show("FateSoulBtn/RedPoint", prompt::YuanHun(ShenQiMingHun, _weaponID));
}

u32 ShenQiYuanHunPanel::GetStageLevel(NumericalType soul) const {
    // Level 1 is the row that unlocks, as a soul at level 0 is still locked.
    const DCNumericalEx* first = SoulRow(soul, 1);
    return first && WeaponItem(_weaponID) ? NeededStage(_weaponID, *first) : 0;
}

void ShenQiYuanHunPanel::OnUpgrade() {
    RaiseQualityLine(ShenQiNingHun, _weaponID);
}

void ShenQiYuanHunPanel::OnOpenTianHunPanel(NumericalType soul) {
    // The order counts: `ShenQiTianHunPanel::OnStart` reads the soul at position 0 and the weapon
    // id at position 1.
    OpenPanel(PanelEnum::ShenQiTianHunPanel, {soul, _weaponID});
}

void ShenQiYuanHunPanel::UpdateNumerical(NumericalType type, u32 subType) {
    if (type != ClientUseUpdate) return;
    const auto line = static_cast<NumericalType>(subType);
    // A change of one of the three souls redraws the dots alone; a change of the primal soul goes
    // through `ShowAttr`, which ends by drawing the dots too.
    if (line == ShenQiTianHun || line == ShenQiDiHun || line == ShenQiMingHun) ShowSoulDots();
    if (line == ShenQiNingHun) ShowAttr();
}

void ShenQiTianHunPanel::Describe(ClassBuilder<ShenQiTianHunPanel> type) {
    OmbrixUIPanel::Describe(type);
    // The press is registered under a name here; `OnStart` attaches no click for it.
    type.Handler("OnUpgrade", &ShenQiTianHunPanel::OnUpgrade);
}

void ShenQiTianHunPanel::OnStart(const Args& args) {
    if (!args.Has(1)) return;
    _numType = args.Get<NumericalType>(0);
    _weaponID = args.Get<u16>(1);
    InitData();
    ShowSkill();
    Listen<EventTypes::UpdateNumerical>(&ShenQiTianHunPanel::UpdateNumerical);
}

void ShenQiTianHunPanel::InitData() {
    // Toggle i belongs to _numList[i], so the order of the two must agree. Toggles beyond the list
    // get no handler.
    ForEachRow(panel()["Grid"], [this](Row toggle, int index) {
        if (index >= Count(_numList)) return;
        const NumericalType soul = _numList[index];
        toggle.Checked("", soul == _numType);
        ShowSkillGrid(toggle, soul);
        toggle.OnClick(this, [this, soul] { OnSelectSkill(soul); });
    });
}

void ShenQiTianHunPanel::ShowSkillGrid(Row toggle, NumericalType soul) const {
    const u32 level = MainNumerical(soul, _weaponID);
    // Written for every level, then replaced at level 0 by the stage that unlocks the soul. If the
    // tables do not give that stage, "Lv.0" stays.
    toggle.Text("Label", Format("Lv.{0}", level));
    const DCNumericalEx* first = level == 0 ? SoulRow(soul, 1) : nullptr;
    if (first && WeaponItem(_weaponID)) {
        const u32 need = GameHelper::GetLevel(first->needNumerical, ShenQiNingHun, false);
        if (const DCNumerical* row = QualityPlainRow(ShenQiNingHun, *WeaponItem(_weaponID), need))
            toggle.Text("Label", TextOf(kLockedStage, row->stage));
    }
    GameHelper::EnableControl(toggle.Find<ui::Graphic>("SkillIcon"), level > 0);
}

void ShenQiTianHunPanel::OnSelectSkill(NumericalType soul) {
    if (soul == _numType) return;
    _numType = soul;
    ShowSkill();
}

void ShenQiTianHunPanel::ShowSkill() {
    const u32 level = MainNumerical(_numType, _weaponID);
    // The position in `_numList` also picks the soul's name, so the parts of `kSoulNames` have to
    // follow the same order.
    const int soulIndex = static_cast<int>(std::ranges::find(_numList, _numType) - _numList.begin());
    // A locked soul takes caption parts 1 and 2, an unlocked one 0 and 1: the first column of a
    // locked soul describes the level to come.
    panel()
        .Text("NameBg/Label", TextPart(kSoulNames, soulIndex))
        .Text("CurDescLab", TextPart(CommonText::kLevelCaptions, level == 0 ? 1 : 0))
        .Text("NextDescLab", TextPart(CommonText::kLevelCaptions, level == 0 ? 2 : 1));
    const DCNumericalEx* current = SoulRow(_numType, level);
    const DCNumericalEx* next = SoulRow(_numType, level + 1);
    // No current row means locked and no next row means the top. With neither there is nothing to
    // compare, and only the captions above have changed.
    if (!current && !next) return;

    ShowLevelSteps(panel(), current != nullptr, next != nullptr);

    if (!current) {
        // Locked: what the first level gives, and the primal soul stage that unlocks it.
        GameHelper::ShowAttr(panel()["CurAttrGroup"], next->attributes, kSoulLines);
        const DCItem* weapon = WeaponItem(_weaponID);
        const u32 need = GameHelper::GetLevel(next->needNumerical, ShenQiNingHun, false);
        if (const DCNumerical* row = weapon ? QualityPlainRow(ShenQiNingHun, *weapon, need) : nullptr)
            panel().Text("NextConditionLab", TextOf(kUnlockCondition, row->stage));
        return;
    }
    if (!next) {
        // At the top nothing more is drawn, and no line of the soul shown before stays.
        ClearRows(panel()["CurAttrGroup"]);
        ClearRows(panel()["NextAttrGroup"]);
        return;
    }
    GameHelper::ShowAttr(panel()["CurAttrGroup"], current->attributes, kSoulLines);
    GameHelper::ShowAttr(panel()["NextAttrGroup"], next->attributes, kSoulLines);
    const ConfigCapital* material = next->materials.GetCapital();
    if (!material || !DataConfigFactory::GetItem(material->id)) return;
    const ui::View cost = panel()["OpenSkill"];
    GameHelper::ShowItemData(cost["IconItem"], *material, {.isShowCount = false});
    cost.Text("MaterialName",
              Format("{0}[009500]*{1}[-]", GameHelper::GetItemName(material->id, 0, CapitalType::Item, true),
                     material->count.value));
    // Only the id is kept here: the price stands in the name line, and this label follows the
    // amount held.
    FollowHoldings(cost["HasLabel"], [id = material->id] { return TextOf(CommonText::kOwnedCount, HeldCount(id)); });
}

void ShenQiTianHunPanel::OnUpgrade() {
    const u32 level = MainNumerical(_numType, _weaponID);
    // A locked soul is unlocked by its primal soul, not from here.
    if (level == 0) return;
    const DCNumericalEx* next = SoulRow(_numType, level + 1);
    // At the top there is no next row. There, or when materials are short, the press ends before
    // the update is asked for.
    if (!next || !MainPlayer()->itemContainer().CheckItemByList(next->materials, /*isPrompt=*/true)) return;
    MainPlayer()->UpdateNumerical(_numType, _weaponID, 0);
}

void ShenQiTianHunPanel::UpdateNumerical(NumericalType type, u32 subType) {
    if (type != ClientUseUpdate || subType != ToNumber(_numType)) return;
    const int index = static_cast<int>(std::ranges::find(_numList, _numType) - _numList.begin());
    // The toggle is redrawn along with the details, because its label carries the level and its
    // icon is enabled from level 1 on.
    ShowSkillGrid(panel()["Grid"].Child(index), _numType);
    ShowSkill();
}

}  // namespace ombrix
