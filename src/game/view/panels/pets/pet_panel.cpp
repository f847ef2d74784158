/*
 * Runs the tabbed pet window: the tab bar, the list of pets and the routing of game events to
 * whichever page is open. `ShowTab` draws the current page and builds the upgrade page and the pet
 * list when first needed. `_selectPetID` ties the list to the upgrade and skill pages, so a click
 * on a row goes through `OnSelectPet`, which redraws them. Numerical events reach
 * `UpdateNumerical`, which refreshes only the parts they concern and mostly depends on the current
 * tab. Leaving a tab, choosing another pet or destroying the panel stops the automatic upgrade.
 */
#include "game/view/panels/pets/pet_panel.h"

#include "game/player/guide_manager.h"
#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/scene/sound_manager.h"
#include "game/social/prompts/companion_prompts.h"
#include "game/view/panels/advance/advance_component.h"
#include "game/view/panels/pets/pet_name.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/checked_rows.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/recycling_list.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kTitles{3002};  // one part per tab
constexpr u32 kLeaveGuide = 43;

// Matched by position to the toggles, so the order here must follow the order of the tabs.
constexpr std::array kTabDots{PromptType::PetUpTab, PromptType::PetSkillTab, PromptType::TongLingTab,
                              PromptType::ShouHunTab};

// These two tabs hide the pet list.
bool IsSpiritTab(PetTabType tab) {
    return tab == PetTabType::Tongling || tab == PetTabType::Shouhun;
}

TextId RulesOf(PetTabType tab) {
    switch (tab) {
        case PetTabType::Tongling:
        case PetTabType::Shouhun: return TextId{4000};
        case PetTabType::WuXing: return TextId{4015};
        case PetTabType::ZhanWen: return TextId{4004};
        // An empty id means that the tab has no rules, and `OnShowRuleTips` then opens nothing.
        default: return TextId{};
    }
}

}  // namespace

void PetPanel::OnStart(const Args& args) {
    const PetTabType tab = args.Get(0, PetTabType::Upgrade);
    _materialID = 0;
    // Checked before anything is bound or drawn, so a tab that is still locked closes the panel at
    // once.
    if (!CheckOpenFunc(tab, /*broadcast=*/true)) return OnClosePanel();

    const ui::View toggles = panel()["ScrollView/TogglesGroup"];
    _tabs.Bind(toggles, tab, [this] { OnChangeTab(); });
    // The opening tab was checked above; the guard applies the same test to the tabs wanted later.
    _tabs.SetGuard([](PetTabType wanted) { return CheckOpenFunc(wanted, /*broadcast=*/true); });
    OnClick("Panel/RuleTipsBtn", &PetPanel::OnShowRuleTips);
    ShowTab();

    for (int index = 0; index < static_cast<int>(kTabDots.size()); ++index) {
        AddPromptPoint(kTabDots[index], toggles.Child(index), 0, 0);
    }
    // Must follow `ShowTab`, which may build the upgrade page. When the panel opens on a tab that
    // does not need that page, there is no button to guide to.
    if (_upgradePanel) GuideManager::Inst().AddGuide(kAutoGuide, _upgradePanel["TopGroup/LevelMsgGroup/MaterialGroup/BtnAuto"]);
    SoundManager::Inst().PlayNpcSound(SoundType::Pet);

    Listen<EventTypes::UpdateNumerical>(&PetPanel::UpdateNumerical);
    Listen<EventTypes::BaptizeSkill>([this](u16 petID) {
        // Replies for a pet that is no longer the chosen one are ignored, since the page shows
        // another pet by then.
        if (_tabs.current() == PetTabType::Skill && petID == _selectPetID) ShowBaptizeCount();
    });
    Listen<EventTypes::SaveBaptizeSkill>([this](u16 petID) {
        if (_tabs.current() == PetTabType::Skill && petID == _selectPetID) ShowBatpizeSkill();
    });
    Listen<EventTypes::BuyGoods>(&PetPanel::BuyGoods);
    Listen<EventTypes::PetChangeName>(&PetPanel::OnPetChangeName);
}

void PetPanel::Destroy() {
    SoundManager::Inst().ClearNPCSound();
    _showModel.Clear();
    _autoUpgrade.Stop();
}

void PetPanel::OnClosePanel() {
    const Ref<PlayerUnit> player = MainPlayer();
    // Closing the panel is itself what completes this guide step, so it is finished before
    // `Close`.
    if (player && player->guideID() == kLeaveGuide) GuideManager::Inst().FinishGuide(false, {});
    Close();
}

bool PetPanel::IsOwnedPet(u32 petID) {
    // Level 0 means not activated; an owned pet has at least level 1.
    return MainNumerical(PetLevel, petID) != 0;
}

bool PetPanel::CheckOpenFunc(PetTabType tab, bool broadcast) {
    switch (tab) {
        case PetTabType::Tongling: return OpenFunction(OpenFuncType::TongLing, broadcast);
        case PetTabType::Shouhun: return OpenFunction(OpenFuncType::ShouHun, broadcast);
        default: return true;
    }
}

void PetPanel::OnChangeTab() {
    // Needs the tab being left, because the spirit page to leave is found from it and not from the
    // current tab.
    ResetAutoUpgrade(_tabs.previous());
    _autoUpgrade.Stop();  // an automatic mode ends with its page
    ShowTab();
}

void PetPanel::ResetAutoUpgrade(PetTabType oldTab) {
    if (oldTab == PetTabType::Tongling) _curAdvancePanel = panel()["PsychicPanelGroup"];
    if (oldTab == PetTabType::Shouhun) _curAdvancePanel = panel()["BeastsoulPanelGroup"];
    if (_curAdvancePanel) AdvanceComponent::Leave(_curAdvancePanel);
}

void PetPanel::ShowTab() {
    // The model belongs to the page drawn before; a page that has one shows it again through
    // `ShowModel`.
    _showModel.Clear();
    auto_buy::SwitchOff();  // every draw of a tab, the first included

    const PetTabType tab = _tabs.current();
    const int tabNumber = static_cast<int>(tab);
    panel()
        .Text("TitleLab", TextPart(kTitles, tab))
        .Show("RuleTipsBtn", tabNumber >= static_cast<int>(PetTabType::Tongling))
        .Show("PetItemGroup", !IsSpiritTab(tab));
    _tabs.ShowPage(panel(), {"UpgradePanelGroup", "SkillPanelGroup", "PsychicPanelGroup", "BeastsoulPanelGroup",
                             "PetWuXingGroup", "PetZhanWenPanelGroup"});

    switch (tab) {
        case PetTabType::Upgrade:
            if (!_upgradePanel) InitUpgradePanel();
            // Tests whether the list was ever fetched, not whether it has pets, so an empty list
            // is not fetched again on each change of tab.
            if (!_petList) ShowPetList();
            ShowPetInfo();
            ShowModel();
            _numType = PetLevel;
            break;
        case PetTabType::Skill:
            if (!_petList) ShowPetList();
            ShowSkillTab();
            break;
        default: ShowSpiritPage(tab); break;
    }
}

void PetPanel::OnShowRuleTips() {
    const TextId rules = RulesOf(_tabs.current());
    if (rules != TextId{}) OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(rules)});
}

// The list

void PetPanel::ShowPetList() {
    const ui::View grid = panel()["PetItemGroup/ScrollView/Grid"];
    ClearRows(grid);
    _petList = MonsterManager::Inst().ZhuZhanSort(MonsterType::Pet, PetLevel);
    if (_petList->empty()) return;

    const Ref<ui::RecyclingList> list = grid.Find<ui::RecyclingList>("");
    list->SetCount(static_cast<int>(_petList->size()));
    // Reads `_petList` when a row is filled, so after the list is sorted anew a `Refill` shows the
    // new order without another callback. The bounds test drops indexes outside the current list.
    list->SetOnFillItem(this, [this](Ref<Node> row, int, int index) {
        if (index >= 0 && index < static_cast<int>(_petList->size())) ShowPetItem(row, (*_petList)[index]->id);
    });
    // Chosen before the rows are drawn, because `ShowPetItem` ticks the row whose id equals
    // `_selectPetID`. A choice already made is kept.
    if (_selectPetID == 0) _selectPetID = _petList->front()->id;
    for (const DCMonster* pet : *_petList) ShowPetItem(AddRow(grid, "PetItem"), pet->id);
}

void PetPanel::ShowPetItem(Row row, u16 petID) {
    const DCMonster* pet = DataConfigFactory::GetMonster(petID);
    if (!pet) return;
    const bool owned = IsOwnedPet(petID);
    const u32 aptitude = MainNumerical(PetAptitudeLevel, petID);

    GameHelper::SetPetName(row.Find<ui::Label>("PetName"), petID);
    row.Sprite("Icon", pet->icon).Sprite("", GameHelper::GetQualityRes(pet->level)).Checked("", petID == _selectPetID);
    GameHelper::EnableControl(row.Find<ui::Sprite>("Icon"), owned);
    // A star shows when its index is not above the aptitude level: at level 3 the star with index
    // 3 shows and the one with index 4 does not. A pet not owned shows none.
    ForEachRow(row["StarGrid"], [&](Row star, int index) { star.Show("", owned && aptitude >= u32(index)); });
    row.Find<ui::Grid>("StarGrid")->Reposition();

    row.Show("Level", owned)
        .Text("Level", Format("Lv.{0}", MainNumerical(PetLevel, petID)))
        .Show("Prompt", prompt::PetItem(petID, PetLevel))
        .Show("GodImg", pet->level > kGodPetGrade)
        .Show("JueBanImg", pet->sign);
    UpdataPetFight(row, petID);

    // The bound id is how `UpdatePetItem` and `UpdateNumerical` learn which pet a row shows; its
    // position cannot tell them, as sorting changes it.
    OmbrixParamBinder::BindParams(row, {petID});
    row.OnClick(this, [this, petID] { OnSelectPet(petID); });
}

void PetPanel::UpdatePetItem(u16 petID) {
    ForEachRow(panel()["PetItemGroup/ScrollView/Grid"], [&](Row row, int) {
        if (row->active() && OmbrixParamBinder::GetParam<u16>(row) == petID) ShowPetItem(row, petID);
    });
}

void PetPanel::OnSelectPet(u16 petID) {
    // A click on the pet already chosen must not stop a running automatic upgrade or play the
    // voice again.
    if (petID == _selectPetID) return;
    _autoUpgrade.Stop();  // also removes the step that is pending, which would spend on the pet chosen now
    _selectPetID = petID;
    // Only the tick moves, so the rows themselves need no redraw.
    CheckBoundRow(panel()["PetItemGroup/ScrollView/Grid"], petID);

    const DCMonster* pet = SelectedPet();
    if (pet && !pet->speakContent.empty()) {
        // Text that names no `SoundType` plays nothing.
        if (const auto voice = ParseEnum<SoundType>(pet->speakContent)) SoundManager::Inst().PlayNpcSound(*voice);
    }
    switch (_tabs.current()) {
        case PetTabType::Upgrade:
            ShowPetInfo();
            ShowModel();
            break;
        case PetTabType::Skill: ShowSkillTab(); break;
        default: break;
    }
    Dispatch<EventTypes::UpdateModelRotate>();
}

void PetPanel::ShowSkillTab() {
    // The current tab stays `Skill` even when the upgrade page stands in below, so events meant
    // only for the upgrade tab pass it by. Once the pet is activated, the `PetLevel` event brings
    // up the skill page.
    if (IsOwnedPet(_selectPetID)) return ShowPetSkillPanel();
    // A pet that is not activated has no skills of its own yet.
    panel().Show("UpgradePanelGroup").Hide("SkillPanelGroup");
    if (!_upgradePanel) InitUpgradePanel();
    ShowPetInfo();
    ShowModel();
}

const DCMonster* PetPanel::SelectedPet() const {
    return DataConfigFactory::GetMonster(_selectPetID);
}

// Events

void PetPanel::UpdateNumerical(NumericalType type, u32 subType) {
    const PetTabType tab = _tabs.current();
    const bool onUpgrade = tab == PetTabType::Upgrade;
    switch (type) {
        case ClientUseUpdate:
            // This prompt is kept up to date on every tab once the upgrade page exists, while the
            // material below is redrawn only when its tab is open.
            if (subType == ToNumber(PetAptitudeLevel) && _upgradePanel) {
                _upgradePanel.Show("TopGroup/BtnsGroup/AptitudeBtn/Prompt", prompt::PetZiZhi(_selectPetID));
            }
            if (subType == ToNumber(PetLevel) && onUpgrade) ShowMaterial();
            break;
        case BattleInSetting1:
        case BattleInSetting2:
        case BattleInSetting3:
        case BattleInSetting4:
            if (subType != ToNumber(PetLevel) || !onUpgrade) break;
            ShowPetUpgrade();
            // Here `subType` names the kind of setting and not a pet, so there is no single row to
            // pick and every active one is drawn again.
            ForEachRow(panel()["PetItemGroup/ScrollView/Grid"], [this](Row row, int) {
                if (row->active()) ShowPetItem(row, OmbrixParamBinder::GetParam<u16>(row));
            });
            break;
        case PetExp:
            if (!onUpgrade) {
                // Experience that arrives while another tab is open must not set off a further
                // step.
                _autoUpgrade.Stop();
                break;
            }
            // Each arrival of experience lets the automatic upgrade go on, so its pace follows the
            // replies.
            _autoUpgrade.Continue();
            ForEachRow(panel()["PetItemGroup/ScrollView/Grid"], [this](Row row, int) {
                const u16 petID = OmbrixParamBinder::GetParam<u16>(row);
                if (row->active() && IsOwnedPet(petID)) ShowPetItem(row, petID);
            });
            break;
        case PetLevel:
            if (tab == PetTabType::Skill && IsOwnedPet(_selectPetID)) ShowPetSkillPanel();
            if (onUpgrade) {
                ShowPetInfo();
                // Level 1 is taken as a pet just activated: going from 0 to 1 sorts the list
                // again, while going from 4 to 5 redraws only that pet's row.
                if (MainNumerical(PetLevel, subType) == 1) {
                    // A new pet moves up among those owned, and stays chosen.
                    const ui::View grid = panel()["PetItemGroup/ScrollView/Grid"];
                    // Replaced before `Refill`, whose callback reads the pets from `_petList`.
                    _petList = MonsterManager::Inst().ZhuZhanSort(MonsterType::Pet, PetLevel);
                    grid.Find<ui::RecyclingList>("")->Refill();
                }
            }
            // Comes after the refill, so that the row is looked up by the pet it shows now.
            UpdatePetItem(static_cast<u16>(subType));
            break;
        case PetAptitudeExp:
            if (!onUpgrade) break;
            ShowPetPower();
            UpdatePetItem(static_cast<u16>(subType));
            break;
        case PetAptitudeLevel:
            // A full bar raises the level after the experience has been drawn; the power and the row's stars follow
            // the level.
            if (!onUpgrade) break;
            ShowPetPower();
            UpdatePetItem(static_cast<u16>(subType));
            break;
        case FightPower:
            // The server counts the pets' power after the level that changed it.
            if (subType == ToNumber(PetLevel) && _upgradePanel) ShowTotalPower();
            break;
        case AssistSkillsWashCount:
            if (tab == PetTabType::Skill && subType == _selectPetID) ShowBaptizeCount();
            break;
        case AutoBuy:
            if (onUpgrade && _upgradePanel) {
                _upgradePanel.Show("TopGroup/LevelMsgGroup/MaterialGroup/AutoBuy/Select", auto_buy::IsOn());
            }
            break;
        case Luckychance:
            if (_upgradePanel) _upgradePanel.Show("TopGroup/BtnsGroup/LuckBtn/Prompt", prompt::YuanFen());
            break;
        default: break;
    }
}

void PetPanel::BuyGoods(u16 goodsID) {
    // `_materialID` is the material to match; goods that do not give it leave the page as it is.
    if (_upgradePanel && GoodsGive(goodsID, _materialID)) ShowMaterial();
}

void PetPanel::OnPetChangeName(u16 petID, const std::string&) {
    // The row is renamed whichever pet is chosen; the large name below changes only for the chosen
    // one.
    UpdatePetItem(petID);
    if (petID != _selectPetID || !_upgradePanel) return;
    const ui::View table = _upgradePanel["TopGroup/PetGroup/Table"];
    GameHelper::SetPetName(table.Find<ui::Label>("Name"), petID);
    // The grade is placed from half the label's width, so a new name moves it: with the name at x
    // = 0, a width of 80 puts the grade at -55 and a width of 120 at -75. It must therefore follow
    // `SetPetName`.
    PlacePetQuality(table["Name"], table["PetQuality"]);
}

}  // namespace ombrix
