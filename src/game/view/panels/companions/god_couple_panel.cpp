/*
 * Runs the companion window with its four tabs. Two tabs share a header and a companion list,
 * whose selected id drives the header, the companion page and the star page; the other two hand
 * their page to the advance widget. ShowTab draws a tab and sets `_numType`, which tells the
 * attribute windows which line to open. Pages are loaded on first use, so update methods that can
 * run earlier test for them. After a click on activation or a change of slots, levels or stars,
 * redrawing goes through UpdateNumerical.
 */
#include "game/view/panels/companions/god_couple_panel.h"

#include "game/player/open_function_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/scene/sound_manager.h"
#include "game/social/prompts/companion_prompts.h"
#include "game/view/panels/advance/advance_component.h"
#include "game/view/panels/upgrade/upgrade_component.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/grid.h"

namespace ombrix {
namespace {

using enum NumericalType;
using Tab = GodCoupleTabType;

constexpr TextId kTotalPower{145};
constexpr TextId kTitles{3007};  // by tab
constexpr TextId kCompanionRules{4001};
constexpr Subtype kSkillFrames{108};  // the frames of skills by quality

// Paired by index with the toggle buttons in OnStart, so the order must match the order of the
// toggles.
constexpr std::array kTabDots{PromptType::XianLvTab, PromptType::ShengXingTab, PromptType::FaZhenTab,
                              PromptType::XianLvXianWeiTab};
constexpr std::array kSlots{BattleInSetting1, BattleInSetting2, BattleInSetting3, BattleInSetting4};
// Values that concern companions as a whole, such as the battle slots and their total power, are
// stored under this subtype and not under a companion's id.
constexpr Subtype kKind{ToNumber(XianLvLevel)};

// Tabs with the header work on the selected companion. The same test picks the rules text in
// OnShowRuleTips.
bool HasHeader(Tab tab) {
    return tab == Tab::GodCouple || tab == Tab::AscendingStar;
}

/// The companion slots, all four of them, that hold the companion; 0 when none does. The fight button also takes a
/// companion out of a slot that the list does not mark.
int AnySlotOf(u16 id) {
    for (size_t slot = 0; slot < kSlots.size(); ++slot) {
        // An id of 0 would match a slot that holds 0, so callers must rule it out first;
        // OnGodCoupleFight does so through IsActivated. Slots are returned from 1, which leaves 0
        // free for "none".
        if (static_cast<u16>(MainNumerical(kSlots[slot], kKind)) == id) return static_cast<int>(slot) + 1;
    }
    return 0;
}

// Counts from 0 for the first star, so code that lights or prints stars adds one, and code that
// looks up a star row uses the value as it is.
u32 StarOf(u16 id) {
    return MainNumerical(XianLvStar, id);
}

}  // namespace

void GodCouplePanel::OnStart(const Args& args) {
    const Tab first = args.Get(0, Tab::GodCouple);
    // Checked before anything is bound: if the requested tab is still locked, the whole window
    // closes and no other tab is chosen.
    if (!CheckOpenFunc(first, /*broadcast=*/true)) return OnClosePanel();

    const ui::View toggles = panel()["TogglesGroup"];
    _tabs.Bind(toggles, first, [this] { OnChangeTab(); });
    // Clicks on a toggle pass the same test as the opening tab, so a locked page can't be reached
    // by switching either.
    _tabs.SetGuard([](Tab wanted) { return CheckOpenFunc(wanted, /*broadcast=*/true); });
    OnClick("Panel/RuleTipsBtn", &GodCouplePanel::OnShowRuleTips);
    ShowTab();

    for (int index = 0; index < static_cast<int>(kTabDots.size()); ++index) {
        AddPromptPoint(kTabDots[index], toggles.Child(index), 0, 0);
    }
    const ui::View top = panel()["GodCoupleGroup/TopGroup"];
    top.OnClick("BtnGroup/FateBtn", this, [this] { OnShowQiyuanTips(); })
        .OnClick("BtnGroup/LuckBtn", this, [] { OpenPanel(PanelEnum::PetFatePanel); })
        .OnClick("PowerGroup/ViewBtn", this, [this] { OnOpenAttrPanel(); });
    Listen<EventTypes::UpdateNumerical>(&GodCouplePanel::UpdateNumerical);
    Listen<EventTypes::UpdateItem>(&GodCouplePanel::UpdateItem);
}

void GodCouplePanel::Destroy() {
    // The preview is emptied explicitly, so the shown model doesn't depend on the window's nodes
    // for its removal.
    _showModel.Clear();
}

bool GodCouplePanel::CheckOpenFunc(Tab tab, bool broadcast) {
    switch (tab) {
        case Tab::FaZheng: return OpenFunction(OpenFuncType::FaZhen, broadcast);
        case Tab::XianWei: return OpenFunction(OpenFuncType::XianWei, broadcast);
        default: return true;  // the panel as a whole is gated where it opens
    }
}

bool GodCouplePanel::IsActivated(u16 id) {
    // The test for 0 is essential: subtype 0 holds the sum of all companion levels, so without it
    // an empty selection would count as activated as soon as one companion is owned.
    return id != 0 && MainNumerical(XianLvLevel, id) != 0;
}

// The page being left is dealt with first, while `previous()` still tells which one it was; then
// the new page is drawn.
void GodCouplePanel::OnChangeTab() {
    ResetAutoUpgrade(_tabs.previous());
    ShowTab();
}

void GodCouplePanel::ResetAutoUpgrade(Tab leftTab) {
    // Only records which widget may be running. The star tab has none, and the companion tab has
    // one only after an activated companion has been shown.
    switch (leftTab) {
        case Tab::XianWei: _curAdvancePanel = panel()["GodPositionPanelGroup"]; break;
        case Tab::FaZheng: _curAdvancePanel = panel()["ArrayPanelGroup"]; break;
        case Tab::GodCouple:
            if (_upgradeComp) _curUpgradePanel = ui::View(_upgradeComp->node());
            break;
        default: break;
    }
    // Stopping a widget that is not running changes nothing, so those recorded before may be stopped again.
    if (_curAdvancePanel) AdvanceComponent::Leave(_curAdvancePanel);
    if (_curUpgradePanel) {
        // The empty path looks for the component on the recorded node itself.
        if (const auto widget = _curUpgradePanel.Find<UpgradeComponent>("")) widget->OnResetAutoUpgrade();
    }
}

void GodCouplePanel::ShowTab() {
    const Tab current = tab();
    // The header group also contains the companion list, so both vanish together on the two
    // advance tabs.
    panel().Show("GodCoupleGroup", HasHeader(current));
    _tabs.ShowPage(panel(),
                   {"GodCouplePanelGroup", "AscendingStarPanelGroup", "ArrayPanelGroup", "GodPositionPanelGroup"});
    switch (current) {
        case Tab::GodCouple:
            // Set in each case, as the attribute windows read it on a click. The star tab keeps
            // the level line as well, so its attribute button opens the same view as the companion
            // tab.
            _numType = XianLvLevel;
            ShowGodCoupleInfo();
            ShowGodCouplePanel();
            break;
        case Tab::AscendingStar:
            _numType = XianLvLevel;
            ShowGodCoupleInfo();
            // A companion not yet activated has no stars: its activation stands in, under the last title.
            if (!ShowStarView()) return;
            break;
        case Tab::FaZheng:
            AdvanceComponent::Show(panel()["ArrayPanelGroup"], FaZhenLevel);
            _numType = FaZhenLevel;
            break;
        case Tab::XianWei:
            AdvanceComponent::Show(panel()["GodPositionPanelGroup"], XianWeiLevel);
            _numType = XianWeiLevel;
            break;
    }
    panel().Text("TitleLab", TextPart(kTitles, current));
}

// Returns whether the star page was drawn. If not, ShowGodCouplePanel has switched the pages
// itself, so the visible page differs from the current tab until the companion is activated.
bool GodCouplePanel::ShowStarView() {
    if (IsActivated(_xianlvList.selected())) {
        ShowStarPanel();
        return true;
    }
    ShowGodCouplePanel();
    return false;
}

void GodCouplePanel::OnShowRuleTips() {
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(HasHeader(tab()) ? kCompanionRules : CommonText::kAdvanceRules)});
}

void GodCouplePanel::OnOpenAttrPanel() {
    // Only two arguments, so the attribute window shows the selected companion alone. The bonus
    // icon on the companion page adds a third, true, for the sums over all.
    OpenPanel(PanelEnum::GodCoupleAttributePanel, {_numType, _xianlvList.selected()});
}

void GodCouplePanel::OnOpenTwoAttrPanel() {
    OpenPanel(PanelEnum::AdvanceAttrPanel, {_numType, 0});
}

// The list

void GodCouplePanel::InitCoupleItemGroup() {
    // The list calls back with an id in both cases: once to fill a row, once when the selection
    // changes. Rows are therefore drawn in one place, whether on building or on a refresh.
    _xianlvList.Build(
        panel()["GodCoupleGroup/TopGroup/CoupleItemGroup/ScrollView/Grid"],
        [this](Row row, u16 id) { ShowPetItem(row, id); }, [this](u16 id) { OnSelectPet(id); });
}

void GodCouplePanel::ShowPetItem(Row row, u16 id) {
    const DCMonster* couple = DataConfigFactory::GetMonster(id);
    if (!couple) return;
    const u32 level = MainNumerical(XianLvLevel, id);
    // A companion not owned lights no star. An owned one with star value 0 lights one, with value
    // 3 four.
    const u32 lit = level > 0 ? StarOf(id) + 1 : 0;
    GameHelper::SetPetName(row.Find<ui::Label>("PetName"), id);
    // In the chain below, the monster row's `level` selects the quality frame, while the local
    // `level` is the stage the player has reached.
    row.Sprite("Icon", couple->icon)
        .Sprite("", GameHelper::GetQualityRes(couple->level, 0))
        .Show("Level", level > 0)
        .Show("Prompt", prompt::XianLvItem(id))
        .Show("JueBanImg", couple->sign);
    GameHelper::EnableControl(row.Find<ui::Sprite>("Icon"), level > 0);
    if (level > 0) row.Text("Level", TextOf(CommonText::kStage, level));
    ForEachRow(row["StarGrid"], [&](Row star, int index) { star.Show("", index < static_cast<int>(lit)); });
    // Needed after stars were hidden, so the remaining ones are laid out anew.
    row.Find<ui::Grid>("StarGrid")->Reposition();
}

void GodCouplePanel::UpdatePetItem(u16 id) {
    _xianlvList.Refresh(id);
}

// Refreshes rows one by one and leaves the order as it is; only Resort in UpdateNumerical changes
// that. The flag spares companions not owned when a change can't alter their rows.
void GodCouplePanel::UpdatePetItems(bool activatedOnly) {
    for (const DCMonster* couple : _xianlvList.rows()) {
        if (!activatedOnly || IsActivated(couple->id)) _xianlvList.Refresh(couple->id);
    }
}

void GodCouplePanel::OnSelectPet(u16 id) {
    // The header is redrawn for every selection, the page below only for the tab that shows it.
    ShowGodCoupleInfo();
    if (tab() == Tab::AscendingStar) {
        ShowStarView();
    } else if (tab() == Tab::GodCouple) {
        ShowGodCouplePanel();
    }
    Dispatch<EventTypes::UpdateModelRotate>();
    if (DataConfigFactory::GetMonster(id)) SoundManager::Inst().PlayNpcSound(SoundType::XianLv);
}

// The header

void GodCouplePanel::ShowGodCoupleInfo() {
    // Built on first need, since a window opened on an advance tab has no use for the list. It has
    // to precede the next line, which reads the selection.
    if (!_xianlvList.built()) InitCoupleItemGroup();
    const u16 id = _xianlvList.selected();
    const DCMonster* couple = DataConfigFactory::GetMonster(id);
    if (!couple) return;
    const ui::View header = panel()["GodCoupleGroup"];
    const ui::View top = header["TopGroup"];
    top.Show("BestIcon", couple->sign).Show("BtnGroup/LuckBtn/Prompt", prompt::YuanFen());

    const u32 level = MainNumerical(XianLvLevel, id);
    top.Show("Level", level > 0).Show("StarGroup", level > 0).Show("PowerGroup/ViewBtn", level > 0);
    if (level > 0) {
        top.Text("Level/LevelLab", level);
        const u32 lit = StarOf(id) + 1;
        ForEachRow(top["StarGroup"], [&](Row star, int index) {
            GameHelper::EnableControl(star.Find<ui::Sprite>(""), index < static_cast<int>(lit));
        });
    }

    // The old model is removed before the preview is bound again. This also runs on level and star
    // updates, so the model is created anew each time.
    _showModel.Clear();
    _showModel = ModelPreview(header["ModelShow"]);
    _showModel.ShowMonster(id);
    UpdateCurXianlvFightPower();
}

void GodCouplePanel::UpdateCurXianlvFightPower() {
    const u16 id = _xianlvList.selected();
    i64 power = MonsterManager::Inst().CalculatePetLevelPower(XianLvLevel, id, /*isShowZeroPower=*/!IsActivated(id));
    // Star power is a row of its own and is added to the level power. The sum here is for the
    // selected companion; the total of all is shown by UpdateTotalPower.
    power += PowerOf(DataConfigExtraFactory::GetNumericalEx(XianLvStar, id, StarOf(id)));
    ShowPower(panel()["GodCoupleGroup/TopGroup/PowerGroup"], power);
}

// The companion page

void GodCouplePanel::InitGodCouplePanel() {
    _godCouplePanel = LoadPage(panel()["GodCouplePanelGroup"], "GodCouplePanelComponent");
    // The id is read at the moment of the click. The buttons are wired only once, so a captured id
    // would keep pointing at the companion selected when the page was loaded.
    const auto selected = [this] { return _xianlvList.selected(); };
    _godCouplePanel.OnClick("ActiveGroup/BtnActive", this, [this] { OnActive(); })
        .OnClick("UpgradeGroup/BtnFight", this, [this] { OnGodCoupleFight(); })
        .OnClick("UpgradeGroup/BtnShow", this, [this] { OnPetShow(); })
        .OnClick("UpgradeGroup/AdditionIcon/Icon", this,
                 [selected] { OpenPanel(PanelEnum::GodCoupleAttributePanel, {XianLvStar, selected(), true}); });
}

void GodCouplePanel::ShowGodCouplePanel() {
    if (!_godCouplePanel) InitGodCouplePanel();
    // Switches the two pages itself, because the star tab also calls this method for a companion
    // that isn't activated.
    panel().Show("GodCouplePanelGroup").Hide("AscendingStarPanelGroup");
    const u16 id = _xianlvList.selected();
    if (!DataConfigFactory::GetMonster(id)) return;

    const bool isActivated = IsActivated(id);
    // Exactly one of the two groups is visible: upgrading for an owned companion, the activation
    // cost for another.
    _godCouplePanel.Show("UpgradeGroup", isActivated).Show("ActiveGroup", !isActivated);
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(id);
    if (isActivated) {
        ShowUpgradeGroup();
    } else if (ex) {
        ShowActiveGroup(*ex);
    }
    if (ex) ShowSkillItem(*ex);

    UpdateTotalPower();
    UpdateXianlvFightCount();
    // Counts owned companions over the whole list, regardless of the selection.
    const auto activated = std::ranges::count_if(_xianlvList.rows(), [](const DCMonster* row) {
        return IsActivated(row->id);
    });
    _godCouplePanel.Text("ActiveCount", TextOf(CommonText::kCompanionsActivated, activated));
}

void GodCouplePanel::UpdateTotalPower() {
    // A power update can arrive before the companion page was ever opened, for instance when the
    // window started on an advance tab.
    if (!_godCouplePanel) return;
    const bool isActivated = IsActivated(_xianlvList.selected());
    _godCouplePanel.Text(isActivated ? "UpgradeGroup/AdditionIcon/PowerNum" : "ActiveGroup/AdditionIcon/PowerNum",
                         TextOf(kTotalPower, MainNumerical(FightPower, kKind)));
}

void GodCouplePanel::ShowActiveGroup(const DCMonsterEx& ex) {
    const ConfigCapital* cost = ex.materials.GetCapital();
    // Only a cost in items can be drawn here, as the icon, the name and the owned count are all
    // looked up by item id.
    if (!cost || cost->type != CapitalType::Item) return;
    const ui::View group = _godCouplePanel["ActiveGroup"];
    GameHelper::ShowItemData(group["IconItem"], *cost);
    const DCItem* item = DataConfigFactory::GetItem(cost->id);
    const u32 owned = MainPlayer()->itemContainer().GetItemCount(cost->id);
    if (item) {
        group
            .Text("ItemName", TextOf(CommonText::kMaterialNeed, GameHelper::GetQualityText(item->name, item->quality),
                                     cost->count.value))
            .Text("HaveCount", TextOf(CommonText::kOwned, owned));
    }
    // The button needs the full amount: with a cost of 30 it shows at 30 owned and is hidden at
    // 29.
    group.Show("BtnActive", owned >= cost->count.value);

    const DCItemEx* sources = DataConfigExtraFactory::GetItemEx(cost->id);
    // Without a source row an empty list is used, and all labels are hidden. The const reference
    // keeps the temporary vector alive until the end of the method.
    const auto& outputs = sources ? sources->outputs : std::vector<OutputData>{};
    ForEachRow(group["Grid"], [&](Row label, int index) {
        const bool has = index < static_cast<int>(outputs.size());
        label.Show("", has);
        if (has) label.Text("", outputs[index].desc);
    });
}

void GodCouplePanel::ShowUpgradeGroup() {
    // Remembered before loading, because `_upgradeComp` is set by the time Init is called. The
    // widget is loaded once and then only given the new selection.
    const bool isFirst = !_upgradeComp;
    if (isFirst) {
        const ui::View holder = _godCouplePanel["UpgradeGroup/UpragdeComponentGroup"];
        _upgradeComp = LoadPage(holder, "UpgradeComponent").Find<UpgradeComponent>("");
        if (!_upgradeComp) return;
        _upgradeComp->node().SetLocalPosition(Vec3{});
    }
    _upgradeComp->Init(XianLvLevel, _xianlvList.selected(), /*isInit=*/isFirst);
}

void GodCouplePanel::ShowSkillItem(const DCMonsterEx& ex) {
    if (ex.skillList.empty()) return;
    // Only the first skill of the list gets a badge. A companion not yet activated shows it with
    // one star, as its stored value is 0.
    const u32 skillID = ex.skillList.front();
    const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
    if (!skill) return;
    const u32 stars = StarOf(_xianlvList.selected()) + 1;
    const ui::View badge = _godCouplePanel["SkillItem"];
    badge.Sprite("Icon", skill->icon)
        .Sprite("", GameHelper::GetUIConfigRes(kSkillFrames, 0, skill->quality))
        .Text("StarCount", stars);
    OmbrixParamBinder::BindParams(badge, {skillID, stars});
    // The handler holds copies of the skill and the star count, so it has to be bound again
    // whenever either changes; redrawing the page does that.
    badge.OnClick(this, [skillID, stars] {
        // No tip opens for a skill that lacks its extended row.
        if (!DataConfigExtraFactory::GetSkillEx(skillID)) return;
        OpenPanel(PanelEnum::TipsPanel, {skillID, Value(), stars, false, TipsType::SkillTips});
    });
}

void GodCouplePanel::UpdateXianlvFightCount() {
    if (!_godCouplePanel) return;
    // The boolean serves as the index of the text part: 0 offers to deploy, 1 to withdraw.
    const bool inBattle = _xianlvList.SlotOf(_xianlvList.selected()) != 0;
    _godCouplePanel.Text("UpgradeGroup/BtnFight/Label", TextPart(CommonText::kDeployOrWithdraw, inBattle))
        .Hide("UpgradeGroup/BtnFight/Prompt");
}

void GodCouplePanel::OnGodCoupleFight() {
    const u16 id = _xianlvList.selected();
    if (!IsActivated(id)) return;
    ToggleCompanionFight(XianLvLevel, id, AnySlotOf(id));
}

void GodCouplePanel::OnPetShow() {
    PlayerManager::Inst().ShowAssistUnit(_xianlvList.selected());
}

void GodCouplePanel::OnActive() {
    // The button shows only while the bag holds the token; the server checks the rest.
    MainPlayer()->UpdateNumerical(XianLvLevel, _xianlvList.selected(), 0);
}

// Updates

void GodCouplePanel::UpdateNumerical(NumericalType type, u32 subType) {
    const u16 selected = _xianlvList.selected();
    switch (type) {
        case XianLvExp:
            // Experience shows only in the list rows handled here, and only on the companion tab.
            if (tab() == Tab::GodCouple) UpdatePetItems(/*activatedOnly=*/true);
            break;
        case XianLvLevel:
            // The sum of all levels, stored under subtype 0, only feeds the suit tiers.
            if (subType == 0) break;
            // The header comes first, since it builds the list if needed and the pages below read
            // its selection.
            ShowGodCoupleInfo();
            if (tab() == Tab::AscendingStar) {
                ShowStarView();
            } else if (tab() == Tab::GodCouple) {
                ShowGodCouplePanel();
                // A new companion moves up among those owned, and stays chosen.
                if (MainNumerical(XianLvLevel, subType) == 1) _xianlvList.Resort();
            }
            // The row of the companion that changed, which need not be the selected one.
            UpdatePetItem(static_cast<u16>(subType));
            break;
        case FightPower:
            // The server may count the companions' power after the level that changed it.
            if (subType == kKind) UpdateTotalPower();
            break;
        case BattleInSetting1:
        case BattleInSetting2:
            if (subType != kKind || tab() != Tab::GodCouple) break;
            UpdateXianlvFightCount();
            // The event names the slot's line but not the companion that left it, so all rows are
            // redrawn; otherwise the replaced one could keep its mark.
            UpdatePetItems(/*activatedOnly=*/false);
            break;
        case ClientUseUpdate:
            // Stars changed. The header is redrawn on any tab; the star page only where it is shown.
            if (subType != ToNumber(XianLvStar)) break;
            ShowGodCoupleInfo();
            if (tab() == Tab::AscendingStar && IsActivated(selected)) ShowStarPanel();
            // The companion page shows the stars on its skill badge.
            if (tab() == Tab::GodCouple) ShowGodCouplePanel();
            UpdateCurXianlvFightPower();
            // The subtype names the star line and no companion, so the refresh goes to the
            // selected row.
            UpdatePetItem(selected);
            break;
        default: break;
    }
}

void GodCouplePanel::UpdateItem(ItemUpdateType type, u32 sn) {
    // Item changes matter only to the star page's material display. Other tabs and removals are
    // skipped here.
    if (type == ItemUpdateType::RemoveType || tab() != Tab::AscendingStar) return;
    // Redraws only if the bag still holds an item under `sn`; an update for one it can't find
    // leaves the display alone.
    if (MainPlayer()->itemContainer().GetItem(sn)) ShowStarMaterial();
}

}  // namespace ombrix
