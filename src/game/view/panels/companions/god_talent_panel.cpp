/*
 * Draws one god's talent, destiny and awakening pages in a single window, with one tab for each.
 * OnStart stores the god's id, wires the tabs and draws the first page; from then on ShowTab
 * decides which groups are visible and calls the page's draw method, which loads its view on the
 * first visit. The drawn figures come from the player's numericals and the level rows, with a
 * missing row for level + 1 meaning the last level. The upgrade handlers draw nothing themselves:
 * the page is redrawn when UpdateNumerical reports the change. _tabType ties this together, since
 * a change is drawn just for the page in view.
 */
#include "game/view/panels/companions/god_talent_panel.h"

#include "game/view/panels/companions/god_panel.h"

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/upgrade/upgrade_component.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/checked_rows.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

// Subtype of the level rows that do not depend on the god. Awakening rows and the talent's skill
// rows are looked up by the god's id instead, so the two kinds of lookup must not be mixed.
constexpr u16 kSharedRows = 0;
constexpr u32 kTalentSkills = 118;
constexpr u32 kElementLooks = 119;  // icon; outline; attribute image
constexpr u32 kInjectAll = 2;
constexpr i32 kPercent = 100;
constexpr TextId kDestinyLevel{459};
constexpr TextId kDestinyLines{460};
constexpr TextId kTalentStage{462};
constexpr TextId kAwakening{464};  // now; next
constexpr TextId kElementsShort{473};
constexpr TextId kTitles{3037};
// With a next level beside it the current block moves 150 to the left; alone it sits in the
// middle.
constexpr Vec3 kDestinyWithNext{-150, -110, 0};
constexpr Vec3 kDestinyAlone{0, -110, 0};
// The order must match the toggles in TogglesGroup, because OnStart attaches the dot at index i to
// child i.
constexpr std::array kTabDots{PromptType::SkyGodTalentTab, PromptType::SkyGodDestinyTab, PromptType::SkyGodAwakenTab};

// Callers test the result for null: at level 0 the current row may be missing, and past the last
// level the next one is.
const DCNumericalEx* LevelRow(NumericalType type, u16 subtype, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(type, subtype, level);
}

/// The destiny bonus of a level in percent; 0 without the row.
i32 DestinyPercent(const DCNumericalEx* row) {
    const ConfigAttribute* bonus = row ? row->attributes.GetAttribute() : nullptr;
    // Values are stored in hundredths of a percent, so 1250 gives 1250 / 100 = 12 and the rest is
    // dropped.
    return bonus ? static_cast<i32>(bonus->value.value) / kPercent : 0;
}

}  // namespace

NumericalType GodTalentPanel::ElementExp(NumericalType level) {
    switch (level) {
        case TianShenElementlevel1: return TianShenElementExp1;
        case TianShenElementlevel2: return TianShenElementExp2;
        case TianShenElementlevel3: return TianShenElementExp3;
        case TianShenElementlevel4: return TianShenElementExp4;
        default: return Exp;
    }
}

// At level 4 this looks for row 5 and falls back to row 4 if there is none, so an element at its
// last level is still measured against a need.
const DCNumericalEx* GodTalentPanel::ElementRow(NumericalType level, u16 godID) {
    const u32 current = MainNumerical(level, godID);
    const DCNumericalEx* next = LevelRow(level, kSharedRows, current + 1);
    return next ? next : LevelRow(level, kSharedRows, current);
}

// A result of 0 counts as already met, so ShowElements has to avoid dividing by it.
u32 GodTalentPanel::ElementNeed(const DCNumericalEx& row) {
    return FirstCount(row.needValues);
}

void GodTalentPanel::OnStart(const Args& args) {
    // Without a god's id nothing is bound, drawn or listened to.
    if (args.empty()) return;
    _monsterID = args.Get<u16>(0);
    // Set before the tabs are wired, since OnChangeTab and ShowTab both read it.
    _tabType = GodTalentTabType::Talent;

    const ui::View toggles = panel()["TogglesGroup"];
    BindTabRows<GodTalentTabType>(toggles, this, [this](GodTalentTabType tab) { OnChangeTab(tab); });
    CheckBoundRow(toggles, _tabType);
    ShowTianShenInfo();
    ShowTab();
    for (int index = 0; index < static_cast<int>(kTabDots.size()); ++index) {
        AddPromptPoint(kTabDots[index], toggles.Child(index), 0, 0);
    }
    Listen<EventTypes::UpdateNumerical>(&GodTalentPanel::UpdateNumerical);
    // A purchase may bring in the awakening's material, so the cost and its prompt are drawn
    // again, though not while another tab is in view.
    Listen<EventTypes::BuyGoods>([this](u16) {
        if (_tabType == GodTalentTabType::Awake) ShowMaterialInfo();
    });
}

void GodTalentPanel::Destroy() {
    _modelShow.Clear();
}

void GodTalentPanel::ShowTianShenInfo() {
    const DCMonster* god = DataConfigFactory::GetMonster(_monsterID);
    // An unknown id leaves the name and the model undrawn; OnStart still goes on to the tab.
    if (!god) return;
    panel().Text("BottomGroup/GodName", GameHelper::GetQualityText(god->name, static_cast<EquipQuality>(god->level)));
    _modelShow = ModelPreview(panel()["ModelShow"]);
    _modelShow.ShowMonster(god->id);
}

void GodTalentPanel::OnChangeTab(GodTalentTabType tab) {
    if (tab == _tabType) {
        // The tapped toggle flipped itself off.
        ForEachRow(panel()["TogglesGroup"], [&](Row toggle, int index) { toggle.Checked("", index == ToNumber(tab)); });
        return;
    }
    // This must run while _tabType still names the tab being left. The destiny page is the one
    // with an upgrade component, and its node is remembered so that its automatic mode can be
    // stopped.
    if (_tabType == GodTalentTabType::TianMing && _destinyUpgradeComponent) {
        _curUpgradePanel = _destinyUpgradeComponent->node();
    }
    // Empty until the destiny tab is first left. It is not cleared afterwards, so later tab
    // changes reset the same component again.
    if (_curUpgradePanel) {
        if (const Ref<UpgradeComponent> upgrade = _curUpgradePanel.Find<UpgradeComponent>("")) {
            upgrade->OnResetAutoUpgrade();
        }
    }
    _tabType = tab;
    ShowTab();
}

void GodTalentPanel::ShowTab() {
    // The talent page hides the god's model, name and level. The other two pages share these
    // nodes, and each writes its own number into the Level label when drawn.
    const bool withGod = _tabType != GodTalentTabType::Talent;
    panel()
        .Text("TitleLab", TextPart(kTitles, _tabType))
        .Show("BottomGroup/GodTalentGroup", _tabType == GodTalentTabType::Talent)
        .Show("BottomGroup/GodDestinyGroup", _tabType == GodTalentTabType::TianMing)
        .Show("BottomGroup/GodAwakeGroup", _tabType == GodTalentTabType::Awake)
        .Show("BottomGroup/Level", withGod)
        .Show("BottomGroup/GodName", withGod)
        .Show("BottomGroup/NameCard", withGod)
        .Show("ModelShow", withGod);
    switch (_tabType) {
        case GodTalentTabType::Talent: ShowTalentPanel(); break;
        case GodTalentTabType::TianMing: ShowTianMingPanel(); break;
        case GodTalentTabType::Awake: ShowAwakePanel(); break;
        default: break;
    }
}

// The talent page

void GodTalentPanel::InitTalentPanel() {
    _talentPanel = LoadPage(panel()["BottomGroup/GodTalentGroup"], "GodTalentPanelComponent");
    // Bound here and not in ShowTalentPanel, which runs on each redraw and would bind the click
    // again.
    _talentPanel.OnClick("MaterialGroup/UpgradeBtn", this, [this] { OnUpgradeTalent(); });
}

void GodTalentPanel::ShowTalentPanel() {
    if (!_talentPanel) InitTalentPanel();
    const u32 talent = MainNumerical(TianShenTalentLevel, _monsterID);
    // This row tells which stage the talent level belongs to; without it the first stage is shown.
    const DCNumerical* levelRow = DataConfigFactory::GetNumerical(TianShenTalentLevel, kSharedRows, talent);
    const u32 stage = levelRow ? levelRow->stage : 1;
    // The levels that make up the stage, one for each point of the grid. A point lights up once
    // the talent has gone past its level: with levels 10, 11, 12 and a talent of 11, just the
    // first is lit, as 10 < 11 but 11 is not. Points beyond the end of the list stay dark.
    const std::vector<u32>& levels = MainPlayer()->GetNumericalList(TianShenTalentLevel, kSharedRows, stage);
    ForEachRow(_talentPanel["TalentGrid"], [&](Row point, int index) {
        GameHelper::EnableControl(point.node(), index < static_cast<int>(levels.size()) && levels[index] < talent);
    });

    const DCNumericalEx* cur = LevelRow(TianShenTalentLevel, kSharedRows, talent);
    const DCNumericalEx* next = LevelRow(TianShenTalentLevel, kSharedRows, talent + 1);
    if (!cur && !next) return;
    ShowPower(panel()["BottomGroup/FightPowerComponent"], PowerOf(cur));

    // Looked up by the god's id and the stage, not by the talent level, so the skill changes when
    // a new stage begins.
    if (const DCNumericalEx* skill = LevelRow(TianShenTalentLevel, _monsterID, stage)) {
        _talentPanel.Text("Skilllevel", TextOf(kTalentStage, stage));
        const ConfigAttribute* figure = skill->tempAttributes.GetAttribute();
        const u32 value = figure ? figure->value.value : 0;
        if (const DCUiConfig* look = DataConfigFactory::GetUiConfig(kTalentSkills, _monsterID)) {
            _talentPanel.Sprite("SkillIcon", look->res).Text("SkillDesc", Format(look->desc, value));
        }
    }
    // At least one of the two rows exists after the check above, so the fallback to the next row
    // cannot be null.
    GameHelper::ShowAttr(_talentPanel["AttrGrid"], (cur ? cur : next)->attributes,
                         {.isZero = talent == 0, .size = 22, .showZero = true, .alignCenter = true});

    // The cost and the last-level mark exclude each other, and everything below needs the next
    // row.
    _talentPanel.Show("MaterialGroup", next != nullptr).Show("MaxLevel", !next);
    if (!next) return;
    if (const ConfigCapital* cost = next->materials.GetCapital()) {
        _talentPanel
            .Sprite("MaterialGroup/NeedCapitalIcon", GameHelper::GetItemIcon(cost->id, cost->subType, cost->type, true));
        // The lambda holds its own copy of the cost, so it does not depend on the local pointer
        // when the text is built again later.
        FollowHoldings(_talentPanel["MaterialGroup/NeedCapitalLab"], [material = *cost] {
            return GameHelper::GetMaterialStr(material.count.value, material.id, material.subType, material.type);
        });
    }
    _talentPanel.Show("MaterialGroup/UpgradeBtn/Prompt",
                      MainPlayer()->itemContainer().CheckItemByList(next->materials, false));
}

void GodTalentPanel::OnUpgradeTalent() {
    // The level is read again at the tap rather than taken from the last drawing. At the last
    // level there is no next row and nothing is sent.
    const DCNumericalEx* next =
        LevelRow(TianShenTalentLevel, kSharedRows, MainNumerical(TianShenTalentLevel, _monsterID) + 1);
    if (next && MainPlayer()->itemContainer().CheckItemByList(next->materials, true)) {
        MainPlayer()->UpdateNumerical(TianShenTalentLevel, _monsterID, 0);
    }
}

// The destiny page

void GodTalentPanel::InitTianMingPanel() {
    _destinyPanel = LoadPage(panel()["BottomGroup/GodDestinyGroup"], "GodDestinyPanelComponent");
    // The page must hold an UpgradeComponent at this path. It is tied to the god's destiny level
    // here, once, and OnChangeTab uses it to stop the automatic mode.
    _destinyUpgradeComponent = _destinyPanel.Find<UpgradeComponent>("UpgradeComponent");
    _destinyUpgradeComponent->Init(TianShenDestinyLevel, _monsterID, true);
}

void GodTalentPanel::ShowTianMingPanel() {
    if (!_destinyPanel) InitTianMingPanel();
    const u32 destiny = MainNumerical(TianShenDestinyLevel, _monsterID);
    panel().Text("BottomGroup/Level", destiny);
    const DCNumericalEx* cur = LevelRow(TianShenDestinyLevel, kSharedRows, destiny);
    const DCNumericalEx* next = LevelRow(TianShenDestinyLevel, kSharedRows, destiny + 1);
    if (!cur && !next) return;
    _destinyPanel.Show("NextAttr", next != nullptr);
    _destinyPanel["CurrentAttr"]->SetLocalPosition(next ? kDestinyWithNext : kDestinyAlone);
    _destinyPanel.Text("CurrentAttr", TextOf(kDestinyLevel, destiny));
    // A missing row counts as 0 percent, so at level 0 without a row the whole next bonus shows up
    // as gain.
    const i32 now = DestinyPercent(cur), then = DestinyPercent(next);
    if (next) _destinyPanel.Text("NextAttr", TextOf(kDestinyLevel, destiny + 1));
    const ui::View nextGrid = _destinyPanel["NextAttr/AttrGrid"];
    ForEachRow(_destinyPanel["CurrentAttr/AttrGrid"], [&](Row row, int index) {
        // Each line shows the same percentage; only the label, picked by the row's index, differs.
        row.Text("", Format("{0}+{1}%", TextPart(kDestinyLines, index), now));
        const Row nextRow = nextGrid.Child(index);
        // The next column may be hidden or have fewer rows than the current one.
        if (!next || !nextRow) return;
        // With 12 now and 15 next the added part reads +3%. The lower bound of 0 keeps a smaller
        // next value from showing as a negative gain.
        nextRow.Text("", Format("{0}+{1}%", TextPart(kDestinyLines, index), then))
            .Text("AddAttrLab", Format("+{0}%", std::max(0, then - now)));
    });
}

// The awakening page

void GodTalentPanel::InitAwakePanel() {
    _awakePanel = LoadPage(panel()["BottomGroup/GodAwakeGroup"], "GodAwakePanelComponent");
    _awakePanel.OnClick("InjectBtn", this, [this] { OnUpgradeElement(); })
        .OnClick("MaterialGroup/UpgradeBtn", this, [this] { OnUpgradeAwake(); });
    ForEachRow(_awakePanel["AwakeGrid"], [&](Row item, int index) {
        // Items 1 to 3 take the element at their index; item 0 and any item past the fourth take
        // the first, which keeps the array access in range.
        const NumericalType level = index >= 1 && index <= 3 ? kElementLevels[index] : kElementLevels[0];
        // ShowElements reads these by position, the level type at 0 and the experience type at 1,
        // so the order must stay.
        OmbrixParamBinder::BindParams(item, {level, ElementExp(level)});
        item.OnClick(this, [this, level] { OnSelectElement(level); })
            .Sprite("", GameHelper::GetUIConfigRes(kElementLooks, ToNumber(level), 0))
            .Sprite("OutLine", GameHelper::GetUIConfigRes(kElementLooks, ToNumber(level), 1))
            .Sprite("AttrImg", GameHelper::GetUIConfigRes(kElementLooks, ToNumber(level), 2));
    });
}

// Redraws the bars and prompts and counts the full elements in the same pass. ShowMaterialInfo
// compares that count with the number of elements.
int GodTalentPanel::ShowElements() {
    int full = 0;
    bool canInject = false;
    ForEachRow(_awakePanel["AwakeGrid"], [&](Row item, int) {
        const auto level = OmbrixParamBinder::GetParam<NumericalType>(item, 0);
        const DCNumericalEx* row = ElementRow(level, _monsterID);
        // An element without a row is not counted, so the awakening's prompt stays off.
        if (!row) return;
        const u32 exp = MainNumerical(OmbrixParamBinder::GetParam<NumericalType>(item, 1), _monsterID);
        const u32 need = ElementNeed(*row);
        full += exp >= need;
        // Experience of 30 against a need of 120 fills 0.25 of the bar, and 150 is capped at 1. A
        // need of 0 shows a full bar and avoids the division, in step with the count above, where
        // any experience reaches 0.
        item.Progress("", need == 0 ? 1.0f : std::min(1.0f, static_cast<float>(exp) / static_cast<float>(need)))
            .Text("Label", Format("{0}/{1}", exp, need));
        const DCDynamicEx* costs =
            DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::TianShenElementMaterials), ToNumber(level));
        if (!costs) return;
        const ItemContainer& bag = MainPlayer()->itemContainer();
        // Either of the two cost lists is enough for a dot, but a full element gets none. One dot
        // on any item also brings up the shared inject button.
        const bool dot = exp < need && (bag.CheckItemByList(costs->firstCapitals, false) ||
                                        bag.CheckItemByList(costs->secondCapitals, false));
        item.Show("Prompt", dot);
        canInject = canInject || dot;
    });
    _awakePanel.Show("InjectBtn", canInject);
    return full;
}

void GodTalentPanel::ShowAwakePanel() {
    if (!_awakePanel) InitAwakePanel();
    // Drawn ahead of the row check below, so the elements appear even when the god has no
    // awakening rows.
    ShowElements();
    const u32 awakening = MainNumerical(TianShenAwakenLevel, _monsterID);
    panel().Text("BottomGroup/Level", awakening);
    _awakePanel.Text("CurrentAttr", TextPart(kAwakening, 0, awakening));
    const DCNumericalEx* cur = LevelRow(TianShenAwakenLevel, _monsterID, awakening);
    const DCNumericalEx* next = LevelRow(TianShenAwakenLevel, _monsterID, awakening + 1);
    if (!cur && !next) return;
    _awakePanel.Show("NextAttr", next != nullptr).Show("MaterialGroup", next != nullptr).Show("MaxLevel", !next);
    if (next) _awakePanel.Text("NextAttr", TextPart(kAwakening, 1, awakening + 1));

    ShowAttrPairs(_awakePanel["CurrentAttr/AttrGrid"], _awakePanel["NextAttr/AttrGrid"], cur, next, cur == nullptr);
    ShowMaterialInfo();
}

void GodTalentPanel::ShowMaterialInfo() {
    if (!_awakePanel) return;
    const DCNumericalEx* next = LevelRow(TianShenAwakenLevel, _monsterID, MainNumerical(TianShenAwakenLevel, _monsterID) + 1);
    // At the last level there is no cost to show, and the elements keep their last drawing.
    if (!next) return;
    const int full = ShowElements();
    const ConfigCapital* cost = next->materials.GetCapital();
    if (!cost) return;
    // The cost is shown as an item with subtype 0, whatever type its row gives; the icon below
    // does the same.
    FollowHoldings(_awakePanel["MaterialGroup/NeedCapitalLab"], [material = *cost] {
        return GameHelper::GetMaterialStr(material.count.value, material.id, 0, CapitalType::Item);
    });
    // The dot needs both the item and every element full: with three of four full it stays off
    // even if the item is held.
    _awakePanel.Sprite("MaterialGroup/NeedCapitalIcon", GameHelper::GetItemIcon(cost->id, 0, CapitalType::Item, true))
        .Show("MaterialGroup/UpgradeBtn/Prompt",
              MainPlayer()->itemContainer().CheckItem(cost, false) && full == static_cast<int>(kElementLevels.size()));
}

// One request goes out under the first element's level type, whichever elements have materials.
// The bars follow when the experience changes are reported.
void GodTalentPanel::OnUpgradeElement() {
    MainPlayer()->UpdateNumerical(TianShenElementlevel1, _monsterID, kInjectAll);
}

void GodTalentPanel::OnUpgradeAwake() {
    for (const NumericalType level : kElementLevels) {
        const DCNumericalEx* row = LevelRow(level, kSharedRows, MainNumerical(level, _monsterID) + 1);
        // The need's subtype names the experience type to compare. An element at its last level
        // has no next row and therefore blocks nothing.
        const ConfigCapital* need = row ? row->needValues.GetCapital() : nullptr;
        if (need && MainNumerical(static_cast<NumericalType>(need->subType), _monsterID) < need->count.value) {
            // Leaves the whole method at the first element that falls short, so there is one
            // message and no awakening request. With 90 of 120 experience, for example, the player
            // gets the message.
            return AddBroadcast(TextOf(kElementsShort));
        }
    }
    MainPlayer()->ExecNumericalOperator(TianShenAwakenLevel, _monsterID, 0, true);
}

void GodTalentPanel::OnSelectElement(NumericalType level) {
    OpenPanel(PanelEnum::GodElementPanel, {level, _monsterID});
}

void GodTalentPanel::UpdateNumerical(NumericalType type, u32 subType) {
    switch (type) {
        // The subtype is not checked here; the redraw reads this god's own values, so a change for
        // another god does no more than repeat the drawing.
        case TianShenElementExp1:
        case TianShenElementExp2:
        case TianShenElementExp3:
        case TianShenElementExp4:
            // Only while shown: the page writes the shown level, and showing its tab draws it whole.
            if (_tabType == GodTalentTabType::Awake) ShowAwakePanel();
            break;
        // Here the subtype carries the level type that changed, not a god's id. A page out of view
        // is skipped because ShowTab draws it when its tab is opened.
        case ClientUseUpdate:
            if (subType == ToNumber(TianShenTalentLevel) && _tabType == GodTalentTabType::Talent) ShowTalentPanel();
            if (subType == ToNumber(TianShenDestinyLevel) && _tabType == GodTalentTabType::TianMing) {
                ShowTianMingPanel();
            }
            if (subType == ToNumber(TianShenAwakenLevel) && _tabType == GodTalentTabType::Awake) ShowAwakePanel();
            break;
        default: break;
    }
}

}  // namespace ombrix
