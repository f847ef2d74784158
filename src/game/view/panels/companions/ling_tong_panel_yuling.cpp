// The cultivation page: the spirit slots, the soul gems with their suit, and the talent of an activated spirit child.
#include <charconv>

#include "engine/datacfg/string_data_parser.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/spirit_child_prompts.h"
#include "game/view/panels/companions/ling_tong_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/checked_rows.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

// Draws the cultivation page and sends its upgrades, with one of three sub-tabs visible at a time
// as set by _yulinSubTab. InitYulingPanel loads the page and binds the rows, ShowYulingPanel
// refreshes prompts, content and model, and OnTianfuUpdate redraws the parts affected by a changed
// numerical. Feeding the talent is a loop: the button sends one update, the matching change
// arrives in OnTianfuUpdate, and that schedules TianfuStep to send the next. _tianfuAutoUpgrade
// keeps the loop alive and _tianfuTimer holds its pending step, so every way out goes through
// StopTianfu.
constexpr TextId kSlotGrades{177};       // by level
constexpr TextId kUnopenedHeaders{178};  // now; at the first grade
constexpr TextId kSlotStates{180};       // can open; needs {0} slots of grade {1}
constexpr TextId kSlotRefused{183};
constexpr TextId kTalentLevels{186};
constexpr TextId kTalentButton{187};  // feed; stop
constexpr TextId kSuitTexts{781};     // with a suit; none; no suit skill
constexpr u32 kSuitConfig = 940;
// Packs two numbers into one, as first * 1000 + second. The spirit slot and soul gem row keys and
// the suit value all use this form, so the second number has to stay below 1000.
constexpr u32 kSlotFactor = 1000;
// A slot that is not open yet is previewed at level 1 beside this level, instead of beside level
// 2.
constexpr u32 kUnopenedNextLevel = 5;
constexpr u32 kStepMilliseconds = 100;
constexpr std::string_view kAttrColor = TextColor::kNeutral;
constexpr Vec3 kSlotCurrentWithNext{-160, 104, 0};
constexpr Vec3 kSlotCurrentAlone{0, 104, 0};
constexpr Vec3 kSkillWithNext{-175, -123, 0};
constexpr Vec3 kSkillAlone{0, -123, 0};

// Reads the leading digits and stops at the first other character, so "12a" gives 12. Text without
// leading digits, or a number too large for u32, leaves the result at 0.
u32 NumberOf(std::string_view text) {
    u32 value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// The "level|count" of a spirit slot's requirement; both 0 when it has fewer parts.
std::pair<u32, u32> SlotNeedOf(const DCNumerical& row) {
    // "3|4" becomes level 3 and count 4. Further parts are ignored.
    const auto parts = StringDataParser::Cut(row.needNumerical, '|');
    if (parts.size() < 2) return {0, 0};
    return {NumberOf(parts[0]), NumberOf(parts[1])};
}

// Slot 2 at level 5 gives 2005, and slot 0 at level 1 gives 1. The result is cut to 16 bits, so
// with levels below 1000 the slot may go up to 64.
u16 SlotKey(u32 slot, u32 level) {
    return static_cast<u16>(slot * kSlotFactor + level);
}

// A list without a capital counts as 0, so callers can compare or divide only after thinking of
// that case.
u32 CapitalCount(const OmbrixDataFunc& list) {
    const ConfigCapital* capital = list.GetCapital();
    return capital ? capital->count.value : 0;
}

/// "Needs <item> <held>/<needed>", for an item cost only.
void ShowNeedLabel(ui::View label, const OmbrixDataFunc& materials) {
    // For a missing cost, or one that is not an item, the label keeps the text it had.
    const ConfigCapital* cost = materials.GetCapital();
    if (!cost || cost->type != CapitalType::Item) return;
    label.Text("", TextOf(CommonText::kNeeds, GameHelper::GetItemName(cost->id, 0, CapitalType::Item, true),
                          GameHelper::GetMaterialStr(cost->count.value, cost->id, 0, CapitalType::Item)));
}

}  // namespace

// Loads the page and binds its buttons, tabs and gem slots. It must run before the methods that
// draw into _yulingPanel.
void LingTongPanel::InitYulingPanel() {
    _yulingPanel = LoadPage(panel()["YulingPanelGroup"], "YulingPanelComponent");
    // A row kept from an earlier load does not belong to the new page. It is dropped here, and
    // ShowYulingSubGroup sets it again.
    _selectYulingItem = {};
    const ui::View top = _yulingPanel["TopGroup"];
    top.OnClick("YulingGroup/AttrGroup/ActivateBtn", this, [this] { OnUpgradeYuling(); })
        .OnClick("YuhunGroup/ResourceLab/Link", this, [] {})
        .OnClick("YuhunGroup/FenjieBtn", this, [this] { OnOpenYuhunResolvePanel(); })
        .OnClick("TianfuGroup/UpgradeGroup/UpgradeBtn", this, [this] { OnUpgradeTianfu(); });
    BindTabRows<YulingSubTab>(top["TogglesGroup"], this, [this](YulingSubTab tab) {
        // A click on the open tab ends here, so the content is not built again.
        if (tab == _yulinSubTab) return;
        _yulinSubTab = tab;
        ShowYulingTab();
    });
    ForEachRow(top["YuhunGroup/ItemGroup"], [&](Row slot, int index) {
        // The bound index is what ShowYuhunEquip searches for when it is called without a row.
        OmbrixParamBinder::BindParams(slot, {u32(index)});
        slot.Checked("", u32(index) == _selectYuhunIdx).OnClick(this, [this, index] { OnSelectYuhunItem(index); });
    });
}

// All three tab prompts are refreshed, since a hidden tab must also be able to call attention to
// itself. Only the content of the open tab is drawn.
void LingTongPanel::ShowYulingPanel() {
    const u16 id = _petList.selected();
    const ui::View toggles = _yulingPanel["TopGroup/TogglesGroup"];
    toggles.Child(0).Show("Prompt", prompt::YuLingItem(id));
    toggles.Child(1).Show("Prompt", prompt::YuHunItem(id));
    toggles.Child(2).Show("Prompt", prompt::TianFu(id));
    ShowYulingTab();
    if (!DataConfigFactory::GetMonster(id)) return;
    _showModel.Clear();
    _showModel = ModelPreview(_yulingPanel["ModelShow"]);
    _showModel.ShowMonster(id);
}

// Shows one group and fills just that one. The other two are filled when their tab is opened, so
// they may hold old values while hidden.
void LingTongPanel::ShowYulingTab() {
    _yulingPanel["TopGroup"]
        .Show("YulingGroup", _yulinSubTab == YulingSubTab::Yuling)
        .Show("YuhunGroup", _yulinSubTab == YulingSubTab::Yuhun)
        .Show("TianfuGroup", _yulinSubTab == YulingSubTab::Tianfu);
    switch (_yulinSubTab) {
        case YulingSubTab::Yuling:
            // The slot list and the details of the selected slot both depend on the slot levels,
            // so they are redrawn together.
            ShowYulingSubGroup();
            ShowSelectYulingItem();
            break;
        case YulingSubTab::Yuhun: ShowYuhunSubGroup(); break;
        default: ShowTianfuSubGroup(); break;
    }
}

// Spirit slots

void LingTongPanel::ShowYulingSubGroup() {
    const u16 id = _petList.selected();
    const ui::View group = _yulingPanel["TopGroup/YulingGroup"];
    const Ref<PlayerUnit> player = MainPlayer();
    i64 sum = 0;
    // Each slot takes one of two paths. An open slot shows its attribute and adds to the power
    // sum; a closed one shows whether it can be opened.
    ForEachRow(group["YulingItemGroup"], [&](Row slot, int index) {
        const auto i = static_cast<u32>(index);
        const bool isSelected = i == _selectYulingItemIdx;
        slot["Icon"]->SetLocalScale(Vec3(isSelected ? 2.0F : 1.0F));
        // The enlarged row is remembered so that OnChangeYulingItem can shrink it again without
        // going through the whole list.
        if (isSelected) _selectYulingItem = slot;
        OmbrixParamBinder::BindParams(slot, {i});
        slot.OnClick(this, [this, i] { OnChangeYulingItem(i); });

        const u32 level = player->GetYulingData(id, i).level;
        // Enables the icon only for an open slot. Both paths call it after they have chosen the
        // icon sprite.
        const auto tint = [&] { GameHelper::EnableControl(slot.Find<ui::Sprite>("Icon"), level > 0); };
        if (level > 0) {
            slot.Sprite("Icon", Format("Yuling{0}", level));
            // Slot 2 at level 3 reads row 2003. If that row is missing, the slot adds nothing to
            // the sum.
            const DCNumericalEx* cur = DataConfigExtraFactory::GetNumericalEx(SoulBoyYuLing, id, SlotKey(i, level));
            if (!cur) return;
            slot.Text("Desc", GameHelper::GetAttrText(cur->attributes.GetAttribute(), AttrSignType::Plus, false,
                                                      kAttrColor, kAttrColor));
            sum += GameHelper::CalculateFightPower(cur->attributes);
            // The prompt looks one level up: it depends on the materials of the next level, not on
            // those of the level already reached.
            slot.Show("Prompt",
                      HoldsMaterials(DataConfigExtraFactory::GetNumericalEx(SoulBoyYuLing, id, SlotKey(i, level + 1))));
            return tint();
        }
        const DCNumerical* first = DataConfigFactory::GetNumerical(SoulBoyYuLing, id, SlotKey(i, 1));
        if (!first) return;
        // The condition for opening sits in the level 1 row. With "2|3" the count for level 2 must
        // reach 3: at 2 the text names the condition, at 3 it says the slot can open and the
        // prompt depends on the materials.
        const auto [needLevel, needCount] = SlotNeedOf(*first);
        if (player->GetYulingDataCount(id, needLevel) < needCount) {
            slot.Text("Desc", TextPart(kSlotStates, 1, needCount, TextPart(CommonText::kQualityNames, needLevel)));
        } else {
            slot.Text("Desc", TextPart(kSlotStates, 0))
                .Show("Prompt",
                      HoldsMaterials(DataConfigExtraFactory::GetNumericalEx(SoulBoyYuLing, id, SlotKey(i, 1))));
        }
        // A closed slot has no level of its own to pick an icon by, so it borrows that of level 1,
        // which tint then shows as disabled.
        slot.Sprite("Icon", "Yuling1");
        tint();
    });
    group.Text("FightPowerComponent/PowerValue", Format("z{0}", sum));
}

// Fills the two columns and the cost for the selected slot. It works from the index alone, so it
// does not need the slot's row.
void LingTongPanel::ShowSelectYulingItem() {
    const u16 id = _petList.selected();
    const u32 slot = _selectYulingItemIdx;
    const u32 level = MainPlayer()->GetYulingData(id, slot).level;
    const ui::View group = _yulingPanel["TopGroup/YulingGroup/AttrGroup"];
    const ui::View curColumn = group["CurAttrGroup"], nextColumn = group["NextAttrGroup"];

    // These values hold for a closed slot, which compares level 1 with level 5. An open slot at
    // level 3 compares 3 with 4 instead.
    u32 curLevel = 1, nextLevel = kUnopenedNextLevel;
    if (level > 0) {
        curLevel = level;
        nextLevel = level + 1;
        // The slot level is also used as the quality that colours the header, so each column gets
        // the colour of its own level.
        curColumn.Text("", GameHelper::GetQualityText(TextPart(kSlotGrades, level), static_cast<EquipQuality>(level)));
        nextColumn.Text(
            "", GameHelper::GetQualityText(TextPart(kSlotGrades, level + 1), static_cast<EquipQuality>(level + 1)));
    } else {
        curColumn.Text("", TextPart(kUnopenedHeaders, 0));
        nextColumn.Text("", TextPart(kUnopenedHeaders, 1));
    }
    const DCNumericalEx* cur = DataConfigExtraFactory::GetNumericalEx(SoulBoyYuLing, id, SlotKey(slot, curLevel));
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(SoulBoyYuLing, id, SlotKey(slot, nextLevel));
    if (!cur) return;

    // A missing next row means the slot is at its highest level. The next column, the button and
    // the cost then disappear together and MaxLabel takes their place.
    group.Show("MaxLabel", !next)
        .Show("NextAttrGroup", next != nullptr)
        .Show("ActivateBtn", next != nullptr)
        .Show("NeedLabel", next != nullptr);
    curColumn->SetLocalPosition(next ? kSlotCurrentWithNext : kSlotCurrentAlone);
    const auto fillColumn = [](ui::View column, const DCNumericalEx& row) {
        ForEachRow(column["AttrGrid"], [&](Row line, int index) {
            line.Text("Label", index == 0 ? TextOf(CommonText::kPower, GameHelper::CalculateFightPower(row.attributes))
                                          : GameHelper::GetAttrText(row.attributes.GetAttribute(), AttrSignType::Plus));
        });
    };
    fillColumn(curColumn, *cur);
    if (next) fillColumn(nextColumn, *next);

    // The cost is looked up separately because it belongs to the very next level. For a closed
    // slot that is level 1, while the next column shows level 5.
    if (const DCNumericalEx* cost =
            DataConfigExtraFactory::GetNumericalEx(SoulBoyYuLing, id, SlotKey(slot, level + 1))) {
        ShowNeedLabel(group["NeedLabel"], cost->materials);
    }
}

// Moves the selection without redrawing the list: the old icon shrinks, the new one grows and the
// details follow. The old row has to be shrunk before _selectYulingItem is overwritten.
void LingTongPanel::OnChangeYulingItem(u32 index) {
    if (index == _selectYulingItemIdx) return;
    if (_selectYulingItem) _selectYulingItem["Icon"]->SetLocalScale(Vec3(1.0F));
    _selectYulingItem = _yulingPanel["TopGroup/YulingGroup/YulingItemGroup"].Child(static_cast<int>(index));
    _selectYulingItemIdx = index;
    if (_selectYulingItem) _selectYulingItem["Icon"]->SetLocalScale(Vec3(2.0F));
    ShowSelectYulingItem();
}

// Opens a closed slot and upgrades an open one by the same path, because a slot at level 0 simply
// asks for level 1.
void LingTongPanel::OnUpgradeYuling() {
    const u16 id = _petList.selected();
    const u32 slot = _selectYulingItemIdx;
    const Ref<PlayerUnit> player = MainPlayer();
    const u16 key = SlotKey(slot, player->GetYulingData(id, slot).level + 1);
    const DCNumerical* raw = DataConfigFactory::GetNumerical(SoulBoyYuLing, id, key);
    const DCNumericalEx* ex = DataConfigExtraFactory::GetNumericalEx(SoulBoyYuLing, id, key);
    if (!raw || !ex) return;
    // The slot condition is tested before the materials, and a refusal is announced with the count
    // and grade required. A row without a complete condition yields a count of 0, which nothing
    // falls below, so it passes.
    if (const auto [needLevel, needCount] = SlotNeedOf(*raw); player->GetYulingDataCount(id, needLevel) < needCount) {
        AddBroadcast(TextOf(kSlotRefused, needCount, TextPart(CommonText::kQualityNames, needLevel)));
        return;
    }
    // The slot goes along as the last argument, since the id only tells which child is meant.
    if (player->itemContainer().CheckItemByList(ex->materials, true)) player->UpdateNumerical(SoulBoyYuLing, id, slot);
}

// Soul gems

void LingTongPanel::ShowYuhunSubGroup() {
    // Guards against a call made before the page is loaded, as the lookups below need it.
    if (!_yulingPanel) return;
    const u16 id = _petList.selected();
    const ui::View group = _yulingPanel["TopGroup/YuhunGroup"];
    const Ref<PlayerUnit> player = MainPlayer();
    ForEachRow(group["ItemGroup"], [&](Row slot, int index) { ShowYuhunEquip(static_cast<u32>(index), slot); });

    i64 sum = 0;
    ForEachRow(group["ActivateAttrGroup/AttrGrid"], [&](Row line, int index) {
        // A gem's row is found by its quality as sub type and by slot and level as key. A gem of
        // quality 4 at level 7 in slot 1 reads sub type 4, row 1007. An empty slot has no row.
        const YuhunData& gem = player->GetYuhunData(id, static_cast<u32>(index));
        const DCNumericalEx* row =
            gem.equipData ? DataConfigExtraFactory::GetNumericalEx(SoulBoyYuHun, ToNumber(gem.equipData->quality()),
                                                                   SlotKey(index, gem.level))
                          : nullptr;
        if (row) {
            if (const ConfigAttribute* attribute = row->attributes.GetAttribute()) {
                line.Text("", Format("{0}: {1}", GameHelper::GetAttrName(AttributeTypeOf(*attribute)),
                                     attribute->value.value));
            }
            sum += GameHelper::CalculateFightPower(row->attributes);
        } else if (index < static_cast<int>(kYuhunAttrList.size())) {
            // A slot without a gem row still names its attribute, taken from the fixed list by
            // slot index, with a value of 0. The bounds check above covers a grid with more lines
            // than the list.
            line.Text("", Format("{0}: {1}", GameHelper::GetAttrName(kYuhunAttrList[index]), 0));
        }
    });
    _yulingPanel["TopGroup/TogglesGroup"].Child(1).Show("Prompt", prompt::YuHunItem(id));
    group.Text("FightPowerComponent/PowerValue", Format("z{0}", sum));
    // The suit lines are not written in this call but 100 milliseconds later, when
    // ShowYuHunTaoAttr reads the suit value afresh.
    After(kStepMilliseconds, &LingTongPanel::ShowYuHunTaoAttr);
}

// Redraws one gem slot. The row is optional: ShowYuhunSubGroup passes it, and with an empty one
// the slot is found through the index bound in InitYulingPanel.
void LingTongPanel::ShowYuhunEquip(u32 index, Row widget) {
    const u16 id = _petList.selected();
    if (!widget) {
        ForEachRow(_yulingPanel["TopGroup/YuhunGroup/ItemGroup"], [&](Row slot, int) {
            if (OmbrixParamBinder::GetParam<u32>(slot) == index) widget = slot;
        });
        if (!widget) return;
    }
    const YuhunData& gem = MainPlayer()->GetYuhunData(id, index);
    const bool holds = gem.equipData != nullptr;
    widget.Show("AddIcon", !holds).Show("ItemIcon", holds).Show("Prompt", prompt::YuHunItem(id, index));
    if (holds) {
        widget.Sprite("ItemIcon", gem.equipData->itemCfg()->icon)
            .Sprite("", GameHelper::GetQualityRes(ToNumber(gem.equipData->quality())));
    } else {
        // The frame has to be set for an empty slot too, or the quality frame of a removed gem
        // would remain.
        widget.Sprite("", "ImgWupinkuang");
    }
}

// An occupied slot opens the upgrade panel and an empty one the panel for equipping. Both receive
// the child and the slot index.
void LingTongPanel::OnSelectYuhunItem(u32 index) {
    const u16 id = _petList.selected();
    _selectYuhunIdx = index;
    const bool holds = MainPlayer()->GetYuhunData(id, index).equipData != nullptr;
    OpenPanel(holds ? PanelEnum::YuHunUpgradePanel : PanelEnum::YuHunEquipPanel, {id, index});
}

void LingTongPanel::ShowYuHunTaoAttr() {
    const u32 suit = MainNumerical(SoulBoyYuHunSuit, _petList.selected());
    // The suit numerical carries type and level in one value: 2003 is type 2 at level 3.
    const u32 type = suit / kSlotFactor, level = suit % kSlotFactor;
    const ui::View group = _yulingPanel["TopGroup/YuhunGroup/ActivateAttrGroup"];
    const DCNumerical* raw = DataConfigFactory::GetNumerical(SoulBoyYuHunSuit, type, level);
    const DCNumericalEx* ex = DataConfigExtraFactory::GetNumericalEx(SoulBoyYuHunSuit, type, level);
    // Without both rows there is no suit to describe, so both labels are set to their fallback
    // texts. This also replaces the text of a suit that is no longer active.
    if (!raw || !ex) {
        group.Text("SuitAttrLab", TextPart(kSuitTexts, 1)).Text("SkillAttrLab", TextPart(kSuitTexts, 2));
        return;
    }
    const DCUiConfig* ui = DataConfigFactory::GetUiConfig(kSuitConfig, type);
    if (!ui) return;
    group.Text("SuitAttrLab", TextPart(kSuitTexts, 0, ui->name, raw->odds));
    if (ex->affects.empty()) return;
    const SkillAffectData& affect = ex->affects.front();
    // Type 1 has one piece of text per level, separated by semicolons. Levels count from 1, so
    // 1002 uses parts[1], and a level outside the list writes nothing.
    if (suit >= 1000 && suit < 2000) {
        const auto parts = StringDataParser::Cut(ui->configs, ';');
        if (level >= 1 && level <= parts.size())
            group.Text("SkillAttrLab", Format(ui->desc, affect.odds / 100, parts[level - 1]));
    } else if (suit >= 2000 && suit < 4000) {
        // Types 2 and 3 share one description across their levels. Dividing by 100.0 keeps the
        // fraction, so odds of 250 appear as 2.5.
        group.Text("SkillAttrLab", Format(ui->desc, affect.odds / 100.0));
    } else if (suit >= 4000 && suit < 5000) {
        group.Text("SkillAttrLab", Format(ui->desc, affect.odds / 100, affect.rate / 100.0));
    }
}

void LingTongPanel::OnOpenYuhunResolvePanel() {
    // Closes this panel with return, and comes back to the cultivation tab when the decompose panel closes.
    ClosePanel(PanelEnum::LingTongPanel, true);
    OpenPanel(PanelEnum::YuHunResolvePanel, {ItemType::Item});
    UIManager::Inst().SetNeedReturnPanel(PanelEnum::YuHunResolvePanel, PanelEnum::LingTongPanel,
                                         {LingtongTabType::YuLing});
}

// Talent

void LingTongPanel::ShowTianfuSubGroup() {
    const u16 id = _petList.selected();
    const u32 level = MainNumerical(SoulBoyGeniusLevel, id);
    const ui::View group = _yulingPanel["TopGroup/TianfuGroup"];
    group.Text("TianfuLevel/Label", TextPart(kTalentLevels, level));

    // Either row may be missing: no current row means there are no talent attributes yet, and no
    // next row means the talent is at its highest level.
    const DCNumericalEx* cur = DataConfigExtraFactory::GetNumericalEx(SoulBoyGeniusLevel, id, level);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(SoulBoyGeniusLevel, id, level + 1);
    if (!cur && !next) return;
    const AttrLineOptions lines{.size = 22, .showZero = true, .alignCenter = true};
    i64 power = 0;
    if (cur) {
        GameHelper::ShowAttr(group["AttrGroup"], cur->attributes, lines);
        power = GameHelper::CalculateFightPower(cur->attributes);
    } else {
        // Here next is certain to exist, as the case without both rows has already returned. Its
        // attributes supply the lines, drawn with isZero set, and the power stays 0.
        AttrLineOptions zero = lines;
        zero.isZero = true;
        GameHelper::ShowAttr(group["AttrGroup"], next->attributes, zero);
    }
    group.Text("FightPowerComponent/PowerValue", Format("z{0}", power));

    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(id);
    if (!ex || ex->skillList.empty()) return;
    // This is the same first skill that the spirit child page shows as a badge, so an empty skill
    // list ends the drawing here.
    const u32 skill = ex->skillList[0];
    GameHelper::ShowPetSkillInitiativeItem(group["SkillItem"], skill,
                                           {.showName = true, .isShowTips = true, .level = 1});
    GameHelper::SetSkillName(group.Find<ui::Label>("SkillItem/SkillName"), skill, level + 1);

    group.Show("NexttSkill", next != nullptr).Show("UpgradeGroup", next != nullptr).Show("MaxLabel", !next);
    group["CurrentSkill"]->SetLocalPosition(next ? kSkillWithNext : kSkillAlone);
    // The skill runs one level ahead of the talent: at talent 4 the current column shows skill
    // level 5 and the next column level 6.
    ShowTianfuSkillGroup(group["CurrentSkill"], skill, level + 1);
    // At the highest level the upgrade group is hidden, so neither the next skill nor the
    // experience bar needs filling.
    if (!next) return;
    ShowTianfuSkillGroup(group["NexttSkill"], skill, level + 2);
    ShowTianfuExp();
}

void LingTongPanel::ShowTianfuSkillGroup(Row group, u32 skillID, u32 level) {
    const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
    if (!skill) return;
    group.Sprite("Icon", skill->icon);
    GameHelper::SetSkillName(group.Find<ui::Label>("Name"), skillID, level);
    const DCSkillUpgradeEx* upgrade = DataConfigExtraFactory::GetSkillUpgradeEx(skillID, level);
    // The description has placeholders that are filled from the first effect of this skill level.
    // Without such an effect the description is shown as it is written.
    if (upgrade && !upgrade->affects.empty()) {
        const SkillAffectData& affect = upgrade->affects.front();
        group.Text("DescribeLab", Format(skill->desc, affect.rate / 100, affect.extra));
    } else {
        group.Text("DescribeLab", skill->desc);
    }
}

// Experience is measured against the row of the level being worked towards, so nothing is drawn
// when there is no such row.
void LingTongPanel::ShowTianfuExp() {
    const u16 id = _petList.selected();
    const DCNumericalEx* next =
        DataConfigExtraFactory::GetNumericalEx(SoulBoyGeniusLevel, id, MainNumerical(SoulBoyGeniusLevel, id) + 1);
    if (!next) return;
    const ui::View group = _yulingPanel["TopGroup/TianfuGroup/UpgradeGroup"];
    const u32 exp = MainNumerical(SoulBoyGeniusExp, id);
    const u32 need = CapitalCount(next->needValues);
    // 30 of 120 fills a quarter of the bar. A need of 0 shows a full bar, which also avoids
    // dividing by zero.
    group.Text("ValueLab", Format("{0}/{1}", exp, need))
        .Progress("Slider", need == 0 ? 1.0F : static_cast<float>(exp) / static_cast<float>(need));
    ShowNeedLabel(group["NeedCapitalLab"], next->materials);
}

// False at the highest level, where there is no next row, as well as when the materials check
// fails. Both the button and each timed step rely on it to end the feeding.
bool LingTongPanel::CanUpgradeTianfu() const {
    const u16 id = _petList.selected();
    const DCNumericalEx* next =
        DataConfigExtraFactory::GetNumericalEx(SoulBoyGeniusLevel, id, MainNumerical(SoulBoyGeniusLevel, id) + 1);
    return next && MainPlayer()->itemContainer().CheckItemByList(next->materials, true);
}

// One button starts and stops the feeding. Starting sends the first update at once; the later ones
// come from TianfuStep, after the change has arrived in OnTianfuUpdate.
void LingTongPanel::OnUpgradeTianfu() {
    _tianfuAutoUpgrade = !_tianfuAutoUpgrade;
    _yulingPanel["TopGroup/TianfuGroup/UpgradeGroup"].Text("UpgradeBtn/Label",
                                                           TextPart(kTalentButton, _tianfuAutoUpgrade));
    if (!_tianfuAutoUpgrade) return StopTianfu();  // also drops the step that is pending
    if (CanUpgradeTianfu()) return MainPlayer()->UpdateNumerical(SoulBoyGeniusLevel, _petList.selected(), 0);
    // The flag and the label were already switched above, so when feeding is not possible both
    // have to be put back.
    StopTianfu();
}

void LingTongPanel::TianfuStep() {
    // This timer has just fired, so its handle is cleared first. Otherwise StopTianfu below would
    // try to cancel a step that is already running.
    _tianfuTimer = nullptr;
    if (!_tianfuAutoUpgrade) return;
    // Materials are checked again for every step, because the feeding before it may have used them
    // up. Running out ends the loop and resets the button.
    if (!CanUpgradeTianfu()) return StopTianfu();
    MainPlayer()->UpdateNumerical(SoulBoyGeniusLevel, _petList.selected(), 0);
}

// Ends the loop by clearing the flag, dropping the pending step and resetting the label. The label
// is skipped when the page is not loaded, since this can also be called from an update that
// arrives while another tab is open.
void LingTongPanel::StopTianfu() {
    _tianfuAutoUpgrade = false;
    CancelTimer(_tianfuTimer);
    if (_yulingPanel) {
        _yulingPanel["TopGroup/TianfuGroup/UpgradeGroup"].Text("UpgradeBtn/Label", TextPart(kTalentButton, 0));
    }
}

// Decides from the changed numerical what to redraw and whether feeding goes on. Redrawing happens
// only while the cultivation tab is open and its page loaded.
void LingTongPanel::OnTianfuUpdate(NumericalType type, u32 subType) {
    const u16 id = _petList.selected();
    const bool onYuling = _tabType == LingtongTabType::YuLing && _yulingPanel;
    switch (type) {
        case ClientUseUpdate:
            // For this type, subType holds the number of a numerical type and not a child id, so
            // it is compared with SoulBoyGeniusLevel.
            if (subType == ToNumber(SoulBoyGeniusLevel) && onYuling && _yulinSubTab == YulingSubTab::Tianfu) {
                ShowTianfuSubGroup();
            }
            break;
        case SoulBoyYuHunSuit:
            if (onYuling && _yulinSubTab == YulingSubTab::Yuhun) ShowYuhunSubGroup();
            break;
        case SoulBoyYuLing:
            // A slot change can alter the tab prompts as well as the slots, so the whole page is
            // refreshed. Changes to another child are ignored.
            if (subType == id && onYuling) ShowYulingPanel();
            break;
        case SoulBoyGeniusExp:
        case SoulBoyGeniusLevel: {
            if (subType != id) break;
            // Feeding does not go on out of sight: once the talent sub-tab is no longer showing,
            // the next change for this child stops it.
            if (!onYuling || _yulinSubTab != YulingSubTab::Tianfu) {
                StopTianfu();
                break;
            }
            if (type == SoulBoyGeniusLevel) {
                // Only a level that starts with an empty bar goes on by itself.
                const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(
                    SoulBoyGeniusLevel, id, MainNumerical(SoulBoyGeniusLevel, id));
                // With a need of 100 the loop goes on when incomes is also 100, and not when it is
                // 60. A side without a capital counts as 0, so two empty sides match as well.
                if (!row || CapitalCount(row->needValues) != CapitalCount(row->incomes)) break;
            }
            if (!_tianfuAutoUpgrade) break;
            // A level and an experience change may arrive close together. Cancelling the pending
            // step before setting a new one keeps a single step waiting, so the feeding does not
            // speed up.
            CancelTimer(_tianfuTimer);
            _tianfuTimer = After(kStepMilliseconds, &LingTongPanel::TianfuStep);
            break;
        }
        default: break;
    }
}

}  // namespace ombrix
