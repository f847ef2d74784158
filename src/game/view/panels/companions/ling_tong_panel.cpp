/*
 * Runs the frame of the spirit child window: its tabs, the list beside them and the events that
 * redraw the page in view. ShowTab is the centre: it shows the tab's groups, loads a page on its
 * first visit and draws it, and it turns back to the child tab when cultivation is asked for a
 * child that is not activated. _tabType and the selection in _petList are shared by nearly
 * everything here and decide whether an event matters. Automatic upgrades have to be stopped when
 * the tab or the chosen child changes, before the new page is drawn.
 */
#include "game/view/panels/companions/ling_tong_panel.h"

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/spirit_child_prompts.h"
#include "game/view/panels/pets/pet_exchange_component.h"
#include "game/view/panels/upgrade/upgrade_component.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/checked_rows.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kNotActivated{184};
// Kept in the order of the toggles, as OnStart pairs them by index.
constexpr std::array kTabDots{PromptType::LingTongTab, PromptType::YuLingTab, PromptType::LingTongHeChengTab};

}  // namespace

void LingTongPanel::Describe(ClassBuilder<LingTongPanel> type) {
    OmbrixUIPanel::Describe(type);
    // The strings are the names a template links to, so they must stay as they are even if a
    // method is renamed.
    type.Handler("OnOpenSaintessCompoundPanel", &LingTongPanel::OnOpenSaintessCompoundPanel)
        .Handler("OnOpenSaintessIntensifyPanel", &LingTongPanel::OnOpenSaintessIntensifyPanel)
        .Handler("OnOpenSaintessAdvancedReward", &LingTongPanel::OnOpenSaintessAdvancedReward);
}

void LingTongPanel::OnStart(const Args& args) {
    // Opens at the child tab when no argument is given.
    _tabType = args.Get(0, LingtongTabType::LingTong);
    // Starts with no automatic talent run, whatever the fields held before.
    _tianfuAutoUpgrade = false;
    _tianfuTimer = nullptr;

    const ui::View toggles = panel()["TogglesGroup"];
    BindTabRows<LingtongTabType>(toggles, this, [this](LingtongTabType tab) { OnChangeTab(tab); });
    ShowTabToggles();
    ShowTab();

    for (int index = 0; index < static_cast<int>(kTabDots.size()); ++index) {
        AddPromptPoint(kTabDots[index], toggles.Child(index), 0, 0);
    }
    Listen<EventTypes::UpdateNumerical>(&LingTongPanel::UpdateNumerical);
    // Shared by both skill events below. Another child's skills, or a change while a different
    // page or sub-tab is open, need no drawing now.
    const auto onSkills = [this](u16 id) {
        if (id == _petList.selected() && _tabType == LingtongTabType::LingTong &&
            _babySubTab == LingtongSubTab::Skill) {
            ShowLingTongSubPanel();
        }
    };
    Listen<EventTypes::BaptizeSkill>(onSkills);
    Listen<EventTypes::SaveBaptizeSkill>(onSkills);
    Listen<EventTypes::UpdateYuhunData>([this](u16 id, u32) {
        if (_tabType == LingtongTabType::YuLing && id == _petList.selected()) ShowYuhunSubGroup();
    });
    Listen<EventTypes::UpdateItem>([this](ItemUpdateType type, u32 sn) {
        // Removals are dropped before the item is looked up by its number; the item can also be
        // null, which is checked below. Only spirit child items sort the list again.
        if (type == ItemUpdateType::RemoveType) return;
        const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
        if (item && item->type() == ItemType::Item && item->subType() == ItemSubType::SoulBoy) UpdataItemList();
    });
    Listen<EventTypes::PetChangeName>([this](u16 id, const std::string&) { OnPetChangeName(id); });
}

void LingTongPanel::Destroy() {
    // Keeps a pending talent step from running after the panel is gone.
    CancelTimer(_tianfuTimer);
    _showModel.Clear();
}

bool LingTongPanel::IsActivated(u16 id) {
    // An id of 0 means that nothing is chosen, and a level of 0 that the child is not yet owned.
    return id != 0 && MainNumerical(SoulBoyLevel, id) != 0;
}

void LingTongPanel::ShowTabToggles() {
    CheckBoundRow(panel()["TogglesGroup"], _tabType);
}

void LingTongPanel::OnChangeTab(LingtongTabType tab) {
    if (tab == _tabType) return ShowTabToggles();  // the tapped toggle flipped itself off
    if (tab == LingtongTabType::YuLing && !IsActivated(_petList.selected())) {
        // The toggle has flipped already; it springs back once this frame is over.
        NextFrame([this] { ShowTabToggles(); });
        AddBroadcast(TextOf(kNotActivated));
        return;
    }
    // Takes the tab being left, so it must come before _tabType changes.
    ResetAutoUpgrade(_tabType);
    _tabType = tab;
    ShowTabToggles();
    ShowTab();
}

// The switch made by the code itself, used to fall back from cultivation. Unlike OnChangeTab it
// neither checks activation nor stops the automatic mode. It and ShowTab call each other, which
// ends after one round because the child tab's branch never calls back.
void LingTongPanel::SetTab(LingtongTabType tab) {
    if (tab == _tabType) return;
    _tabType = tab;
    ShowTabToggles();
    ShowTab();
}

void LingTongPanel::ResetAutoUpgrade(LingtongTabType leftTab) {
    // Remembers the child page's upgrade node on leaving that tab. Until then the view is empty
    // and there is nothing to stop.
    if (leftTab == LingtongTabType::LingTong && _upgradeComponent) _curUpgradePanel = _upgradeComponent->node();
    if (!_curUpgradePanel) return;
    if (const Ref<UpgradeComponent> upgrade = _curUpgradePanel.Find<UpgradeComponent>("")) {
        upgrade->OnResetAutoUpgrade();
    }
}

void LingTongPanel::ShowTab() {
    panel()
        .Show("LingtongPanelGroup", _tabType == LingtongTabType::LingTong)
        .Show("YulingPanelGroup", _tabType == LingtongTabType::YuLing)
        .Show("LingtongsynthesisPanelGroup", _tabType == LingtongTabType::HeCheng)
        .Show("PetItemGroup", _tabType != LingtongTabType::HeCheng);

    switch (_tabType) {
        case LingtongTabType::HeCheng:
            if (!_exchangePanel)
                _exchangePanel = LoadPage(panel()["LingtongsynthesisPanelGroup"], "PetExchangeComponent");
            // The page is loaded once, but its component is set to spirit children again on every
            // visit.
            _exchangePanel.Find<PetExchangeComponent>("")->Init(ExchangeType::SoulBoy);
            break;
        case LingtongTabType::YuLing:
            // Also when nothing is chosen yet, as after a return from the decompose panel.
            if (!IsActivated(_petList.selected())) return SetTab(LingtongTabType::LingTong);
            if (!_yulingPanel) InitYulingPanel();
            ShowYulingPanel();
            break;
        default:
            // The list comes first, since the page below is drawn for the child chosen in it.
            InitPetItemGroup();
            if (!_lingtongPanel) InitLingtongPanel();
            ShowLingtongPanel();
            break;
    }
}

// The list

void LingTongPanel::InitPetItemGroup() {
    _petList.Build(
        panel()["PetItemGroup/ScrollView/Grid"], [this](Row row, u16 id) { ShowPetItem(row, id); },
        [this](u16 id) { OnSelectPet(id); });
}

void LingTongPanel::ShowPetItem(Row row, u16 id) {
    const DCMonster* child = DataConfigFactory::GetMonster(id);
    if (!child) return;
    // The name is blanked and the stars are hidden, so a row is told apart by its icon, quality
    // and marks.
    row.Text("PetName", "")
        .Sprite("Icon", child->icon)
        .Sprite("", GameHelper::GetQualityRes(child->level))
        .Hide("StarGrid")
        .Show("Prompt", prompt::LingTongItem(id))
        .Show("JueBanImg", child->sign);
    // The icon stays disabled until the child is activated.
    GameHelper::EnableControl(row.Find<ui::Sprite>("Icon"), IsActivated(id));
}

void LingTongPanel::OnSelectPet(u16) {
    // A pending talent step would feed the child chosen now.
    if (_tianfuAutoUpgrade) StopTianfu();
    // Choosing a child that is not activated leaves the cultivation tab, as that page is for
    // activated ones; SetTab then draws the child page, so nothing more is needed here.
    if (_tabType == LingtongTabType::YuLing) {
        if (IsActivated(_petList.selected())) return ShowYulingPanel();
        return SetTab(LingtongTabType::LingTong);
    }
    if (_tabType == LingtongTabType::LingTong) ShowLingtongPanel();
}

void LingTongPanel::UpdataItemList() {
    _petList.Resort();
}

void LingTongPanel::UpdataLingTongFight() {
    _petList.ShowBattleStatuses();
}

void LingTongPanel::OnPetChangeName(u16 id) {
    // A rename can arrive before the list or the child page exists, for instance when the window
    // opened at the exchange.
    if (!_petList.built() || !_lingtongPanel) return;
    const auto& rows = _petList.rows();
    // The event also reports ids that are not in this list, and those are ignored. For a listed id
    // the label is set from the chosen child, whichever one was renamed.
    if (std::ranges::none_of(rows, [id](const DCMonster* row) { return row->id == id; })) return;
    GameHelper::SetPetName(_lingtongPanel.Find<ui::Label>("TopGroup/LingtongName/Lab"), _petList.selected());
}

void LingTongPanel::OnOpenSaintessCompoundPanel() {
    ClosePanel(PanelEnum::SaintessPanel);
    OpenPanel(PanelEnum::SaintessCompoundPanel);
}

void LingTongPanel::OnOpenSaintessIntensifyPanel() {
    ClosePanel(PanelEnum::SaintessPanel);
    OpenPanel(PanelEnum::SaintessIntensifyPanel);
}

void LingTongPanel::OnOpenSaintessAdvancedReward() {
    UIManager::Inst().CloseAllPanel();
    OpenPanel(PanelEnum::AdvancedRewardPanel, {NumericalType::XuanNvLevel});
    // Registered after everything has been closed, so that SaintessPanel, with argument 0, is what
    // the reward panel returns to.
    UIManager::Inst().SetNeedReturnPanel(PanelEnum::AdvancedRewardPanel, PanelEnum::SaintessPanel, {0});
}

void LingTongPanel::UpdateNumerical(NumericalType type, u32 subType) {
    const bool onChild = _tabType == LingtongTabType::LingTong;
    switch (type) {
        case BattleInSetting1:
        case BattleInSetting2:
        case BattleInSetting3:
        case BattleInSetting4:
            // For the battle slots the subtype tells the kind of companion, not which child, so
            // every row's mark is refreshed.
            if (subType != ToNumber(SoulBoyLevel) || !onChild) break;
            ShowLingTongFight();
            UpdataLingTongFight();
            break;
        case SoulBoyLevel:
            // Here the subtype is the child's id. Level 1 is the moment of activation, which is
            // why the list is sorted again then and not at later levels.
            if (subType != _petList.selected() || !onChild) break;
            // A new spirit child moves up among those owned, and stays chosen.
            if (MainNumerical(SoulBoyLevel, subType) == 1) UpdataItemList();
            // The row is redrawn even without a new sort, because its prompt may change with the
            // level.
            _petList.Refresh(static_cast<u16>(subType));
            ShowLingtongInfo();
            ShowLingTongSubPanel();
            break;
        // These five are passed on with no check of the tab or the child at this point.
        case ClientUseUpdate:
        case SoulBoyGeniusExp:
        case SoulBoyGeniusLevel:
        case SoulBoyYuHunSuit:
        case SoulBoyYuLing: OnTianfuUpdate(type, subType); break;
        default: break;
    }
}

}  // namespace ombrix
