// The guild skills: a common and an advanced group, each skill levelled in turn up to its predecessor.
#include "game/player/open_function_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/guild_prompts.h"
#include "game/social/troops_manager.h"
#include "game/view/panels/guild/troops_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum AttributeType;

constexpr TextId kAdvancedNeedsLevel{251};
constexpr TextId kUnlockTerms{842};

// Skill subtypes from here on are advanced and those below are common. The value is shared with
// the prompts, so the panel and the red dots split the groups at the same place.
constexpr u32 kAdvancedBase = prompt::kFirstAdvancedTroopsSkill;
/// From this guild level on the advanced group can be opened, and its red dot be shown.
constexpr u32 kAdvancedGuildLevel = 5;

/// Where the current attributes stand: beside the next level's, or alone in the middle at the top.
constexpr Vec3 kCurrentBesideNext{0, 219, 0};
constexpr Vec3 kCurrentAlone{0, 169, 0};

// The order matters: the labels of TotalAttrGroup are filled from this list by position.
constexpr std::array kTotalAttributes{HP,       DC,      PhysicDef, Speed,     CriticalChance,     CriticalChanceReduce,
                                      Thaco,    Evasion, IgnoreDef, IgnoreDefReduce, ImmortalSoulDamage,
                                      ImmortalSoulDamageReduce};

u32 SkillLevel(u32 subtype) {
    return MainNumerical(NumericalType::TroopsSkill, subtype);
}

const DCNumericalEx* SkillRow(u32 subtype) {
    return DataConfigExtraFactory::GetNumericalEx(ToNumber(NumericalType::TroopsSkill), subtype, 0);
}

/// The price of the skill's next level; null when the tables have none.
const ConfigCapital* SkillCost(u32 subtype, u32 level) {
    // The row is found by the skill's current level, not by the one it will reach. One row prices
    // both groups: its first capitals serve the common skills, its second the advanced.
    const DCDynamicEx* costs = PlayerManager::Inst().GetDynamicDataEx(DynamicDataType::TroopsSkillMaterials, level);
    if (!costs) return nullptr;
    return (subtype < kAdvancedBase ? costs->firstCapitals : costs->secondCapitals).GetCapital();
}

/// The `count` of the condition on `type` / `subtype`; 0 without one.
u32 TermOf(const OmbrixDataFunc& terms, NumericalType type, Subtype subtype) {
    for (const ConfigCapital* term : terms.capitals()) {
        // In a condition the numerical's type stands in subType and its subtype in level. The
        // first match wins.
        if (term->subType == ToNumber(type) && term->level.value == subtype) return term->count.value;
    }
    return 0;
}

}  // namespace

void TroopsPanel::InitSkillPanel() {
    _skillPanel = LoadPage(panel()["SkillGroup"], "TroopsSkillPanelComponent");
    _skillAttrList.assign(kTotalAttributes.begin(), kTotalAttributes.end());
    _skillPanel.OnClick("SwitchBtn", this, [this] { OnSwitchSkill(); })
        .OnClick("DetailGroup/MaterialGroup/UpgradeBtn", this, [this] { OnUpgradeSkill(); });
}

// Goes over the slots of the current group once, drawing each, summing the attributes and finding
// the skill to level next. Then it draws the total and hands the chosen skill to ShowSkillDetail.
void TroopsPanel::ShowSkillPanel() {
    if (!_skillPanel) InitSkillPanel();
    const u32 base = _beAdvanceSkill ? kAdvancedBase : 0;
    AttrMap total;
    int chosen = 0;
    ForEachRow(_skillPanel["SkillGroup"], [&](Row slot, int i) {
        // Slot 2 of the advanced group is kAdvancedBase + 2, while the icon names count from 1, so
        // the same slot uses number 3.
        const u32 subtype = base + i;
        const u32 level = SkillLevel(subtype);
        slot.Hide("Select").Text("LevelLab", level);
        slot.Sprite("Icon", Format(_beAdvanceSkill ? "IconTroopsHighSkill{0}" : "IconTroopsCommonSkill{0}", i + 1));
        const DCNumericalEx* row = SkillRow(subtype);
        if (!row) return;
        const bool unlocked = MainPlayer()->itemContainer().CheckItemByList(row->needNumerical, /*isPrompt=*/false);
        slot.Show("Lock", !unlocked).OnClick("Lock", this, [this, row] { OnShowUnlock(row); });
        // The skill to level next is the last unlocked one that lags behind its predecessor:
        // levels 5, 5, 4, 4 choose slot 2. With all levels equal the first slot stays chosen and
        // begins the next round. Slot 0 is left out because subtype - 1 would fall outside its
        // group.
        if (unlocked && i != 0 && level < SkillLevel(subtype - 1)) chosen = i;
        // A row holds the attributes of a single level, so a value of 10 at level 3 adds 30.
        // Skills at level 0 add nothing.
        if (level > 0) total = GameHelper::AddAttr(std::move(total), GameHelper::MultiplyAttr(row->attributes, level));
    });

    _skillPanel.Text("FightLab", Format("z{0}", GameHelper::CalculateFightPower(total)));
    // The loop above hid every Select mark, so exactly the chosen slot bears one now.
    const Row chosenSlot = _skillPanel["SkillGroup"].Child(chosen);
    chosenSlot.Show("Select");
    ForEachRow(_skillPanel["TotalAttrGroup"], [&](Row label, int i) {
        // Labels beyond the list are left as they are.
        if (i >= static_cast<int>(_skillAttrList.size())) return;
        const AttributeType type = _skillAttrList[i];
        label.Text("", GameHelper::GetAttrText(type, total.Get(type)));
    });
    // Set before ShowSkillDetail, which reads it; OnUpgradeSkill later levels this same skill.
    _selectSkillSubType = static_cast<u16>(base + chosen);
    ShowSkillDetail();
}

// Draws the chosen skill's level, its attributes now and at the next level, and the price. At
// skillMax the next level and the price give way to the MaxMark.
void TroopsPanel::ShowSkillDetail() {
    const u32 level = SkillLevel(_selectSkillSubType);
    const DCNumericalEx* row = SkillRow(_selectSkillSubType);
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    if (!row || !guild || !guild->troopsCfg()) return;
    const u32 skillMax = guild->troopsCfg()->skillMax;
    const ui::View detail = _skillPanel["DetailGroup"];
    const bool notMax = level < skillMax;
    detail.Text("LevelLab", Format("{0}/{1}", level, skillMax))
        .Show("NextAttrGrid", notMax)
        .Show("Arrow", notMax)
        .Show("MaterialGroup", notMax)
        .Show("MaxMark", !notMax);
    detail["CurAttrGrid"]->SetLocalPosition(notMax ? kCurrentBesideNext : kCurrentAlone);

    // Multiplies the attributes of one level by `times`: a value of 20 at level 4 shows 80 now and
    // 100 next. Labels without an attribute are hidden, as rows differ in how many they have.
    const auto showAttributes = [&](std::string_view grid, u32 times, bool shown) {
        ForEachRow(detail[grid], [&](Row label, int j) {
            const ConfigAttribute* attr = row->attributes.GetAttribute(j);
            label.Show("", shown && attr);
            if (attr) label.Text("", GameHelper::GetAttrText(AttributeType{attr->type}, times * attr->value.value));
        });
    };
    showAttributes("CurAttrGrid", level, true);
    if (notMax) showAttributes("NextAttrGrid", level + 1, true);

    if (notMax) {
        const ConfigCapital* cost = SkillCost(_selectSkillSubType, level);
        if (!cost) return;
        detail["MaterialGroup"]
            .Sprite("Icon", GameHelper::GetItemIcon(cost->id, cost->subType, cost->type, /*isSmall=*/true))
            .Text("CountLab", GameHelper::GetMaterialStr(cost->count.value, cost->id, cost->subType, cost->type));
    }
    // The dot on the switch button speaks for the group that is not on show, so the player learns
    // of an upgrade there.
    const u32 other = _beAdvanceSkill ? 0 : kAdvancedBase;
    _skillPanel.Show("SwitchBtn/RedDot",
                     prompt::TroopsSkillPrompt(other, skillMax) && guild->level() >= kAdvancedGuildLevel);
}

// Only the way to the advanced group is checked, first the function's opening and then the guild's
// level. The way back to the common group is free.
void TroopsPanel::OnSwitchSkill() {
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    if (!guild) return;
    if (!_beAdvanceSkill) {
        if (!OpenFunctionManager::Inst().OpenFunction(OpenFuncType::TroopsAdvanceSkill, /*isBroadcast=*/true)) return;
        if (guild->level() < kAdvancedGuildLevel) return AddBroadcast(TextOf(kAdvancedNeedsLevel));
    }
    _beAdvanceSkill = !_beAdvanceSkill;
    // The button shows the group it leads to, not the one on show.
    _skillPanel.Sprite("SwitchBtn", _beAdvanceSkill ? "BtnCommonSkill" : "BtnHighSkill");
    ShowSkillPanel();
}

// Tells the server day and guild level that the skill waits for. A condition that the row lacks is
// told as 0.
void TroopsPanel::OnShowUnlock(const DCNumericalEx* row) {
    if (!row || row->needNumerical.empty()) return;
    const u32 serverDay = TermOf(row->needNumerical, NumericalType::MiscNumerical, MiscType::OpenServerDay);
    const u32 guildLevel = TermOf(row->needNumerical, NumericalType::TroopsRelated, TroopsRelatedType::TroopsLevel);
    AddBroadcast(TextOf(kUnlockTerms, serverDay, guildLevel));
}

// Levels the skill that ShowSkillPanel chose. Level and price are checked anew at the click, since
// either may have changed since the last drawing; at skillMax or without a price nothing is sent.
void TroopsPanel::OnUpgradeSkill() {
    const u32 level = SkillLevel(_selectSkillSubType);
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    if (!guild || !guild->troopsCfg() || level >= guild->troopsCfg()->skillMax) return;
    const ConfigCapital* cost = SkillCost(_selectSkillSubType, level);
    if (!cost || !MainPlayer()->itemContainer().CheckItem(cost, /*isPrompt=*/true)) return;
    MainPlayer()->UpdateNumerical(NumericalType::TroopsSkill, _selectSkillSubType, 0);
}

}  // namespace ombrix
