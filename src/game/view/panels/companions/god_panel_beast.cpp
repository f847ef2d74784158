// The holy beast page: the chosen god's beast, fed until its experience is full and then raised a level.
#include "game/player/player_unit.h"
#include "game/view/panels/companions/god_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr u16 kBeastRows = 0;       // all beasts share their level rows
constexpr TextId kAutoLabels{816};  // off; on

// Null for a level without a row, which is how the page recognises that a beast can't rise
// further.
const DCNumericalEx* BeastRow(u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(ShengShouLevel, kBeastRows, level);
}

/// Feeding while the experience is short of the level's, the rise once it is full.
const OmbrixDataFunc& StepCost(const DCNumericalEx& next, u32 exp, u32 need) {
    // With 30 of 100 experience the step costs the materials; with 100 of 100 it costs
    // needNumerical. A need of 0 counts as full at once.
    return exp < need ? next.materials : next.needNumerical;
}

}  // namespace

void GodPanel::InitShengShouPanel() {
    _shengShouPanel = LoadPage(panel()["TopGroup/HolyBeastGroup"], "HolyBeastPanelComponent");
    const ui::View group = _shengShouPanel["TopGroup/UpgradeComponent/MaterialGroup"];
    // Feeding and raising call the same method, because StepCost tells them apart by the
    // experience. ShowShengShouPanel shows only one of the two buttons at a time.
    group.OnClick("BtnFoster", this, [this] { OnUpgradeShengShou(); })
        .OnClick("BtnUpgarde", this, [this] { OnUpgradeShengShou(); })
        .OnClick("BtnAuto", this, [this] { OnAutoUpgrade(); })
        .OnClick("AutoBuy", this, [] { OnAutoBuy(); });
    // The beast's page offers the god's activation too, as the upgrade page does.
    _shengShouPanel.OnClick("TopGroup/NotActivate/ActiveBtn", this, [this] { OnActvieTianShen(); });
    // The skill is read from the icon at the moment of the click, so this one handler serves
    // whichever god is selected then. ShowShengShouPanel binds skill and level to the icon.
    _shengShouPanel.OnClick("TopGroup/BeastSkill/SkillIcon", this, [this] {
        const Row icon = _shengShouPanel["TopGroup/BeastSkill/SkillIcon"];
        const u32 skillID = OmbrixParamBinder::GetParam<u32>(icon, 0);
        // Skill 0 stands for an icon with nothing bound, and opens no tips.
        if (skillID == 0) return;
        OpenPanel(PanelEnum::TipsPanel,
                  {skillID, Value(), OmbrixParamBinder::GetParam<u32>(icon, 1), false, TipsType::BeastSkillTips});
    });
}

// On false, next is null and exp and need keep what the caller put in them, so they may be used
// only after true.
bool GodPanel::BeastNext(const DCNumericalEx*& next, u32& exp, u32& need) const {
    const u16 god = _petList.selected();
    // The row wanted is the one above the present level: a beast at level 4 is measured against
    // row 5.
    next = BeastRow(MainNumerical(ShengShouLevel, god) + 1);
    if (!next) return false;
    exp = MainNumerical(ShengShouExp, god);
    const ConfigCapital* needed = next->needValues.GetCapital();
    // A row that names no experience gives a need of 0, which the callers treat as a full bar.
    need = needed ? needed->count.value : 0;
    return true;
}

void GodPanel::ShowShengShouPanel() {
    if (!_shengShouPanel) InitShengShouPanel();
    ShowTianShenInfo();
    const u16 godID = _petList.selected();
    const DCMonster* god = DataConfigFactory::GetMonster(godID);
    // The god's rebirthInterval field is used here as the monster id of its beast. A god without
    // such a beast leaves the page at this point.
    const DCMonster* beast = god ? DataConfigFactory::GetMonster(god->rebirthInterval) : nullptr;
    const DCMonsterEx* beastEx = beast ? DataConfigExtraFactory::GetMonsterEx(beast->id) : nullptr;
    if (!beastEx) return;

    const u32 level = MainNumerical(ShengShouLevel, godID);
    const DCNumerical* levelRow = DataConfigFactory::GetNumerical(ShengShouLevel, kBeastRows, level);
    // A level without a row, as level 0 may be, is shown in stage 1.
    const u32 stage = levelRow ? levelRow->stage : 1;
    const std::vector<u32>& levels = MainPlayer()->GetNumericalList(ShengShouLevel, kBeastRows, stage);
    ForEachRow(_shengShouPanel["BottomGroup/FireGroup"], [&](Row fire, int index) {
        // A fire burns once the beast is past its level. If the stage holds levels 10, 11 and 12
        // and the beast is at 12, the first two burn; rows beyond the list stay dark.
        fire.Show("Fire", index < static_cast<int>(levels.size()) && levels[index] < level);
    });

    const bool isOwned = IsActivated(godID);
    const ui::View top = _shengShouPanel["TopGroup"];
    top.Show("UpgradeComponent", isOwned).Show("NotActivate", !isOwned);
    // Set on each redraw, because a change of the mode before the page was loaded had no label to
    // write to.
    ShowBeastAutoLabel(_beastAuto.isOn());
    if (isOwned) {
        const DCNumericalEx* next = nullptr;
        u32 exp = 0, need = 0;
        const bool hasNext = BeastNext(next, exp, need);
        // A missing next row is read as the last level only if the present level has a row itself;
        // with neither, there is nothing to show.
        if (!hasNext && !BeastRow(level)) return;
        const ui::View rise = top["UpgradeComponent"];
        rise.Show("MaterialGroup", hasNext).Show("MaxLevel", !hasNext);
        if (hasNext) {
            const ui::View group = rise["MaterialGroup"];
            ShowExpBar(group["Exp"], group["Exp/Label"], exp, need);
            // At 80 of 100 feeding and the automatic mode are offered; at 100 only the rise is.
            group.Show("BtnUpgarde", exp >= need)
                .Show("BtnFoster", exp < need)
                .Show("BtnAuto", exp < need)
                .Show("AutoBuy/Select", auto_buy::IsOn());
            ShowShenShouMaterial();
        }
    } else {
        const DCMonsterEx* godEx = DataConfigExtraFactory::GetMonsterEx(godID);
        // Without the activation cost the power and the skill below are left out too.
        if (!godEx || !ShowActivationCost(top["NotActivate"], *godEx)) return;
    }

    // A beast still at level 0 is presented with the power and skill level of level 1, as a
    // preview.
    const u32 shown = std::max(level, 1u);
    ShowPower(panel()["TopGroup/FightPowerComponent"], PowerOf(BeastRow(shown)));
    top.Text("SkillLevel", TextOf(CommonText::kLevel, shown));
    if (beastEx->skillList.empty()) return;
    const u32 skillID = beastEx->skillList[0];
    if (const DCSkill* skill = DataConfigFactory::GetSkill(skillID)) top.Sprite("BeastSkill/SkillIcon", skill->icon);
    // The tips show the level itself, 0 before the first rise.
    OmbrixParamBinder::BindParams(top["BeastSkill/SkillIcon"], {skillID, level});
}

// Fetches level and experience itself, so it can run without a redraw of the whole page; the page
// test covers a call before the first showing.
void GodPanel::ShowShenShouMaterial() {
    const DCNumericalEx* next = nullptr;
    u32 exp = 0, need = 0;
    if (!_shengShouPanel || !BeastNext(next, exp, need)) return;
    const ItemContainer& bag = MainPlayer()->itemContainer();
    // The rise button's prompt follows the cost of the present step, while the feed and automatic
    // buttons' prompts follow the feeding materials.
    const OmbrixDataFunc& cost = StepCost(*next, exp, need);
    const bool canFeed = bag.CheckItemByList(next->materials, false);
    const ui::View group = _shengShouPanel["TopGroup/UpgradeComponent/MaterialGroup"];
    group.Show("BtnUpgarde/Prompt", bag.CheckItemByList(cost, false))
        .Show("BtnFoster/Prompt", canFeed)
        .Show("BtnAuto/Prompt", canFeed);
    if (const ConfigCapital* material = cost.GetCapital()) {
        group.Sprite("ItemIcon", GameHelper::GetItemIcon(material->id, material->subType, material->type, true))
            .Text("ItemIcon/Label",
                  GameHelper::GetMaterialStr(material->count.value, material->id, 0, CapitalType::Item));
    }
}

// Says whether a step may be requested. With auto-buy on, the bag isn't consulted; at the last
// level the answer is false even then.
bool GodPanel::CanUpgrade() const {
    const DCNumericalEx* next = nullptr;
    u32 exp = 0, need = 0;
    if (!BeastNext(next, exp, need)) return false;
    if (auto_buy::IsOn()) return true;
    return MainPlayer()->itemContainer().CheckItem(StepCost(*next, exp, need).GetCapital(), true);
}

void GodPanel::OnUpgradeShengShou() {
    // Only asks the player object for the step; nothing on the page is redrawn here.
    if (CanUpgrade()) MainPlayer()->UpdateNumerical(ShengShouLevel, _petList.selected(), 0);
}

bool GodPanel::AutoUpgradeShengShou() {
    const DCNumericalEx* next = nullptr;
    u32 exp = 0, need = 0;
    if (BeastNext(next, exp, need) && (need == 0 || exp >= need)) {
        // Full: the rise is the player's to ask for.
        _shengShouPanel["TopGroup/UpgradeComponent/MaterialGroup"]
            .Show("BtnUpgarde")
            .Hide("BtnFoster")
            .Hide("BtnAuto");
        // The auto-buy choice is passed on as 1 or 0 when the mode ends.
        MainPlayer()->UpdateNumerical(AutoBuy, 0, auto_buy::IsOn() ? 1 : 0);
        return false;
    }
    // A step that cannot be paid keeps the mode on; nothing follows until the player or the tab ends it.
    if (CanUpgrade()) MainPlayer()->UpdateNumerical(ShengShouLevel, _petList.selected(), 0);
    return true;
}

void GodPanel::OnAutoUpgrade() {
    // The callback makes the first step itself and reports false if that step can't be made.
    _beastAuto.Toggle([this] {
        if (!CanUpgrade()) return false;
        MainPlayer()->UpdateNumerical(ShengShouLevel, _petList.selected(), 0);
        return true;
    });
}

void GodPanel::ShowBeastAutoLabel(bool on) {
    // The mode can change before this page was ever loaded; ShowShengShouPanel sets the label
    // again once it is.
    if (_shengShouPanel) {
        _shengShouPanel.Text("TopGroup/UpgradeComponent/MaterialGroup/BtnAuto/Label", TextPart(kAutoLabels, on));
    }
}

// Static because the switch lives in auto_buy and not in the panel. CanUpgrade reads it at each
// step, so a change also takes effect in the middle of an automatic run.
void GodPanel::OnAutoBuy() {
    auto_buy::Toggle();
}

}  // namespace ombrix
