// The spirit child page: activation, level, skills, battle slot and naming of the chosen spirit child.
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/prompts/spirit_child_prompts.h"
#include "game/view/panels/companions/ling_tong_panel.h"
#include "game/view/panels/upgrade/upgrade_component.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/checked_rows.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

// Loads the page of the spirit child chosen in _petList, redraws it and turns its buttons into
// panels, prompts or numerical updates. InitLingtongPanel comes first, because the drawing methods
// look up their nodes under _lingtongPanel. ShowLingtongPanel then refreshes the header, the
// sub-tab body and the battle button. The SoulBoyLevel numerical decides what is visible: 0 means
// the child is not activated and gets the activation groups, and a higher value gets the skill and
// attribute groups. _babySubTab remembers which body is open while the selected child changes.
constexpr TextId kSlotNeeds{170};
constexpr u32 kSkillFrames = 108;
constexpr ReminderType kBaptizeDetails = ReminderType::BaptizaTips;
// The current attributes move 160 units left when a next-level column stands beside them, and are
// centred when there is no next level.
constexpr Vec3 kCurrentWithNext{-160, 136, 0};
constexpr Vec3 kCurrentAlone{0, 136, 0};
constexpr std::string_view kAttrColor = TextColor::kNeutral;
constexpr std::string_view kValueColor = TextColor::kEnough;
constexpr std::string_view kLackColor = TextColor::kLacking;

}  // namespace

void LingTongPanel::InitLingtongPanel() {
    _lingtongPanel = LoadPage(panel()["LingtongPanelGroup"], "LingtongPanelComponent");
    const ui::View top = _lingtongPanel["TopGroup"];
    AddPromptPoint(PromptType::LingTongSkillSubTab, top["TogglesGroup"].Child(1), 0, 0);

    // This captures the panel rather than an id, so each handler reads the selection at the moment
    // of the click. An id captured here would stay that of the child selected when the page was
    // loaded.
    const auto selected = [this] { return _petList.selected(); };
    top.OnClick("SkillGroup/DetailedBtn", this, [selected] { Remind({.type = kBaptizeDetails, .value = selected()}); })
        .OnClick("SkillGroup/BtnBaptize", this, [selected] { OpenPanel(PanelEnum::SkillBaptizePanel, {selected()}); })
        .OnClick("AttrGroupActivate/BtnActivate", this, [this] { OnActiveBaby(); })
        .OnClick("BabySkill", this, [](Ref<Node> badge) { GameHelper::ShowSkillTips(badge); })
        .OnClick("SelectAttrIcon", this,
                 [selected] {
                     OpenPanel(PanelEnum::AdvanceAttrPanel, {SoulBoyLevel, selected()});
                 })
        .OnClick("BtnChangeName", this, [this] { OnOpenPetChangeName(); })
        .OnClick("BtnShuxingDan", this, [] { OpenPanel(PanelEnum::AttrDanPanel, {SoulBoyLevel}); })
        .OnClick("BtnShow", this, [selected] { PlayerManager::Inst().ShowAssistUnit(selected()); })
        .OnClick("BtnGo", this, [this] { OnLingTongFight(); });
    BindTabRows<LingtongSubTab>(top["TogglesGroup"], this, [this](LingtongSubTab tab) { OnChangeSubTab(tab); });
    // Checks the toggle of the remembered sub-tab, so that a newly loaded page agrees with the
    // _babySubTab that ShowLingTongSubPanel reads.
    CheckBoundRow(top["TogglesGroup"], _babySubTab);
}

// The toggles are marked again before the early return, so a click on the open tab keeps just its
// own row checked without redrawing the body. Rows are matched by enum value, so the order of the
// toggles must follow LingtongSubTab.
void LingTongPanel::OnChangeSubTab(LingtongSubTab tab) {
    ForEachRow(_lingtongPanel["TopGroup/TogglesGroup"],
               [&](Row toggle, int index) { toggle.Checked("", index == static_cast<int>(tab)); });
    if (tab == _babySubTab) return;
    _babySubTab = tab;
    ShowLingTongSubPanel();
}

// Redraws the whole page for the selected child. If either of its config rows is missing, it
// returns before touching anything and the page keeps its earlier content.
void LingTongPanel::ShowLingtongPanel() {
    const u16 id = _petList.selected();
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(id);
    if (!DataConfigFactory::GetMonster(id) || !ex) return;
    // Entry 0 of the skill list is the badge skill. Its level is the talent level plus one, so a
    // child with talent 0 shows the skill at level 1.
    if (!ex->skillList.empty()) {
        GameHelper::ShowPetSkillInitiativeItem(
            _lingtongPanel["TopGroup/BabySkill"], ex->skillList[0],
            {.isShowTips = true, .level = MainNumerical(SoulBoyGeniusLevel, id) + 1});
    }
    ShowLingtongInfo();
    ShowLingTongSubPanel();
    ShowLingTongFight();
}

// Fills the parts that do not depend on the sub-tab. Controls that need an activated child are
// hidden at level 0, where LevelActivate takes the place of the level number.
void LingTongPanel::ShowLingtongInfo() {
    const u16 id = _petList.selected();
    const DCMonster* child = DataConfigFactory::GetMonster(id);
    if (!child) return;
    const u32 level = MainNumerical(SoulBoyLevel, id);
    const ui::View top = _lingtongPanel["TopGroup"];

    // A name given by the player wins, and the configured name is used while that one is empty.
    std::string name = MainPlayer()->GetPetName(id);
    if (name.empty()) name = child->name;
    // The level field of the config row serves as the quality that colours the name. It is not the
    // trained level read above.
    top.Text("LingtongName/Lab", GameHelper::GetQualityText(name, static_cast<EquipQuality>(child->level)))
        .Show("LevelActivate", level == 0)
        .Show("Level", level > 0)
        .Show("BtnShow", level > 0)
        .Show("BtnGo", level > 0)
        .Show("SelectAttrIcon", level > 0)
        .Show("BtnChangeName", level > 0)
        .Show("Sign", child->sign);
    if (level > 0) top.Text("Level/Num", level);

    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(id);
    // Power is the child's base attributes plus the row of its current level. With a base of 500
    // and a level row worth 120 the label reads z620, and before activation it reads z500.
    i64 power = ex ? GameHelper::CalculateFightPower(ex->attributes) : 0;
    if (level > 0) power += PowerOf(DataConfigExtraFactory::GetNumericalEx(SoulBoyLevel, id, level));
    top.Text("FightPowerComponent/PowerValue", Format("z{0}", power));

    // This runs on every refresh, so the previous preview is cleared before another is built on
    // the same ModelShow node.
    _showModel.Clear();
    _showModel = ModelPreview(_lingtongPanel["ModelShow"]);
    _showModel.ShowMonster(id);
}

void LingTongPanel::ShowLingTongSubPanel() {
    const u16 id = _petList.selected();
    const u32 level = MainNumerical(SoulBoyLevel, id);
    const bool skills = _babySubTab == LingtongSubTab::Skill;
    const ui::View top = _lingtongPanel["TopGroup"];
    // Activation state and sub-tab together leave exactly one of the four groups visible. At level
    // 0 on the attribute tab, for example, only AttrGroupActivate is shown.
    top.Show("SkillGroup", level > 0 && skills)
        .Show("SkillGroupActivate", level == 0 && skills)
        .Show("AttrGroup", level > 0 && !skills)
        .Show("AttrGroupActivate", level == 0 && !skills)
        .Show("TogglesGroup/Attr/Prompt", prompt::LingTongAttrTab(id));

    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(id);
    if (!DataConfigFactory::GetMonster(id) || !ex) return;
    if (skills) {
        // Both skill groups hold a Grid with the same kind of rows, so ShowLingtongSkill fills
        // either one. The stars below are drawn for an activated child only.
        const ui::View group = top[level == 0 ? "SkillGroupActivate" : "SkillGroup"];
        ForEachRow(group["Grid"], [&](Row row, int index) { ShowLingtongSkill(row, index, *ex); });
        if (level == 0) return;
        const u32 stars = GameHelper::GetXilianStars(MainNumerical(AssistSkillsWashCount, id), BapitzeStarType::Boy);
        // Rows with an index below the star count are enabled: 3 stars light rows 0, 1 and 2.
        ForEachRow(group["StarsGrid"],
                   [&](Row star, int index) { GameHelper::EnableControl(star.node(), u32(index) < stars); });
        return;
    }
    if (level == 0) return ShowActivateAttr(*ex);
    ShowLevelAttr(*ex, level);
}

// Shows what activation gives and costs. The last attribute in the list goes to the special label
// and the ones before it become grid rows.
void LingTongPanel::ShowActivateAttr(const DCMonsterEx& ex) {
    const ui::View group = _lingtongPanel["TopGroup/AttrGroupActivate"];
    const ui::View grid = group["BasicAttr/AttrGrid"];
    // The rows are added anew on each call, so without clearing them those of the previous child
    // would pile up.
    ClearRows(grid);
    const auto attributes = ex.attributes.attributes();
    for (std::size_t index = 0; index < attributes.size(); ++index) {
        const std::string text =
            GameHelper::GetAttrText(attributes[index], AttrSignType::Plus, false, kAttrColor, kValueColor);
        // With four attributes, indexes 0 to 2 fill the grid and index 3 goes to SpecialAttr. A
        // single attribute goes straight there and leaves the grid empty.
        if (index + 1 == attributes.size()) {
            group.Text("SpecialAttr/AttrLabel", text);
        } else {
            AddRow(grid, "AttrLabel").Text("", text);
        }
    }
    const ConfigCapital* cost = ex.materials.GetCapital();
    // Only an item cost can be written as held/needed. For any other cost the label and the prompt
    // stay as they were.
    if (!cost || cost->type != CapitalType::Item) return;
    const u32 held = MainPlayer()->itemContainer().GetItemCount(cost->id);
    const u32 needed = cost->count.value;
    // Holding 3 of 5 gives "3/5" in the lacking colour. Holding exactly the needed number already
    // counts as enough, here and for the prompt.
    const std::string count =
        GameHelper::GetColorText(Format("{0}/{1}", held, needed), held < needed ? kLackColor : kValueColor);
    group.Text("NeedCapital", Format("{0} {1}", GameHelper::GetItemName(cost->id, 0, CapitalType::Item, true), count))
        .Show("BtnActivate/Prompt", held >= needed);
}

void LingTongPanel::ShowLevelAttr(const DCMonsterEx& ex, u32 level) {
    const u16 id = _petList.selected();
    const ui::View group = _lingtongPanel["TopGroup/AttrGroup"];
    // The upgrade component is looked up when the pointer is still empty and kept for later calls.
    // Init runs each time, because the selected child may have changed.
    const bool isInit = !_upgradeComponent;
    if (isInit) _upgradeComponent = group.Find<UpgradeComponent>("UpgradeComponent");
    _upgradeComponent->Init(SoulBoyLevel, id, isInit);

    const DCNumericalEx* cur = DataConfigExtraFactory::GetNumericalEx(SoulBoyLevel, id, level);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(SoulBoyLevel, id, level + 1);
    // One of the two rows is enough to go on: without a next row the child is at its last level,
    // and the next column is hidden.
    if (!cur && !next) return;
    group.Show("NextAttr", next != nullptr).Show("NextIcon", next != nullptr);
    group["CurrentAttr"]->SetLocalPosition(next ? kCurrentWithNext : kCurrentAlone);

    // Stands in for a missing level row, so that the sum falls back to the base attributes alone.
    static const OmbrixDataFunc kNothing;
    const AttrMap curSum = GameHelper::AddAttr(ex.attributes, cur ? cur->attributes : kNothing);
    const AttrMap nextSum = GameHelper::AddAttr(ex.attributes, next ? next->attributes : kNothing);
    // The attribute order of the current sum fixes the rows of both columns, so that a row
    // compares the same attribute now and at the next level.
    std::vector<AttributeType> types;
    for (const auto& [type, value] : curSum) types.push_back(type);
    const ui::View nextGrid = group["NextAttr/AttrGrid"];
    ForEachRow(group["CurrentAttr/AttrGrid"], [&](Row row, int index) {
        const Row nextRow = nextGrid.Child(index);
        // The grid may have more rows than there are attributes. The spare ones are blanked in
        // both columns, or they would keep text from another child.
        if (index >= static_cast<int>(types.size())) {
            row.Text("Label", "");
            if (nextRow) nextRow.Text("Label", "");
            return;
        }
        const AttributeType type = types[index];
        const auto line = [&](u32 value) {
            return Format("{0}+{1}", GameHelper::GetAttrName(type), GameHelper::GetAttrValueString(type, value));
        };
        row.Text("Label", line(curSum.Get(type)));
        if (nextRow) nextRow.Text("Label", next ? line(nextSum.Get(type)) : "");
    });
}

// Draws one skill slot as locked, as a preview or with its baptized skill. It serves both the
// activated and the not yet activated group.
void LingTongPanel::ShowLingtongSkill(Row row, int index, const DCMonsterEx& ex) {
    const u16 id = _petList.selected();
    const u32 open = MainNumerical(SoulBoySkillGrid, id);
    // Row 0 counts as open even when no slot has been opened. With open at 2, rows 0 and 1 are
    // open and row 2 shows the lock.
    const bool isOpen = u32(index) < open || index == 0;
    row.Show("Lock", !isOpen);
    if (!isOpen) {
        // Opening conditions are numbered from 1 and shared by all children under sub type 0, so
        // the row with index 3 reads entry 4.
        const DCNumericalEx* grid = DataConfigExtraFactory::GetNumericalEx(SoulBoySkillGrid, 0, index + 1);
        if (!grid) return;
        const ConfigCapital* need = grid->needNumerical.GetCapital();
        row.Text("SkillName", TextOf(kSlotNeeds, need ? need->count.value : 0));
        return;
    }
    u32 skillID = 0;
    if (open > 0) {
        // Once slots are open, the skills come from the player's baptized list, in row order. The
        // bounds check covers a list shorter than the number of open slots.
        const auto& skills = MainPlayer()->GetBaptizeSkill(id).skillList;
        if (index >= static_cast<int>(skills.size())) return;
        skillID = skills[index];
    } else {
        // Only row 0 gets here, since no slot is open. Entry 0 already stands in the BabySkill
        // badge, so the preview uses entry 1 and needs a list of at least two.
        if (ex.skillList.size() < 2) return;
        skillID = ex.skillList[1];
    }
    const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
    if (!skill) return;
    row.Sprite("", GameHelper::GetUIConfigRes(kSkillFrames, 0, skill->quality)).Sprite("Icon", skill->icon);
    GameHelper::SetSkillName(row.Find<ui::Label>("SkillName"), skill->id, 0);
    OmbrixParamBinder::BindParams(row, {u32{skill->id}});
    row.OnClick(this, [skillID = u32{skill->id}] { OnShowBabySkillTips(skillID); });
}

void LingTongPanel::OnShowBabySkillTips(u32 skillID) {
    if (skillID != 0) OpenPanel(PanelEnum::TipsPanel, {skillID, Value(), u32{0}, false, TipsType::SkillTips});
}

// May be called before the page is loaded, in which case it does nothing. Slot 0 means the child
// is not deployed and picks text part 0; any other slot picks part 1.
void LingTongPanel::ShowLingTongFight() {
    if (!_lingtongPanel) return;
    _lingtongPanel["TopGroup"].Text("BtnGo/Label",
                                    TextPart(CommonText::kDeployOrWithdraw, _petList.SlotOf(_petList.selected()) != 0));
}

// A child that is not activated is ignored. The current slot is passed along, with 0 standing for
// one that is not in battle.
void LingTongPanel::OnLingTongFight() {
    const u16 id = _petList.selected();
    if (!IsActivated(id)) return;
    ToggleCompanionFight(SoulBoyLevel, id, _petList.SlotOf(id));
}

// The update is sent only when the materials check passes. Nothing is redrawn here.
void LingTongPanel::OnActiveBaby() {
    const u16 id = _petList.selected();
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(id);
    if (ex && MainPlayer()->itemContainer().CheckItemByList(ex->materials, true)) {
        MainPlayer()->UpdateNumerical(SoulBoyLevel, id, 0);
    }
}

// Opens the rename prompt with the name now in use, custom or configured. If neither exists, no
// prompt is opened.
void LingTongPanel::OnOpenPetChangeName() {
    const u16 id = _petList.selected();
    std::string name = MainPlayer()->GetPetName(id);
    if (const DCMonster* child = DataConfigFactory::GetMonster(id); name.empty() && child) name = child->name;
    if (name.empty()) return;
    Remind({.type = ReminderType::PetChangeName, .msg = std::move(name), .value = id});
}

}  // namespace ombrix
