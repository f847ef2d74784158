/*
 * Drives the star lord list, the switching of tabs and the level page. The list owns the
 * selection: the drawing methods and button handlers read it from _petList, and ShowTab turns it
 * and the chosen tab into the page to draw. Materials gather in one shared list, filled by the add
 * button or the picker, and SendLevelUp turns them into a request. Requests do not change the page
 * themselves; it is redrawn when UpdateNumerical or UpdateItem hears of the result. Because pages
 * load on first use, handlers that can run earlier test _upgradePanel first.
 */
#include "game/view/panels/companions/xing_jun_panel.h"

#include <array>

#include "game/net/records/common_records.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/social/prompts/companion_prompts.h"
#include "game/social/prompts/star_lord_prompts.h"
#include "game/view/panels/companions/god_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/checked_rows.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kFightCount{545};
constexpr TextId kAddLabels{550};  // fill; level up
constexpr TextId kTotalPower{556};
constexpr TextId kTitles{3039};  // by tab
constexpr std::array kTabDots{PromptType::XingJunTab, PromptType::XingJunShengXingTab, PromptType::XingJunXianQiTab};
// A slot's value is read with kLevelType as subtype, and any value but 0 counts as filled.
// ShowTotals and ShowFight both take the number of slots from this array's size.
constexpr std::array kSlots{BattleInSetting1, BattleInSetting2, BattleInSetting3, BattleInSetting4};
// Subtype that picks out the star lords' share of numericals such as FightPower and the battle
// slots. It is the number of the level type, not a lord's id.
constexpr auto kLevelType = ToNumber(XingJunLevel);

const DCNumericalEx* LevelRow(u16 id, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(XingJunLevel, id, level);
}

}  // namespace

void XingJunPanel::OnStart(const Args&) {
    _tabType = XingJunTabType::Upgrade;
    const ui::View toggles = panel()["TogglesGroup"];
    BindTabRows<XingJunTabType>(toggles, this, [this](XingJunTabType tab) { OnChangeTab(tab); });
    CheckBoundRow(toggles, XingJunTabType{});
    // The list has to be built before ShowTab, which reads the selected lord from it to choose the
    // page and the model.
    InitPetItemGroup();
    ShowTab();

    for (int index = 0; index < static_cast<int>(kTabDots.size()); ++index) {
        AddPromptPoint(kTabDots[index], toggles.Child(index), 0, 0);
    }
    Listen<EventTypes::UpdateNumerical>(&XingJunPanel::UpdateNumerical);
    // The event's own list is ignored: the picker has already edited the shared one in place, so
    // redrawing from that is enough.
    Listen<EventTypes::XingJunSelectMaterial>([this](const std::vector<u32>&) { UpdataMaterialCapital(); });
    Listen<EventTypes::UpdateItem>(&XingJunPanel::UpdateItem);
}

void XingJunPanel::Destroy() {
    _model.Clear();
}

// An id of 0, as with nothing selected, counts as not activated; otherwise a level of at least 1
// is what marks activation.
bool XingJunPanel::IsActivated(u16 id) {
    return id != 0 && MainNumerical(XingJunLevel, id) != 0;
}

void XingJunPanel::OnChangeTab(XingJunTabType tab) {
    if (tab == _tabType) return;
    _tabType = tab;
    ShowTab();
}

void XingJunPanel::ShowTab() {
    // A star lord that is not activated has only its level page; the title still follows the chosen tab.
    const XingJunTabType page = IsActivated(_petList.selected()) ? _tabType : XingJunTabType::Upgrade;
    const bool withModel = page != XingJunTabType::XianQi;
    panel().Show("ModelShow", withModel).Show("BottomGroup/Bg", withModel);
    panel()["TopGroup"]
        .Show("UpgradeGroup", page == XingJunTabType::Upgrade)
        .Show("UpgradeStarGroup", page == XingJunTabType::UpgradeStar)
        .Show("XianQiGroup", page == XingJunTabType::XianQi);
    if (withModel) ShowModel();
    switch (page) {
        case XingJunTabType::Upgrade: ShowUpgradePanel(); break;
        // This page and the next call ShowTab back when the lord is not activated. That cannot
        // loop, because ShowTab then settles on the level page, which makes no such call.
        case XingJunTabType::UpgradeStar: ShowUpgradeStarPanel(); break;
        case XingJunTabType::XianQi: ShowXianQiPanel(); break;
        default: break;
    }
    panel().Text("TitleLab", TextPart(kTitles, _tabType));
}

void XingJunPanel::ShowModel() {
    _model.Clear();
    if (!DataConfigFactory::GetMonster(_petList.selected())) return;
    _model = ModelPreview(panel()["ModelShow"]);
    _model.ShowMonster(_petList.selected());
}

// The list

void XingJunPanel::InitPetItemGroup() {
    _petList.Build(
        panel()["TopGroup/GodItemGroup/ScrollView/Grid"], [this](Row row, u16 id) { ShowPetItem(row, id); },
        [this](u16 id) { OnSelectPet(id); });
}

void XingJunPanel::ShowPetItem(Row row, u16 id) {
    const DCMonster* lord = DataConfigFactory::GetMonster(id);
    if (!lord) return;
    const u32 level = MainNumerical(XingJunLevel, id);
    GameHelper::SetPetName(row.Find<ui::Label>("PetName"), id);
    row.Sprite("Icon", lord->icon)
        .Sprite("", GameHelper::GetQualityRes(lord->level))
        .Hide("StarGrid")
        .Show("Level", level > 0)
        .Show("Prompt", prompt::PetItem(id, XingJunLevel))
        .Show("JueBanImg", lord->sign);
    if (level > 0) row.Text("Level", TextOf(CommonText::kStage, level));
    GameHelper::EnableControl(row.Find<ui::Sprite>("Icon"), level > 0);
}

void XingJunPanel::UpdataXingJunFight() {
    _petList.ShowBattleStatuses();
}

// The id goes unused because ShowTab takes the selection from the list itself.
void XingJunPanel::OnSelectPet(u16) {
    ShowTab();
    Dispatch<EventTypes::UpdateModelRotate>();
}

// The level page

void XingJunPanel::InitUpgradePanel() {
    _upgradePanel = LoadPage(panel()["TopGroup/UpgradeGroup"], "XingJunUpgradePanelComponent");
    // The handlers are bound once while the selection keeps changing, so they ask for it at the
    // click; an id captured here would stay that of the first lord shown.
    const auto selected = [this] { return _petList.selected(); };
    _upgradePanel
        .OnClick("Activate/AptitudeBtn", this,
                 [selected] { OpenPanel(PanelEnum::XingJunAptitudePanel, {selected()}); })
        .OnClick("CompoundBtn", this, [] { OpenPanel(PanelEnum::PetExchangePanel, {ExchangeType::XingJun}); })
        .OnClick("NotActivate/ActiveBtn", this, [this] { OnActvieXingJun(); })
        .OnClick("Activate/MaterialGroup/AddBtn", this, [this] { OnOneKeyAdd(); })
        .OnClick("Activate/MaterialGroup/UpgradeBtn", this, [this] { OpenPicker(true); })
        .OnClick("Activate/BtnGo", this, [this] { OnXingJunFight(); })
        .OnClick("DetailBtn", this,
                 [selected] { OpenPanel(PanelEnum::GodCoupleAttributePanel, {XingJunLevel, selected()}); })
        .OnClick("AddIconBtn", this, [selected] {
            OpenPanel(PanelEnum::GodCoupleAttributePanel, {XingJunStarLevel, selected(), true});
        });
}

void XingJunPanel::ShowUpgradePanel() {
    if (!_upgradePanel) InitUpgradePanel();
    const ui::View page = _upgradePanel;
    const u16 id = _petList.selected();
    page.Show("CompoundBtn/Prompt", prompt::XingJunHeChengTab(ExchangeType::XingJun));
    // A new list rather than a cleared one: a picker opened earlier may still hold the old list,
    // and its edits then no longer reach this page. It also means that a redraw, for instance
    // after gained experience, drops the current picks.
    _xingJunMaterialList = std::make_shared<std::vector<u32>>();
    const DCMonster* lord = DataConfigFactory::GetMonster(id);
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(id);
    if (!lord || !ex) return;

    // Entry 0 is the passive skill; the slots that this star lord does not fill are hidden.
    const ui::View skills = page["SkillGroup"];
    ForEachRow(skills, [](Row slot, int) { slot.Hide(""); });
    page.Hide("PassivitySkillItem");
    for (int index = 0; index < static_cast<int>(ex->skillList.size()); ++index) {
        const u32 skillID = ex->skillList[index];
        if (!DataConfigFactory::GetSkill(skillID)) continue;
        // Skill 0 goes to the passive slot and skill i to child i - 1, so skill 3 lands in child
        // 2. A skill without a row is skipped and leaves its own slot hidden; the later ones do
        // not move up.
        const Row target = index == 0 ? page["PassivitySkillItem"] : skills.Child(index - 1);
        if (target) ShowSkill(target, skillID);
    }

    const u32 level = MainNumerical(XingJunLevel, id);
    page.Show("Activate", level > 0).Show("DetailBtn", level > 0).Show("NotActivate", level == 0);
    if (level > 0) {
        const ui::View active = page["Activate"];
        active.Text("LevelGroup/Level", level);
        const DCNumericalEx* next = LevelRow(id, level + 1);
        active.Show("MaterialGroup", next != nullptr).Show("MaxLevel", next == nullptr);
        if (next) {
            const u32 exp = MainNumerical(XingJunExp, id);
            const u32 need = FirstCount(next->needValues);
            ShowExpBar(active["MaterialGroup/Slider"], active["MaterialGroup/SliderValue"], exp, need);
            if (need == 0) active.Progress("MaterialGroup/Slider", 1);
        }
    } else if (const ConfigCapital* cost = ex->materials.GetCapital(); cost && !ShowActivationCost(*cost)) {
        return;  // the rest of the page keeps what it showed
    }

    // Adds the power of the lord's own level row to what the manager calculates for this level;
    // the manager is told when the lord is not yet activated.
    const i64 power = MonsterManager::Inst().CalculatePetLevelPower(XingJunLevel, id, level == 0) +
                      PowerOf(LevelRow(id, level));
    ShowPower(panel()["TopGroup/FightPowerComponent"], power);
    page.Show("Activate/AptitudeBtn/Prompt", prompt::XingJunZiZhi(PromptType::XingJunZiZhi, id));
    ShowTotals();
    // Draws the cells from the empty list made above; without this they would still show the
    // materials picked before the redraw.
    UpdataMaterialCapital();
    ShowFight();
}

// The skill must have a config row, as the lookup is dereferenced untested; ShowUpgradePanel skips
// ids without one before calling.
void XingJunPanel::ShowSkill(Row target, u32 skillID) {
    target.Show("").Sprite("Icon", DataConfigFactory::GetSkill(skillID)->icon);
    OmbrixParamBinder::BindParams(target, {skillID});
    target.OnClick(this, [skillID] { ShowCompanionSkillTips(skillID); });
}

bool XingJunPanel::ShowActivationCost(const ConfigCapital& cost) {
    const ui::View inactive = _upgradePanel["NotActivate"];
    GameHelper::ShowItemData(inactive["NeedCapitalItem"], cost,
                             {.isShowName = false, .isShowCount = false, .isShowTips = true});
    const DCItem* item = DataConfigFactory::GetItem(cost.id);
    if (!item) return false;
    inactive
        .Text("NeedCountLab", TextOf(CommonText::kMaterialNeed, GameHelper::GetQualityText(item->name, item->quality),
                                     cost.count.value));
    // The callback keeps a copy of the id, so it does not depend on the `cost` reference once this
    // call has returned.
    FollowHoldings(inactive["HaveCountLab"], [id = cost.id] { return TextOf(CommonText::kOwned, HeldCount(id)); });
    GameHelper::SetOutputLink(inactive.Find<ui::Label>("ResourceBtn/Label"), cost.id);
    return true;
}

void XingJunPanel::ShowTotals() {
    const auto& lords = _petList.rows();
    const auto activated = std::ranges::count_if(lords, [](const DCMonster* lord) { return IsActivated(lord->id); });
    // Slot values of 7, 0, 12 and 0 count as 2 filled out of 4. Which lord stands in a slot does
    // not matter here.
    const auto filled = std::ranges::count_if(kSlots, [](NumericalType slot) { return MainNumerical(slot, kLevelType); });
    _upgradePanel.Text("PowerNum", TextOf(kTotalPower, MainNumerical(FightPower, kLevelType)))
        .Text("ActiveCount", TextOf(CommonText::kCompanionsActivated, activated))
        .Text("FightCount", TextOf(kFightCount, filled, kSlots.size()));
}

// The materials picked for the next level-up

void XingJunPanel::UpdataMaterialCapital() {
    if (!_upgradePanel || !_xingJunMaterialList) return;
    const ui::View group = _upgradePanel["Activate/MaterialGroup"];
    const std::vector<u32>& picked = *_xingJunMaterialList;
    // Cell i shows pick i, so three units of one material fill three cells. Cells past the picks
    // get the add icon and the plain frame, while a pick whose item has no row leaves its cell
    // untouched.
    ForEachRow(group["ItemGrid"], [&](Row cell, int index) {
        const DCItem* item = HasIndex(picked, index) ? DataConfigFactory::GetItem(picked[index]) : nullptr;
        if (item) {
            cell.Show("ItemIcon").Sprite("ItemIcon", item->icon).Hide("AddIcon").Sprite(
                "", GameHelper::GetQualityRes(ToNumber(item->quality)));
        } else if (!HasIndex(picked, index)) {
            cell.Hide("ItemIcon").Show("AddIcon").Sprite("", GameHelper::commonGridRes);
        }
        // Passes false where the level-up button passes true; both hand the picker the same list.
        cell.OnClick(this, [this] { OpenPicker(false); });
    });
    group.Text("AddBtn/Label", TextPart(kAddLabels, !picked.empty()));
    ShowMaterialPrompts();
}

void XingJunPanel::ShowMaterialPrompts() {
    if (!_upgradePanel) return;
    const bool hasMaterial = prompt::HasXingJunMaterial();
    _upgradePanel["Activate/MaterialGroup"].Show("AddBtn/Prompt", hasMaterial).Show("UpgradeBtn/Prompt", hasMaterial);
}

// One button with two steps: with no picks the press fills the list, and with picks it sends them.
// The label follows the same test in UpdataMaterialCapital.
void XingJunPanel::OnOneKeyAdd() {
    if (!_xingJunMaterialList->empty()) return SendLevelUp();

    // Every unit of the stacks in the bag's order, up to a level-up's worth.
    std::vector<u32>& picked = *_xingJunMaterialList;
    const ItemList materials = MainPlayer()->itemContainer().GetItemList(ItemType::Item, ItemSubType::XingJunMaterial);
    const int slots = _upgradePanel["Activate/MaterialGroup/ItemGrid"]->childCount();
    for (int index = 0; index < slots && index < static_cast<int>(materials.size()); ++index) {
        // Units are counted, not stacks: with stacks of 2 and 7, the first gives 2 and the second
        // 3, which makes kMostMaterials. The outer loop looks at no more stacks than the grid has
        // cells.
        for (u32 unit = 0; unit < materials[index]->count() && Count(picked) < kMostMaterials; ++unit) {
            picked.push_back(materials[index]->id());
        }
        if (Count(picked) >= kMostMaterials) break;
    }
    UpdataMaterialCapital();
}

void XingJunPanel::SendLevelUp() {
    // One record of one unit for each unit picked, as the server counts them.
    std::vector<StUseItem> uses;
    // Three picks of one item become three records with that item's sn and a count of 1. A pick
    // that is no longer in the bag is left out, so the number sent below is that of the records,
    // not of the picks.
    for (const u32 itemID : *_xingJunMaterialList) {
        if (const ItemPtr item = MainPlayer()->itemContainer().GetItemByID(itemID)) uses.push_back({item->sn(), 1});
    }
    // With nothing left of what was picked, an empty list would ask for the activation again.
    if (uses.empty()) return;
    MainPlayer()->UpgradeXingJun(_petList.selected(), static_cast<u32>(uses.size()), uses);
}

void XingJunPanel::OpenPicker(bool isUseAll) {
    OpenPanel(PanelEnum::SelectCapitalPanel, {_petList.selected(), isUseAll, _xingJunMaterialList});
}

// The battle slot

void XingJunPanel::ShowFight() {
    if (!_upgradePanel) return;
    const bool isIn = _petList.SlotOf(_petList.selected()) != 0;
    const auto filled = std::ranges::count_if(kSlots, [](NumericalType slot) { return MainNumerical(slot, kLevelType); });
    // The button's prompt asks for a lord to be deployed: with 3 of 4 slots filled it shows for a
    // lord outside battle, and with all 4 filled or the lord already in a slot it does not.
    _upgradePanel.Text("Activate/BtnGo/Label", TextPart(CommonText::kDeployOrWithdraw, isIn))
        .Show("Activate/BtnGo/Prompt", !isIn && filled < static_cast<i64>(kSlots.size()));
}

void XingJunPanel::OnXingJunFight() {
    const u16 id = _petList.selected();
    if (!IsActivated(id)) return;
    // SlotOf gives 0 for a lord outside battle, so this one call serves both deploying and
    // withdrawing.
    ToggleCompanionFight(XingJunLevel, id, _petList.SlotOf(id));
}

// Activation is the level-up request with a count of 0 and no records, which is why SendLevelUp
// must not send an empty list.
void XingJunPanel::OnActvieXingJun() {
    // The server checks the token; the page changes when the new level arrives.
    MainPlayer()->UpgradeXingJun(_petList.selected(), 0, {});
}

// Updates

void XingJunPanel::UpdateNumerical(NumericalType type, u32 subType) {
    const u16 selected = _petList.selected();
    switch (type) {
        case XingJunExp:
        case XingJunLevel: {
            const bool isUpgradeTab = _tabType == XingJunTabType::Upgrade;
            // Activated while another tab was chosen, the star lord now has that tab's own page.
            if (!isUpgradeTab && (type != XingJunLevel || subType != selected)) break;
            // On the level tab a change to any lord's level or experience gets here, since subType
            // is compared with the selection only on the other tabs. The page drawn is still the
            // selected lord's.
            _petList.Refresh(selected);
            if (isUpgradeTab) {
                ShowUpgradePanel();
            } else {
                // ShowTab and not a single page method, because the groups must be switched too:
                // until now this lord had the level page in place of the chosen tab's.
                ShowTab();
            }
            // A new star lord moves up among those activated, and stays chosen.
            if (type == XingJunLevel && MainNumerical(XingJunLevel, subType) == 1) _petList.Resort();
            break;
        }
        case XingJunStarLevel:
            if (_tabType != XingJunTabType::UpgradeStar) break;
            ShowUpgradeStarPanel();
            _petList.Refresh(selected);
            break;
        case XingJunXianQiLevel:
            if (_tabType == XingJunTabType::XianQi) ShowXianQiPanel();
            break;
        case FightPower:
            // The server may count the star lords' power after the level that changed it.
            if (subType == kLevelType && _upgradePanel) ShowTotals();
            break;
        case BattleInSetting1:
        case BattleInSetting2:
        case BattleInSetting3:
        case BattleInSetting4:
            // A slot change affects the button, the count, the battle marks and the selected row,
            // whichever of the four slots it was.
            ShowFight();
            if (_upgradePanel) ShowTotals();  // the count of lords in battle
            UpdataXingJunFight();
            _petList.Refresh(selected);
            break;
        default: break;
    }
}

void XingJunPanel::UpdateItem(ItemUpdateType itemUpdateType, u32 sn) {
    _petList.Refresh(_petList.selected());
    const bool onLevelPage = _tabType == XingJunTabType::Upgrade;
    if (onLevelPage) ShowMaterialPrompts();
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    // A removed item, or one no longer in the bag, has no type left to test, so on the level tab
    // it goes straight to the aptitude prompt. An item still held must be of the star lord
    // subtype; it refreshes the compound prompt as well.
    if (itemUpdateType != ItemUpdateType::RemoveType && item) {
        if (item->type() != ItemType::Item || item->subType() != ItemSubType::XingJun || !onLevelPage) return;
        if (_upgradePanel) _upgradePanel.Show("CompoundBtn/Prompt", prompt::XingJunHeChengTab(ExchangeType::XingJun));
    } else if (!onLevelPage) {
        return;
    }
    if (_upgradePanel) {
        _upgradePanel.Show("Activate/AptitudeBtn/Prompt",
                           prompt::XingJunZiZhi(PromptType::XingJunZiZhi, _petList.selected()));
    }
}

}  // namespace ombrix
