/*
 * Runs a page of four tabs in which the current tab and the god chosen in the list together decide
 * what is drawn. A tap on a tab or a god redraws at once, while requests to the player come back
 * as numerical and item events that refresh the open tab and the list rows. The list has to be
 * built before the first tab is shown, and the beast's page before its model, because each later
 * step reads what the earlier one set up. The automatic upgrade modes are stopped when their tab
 * is left.
 */
#include "game/view/panels/companions/god_panel.h"

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/scene/sound_manager.h"
#include "game/social/prompts/companion_prompts.h"
#include "game/social/prompts/growth_prompts.h"
#include "game/social/prompts/sky_god_prompts.h"
#include "game/view/panels/upgrade/upgrade_component.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/checked_rows.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kSkillLocked{484};
constexpr TextId kTitles{3038};  // by tab
// The position in this array is also the child index of the toggle that gets the dot, so the order
// must match the toggles.
constexpr std::array kTabDots{PromptType::SkyGodTab, PromptType::GodBreakThroughTab, PromptType::SkyGodBaoQiTab,
                              PromptType::SkyGodShengShouTab};

}  // namespace

void GodPanel::OnStart(const Args&) {
    // Each opening starts at the upgrade tab, whatever tab was open before.
    _tabType = GodTabType::Upgrade;
    _beastAuto.Stop();

    const ui::View toggles = panel()["TogglesGroup"];
    BindTabRows<GodTabType>(toggles, this, [this](GodTabType tab) { OnChangeTab(tab); });
    ShowTabToggles();
    // ShowTab takes the chosen god from the list, so the list is built first.
    InitPetItemGroup();
    ShowTab();

    for (int index = 0; index < static_cast<int>(kTabDots.size()); ++index) {
        AddPromptPoint(kTabDots[index], toggles.Child(index), 0, 0);
    }
    Listen<EventTypes::UpdateNumerical>(&GodPanel::UpdateNumerical);
    Listen<EventTypes::UpdateItem>(&GodPanel::UpdateItem);
    Listen<EventTypes::BuyGoods>([this](u16) {
        // A purchase changes the owned materials, which the beast tab draws.
        if (_tabType == GodTabType::ShengShou) ShowShenShouMaterial();
    });
}

void GodPanel::Destroy() {
    // Stops pending automatic steps so that none runs for a closed panel.
    _beastAuto.Stop();
    _model.Clear();
}

// Id 0 stands for no god and is ruled out before the lookup. A level of 0 means the god is not
// owned.
bool GodPanel::IsActivated(u16 id) {
    return id != 0 && MainNumerical(TianShenLevel, id) != 0;
}

void GodPanel::ShowTabToggles() {
    CheckBoundRow(panel()["TogglesGroup"], _tabType);
}

void GodPanel::OnChangeTab(GodTabType tab) {
    if (tab == _tabType) return ShowTabToggles();  // the tapped toggle flipped itself off
    // The tab being left is handed over before the current tab is overwritten.
    ResetAutoUpgrade(_tabType);
    _tabType = tab;
    ShowTabToggles();
    ShowTab();
}

// The two component pages are remembered as the current panel and reset through it, while the
// beast tab has a timer of its own and returns early. The breakthrough tab has no case here and
// goes on with the panel remembered earlier, if there is one.
void GodPanel::ResetAutoUpgrade(GodTabType leftTab) {
    switch (leftTab) {
        case GodTabType::Upgrade:
            if (_upgradeComponent) _curUpgradePanel = _upgradeComponent->node();
            break;
        case GodTabType::BaoQi:
            if (_baoQiUpgradeComponent) _curUpgradePanel = _baoQiUpgradeComponent->node();
            break;
        case GodTabType::ShengShou: _beastAuto.Stop(); return;
        default: break;
    }
    if (!_curUpgradePanel) return;
    if (const Ref<UpgradeComponent> upgrade = _curUpgradePanel.Find<UpgradeComponent>("")) {
        upgrade->OnResetAutoUpgrade();
    }
}

void GodPanel::ShowTab() {
    const ui::View top = panel()["TopGroup"];
    // The beast tab also shows a model, but on a node inside its own page, so the shared model
    // node stays hidden there.
    const bool withModel = _tabType == GodTabType::Upgrade || _tabType == GodTabType::BreakThrough;
    top.Show("GodItemGroup", _tabType != GodTabType::BaoQi)
        .Show("GodName", _tabType != GodTabType::BaoQi)
        .Show("NameCard", _tabType != GodTabType::BaoQi)
        .Show("GodGroup", _tabType == GodTabType::Upgrade)
        .Show("BreakThroughGroup", _tabType == GodTabType::BreakThrough)
        .Show("ValuablesGroup", _tabType == GodTabType::BaoQi)
        .Show("HolyBeastGroup", _tabType == GodTabType::ShengShou);
    panel().Show("BottomGroup/Bg", withModel).Show("ModelShow", withModel);

    auto_buy::SwitchOff();  // at every tab, also when it is off already
    switch (_tabType) {
        case GodTabType::Upgrade:
            ShowUpgradePanel(false);
            ShowModel();
            break;
        case GodTabType::BreakThrough:
            // A god that is not owned has no breakthrough: it keeps the title and the model it had.
            if (!ShowBreakThroughView()) return;
            ShowModel();
            break;
        case GodTabType::BaoQi: ShowBaoQiPanel(false); break;
        case GodTabType::ShengShou:
            _beastAuto.Stop();
            ShowShengShouPanel();
            ShowModel();
            break;
        default: break;
    }
    ShowTitle();
}

void GodPanel::ShowTitle() {
    panel().Text("TitleLab", TextPart(kTitles, _tabType));
}

// The breakthrough tab shows the upgrade page in place of its own for a god that is not owned,
// while the tab stays set to breakthrough. That lets a later activation event call this again and
// swap the pages. The result tells callers whether the breakthrough page is the one shown.
bool GodPanel::ShowBreakThroughView() {
    const bool isOwned = IsActivated(_petList.selected());
    panel()["TopGroup"].Show("BreakThroughGroup", isOwned).Show("GodGroup", !isOwned);
    if (isOwned) {
        ShowBreakThroughPanel();
        ShowTitle();  // the upgrade page shown before kept the title it had
    } else {
        ShowUpgradePanel(false);
    }
    return isOwned;
}

// The list

void GodPanel::InitPetItemGroup() {
    _petList.Build(
        panel()["TopGroup/GodItemGroup/ScrollView/Grid"], [this](Row row, u16 id) { ShowPetItem(row, id); },
        [this](u16 id) { OnSelectPet(id); });
}

void GodPanel::ShowPetItem(Row row, u16 id) {
    const DCMonster* god = DataConfigFactory::GetMonster(id);
    if (!god) return;
    GameHelper::SetPetName(row.Find<ui::Label>("PetName"), id);
    const u32 level = MainNumerical(TianShenLevel, id);
    const i64 breakThrough = MainNumerical(TianShenbreakthroughLevel, id);
    // The quality frame comes from the level field of the configuration row, which is not the
    // player's level for this god. A breakthrough of 3 is written "+3", and 0 gives an empty label
    // so that a refreshed row drops its old number.
    row.Sprite("Icon", god->icon)
        .Sprite("", GameHelper::GetQualityRes(god->level))
        .Hide("StarGrid")
        .Text("TuPoCount", breakThrough > 0 ? Format("+{0}", breakThrough) : std::string())
        .Show("Level", level > 0)
        .Show("Prompt", prompt::PetItem(id, TianShenLevel))
        .Show("JueBanImg", god->sign);
    if (level > 0) row.Text("Level", TextOf(CommonText::kStage, level));
    GameHelper::EnableControl(row.Find<ui::Sprite>("Icon"), level > 0);
}

void GodPanel::UpdataSkyGodFight() {
    // Battle marks are redrawn for the list as a whole, since placing one god can push another out
    // of its slot.
    _petList.ShowBattleStatuses();
}

// The treasure tab hides the list and needs no case here. In the others the page is drawn before
// the model, because the beast's model stands on a node of its page.
void GodPanel::OnSelectPet(u16 id) {
    switch (_tabType) {
        case GodTabType::ShengShou:
            _beastAuto.Stop();  // a pending step would feed the beast of the god chosen now
            ShowShengShouPanel();
            ShowModel();
            break;
        case GodTabType::BreakThrough:
            ShowBreakThroughView();
            ShowModel();
            break;
        case GodTabType::Upgrade: {
            ShowUpgradePanel(false);
            ShowModel();
            const DCMonster* god = DataConfigFactory::GetMonster(id);
            if (god && !god->speakContent.empty()) {
                // The configured text must name a sound type; if it does not parse, the god is
                // chosen silently.
                if (const auto voice = ParseEnum<SoundType>(god->speakContent)) {
                    SoundManager::Inst().PlayNpcSound(*voice);
                }
            }
            break;
        }
        default: break;
    }
}

void GodPanel::ShowTianShenInfo() {
    const DCMonster* shown = DataConfigFactory::GetMonster(_petList.selected());
    if (!shown) return;
    u32 level = MainNumerical(TianShenLevel, shown->id);
    // On the beast tab the header describes the god's beast. The rebirthInterval field of the
    // god's row holds the beast's monster id, but the beast's level is stored under the god's id,
    // so that id is kept before the row is replaced.
    if (_tabType == GodTabType::ShengShou) {
        const u16 godID = shown->id;
        shown = DataConfigFactory::GetMonster(shown->rebirthInterval);
        if (!shown) return;
        level = MainNumerical(ShengShouLevel, godID);
    }
    const ui::View top = panel()["TopGroup"];
    GameHelper::SetPetName(top.Find<ui::Label>("GodName"), shown->id);
    // The level and the mark for an inactive one exclude each other, so one of the two is visible.
    top.Show("LevelGroup/Level", level > 0).Show("LevelGroup/UnActive", level == 0);
    if (level > 0) top.Text("LevelGroup/Level", level);
}

void GodPanel::ShowModel() {
    // The old model goes first, so an early return below leaves an empty stage and not the
    // previous god.
    _model.Clear();
    const DCMonster* god = DataConfigFactory::GetMonster(_petList.selected());
    if (!god) return;
    if (_tabType == GodTabType::Upgrade || _tabType == GodTabType::BreakThrough) {
        _model = ModelPreview(panel()["ModelShow"]);
        _model.ShowMonster(god->id);
    } else if (_tabType == GodTabType::ShengShou && _shengShouPanel) {
        const DCMonster* beast = DataConfigFactory::GetMonster(god->rebirthInterval);
        if (!beast) return;
        _model = ModelPreview(_shengShouPanel["ModelShow"]);
        _model.ShowMonster(beast->id);
    }
}

// The upgrade page

void GodPanel::InitUpgradePanel() {
    _upgradePanel = LoadPage(panel()["TopGroup/GodGroup"], "GodUpgradePanelComponent");
    // Handlers call this at the tap, so the page is bound once and still acts on the god chosen at
    // that time.
    const auto selected = [this] { return _petList.selected(); };
    _upgradePanel.OnClick("CompoundBtn", this, [] { OpenPanel(PanelEnum::PetExchangePanel, {ExchangeType::TianShen}); })
        .OnClick("Activate/TalentBtn", this, [selected] { OpenPanel(PanelEnum::GodTalentPanel, {selected()}); })
        .OnClick("Activate/AttrDanBtn", this, [] { OpenPanel(PanelEnum::AttrDanPanel, {TianShenLevel}); })
        .OnClick("Activate/BtnGo", this, [this] { OnGodFight(); })
        .OnClick("Activate/BtnShow", this, [selected] { PlayerManager::Inst().ShowAssistUnit(selected()); })
        .OnClick("NotActivate/ActiveBtn", this, [this] { OnActvieTianShen(); });
}

// Pass true for a redraw after a change to the same god, and false when the god or the tab
// changes. The page is loaded on the first call, and its component is looked up once and kept.
void GodPanel::ShowUpgradePanel(bool isUpdate) {
    if (!_upgradePanel) InitUpgradePanel();
    const u16 id = _petList.selected();
    const bool isFirst = !_upgradeComponent;
    if (isFirst) _upgradeComponent = _upgradePanel.Find<UpgradeComponent>("Activate/UpgradeComponent");
    _upgradeComponent->Init(TianShenLevel, id, isFirst);
    _upgradePanel.Show("CompoundBtn/Prompt", prompt::XingJunHeChengTab(ExchangeType::TianShen));
    ShowTianShenInfo();

    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(id);
    const DCMonster* god = DataConfigFactory::GetMonster(id);
    // The component and the header are already set by now; without both configuration rows the
    // skills, the groups and the power keep what they showed.
    if (!god || !ex) return;
    // Rows beyond the god's skills are hidden, so a god with two skills leaves nothing of one with
    // four.
    ForEachRow(_upgradePanel["SkillGroup"], [&](Row widget, int index) {
        const bool has = index < static_cast<int>(ex->skillList.size());
        widget.Show("", has);
        if (has) ShowSkill(widget, ex->skillList[index]);
    });

    const u32 level = MainNumerical(TianShenLevel, id);
    // Owned and not owned are two groups of the same page, and the level picks exactly one.
    _upgradePanel.Show("Activate", level > 0).Show("NotActivate", level == 0);
    i64 power = 0;
    if (level > 0) {
        // A redraw skips this second Init once the component has been set up for an owned god.
        // With isUpdate false it runs each time.
        if (!isUpdate || !_initUpgradeComponent) _upgradeComponent->Init(TianShenLevel, id, true);
        _initUpgradeComponent = true;
        // The base and the level row, each once.
        power = MonsterManager::Inst().CalculatePetLevelPower(TianShenLevel, id, false);
        ShowGodFight();
    } else {
        power = MonsterManager::Inst().CalculatePetLevelPower(TianShenLevel, id, true);
        // Without the token's item row the power and the dots keep what they showed.
        if (!ShowActivationCost(_upgradePanel["NotActivate"], *ex)) return;
    }
    ShowPower(panel()["TopGroup/FightPowerComponent"], power);
    ShowUpgradePrompts();
}

// False means just one thing, a cost whose item has no row. A god without a cost gives true, since
// there is nothing to draw and the caller should go on to the power.
bool GodPanel::ShowActivationCost(ui::View inactive, const DCMonsterEx& god) {
    const ConfigCapital* cost = god.materials.GetCapital();
    if (!cost) return true;
    GameHelper::ShowItemData(inactive["NeedCapitalItem"], *cost, {.isShowCount = true, .isShowTips = true});
    const DCItem* item = DataConfigFactory::GetItem(cost->id);
    if (!item) return false;
    // With a cost of 50, owning 49 hides the activation button and owning 50 shows it.
    const u32 owned = MainPlayer()->itemContainer().GetItemCount(cost->id);
    inactive
        .Text("NeedCountLab", TextOf(CommonText::kMaterialNeed, GameHelper::GetQualityText(item->name, item->quality),
                                     cost->count.value))
        .Text("HaveCountLab", TextOf(CommonText::kOwned, owned))
        .Show("ActiveBtn", owned >= cost->count.value)
        .Show("ActiveBtn/Prompt", MainPlayer()->itemContainer().CheckItem(cost, false));
    GameHelper::SetOutputLink(inactive.Find<ui::Label>("ResourceBtn/Label"), cost->id);
    return true;
}

// At least one of the two rows must be given, since the next one stands in for a missing current
// one. In that case pass curZero as well, or the values of the next tier would appear as those
// already held.
void ShowAttrPairs(ui::View curGrid, ui::View nextGrid, const DCNumericalEx* cur, const DCNumericalEx* next,
                   bool curZero, NextRows nextRows) {
    const auto curAttrs = (cur ? cur : next)->attributes.attributes();
    const auto nextAttrs = next ? next->attributes.attributes() : decltype(curAttrs){};
    ForEachRow(curGrid, [&](Row row, int index) {
        const Row nextRow = nextGrid.Child(index);
        const bool hasCur = index < static_cast<int>(curAttrs.size());
        // With two current and three next attributes, OfTheirOwn shows the third next row beside a
        // hidden one, while BesideCurrent hides it.
        const bool hasNext =
            index < static_cast<int>(nextAttrs.size()) && (hasCur || nextRows == NextRows::OfTheirOwn);
        row.Show("", hasCur);
        if (hasCur) row.Text("", GameHelper::GetAttrText(curAttrs[index], AttrSignType::Plus, curZero));
        // The left row is finished before this check, so a shorter next grid does not cut off the
        // current column.
        if (!nextRow) return;
        nextRow.Show("", hasNext);
        if (hasNext) nextRow.Text("", GameHelper::GetAttrText(nextAttrs[index], AttrSignType::Plus, false));
    });
}

void GodPanel::ShowSkill(Row widget, u32 skillID) {
    const DCSkillEx* skill = DataConfigExtraFactory::GetSkillEx(skillID);
    if (!skill) return;
    // The same condition decides the lock drawn here and the answer to a tap in
    // ShowCompanionSkillTips; a change to one belongs in both.
    const bool isUnlocked = MainPlayer()->itemContainer().CheckItemByList(skill->needNumerical, false);
    GameHelper::ShowPetSkillInitiativeItem(widget, skillID,
                                           {.isLock = !isUnlocked, .isShowTips = true, .level = 1, .isBeast = false});
    OmbrixParamBinder::BindParams(widget, {skillID});
    widget.OnClick(this, [skillID] { ShowCompanionSkillTips(skillID); });
}

void ShowCompanionSkillTips(u32 skillID) {
    const DCSkillEx* skill = skillID != 0 ? DataConfigExtraFactory::GetSkillEx(skillID) : nullptr;
    if (!skill) return;
    // Checked again at the tap, so a skill unlocked since the row was drawn opens its tips. A
    // locked one answers with a reminder instead.
    if (!MainPlayer()->itemContainer().CheckItemByList(skill->needNumerical, false)) {
        return Remind({.type = ReminderType::DescribeTips, .msg = TextOf(kSkillLocked)});
    }
    OpenPanel(PanelEnum::TipsPanel, {skillID, Value(), u32{0}, false, TipsType::SkillTips});
}

void GodPanel::ShowUpgradePrompts() {
    // Item events may call this before the page has been loaded.
    if (!_upgradePanel) return;
    _upgradePanel.Show("Activate/TalentBtn/Prompt", prompt::SkyGodTalent(_petList.selected()))
        .Show("Activate/AttrDanBtn/Prompt", prompt::ArrtDan(TianShenLevel));
}

void GodPanel::ShowGodFight() {
    if (!_upgradePanel) return;
    // Slot 0 means the god is not deployed. The comparison gives 0 or 1 and so picks the first or
    // second part of the text.
    _upgradePanel.Text("Activate/BtnGo/Label",
                       TextPart(CommonText::kDeployOrWithdraw, _petList.SlotOf(_petList.selected()) != 0));
}

void GodPanel::OnGodFight() {
    const u16 id = _petList.selected();
    if (!IsActivated(id)) return;
    // The slot is read at the tap, so the toggle works from the present line-up and not from what
    // the label last showed.
    ToggleCompanionFight(TianShenLevel, id, _petList.SlotOf(id));
}

// Activation is the ordinary level request for a god still at level 0. The page is not changed
// here; the level event does that.
void GodPanel::OnActvieTianShen() {
    // The button shows only while the bag holds the token.
    MainPlayer()->UpdateNumerical(TianShenLevel, _petList.selected(), 0);
}

// Updates

void GodPanel::UpdateNumerical(NumericalType type, u32 subType) {
    const u16 selected = _petList.selected();
    switch (type) {
        case ClientUseUpdate:
            // For this event subType names the numerical that was used, not a god, so the chosen
            // god is the one refreshed.
            if (subType == ToNumber(TianShenLevel)) {
                switch (_tabType) {
                    case GodTabType::ShengShou: ShowShengShouPanel(); break;
                    case GodTabType::BreakThrough:
                        // As the tab shows it: a god activated here now has its breakthrough page and its model.
                        if (ShowBreakThroughView()) ShowModel();
                        break;
                    // The same god is redrawn, so true keeps the component from being set up
                    // again.
                    case GodTabType::Upgrade: ShowUpgradePanel(true); break;
                    default: break;
                }
                _petList.Refresh(selected);
            } else if (subType == ToNumber(TianShenBaoQiLevel)) {
                if (_tabType == GodTabType::BaoQi) ShowBaoQiPanel(true);
            } else if (subType == ToNumber(TianShenbreakthroughLevel)) {
                if (_tabType == GodTabType::BreakThrough) ShowBreakThroughView();
                _petList.Refresh(selected);
            } else if (subType == ToNumber(ShengShouLevel)) {
                if (_tabType == GodTabType::ShengShou) ShowShengShouPanel();
            }
            break;
        // The four battle settings share one handling, since the slots are read again from the
        // list and the event's own slot does not matter.
        case BattleInSetting1:
        case BattleInSetting2:
        case BattleInSetting3:
        case BattleInSetting4:
            if (_tabType == GodTabType::Upgrade) {
                ShowGodFight();
                UpdataSkyGodFight();
            }
            _petList.Refresh(selected);
            break;
        case AutoBuy:
            if (_tabType == GodTabType::ShengShou && _shengShouPanel) {
                _shengShouPanel.Show("TopGroup/UpgradeComponent/MaterialGroup/AutoBuy/Select", auto_buy::IsOn());
            }
            break;
        // Changes of experience and breakthrough can alter the dots of several gods, so the rows
        // of all owned ones are refreshed, not just the chosen one.
        case TianShenExp:
        case TianShenbreakthroughLevel:
        case ShengShouExp:
            if (type == ShengShouExp) {
                // The automatic feeding of the beast takes its next step from this event, when the
                // result of the last one has arrived. It runs ahead of the tab check below.
                _beastAuto.Continue();
            }
            // The list is hidden on the treasure tab, so its rows can wait.
            if (_tabType == GodTabType::BaoQi) break;
            for (const DCMonster* god : _petList.rows()) {
                if (IsActivated(god->id)) _petList.Refresh(god->id);
            }
            break;
        case TianShenLevel:
            if (_tabType != GodTabType::Upgrade) break;
            ShowUpgradePanel(false);
            // A new god moves up among those owned, and stays chosen.
            if (MainNumerical(TianShenLevel, subType) == 1) _petList.Resort();
            break;
        default: break;
    }
}

void GodPanel::UpdateItem(ItemUpdateType type, u32 sn) {
    // Runs for removals too, since spending an item can change the dots as much as gaining one.
    _petList.Refresh(_petList.selected());
    if (_tabType == GodTabType::Upgrade) ShowUpgradePrompts();
    // The item is looked up by its serial number next, which makes sense for one that is still in
    // the bag.
    if (type == ItemUpdateType::RemoveType) return;
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    if (!item || item->type() != ItemType::Item || item->subType() != ItemSubType::TianShen) return;
    if (_tabType == GodTabType::Upgrade && _upgradePanel) {
        _upgradePanel.Show("CompoundBtn/Prompt", prompt::XingJunHeChengTab(ExchangeType::TianShen));
    }
    // Gods' tokens are the items that lead to a new sorting; others leave above, which spares the
    // list the work at each change in the bag.
    _petList.Resort();
}

}  // namespace ombrix
