/*
 * Runs the page of one growth line: the stage on view, the equipment, the skills, the materials
 * and the power. Show creates the page once per group, Init copies the line into `_line`, draws
 * everything and binds clicks and events, and Leave resets the automatic upgrade. `_curShowID` is
 * the stage being browsed and `_shapeID` the look in use, while the reached stage is read anew
 * through level(). Changing the look or equipping does not redraw by itself; that is left to the
 * update events.
 */
#include "game/view/panels/advance/advance_component.h"

#include "game/battle/skill_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/social/prompts/growth_prompts.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// Names both the template to load and the child of the group that Show and Leave look for, so the
// two have to match.
constexpr std::string_view kTemplate = "AdvancePanelComponent";
constexpr TextId kEquipCaption{67};
constexpr TextId kSkillCaption{68};
constexpr TextId kPowerGain{85};
constexpr TextId kOpensAtStage{92};
/// The UI rows with the icons of empty slots, by a line's first slot.
constexpr u32 kEmptySlotIcons = 132;

i64 PowerOfStage(NumericalType line, u32 stage) {
    return PowerOf(DataConfigExtraFactory::GetNumericalEx(line, 0, stage));
}

/// What the stage after `stage` adds.
i64 PowerGain(NumericalType line, u32 stage) {
    // A next power of 0 counts as no gain. With powers 1000 and 1500 for stages 3 and 4, stage 3
    // gives 500; if stage 5 has 0, stage 4 gives 0 rather than -1500.
    const i64 next = PowerOfStage(line, stage + 1);
    return next == 0 ? 0 : next - PowerOfStage(line, stage);
}

void ShowControl(ui::View control, bool visible, bool enabled) {
    control.Show("", visible);
    GameHelper::EnableControl(control.node(), enabled);
}

void OpenTips(const ItemPtr& worn) {
    if (worn) OpenPanel(PanelEnum::TipsPanel, {worn->id(), worn, 0, true});
}

}  // namespace

OMBRIX_COMPONENT(AdvanceComponent);

void AdvanceComponent::Describe(ClassBuilder<AdvanceComponent> type) {
    type.Handler("OnUpgrade", &AdvanceComponent::OnUpgrade).Handler("OnAutoUpgrade", &AdvanceComponent::OnAutoUpgrade);
}

Ref<AdvanceComponent> AdvanceComponent::Show(NodeRef group, NumericalType type) {
    // Has to be read before LoadPage, after which the child exists in either case. Init then runs
    // once per page, so clicks and listeners are not bound twice, and a page already there keeps
    // its line whatever `type` says.
    const bool isNew = !ui::View(group).Optional(kTemplate);
    const auto page = LoadPage(group, kTemplate).Find<AdvanceComponent>("");
    if (page && isNew) page->Init(type);
    return page;
}

void AdvanceComponent::Leave(NodeRef group) {
    if (const auto page = ui::View(group).Optional(kTemplate).Find<AdvanceComponent>("")) page->OnResetAutoUpgrade();
}

void AdvanceComponent::Init(NumericalType type) {
    // An unknown type still gets a page, with a line in which only numType is filled in; `_line`
    // is set first because level() and the drawing below read it.
    const AdvanceLine* line = AdvanceLine::Find(type);
    _line = line ? *line : AdvanceLine{.numType = type};
    _shapeID = MainNumerical(NumericalType::ShowSkin, type);
    _curShowID = level();

    PlaceHolders();
    auto_buy::SwitchOff();
    ShowFixedParts();
    CheckGuide();
    ShowAdvance();
    ShowEquips();
    ShowSkills();
    ShowMaterial();
    OnFightPower();
    BindClicks();

    Listen<EventTypes::UpdateNumerical>(&AdvanceComponent::UpdateNumerical);
    Listen<EventTypes::UpdateEquipItem>(&AdvanceComponent::UpdateEquipItem);
    Listen<EventTypes::BuyGoods>(&AdvanceComponent::BuyGoods);
    Listen<EventTypes::UpdateItem>(&AdvanceComponent::UpdateItem);
    Listen<EventTypes::UpdateTask>(&AdvanceComponent::UpdateTask);
}

u32 AdvanceComponent::level() const {
    return MainNumerical(_line.numType);
}

void AdvanceComponent::ShowFixedParts() {
    const NumericalType type = _line.numType;
    const bool isNamed = type == NumericalType::MountLevel || type == NumericalType::WingLevel;
    const std::string name = isNamed ? GameHelper::GetAdvanceName(type) : "";
    const bool isBeastSoul = type == NumericalType::ShouHunLevel;

    top()
        .Text("AdvanceEquipName/Label", TextOf(kEquipCaption, name))
        .Text("AdvanceSkillName/Label", TextOf(kSkillCaption, name))
        .Show("TitleImg", _line.hasTitles())
        .Show("AdvanceNameImg", _line.hasSkins() || isBeastSoul)
        .Show("ZhiShengYiJieBtn", DynTaskManager::Inst().CheckTime(DynTaskType::ShootUpOne, 0));
    bottom().Show("ViewBtn", level() != 0).Show("PifuBtn", _line.hasSkins());
    view().Show("EffectShow", isBeastSoul);
    upgradeArea().Hide("AutoBuy/Select");
    ShowAutoLabel(false);
    ShowShootUpDot();
}

void AdvanceComponent::BindClicks() {
    OnClick("TopGroup/LastImg", &AdvanceComponent::OnLastShow);
    OnClick("TopGroup/NextImg", &AdvanceComponent::OnNextShow);
    OnClick("TopGroup/ShapeBtn", &AdvanceComponent::Iiiusion);
    OnClick("TopGroup/OneKeyEquipButton", &AdvanceComponent::OnEquip);
    OnClick("TopGroup/AdvancedGiftBtn", &AdvanceComponent::OnOpenAdvanceRewardPanel);
    OnClick("TopGroup/ZhiShengYiJieBtn", &AdvanceComponent::OnShootUp);
    OnClick("TopGroup/AdvanceGroup/AutoBuy", &AdvanceComponent::OnAuoto);
    OnClick("BottomGroup/AttributeDanBtn", &AdvanceComponent::OnOpenAttrDanPanel);
    OnClick("BottomGroup/PifuBtn", &AdvanceComponent::OnOpenShapeSkinPanel);
    OnClick("BottomGroup/ViewBtn", &AdvanceComponent::OnOpenAttrPanel);
}

void AdvanceComponent::ShowAdvance() {
    const u32 stage = _curShowID;
    const bool isReached = stage <= level();
    const bool hasNext = DataConfigFactory::GetNumerical(_line.numType, 0, stage + 1) != nullptr;

    // Browsing goes one stage beyond the reached one, and no further.
    ShowControl(top()["LastImg"], stage != 1, stage > 1);
    // With stage 5 reached, browsing 5 leads on to 6. At 6 the arrow stays in sight if there is a
    // stage 7, but is disabled since 6 is not reached.
    ShowControl(top()["NextImg"], hasNext, hasNext && isReached);
    ShowControl(top()["PreviewImg"], hasNext && stage >= level(), stage == level());
    top()
        .Show("ShapeBtn", isReached && stage != _shapeID)
        .Show("SelesctImg", isReached && stage == _shapeID)
        .Show("NextPowerImg", !isReached)
        .Text("NextPowerImg/NextPowerLab",
              Format("[f0e814]{0}[-][fd5bff]{1}[-]", TextOf(kPowerGain), PowerGain(_line.numType, stage)))
        .Text("StageImg/StageLab", TextOf(CommonText::kStage, stage));

    ShowRewardDot();
    ShowPillDot();
    bottom().Show("PifuBtn/RedPoint", _line.hasSkins() && prompt::AdvanceSkin(_line.skinType, _line.subType));
    ShowModel();
}

void AdvanceComponent::ShowRewardDot() {
    top().Show("AdvancedGiftBtn/RedPoint", prompt::AdvanceReward(_line.numType));
}

void AdvanceComponent::ShowPillDot() {
    bottom().Show("AttributeDanBtn/RedPoint", prompt::ArrtDan(_line.numType));
}

void AdvanceComponent::ShowEquips() {
    const SlotItems& better = MainPlayer()->itemContainer().GetBetterEquipList();
    bool anyBetter = false;
    ForEachRow(top()["EquipImg/Grid"], [&](Row cell, int index) {
        const bool hasBetter = better.Get(SlotOf(_line.startEquip, index)) != nullptr;
        ShowEquip(cell, index, hasBetter);
        anyBetter |= hasBetter;
    });
    top().Show("OneKeyEquipButton", anyBetter);
}

// Cells are drawn again on each change, so both branches set background and icon; a branch that
// left one out would keep the picture of the item before.
void AdvanceComponent::ShowEquip(ui::View cell, int index, bool hasBetter) {
    const ItemPtr worn = MainPlayer()->GetEquip(SlotOf(_line.startEquip, index));
    GameHelper::EnableControl(cell.Find<ui::Graphic>("EquipIcon"), worn != nullptr);
    // The click holds its own copy of `worn`, so it opens the item drawn in the cell; for an empty
    // slot OpenTips does nothing.
    cell.Show("StageLab", worn != nullptr).Show("RedPoint", hasBetter).OnClick([worn] { OpenTips(worn); });
    if (worn) {
        cell.Sprite("", GameHelper::GetQualityRes(worn->quality()))
            .Sprite("EquipIcon", worn->itemCfg()->icon)
            .Text("StageLab", Format("{0}j", worn->level()));
    } else {
        cell.Sprite("", GameHelper::commonGridRes)
            .Sprite("EquipIcon", GameHelper::GetUIConfigRes(kEmptySlotIcons, _line.startEquip, index));
    }
}

void AdvanceComponent::ShowSkills() {
    const auto& skills = SkillManager::Inst().GetNumSkills(_line.skillType);
    FillSlots(top()["SkillImg/Grid"], skills, [this](Row cell, const DCSkill* skill) {
        cell.Sprite("SkillIcon", skill->icon);
        const DCSkillEx* parsed = DataConfigExtraFactory::GetSkillEx(skill->id);
        if (!parsed) return;

        const u32 need = FirstCount(parsed->needNumerical);
        const u32 skillLevel = MainNumerical(_line.skillType, skill->id);
        GameHelper::EnableControl(cell.Find<ui::Graphic>("SkillIcon"), skillLevel > 0);
        // For a need of 4, stage 3 shows the text with 4 in it, and stage 4 shows the skill's own
        // level, even if that is 0. The icon goes by that level and not by the stage, so an opened
        // skill at 0 is still disabled.
        cell.Text("SkillOpenLab", level() < need ? TextOf(kOpensAtStage, need) : std::to_string(skillLevel))
            .Show("RedPoint", prompt::AdvanceSkill(_line.skillType, skill->id))
            .OnClick(this, [this, skill] { OnShowSkill(skill->id); });
    });
}

void AdvanceComponent::OnFightPower() {
    ShowPower(bottom()["FightPowerComponent"], MainNumerical(NumericalType::FightPower, _line.numType));
}

void AdvanceComponent::OnNextShow() {
    ++_curShowID;
    ShowAdvance();
}

void AdvanceComponent::OnLastShow() {
    // There is no range check here: ShowAdvance disables the arrow at stages 0 and 1, which keeps
    // this from stepping below stage 1.
    --_curShowID;
    ShowAdvance();
}

// `_shapeID` is left as it is; the ShowSkin branch of UpdateNumerical reads the new value back and
// swaps the button for the mark.
void AdvanceComponent::Iiiusion() {
    if (_curShowID == _shapeID) return;
    MainPlayer()->SetNumerical(NumericalType::ShowSkin, _line.numType, _curShowID);
    MainPlayer()->UpdateNumerical(NumericalType::ShowSkin, _line.numType, _curShowID);
}

void AdvanceComponent::OnEquip() {
    const ItemContainer& bags = MainPlayer()->itemContainer();
    for (const auto& [slot, item] : bags.GetBetterEquipList()) {
        // The list is that of the whole container, so HasSlot keeps the click to this line's
        // slots; a slot may also hold no better item.
        if (item && _line.HasSlot(slot)) bags.EquipItem(slot, item->sn());
    }
}

void AdvanceComponent::OnShowSkill(u16 skillID) {
    OpenPanel(PanelEnum::AdvanceSkillPanel, {_line.skillType, skillID});
}

void AdvanceComponent::OnOpenAttrDanPanel() {
    OpenPanel(PanelEnum::AttrDanPanel, {_line.numType});
}

void AdvanceComponent::OnOpenAttrPanel() {
    // The 0 is needed: the panel closes at once with fewer than two arguments.
    OpenPanel(PanelEnum::AdvanceAttrPanel, {_line.numType, 0});
}

void AdvanceComponent::OnOpenShapeSkinPanel() {
    OpenInstead(PanelEnum::ShapeSkinPanel, _line.skinType);
}

void AdvanceComponent::OnOpenAdvanceRewardPanel() {
    OpenInstead(PanelEnum::AdvancedRewardPanel, _line.numType);
}

void AdvanceComponent::OpenInstead(PanelEnum panel, NumericalType argument) {
    // Closing comes first, or the panel opened next would be closed with the rest.
    // SetNeedReturnPanel then gets the way back, this line's panel and its `panelIdx`.
    UIManager::Inst().CloseAllPanel();
    OpenPanel(panel, {argument});
    UIManager::Inst().SetNeedReturnPanel(panel, _line.openPanel, {_line.panelIdx});
}

// The first match wins. The subtype is checked only for ClientUseUpdate, so a ShowSkin or
// FightPower change of another line also redraws, with values read again for this line.
void AdvanceComponent::UpdateNumerical(NumericalType type, u32 subType) {
    if (type == _line.expType) {
        _autoUpgrade.Continue();
    } else if (type == _line.numType) {
        OnStageReached();
    } else if (type == _line.skillType) {
        ShowSkills();
    } else if (type == NumericalType::ShowSkin) {
        _shapeID = MainNumerical(NumericalType::ShowSkin, _line.numType);
        ShowAdvance();
    } else if (type == NumericalType::FightPower) {
        OnFightPower();
    } else if (type == NumericalType::AutoBuy) {
        upgradeArea().Show("AutoBuy/Select", auto_buy::IsOn());
    } else if (type == NumericalType::ClientUseUpdate && subType == ToNumber(_line.numType)) {
        ShowMaterial();
        ShowRewardDot();
    } else if (type == NumericalType::ClientUseUpdate && subType == ToNumber(NumericalType::AttributeDan)) {
        ShowPillDot();
    }
}

void AdvanceComponent::OnStageReached() {
    // Set before the rest, because ShowAdvance draws this stage and the panel opened below is
    // handed it. A player who was browsing elsewhere is brought to the new stage.
    _curShowID = level();
    // Diamonds are never spent on into the next stage unasked.
    if (auto_buy::IsOn()) {
        auto_buy::SwitchOff();
        // With buying off this block is skipped, so an automatic upgrade without buying is not
        // stopped here.
        _autoUpgrade.Stop();
    }
    ShowAdvance();
    OpenPanel(PanelEnum::FunctionOpenPanel, {nullptr, _line.numType, _line.modelType, _curShowID, _line.configType});
    ShowEquips();
    ShowSkills();  // a skill that this stage opens no longer names the stage
    ShowMaterial();  // a stage won with an elixir comes without the signal that follows a step
}

void AdvanceComponent::UpdateEquipItem(EquipType type, bool) {
    if (_line.HasSlot(type)) ShowEquips();
}

// A reward task touches the dot alone, so the stage being browsed is not disturbed.
void AdvanceComponent::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    if (type == TaskType::Achievement && subType == TaskSubType::AdvanceReward) ShowRewardDot();
}

}  // namespace ombrix
