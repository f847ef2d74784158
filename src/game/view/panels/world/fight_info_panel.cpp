/*
 * Shows one pairing in one of two modes, chosen by the second argument: placing a bet, or looking
 * back at the rounds fought. Both modes fill in the two fighters first. When betting, the toggles
 * only set `_oneCamp`, which a stake button sends together with its stake; the buttons give way to
 * a mark once `UpdateBet` brings a plan with the bet in it. For records, the rounds are requested
 * at opening and drawn when `MatchBattleRecord` fires. Everything past `OnStart` relies on
 * `_matchPlanData`, so nothing is hooked up without it.
 */
#include "game/view/panels/world/fight_info_panel.h"

#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kPower{645};
constexpr TextId kRound{649};
constexpr TextId kPayout{871};

constexpr std::string_view kToggleOne = "Panel/BetGroup/BetMsgGroup/SelectRoles/ToggleOne";
constexpr std::string_view kToggleTwo = "Panel/BetGroup/BetMsgGroup/SelectRoles/ToggleTwo";

/// Its subtypes are the stakes, from 1.
constexpr DynamicDataType kStakes{70};
// The order is that of the stakes: the button at index 0 sends stake 1, so moving an entry changes
// what its button bets.
constexpr std::array kStakeButtons{"LowLevelBtn", "MiddleLevelBtn", "AdvanceLevelBtn"};
constexpr float kStakeSpacing = 220;
constexpr int kMiddleStake = 2;

std::string NameWithServer(const std::string& name, u32 serverID) {
    return Format("{0}.S{1}", name, serverID);
}

// `useMax` serves here as a flag for the currency: Diamond when set, BindDiamond otherwise. The
// price shown and the check before betting both come from this function, which keeps them in
// agreement.
ConfigCapital CostOf(const DCDynamic& stake) {
    ConfigCapital cost;
    cost.type = CapitalType::Money;
    cost.subType = ToNumber(stake.useMax ? MoneyType::Diamond : MoneyType::BindDiamond);
    cost.count = stake.dataValue;
    return cost;
}

// The separator precedes each entry but the first, which is known by the list still being empty:
// two entries give "A*10、B*5".
std::string PayoutText(const OmbrixDataFunc& payout) {
    std::string list;
    for (const ConfigCapital* capital : payout.capitals()) {
        const std::string name = GameHelper::GetItemName(*capital, /*needColor=*/true);
        list += Format(list.empty() ? "{0}*{1}" : "、{0}*{1}", name, capital->count.value);
    }
    return TextOf(kPayout, list);
}

void ShowSide(ui::View side, const std::string& name, u32 serverID, bool won) {
    side.Text("Name", NameWithServer(name, serverID)).Sprite("EndingImg", won ? "Victory" : "DefeatedIcon");
}

}  // namespace

void FightInfoPanel::OnStart(const Args& args) {
    // Without arguments there is no pairing to show, so this panel gives way to the arena panel.
    if (args.empty()) return OnClosePanel();
    _matchPlanData = args.Get<std::shared_ptr<MatchPlanData>>(0);
    const auto type = args.Get<RecodBetOnType>(1);
    _sceneType = args.Get<SceneRuleType>(2);
    if (!_matchPlanData) return;

    for (int index = 0; index < Count(kStakeButtons); ++index) {
        OnClick(Format("Panel/BetGroup/ButtonGroup/{0}", kStakeButtons[index]), &FightInfoPanel::OnBeton, index + 1);
    }
    OnClick(kToggleOne, &FightInfoPanel::OnSelectPlayerOne);
    OnClick(kToggleTwo, &FightInfoPanel::OnSelectPlayerTwo);
    OnClick("Panel/TipsGroup/Mask", &FightInfoPanel::CloseRewardTips);
    // Listening starts before the records are requested below, so that their arrival can't go
    // unheard.
    Listen<EventTypes::MatchBattleRecord>(&FightInfoPanel::ShowFightRecord);
    Listen<EventTypes::UpdateBet>(&FightInfoPanel::UpdateBetOn);

    panel().Show("BetGroup", type == RecodBetOnType::BetOn).Show("FightInfoGroup", type == RecodBetOnType::Recod);
    ShowPanelInfo();
    if (type == RecodBetOnType::BetOn) ShowBetOn();
    if (type == RecodBetOnType::Recod)
        PlayerManager::Inst().ReferMatchBattleRecord(_sceneType, _matchPlanData->groupID);
}

void FightInfoPanel::OnClosePanel() {
    Close();
    OpenPanel(PanelEnum::ArenaPanel, {AreanTabType::XianDaoHui});
}

void FightInfoPanel::ShowPanelInfo() {
    const MatchPlanData& plan = *_matchPlanData;
    // A bet already placed decides the side. Otherwise the stronger fighter is preselected, and
    // the first one on a tie: 500 against 500 gives true.
    _oneCamp = plan.betType != 0 ? plan.oneCamp : plan.onePlayer.fightPower >= plan.twoPlayer.fightPower;
    view().Checked(kToggleOne, _oneCamp).Checked(kToggleTwo, !_oneCamp);
    ShowFighter(panel()["RoleOneSelf"], view(kToggleOne), plan.onePlayer);
    ShowFighter(panel()["RoleEnemy"], view(kToggleTwo), plan.twoPlayer);
}

void FightInfoPanel::ShowFighter(ui::View place, ui::View toggle, const PlayerHeadData& fighter) {
    // A fight power of 0 marks a place without a fighter, which gets an empty name and no model.
    const bool isTaken = fighter.fightPower != 0;
    const std::string name = isTaken ? NameWithServer(fighter.name, fighter.serverID) : "";
    toggle.Text("Name", name);
    place["BottomGroup/AttrGroup"]
        .Text("Name", name)
        .Text("Level", Format("Lv.{0}", fighter.level))
        .Text("Power", TextOf(kPower, fighter.fightPower));
    if (isTaken && MainPlayer())
        MainPlayer()->CreateShowModel(place["ModelShow"], fighter.job, fighter.sex, 0, 0, 0, 0);
}

void FightInfoPanel::ShowBetOn() {
    const int placed = _matchPlanData->betType;
    const ui::View buttons = panel()["BetGroup/ButtonGroup"];
    // `betType` is 0 until a bet is placed and then holds the stake's number. A placed bet is
    // final here: the buttons vanish and the toggles stop reacting.
    for (const char* button : kStakeButtons) buttons.Show(button, placed == 0);
    view().Touchable(kToggleOne, placed == 0).Touchable(kToggleTwo, placed == 0);
    buttons.Show("YazhuImg", placed != 0);
    if (placed != 0 && placed <= Count(kStakeButtons)) {
        // Puts the mark at the chosen stake's button, counted from the middle one: stakes 1, 2 and
        // 3 give x = -220, 0 and 220.
        buttons["YazhuImg"]->SetLocalX((placed - kMiddleStake) * kStakeSpacing);
    }

    ForEachRow(panel()["BetGroup/SelectBetGroup"], [this](Row slot, int index) {
        const DCDynamic* stake = DataConfigFactory::GetDynamic(kStakes, index + 1);
        const DCDynamicEx* payouts = DataConfigExtraFactory::GetDynamicEx(kStakes, index + 1);
        if (!stake || !payouts) return;
        const ConfigCapital cost = CostOf(*stake);
        GameHelper::ShowItemData(slot["IconItem"], cost, {.isShowTips = false});
        ShowCost(slot["CapitalIcon"], slot["CapitalLab"], cost);
        // The handler keeps the pointer to the table row, not a copy, so the row must outlive the
        // handler.
        slot.OnClick("IconItem", this, [=, this] { ShowRewardTips(payouts); });
    });
}

void FightInfoPanel::UpdateBetOn(std::shared_ptr<MatchPlanData> plan) {
    if (!plan) return;
    // The plan is replaced first because `ShowBetOn` reads the stake from it. Fighters and toggles
    // are not redrawn.
    _matchPlanData = std::move(plan);
    ShowBetOn();
}

void FightInfoPanel::OnBeton(int stake) {
    const DCDynamic* row = DataConfigFactory::GetDynamic(kStakes, stake);
    if (!row || !MainPlayer()) return;
    const ConfigCapital cost = CostOf(*row);
    if (!MainPlayer()->itemContainer().CheckItem(&cost, /*isPrompt=*/true)) return;
    PlayerManager::Inst().SendBetOn(_sceneType, _matchPlanData->groupID, _oneCamp, stake);
}

void FightInfoPanel::ShowRewardTips(const DCDynamicEx* stake) {
    panel()
        .Show("TipsGroup")
        .Text("TipsGroup/WinGroup/WinDesc", PayoutText(stake->firstCapitals))
        .Text("TipsGroup/LostGroup/LostDesc", PayoutText(stake->secondCapitals));
}

void FightInfoPanel::CloseRewardTips() {
    panel().Hide("TipsGroup");
}

void FightInfoPanel::ShowFightRecord() {
    const std::vector<BattleRecord>& records = PlayerManager::Inst().GetMatchBattleRecordData();
    const ui::View rows = panel()["FightInfoGroup/ScrollView/Grid"];
    for (int round = 0; round < Count(records); ++round) {
        const BattleRecord& record = records[round];
        const Row row = ReuseRow(rows, round, "FightMsgItem");
        // One flag serves both sides: the right fighter won exactly when the left one did not.
        ShowSide(row["PlayerMsg/Role"], record.leftName, record.leftServerID, record.isLeft);
        ShowSide(row["PlayerMsg/Role (1)"], record.rightName, record.rightServerID, !record.isLeft);
        row.Text("RoundLab", TextOf(kRound, GameHelper::GetChineseNumerals(round + 1)));
        // The handler gets the round counted from 0, while the label above counts from 1.
        row.OnClick("FightRecordBtn", this, [=, this] { OnLookFinghtRecord(round); });
    }
    // The rounds of a pairing seen before, with more of them, would stand under these names.
    HideRowsFrom(rows, Count(records));
}

void FightInfoPanel::OnLookFinghtRecord(int round) {
    // Packs pairing and round into one number, with the round in the low 8 bits: group 5 and round
    // index 2 give 5 * 256 + 2 = 1282. Only indexes up to 255 fit.
    const u32 replay = _matchPlanData->groupID << 8 | (round & 0xff);
    SceneManager::Inst().RequestSceneRule(SceneRuleType::BattleRecord, replay, /*checkConfig=*/false);
}

}  // namespace ombrix
