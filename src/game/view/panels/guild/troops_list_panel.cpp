// Finding, founding and running a guild: its list, its founding, its applicants, its notice and its name.
#include "game/view/panels/guild/troops_list_panel.h"

#include "engine/core/string_extension.h"
#include "game/player/player_unit.h"
#include "game/social/troops_manager.h"
#include "game/view/panels/guild/troops_parts.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/text_input.h"

namespace ombrix {
namespace {

constexpr TextId kCommander{254};
constexpr TextId kMembers{255};
constexpr TextId kFightNeeded{256};
constexpr TextId kApplicantName{264};
constexpr TextId kLevelTab{281};
constexpr TextId kMemberCap{282};
constexpr TextId kLevelNeeded{283};
constexpr TextId kVipNeeded{284};
constexpr TextId kFounders{880};

constexpr u16 kNoticeConfigs = 113;

bool HasGuild() {
    return TroopsManager::Inst().GetMainTroopsData() != nullptr;
}

bool IsOfficer() {
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    // GetJob answers Max for someone without an office, so a plain member and a player without a
    // guild both get false.
    return guild && guild->GetJob(MainPlayer()->playerID()) != TroopsMemberJobEnum::Max;
}

void GoToHub() {
    // Closes the calling panel as well. The hub must open after this, or it would be closed with
    // the rest.
    UIManager::Inst().CloseAllPanel();
    OpenPanel(PanelEnum::TroopsPanel);
}

}  // namespace

// The list of guilds.

void TroopsListPanel::OnStart(const Args&) {
    // The list already held is drawn straight away; the answer to this query arrives as
    // RequestTroopsListData and redraws it.
    TroopsManager::Inst().QueryTroopsList();
    ShowList();
    OnClick("Panel/CreateBtn", &TroopsListPanel::OnOpenCreate);
    Listen<EventTypes::TroopsEvent>(&TroopsListPanel::OnTroopsEvent);
}

void TroopsListPanel::OnTroopsEvent(TroopsEventEnum event) {
    using enum TroopsEventEnum;
    if (event == UpdateApplyList || event == RequestTroopsListData) ShowList();
    // The player's own guild data may arrive again while the hub is open; without the check every
    // such event would close and reopen it.
    if (event == MyTroopsData && !UIManager::Inst().HasPanelOpened(PanelEnum::TroopsPanel)) GoToHub();
}

void TroopsListPanel::ShowList() {
    const ui::View grid = panel()["ScrollView/Grid"];
    ClearRows(grid);
    const bool isLoner = !HasGuild();
    // Counts list positions, not rows: if the second of three entries is empty, the rows read 1
    // and 3.
    u32 rank = 0;
    for (const TroopsPtr& guild : TroopsManager::Inst().GetTroopsList()) {
        ++rank;  // an empty entry still takes its place
        if (!guild) continue;
        const Row row = AddRow(grid, "TroopsListItem");
        row.Text("RankLab", rank)
            .Text("NameLab", Format("{0}(Lv.{1})", guild->troopsName, guild->level()))
            .Text("CommanderLab", TextOf(kCommander, guild->commondName));
        // Without commander data the row keeps the icon of its template.
        if (const TroopsMemberPtr commander = guild->GetCommanderData()) {
            row.Sprite("HeadIcon", GameHelper::GetHeadIconRes(commander->sex, commander->job));
        }
        row.Show("FightLab", isLoner).Show("ApplyBtn", isLoner);
        const DCTroops* level = guild->troopsCfg();
        if (!level) continue;
        row.Text("MemberLab", TextOf(kMembers, guild->memberCount, level->memberCount));
        if (!isLoner) continue;
        // The click handler keeps the id and not the guild record, which a later list may replace.
        const u32 troopsID = guild->troopsID();
        row.Text("FightLab", TextOf(kFightNeeded, GameHelper::GetNumberStrFormat(guild->limitFight, 5)))
            .Show("ApplyBtn/Applied", TroopsManager::Inst().IsApplyTroops(troopsID))
            .OnClick("ApplyBtn", this, [row, troopsID] {
                // The player may have been taken into a guild since the row was drawn, so the
                // state read at drawing time is not enough.
                if (HasGuild()) return;
                TroopsManager::Inst().SendTroopsApply(troopsID);
                // Marks the row without waiting for an answer; the next redraw takes the mark from
                // IsApplyTroops.
                row.Show("ApplyBtn/Applied");
            });
    }
    panel().Show("CreateBtn", isLoner);
}

void TroopsListPanel::OnOpenCreate() {
    if (!HasGuild()) OpenPanel(PanelEnum::TroopsCreatePanel);
}

// Founding.

void TroopsCreatePanel::OnStart(const Args&) {
    // Set before ShowLevels, which checks the tab whose level equals it.
    _createLevel = 1;
    ShowLevels();
    // The reward shown is that of level 1, whichever level is chosen later.
    if (const DCTroopsEx* first = DataConfigExtraFactory::GetTroopsEx(1)) {
        GameHelper::ShowCapitalData(panel()["RewardGrid"], first->createIncome);
    }
    ShowFounders();
    OnClick("Panel/CreateBtn", &TroopsCreatePanel::OnCreateTroops);
    Listen<EventTypes::TroopsEvent>(&TroopsCreatePanel::OnTroopsEvent);
    Listen<EventTypes::UpdateNumerical>(&TroopsCreatePanel::UpdateNumerical);
}

void TroopsCreatePanel::OnTroopsEvent(TroopsEventEnum event) {
    // The way out after a successful founding: the new guild's data arrives and the hub replaces
    // this page.
    if (event == TroopsEventEnum::MyTroopsData) GoToHub();
}

void TroopsCreatePanel::UpdateNumerical(NumericalType type, u32 subType) {
    if (type == NumericalType::TroopsRelated && subType == ToNumber(TroopsRelatedType::TroopsCount)) ShowFounders();
}

void TroopsCreatePanel::ShowLevels() {
    ForEachRow(panel()["LevelTabs"], [this](Row tab, int i) {
        // Tabs count from 0 and levels from 1, so the third tab founds a guild of level 3.
        const u32 level = i + 1;
        tab.Text("TitleLab", TextOf(kLevelTab, level)).Checked("", level == _createLevel);
        tab.OnClick(this, [this, level] { _createLevel = level; });
        const DCTroops* row = DataConfigFactory::GetTroops(static_cast<u8>(level));
        const DCTroopsEx* terms = DataConfigExtraFactory::GetTroopsEx(level);
        // Without both config rows a tab keeps its title and click but gets no figures.
        if (!row || !terms) return;
        tab.Text("MemberLab", TextOf(kMemberCap, row->memberCount));
        if (const ConfigCapital* price = terms->needMoney.GetCapital()) {
            ShowCost(tab["PriceIcon"], tab["PriceLab"], *price);
        }
        // The terms may come in any order and are told apart by `subType`. A Level term with a
        // count of 30 fills only the level label; a term that is absent leaves its label as the
        // template has it.
        for (const ConfigCapital* term : terms->needNumerical.capitals()) {
            if (term->subType == ToNumber(NumericalType::Level)) {
                tab.Text("LevelLab", TextOf(kLevelNeeded, term->count.value));
            }
            if (term->subType == ToNumber(NumericalType::VIPLevel)) {
                tab.Text("VipLab", TextOf(kVipNeeded, term->count.value));
            }
        }
    });
}

void TroopsCreatePanel::ShowFounders() {
    panel().Text("CountLab", TextOf(kFounders, MainNumerical(NumericalType::TroopsRelated, TroopsRelatedType::TroopsCount),
                                    GameConstant::GetValue<u32>(ConstantType::CreateTroopsRewardCount)));
}

// Passes on the name as it stands in the field at the click, with the level last chosen. The page
// stays open, so the player can try again if no guild comes of it.
void TroopsCreatePanel::OnCreateTroops() {
    TroopsManager::Inst().CreateTroops(panel().Find<ui::TextInput>("NameInput")->value(), _createLevel);
}

// The applicants.

void TroopsApplyListPanel::OnStart(const Args&) {
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    // Returns before any handler is registered, so without a guild the page's buttons do nothing.
    if (!guild) return;
    panel().Find<ui::TextInput>("FightInput")->SetValue(std::to_string(guild->limitFight));
    // From here on this is the page's own copy of the setting; the guild's changes only through
    // OnSaveTerms. Every condition other than this one shows as off.
    _autoAgree = guild->condition == TroopsJoinCondition::AutoAcceptFightPowerFit;
    panel().Show("AutoToggle/Mark", _autoAgree);
    // Asks for fresh applications, while ShowApplicants below draws those already held. The rows
    // are rebuilt when UpdateApplyList arrives.
    TroopsManager::Inst().SendQueryDynamicRecord(TroopsRecordType::Apply);
    ShowApplicants();
    OnClick("Panel/SaveBtn", &TroopsApplyListPanel::OnSaveTerms);
    OnClick("Panel/AutoToggle", &TroopsApplyListPanel::OnToggleAuto);
    Listen<EventTypes::TroopsEvent>(&TroopsApplyListPanel::OnTroopsEvent);
}

void TroopsApplyListPanel::OnTroopsEvent(TroopsEventEnum event) {
    if (event == TroopsEventEnum::UpdateApplyCondition || event == TroopsEventEnum::UpdateApplyList) ShowApplicants();
}

void TroopsApplyListPanel::ShowApplicants() {
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    if (!guild) return;
    const ui::View grid = panel()["ScrollView/Grid"];
    ClearRows(grid);
    for (const TroopsApplyPtr& applicant : guild->GetApplyList().Values()) {
        // The two buttons capture the id instead of the applicant, whose record may be gone from
        // the list by the time of the click. An `offlineTime` of 0 means that the applicant is
        // online.
        const u32 playerID = applicant->playerID;
        AddRow(grid, "TroopsApplyListItem")
            .Sprite("HeadIcon", GameHelper::GetHeadIconRes(applicant->sexType, applicant->jobType))
            .Text("NameLab", TextOf(kApplicantName, applicant->name))
            .Text("LevelLab", TextOf(CommonText::kRowLevel, applicant->level))
            .Text("PowerLab", TextOf(CommonText::kRowPower, applicant->fightPower))
            .Text("StatusLab", TroopsStatusText(applicant->offlineTime == 0, applicant->offlineTime))
            .OnClick("AgreeBtn", this, [this, playerID] { OnAnswer(playerID, true); })
            .OnClick("RefuseBtn", this, [this, playerID] { OnAnswer(playerID, false); });
    }
}

void TroopsApplyListPanel::OnAnswer(u32 playerID, bool agree) {
    // Checked at the click, since the player's office may have changed while the page was open.
    if (!IsOfficer()) return;
    TroopsManager::Inst().SendApplyAgree(playerID, agree);
    // A refusal is told at once; an acceptance waits for the new member.
    if (!agree) {
        // The guild is read without a null check because IsOfficer above is true only for a player
        // with a guild.
        TroopsManager::Inst().RecverRefuseApply(playerID, TroopsManager::Inst().GetMainTroopsData()->troopsID());
    }
}

// Changes the mark and the local copy only; leaving the page without saving drops the choice.
void TroopsApplyListPanel::OnToggleAuto() {
    _autoAgree = !_autoAgree;
    panel().Show("AutoToggle/Mark", _autoAgree);
}

void TroopsApplyListPanel::OnSaveTerms() {
    if (!HasGuild()) return;
    const u32 limitFight = StringExtension::ToUInt32(panel().Find<ui::TextInput>("FightInput")->value());
    // Sends both terms together, so saving a new power limit also sends the toggle as it stands.
    // With the toggle off the condition becomes None, whatever it was before.
    TroopsManager::Inst().SendModifyCondition(
        _autoAgree ? TroopsJoinCondition::AutoAcceptFightPowerFit : TroopsJoinCondition::None, limitFight);
}

// The notice.

void TroopSelectNoticePanel::OnStart(const Args&) {
    const ui::View grid = panel()["ScrollView/Grid"];
    ClearRows(grid);
    // -1 stands for no choice and remains only when there are no notices, in which case OnConfirm
    // does nothing.
    _selectItem = -1;
    // Stops at the first missing index: with rows 0, 1, 2 and 4 only the first three are listed,
    // so the config must be numbered without gaps.
    for (u16 n = 0; const DCUiConfig* notice = DataConfigFactory::GetUiConfig(kNoticeConfigs, n); ++n) {
        const Row row = AddRow(grid, "TroopSelectNoticeItem");
        row.Text("Label", WithLineBreaks(notice->desc)).Show("Select", n == 0);
        if (n == 0) _selectItem = 0;
        // `n` serves as both the config index and the child index in the grid. That holds because
        // the grid was cleared first and each pass adds exactly one row. The old mark is taken off
        // before the new one is set, so choosing the same row again leaves it marked.
        row.OnClick(this, [this, grid, n] {
            if (_selectItem >= 0) Row(grid).Child(_selectItem).Hide("Select");
            _selectItem = n;
            Row(grid).Child(n).Show("Select");
        });
    }
    OnClick("Panel/ConfirmBtn", &TroopSelectNoticePanel::OnConfirm);
}

void TroopSelectNoticePanel::OnConfirm() {
    if (_selectItem < 0) return;
    // Sends the index of the chosen notice, not its text, so it must match the config's numbering.
    TroopsManager::Inst().SendChangeTroopsNotice(static_cast<u32>(_selectItem));
    Close();
}

// The name.

void TroopsChangeNamePanel::OnStart(const Args&) {
    // Kept in a member because OnConfirm takes its price from the same parsed list as the one
    // shown here.
    _priceList = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::ChangeTroopsNamePrice));
    if (const ConfigCapital* price = _priceList.GetCapital()) {
        ShowCost(panel()["PriceIcon"], panel()["PriceLab"], *price);
    }
    OnClick("Panel/ConfirmBtn", &TroopsChangeNamePanel::OnConfirm);
}

void TroopsChangeNamePanel::OnConfirm() {
    const ConfigCapital* price = _priceList.GetCapital();
    // Without a readable price the name cannot be changed at all, rather than being changed for
    // nothing.
    if (!price) return;
    const std::string name = panel().Find<ui::TextInput>("NameInput")->value();
    // The name is tested first, so the check of the price, with its prompt, runs only for a name
    // that passes.
    if (!TroopsManager::CheckName(name) || !MainPlayer()->itemContainer().CheckItem(price, /*isPrompt=*/true)) return;
    TroopsManager::Inst().ChangeTroopsName(name);
}

}  // namespace ombrix
