/*
 * Shows where the attributes of one growth line or companion come from, section by section.
 * OnStart stores the two arguments, and ShowPanelInfo then writes the power, the model and one
 * section for each kind listed in the type's UI row. ShowSection turns a kind into a source, such
 * as worn equipment, skins, skills or the level row, and that source gathers its attributes for
 * the main player and fills the grid. After opening, only the power is refreshed; the sections and
 * the model stay as first drawn.
 */
#include "game/view/panels/advance/advance_attr_panel.h"

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/skill_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/view/panels/advance/advance_line.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// The UI rows that list the sections: `res` their kinds, `desc` their titles, `configs` the parameters of the first
/// three kinds below. Any other kind is a numerical type.
constexpr u32 kSectionRows = 500;
// These three numbers are both the kind in `res` and the position in `configs`, so they have to
// stay 0, 1 and 2. A numerical type with one of these numbers cannot be listed as a section.
constexpr u32 kEquipSection = 0;
constexpr u32 kSkinSection = 1;
constexpr u32 kSkillSection = 2;
constexpr u32 kSoulGemSection = ToNumber(NumericalType::SoulBoyYuHun);
constexpr u32 kSoulGemSlots = 6;

/// One of the ';'-separated parts of a cell; empty when there are too few.
std::string PartOf(std::string_view cell, size_t index) {
    const auto parts = StringDataParser::Cut(cell, ';');
    return index < parts.size() ? parts[index] : "";
}

// Any subtype without a case counts as a god soul skin, so a new kind of skin needs its own case
// here.
NumericalType SkinTypeOf(ItemSubType skinItems) {
    switch (skinItems) {
        case ItemSubType::Mount: return NumericalType::MountSkin;
        case ItemSubType::Wing: return NumericalType::WingSkin;
        case ItemSubType::GodWeapon: return NumericalType::GodWeaponSkin;
        case ItemSubType::Guarding: return NumericalType::GuardingSkin;
        default: return NumericalType::GodSoulSkin;
    }
}

void ShowEquipAttr(ui::View grid, EquipType startEquip) {
    if (startEquip != EquipType::Max) FillAttrLines(grid, WornAttrs(startEquip, AdvanceLine::kEquipSlots));
}

void ShowSkinAttr(ui::View grid, ItemSubType skinItems) {
    const NumericalType skinType = SkinTypeOf(skinItems);
    AttrMap sum;
    for (const u32 id : MainPlayer()->GetAllItemDatas(ItemType::Item, skinItems)) {
        AddLevelAttrs(sum, skinType, id, MainNumerical(skinType, id));
    }
    FillAttrLines(grid, sum);
}

void ShowSkillAttr(ui::View grid, NumericalType skillType) {
    AttrMap sum;
    for (const DCSkill* skill : SkillManager::Inst().GetNumSkills(skillType)) {
        AddLevelAttrs(sum, skillType, skill->id, MainNumerical(skillType, skill->id));
    }
    FillAttrLines(grid, sum);
}

// A gem's row is found by its quality, not by its slot: two gems of one quality at levels 3 and 5
// share the subtype and differ only in level. An empty slot has no equipData to read a quality
// from, so it is skipped.
void ShowYuHunAttr(ui::View grid, u16 childID) {
    AttrMap sum;
    for (u32 index = 0; index < kSoulGemSlots; ++index) {
        const YuhunData& slot = MainPlayer()->GetYuhunData(childID, index);
        if (slot.equipData)
            AddLevelAttrs(sum, NumericalType::SoulBoyYuHun, ToNumber(slot.equipData->quality()), slot.level);
    }
    FillAttrLines(grid, sum);
}

// The row at level 1 holds the attributes of one pill, and the numerical is the multiplier: 50
// attack in the row and a numerical of 4 give 200.
void ShowPillAttr(ui::View grid, NumericalType line) {
    const DCNumericalEx* pill = DataConfigExtraFactory::GetNumericalEx(NumericalType::AttributeDan, line, 1);
    if (!pill) return;
    FillAttrLines(grid, GameHelper::MultiplyAttr(pill->attributes, MainNumerical(NumericalType::AttributeDan, line)));
}

i64 StarLordPower(u16 monsterID, u32 level) {
    const DCMonsterEx* monster = DataConfigExtraFactory::GetMonsterEx(monsterID);
    const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(NumericalType::XingJunLevel, monsterID, level);
    const i64 born = monster ? GameHelper::CalculateFightPower(monster->attributes) : 0;
    return born + PowerOf(row);
}

// Level 0 gives 0 before any power is looked up. A growth line has its power stored under
// FightPower with the line's type as the subtype; a star lord's is worked out here from its born
// attributes plus its level row.
i64 GetPower(NumericalType type, u16 subType) {
    const u32 level = MainNumerical(type, subType);
    if (level == 0) return 0;
    if (AdvanceLine::Find(type)) return MainNumerical(NumericalType::FightPower, type);
    if (type == NumericalType::SoulBoyLevel) return PlayerManager::Inst().ShenLingTongAllPower(subType);
    return type == NumericalType::XingJunLevel ? StarLordPower(subType, level) : 0;
}

}  // namespace

void AdvanceAttrPanel::OnStart(const Args& args) {
    if (args.size() < 2) return Close();
    _numType = args.Get<NumericalType>(0);
    _subType = args.Get<u16>(1);
    _showModel = ModelPreview(panel()["ModelShow"]);
    _showModel2 = ModelPreview(panel()["ModelShow2"]);
    ShowPanelInfo();
    // An automatic upgrade of the page below goes on while the overview is open; its power follows the line's.
    Listen<EventTypes::UpdateNumerical>([this](NumericalType type, Subtype subtype) {
        if (type == NumericalType::FightPower && subtype == ToNumber(_numType) && AdvanceLine::Find(_numType))
            ShowPower(panel()["TopGroup/FightPowerComponent"], GetPower(_numType, _subType));
    });
}

void AdvanceAttrPanel::ShowPanelInfo() {
    ShowPower(panel()["TopGroup/FightPowerComponent"], GetPower(_numType, _subType));
    ShowModel();

    const DCUiConfig* sections = DataConfigFactory::GetUiConfig(kSectionRows, _numType);
    if (!sections) return;
    panel().Text("BottomGroup/TitleLab", sections->name);
    const auto kinds = StringDataParser::Cut(sections->res, ';');
    // A title goes by position, a parameter by kind. With `res` "0;2", the second section takes
    // part 1 of `desc` but part 2 of `configs`, counting from 0.
    FillSlots(panel()["TopGroup/AdvanceAttyTable"], kinds, [&](Row section, std::string_view kind, int index) {
        section.Text("UpgradeAttr", PartOf(sections->desc, index));
        ShowSection(section["AttrGroup"], StringExtension::ToUInt32(kind), *sections);
    });
}

void AdvanceAttrPanel::ShowSection(ui::View grid, u32 kind, const DCUiConfig& sections) {
    const u32 parameter = StringExtension::ToUInt32(PartOf(sections.configs, kind));
    switch (kind) {
        case kEquipSection: return ShowEquipAttr(grid, static_cast<EquipType>(parameter));
        case kSkinSection: return ShowSkinAttr(grid, static_cast<ItemSubType>(parameter));
        case kSkillSection: return ShowSkillAttr(grid, static_cast<NumericalType>(parameter));
        case kSoulGemSection: return ShowYuHunAttr(grid, _subType);
        case ToNumber(NumericalType::AttributeDan): return ShowPillAttr(grid, _numType);
        default: return ShowLevelAttr(grid, static_cast<NumericalType>(kind));
    }
}

// Without a row for the current level, the row of the next one is shown instead, so at level 0
// with no row of its own the player sees what level 1 gives. isZero depends on the level, not on
// which row was found.
void AdvanceAttrPanel::ShowLevelAttr(ui::View grid, NumericalType type) {
    const u32 level = MainNumerical(type, _subType);
    const AttrLineOptions options{.isZero = level == 0};
    const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(type, _subType, level);

    const DCMonsterEx* child =
        type == NumericalType::SoulBoyLevel ? DataConfigExtraFactory::GetMonsterEx(_subType) : nullptr;
    // A child's own attributes are added to its level row, and the return skips the next-level
    // fallback even when there is no row.
    if (child) {
        if (row) GameHelper::ShowAttr(grid, GameHelper::AddAttr(child->attributes, row->attributes), options);
        return;
    }
    if (!row) row = DataConfigExtraFactory::GetNumericalEx(type, _subType, level + 1);
    if (row) GameHelper::ShowAttr(NodeRef(grid), row->attributes, options);
}

void AdvanceAttrPanel::ShowModel() {
    if (_numType == NumericalType::SoulBoyLevel) {
        _showModel.ShowMonster(_subType);
        return;
    }
    const AdvanceLine* line = AdvanceLine::Find(_numType);
    if (!line || line->modelType == ModelType::Attackers) return;
    const DCUiConfig* look = DataConfigFactory::GetUiConfig(line->configType, MainNumerical(_numType, _subType));
    if (look) ShowLook(*look, line->modelType);
}

void AdvanceAttrPanel::ShowLook(const DCUiConfig& look, ModelType kind) {
    constexpr float kSpiritScale = 1280;
    // A weapon is shown in the hero's hand in the second preview, so `_showModel` stays unused for
    // it.
    if (kind == ModelType::Weapons) return ShowWeapon(look);
    const Ref<Node> model = _showModel.ShowLook(look.res, kind);
    if (kind == ModelType::Mounts) _showModel.Place({.scale = 0.5f});
    if (kind == ModelType::Wings) _showModel.Place({.y = 130, .yaw = 0});
    if (kind == ModelType::Apertures) _showModel.Place({.scale = 3.5f, .y = 220});
    if (kind == ModelType::Spirits) {
        if (model) model->SetLocalScale(kSpiritScale);
        _showModel.Place({.y = 130, .yaw = -225});
    }
}

void AdvanceAttrPanel::ShowWeapon(const DCUiConfig& look) {
    constexpr float kFigureScale = 960;
    _showModel2.Place({.y = 65});
    const Ref<Node> figure = _showModel2.ShowMainPlayer();
    if (!figure) return;
    figure->SetLocalScale(kFigureScale);
    // Here `res` is the number of a weapon to equip, not a model for ModelPreview, so it is
    // parsed.
    figure->Get<BattleUnitComponent>()->EquipWeapon(StringExtension::ToUInt16(look.res));
}

}  // namespace ombrix
