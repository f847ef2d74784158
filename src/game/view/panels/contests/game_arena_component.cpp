/*
 * Fills the tournament tab from one shared bracket, whose size tells how far the week has come:
 * matches sit under keys from 1, and key 16 stands for the champion. `Init` finds the two groups
 * that the other methods draw into, asks for the bracket and listens for its changes, so it has to
 * run first. `ShowXianDaoHuiApply` chooses between the closed group (sign-up, entrance, champion)
 * and the open group (the bracket), and `ShowXianDaoHuiPlayerList` then fills the open one. Once
 * there is a champion the list hands back to the sign-up view, which never calls the list, so the
 * two cannot loop.
 */
#include "game/view/panels/contests/game_arena_component.h"

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/types/contest_records.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr TextId kStages{650};
constexpr TextId kTitles{651};
constexpr TextId kSignedUp{666};
constexpr TextId kTournamentRules{4028};
constexpr TextId kCrossRules{4016};

// Keys run in the order of drawing: 1 to 8, 9 to 12, 13 and 14, then 15 for the final. Key 16 is
// no pairing: its `onePlayer` is the champion.
constexpr u8 kFinal = 15;
constexpr u8 kChampion = 16;
constexpr u32 kTournamentRule = 1;

// The bracket scrolls: the round of sixteen, then the rounds drawn from its winners, a row per pairing in key order.
constexpr std::string_view kRounds = "ScrollView/RoundGroup";
// The children of the rows, lines, records and bets run in step: child `i` of each belongs to the
// match with key `i + 1`. A child added or moved in one of them shifts it against the others.
constexpr std::string_view kRows = "ScrollView/PlayerGrid";
constexpr std::string_view kLines = "ScrollView/TriumphGroup";
constexpr std::string_view kRecords = "ScrollView/RecordGroup";
constexpr std::string_view kBets = "ScrollView/BetGroup";

constexpr std::string_view kBetOpen = "Yzhu1";
constexpr std::string_view kBetPlaced = "Yazhu2";

const MatchPlan* Bracket() {
    return PlayerManager::Inst().OnGettMatchPlanDataList(SceneRuleType::XianDaoHui);
}

/// Null for a key that the bracket does not hold.
std::shared_ptr<MatchPlanData> MatchOf(u8 key) {
    // `Find` gives a pointer to the held entry, and the return copies the shared pointer. A click
    // handler that keeps the result therefore keeps its match alive after the bracket is replaced.
    const MatchPlan* bracket = Bracket();
    const std::shared_ptr<MatchPlanData>* match = bracket ? bracket->Find(key) : nullptr;
    return match ? *match : nullptr;
}

// A seat counts as taken by its fight power alone; a name or a server number without it still
// shows as empty.
bool IsPresent(const PlayerHeadData& player) {
    return player.fightPower != 0;
}

std::string NameOf(const PlayerHeadData& player) {
    return Format("{0}.S{1}", player.name, player.serverID);
}

/// A cell of the bracket: the head and, where the cell has one, the name.
void ShowHead(Row cell, const PlayerHeadData* player) {
    // A null player and one without fight power are drawn alike, so callers can pass either for an
    // open seat.
    const bool present = player && IsPresent(*player);
    cell.Show("Empty", !present).Show("Head", present);
    if (present) cell.Sprite("Head", GameHelper::GetHeadIconRes(player->sex, player->job));
    if (cell.Optional("NameLab")) cell.Text("NameLab", present ? NameOf(*player) : "");
}

/// The round a pairing belongs to: 0 the round of sixteen, 1 the quarter-finals, 2 the semi-finals, 3 the final.
int RoundOf(size_t key) {
    // Given the bracket's size instead of a key, this yields the newest round, since the last key
    // equals the size: 12 gives 1, and 13 gives 2.
    return key <= 8 ? 0 : key <= 12 ? 1 : key <= 14 ? 2 : 3;
}

// A missing rule and a rule that does not parse both count as an open window. The clock is asked
// only after a successful parse.
bool InSignUpWindow() {
    const std::string rule = GameConstant::GetStr(ConstantType::XianDaoHuiApplyTime);
    TimerGroup window;
    return rule.empty() || !window.Parse(rule) || window.Contain(OmbrixTime::timestamp());
}

}  // namespace

OMBRIX_COMPONENT(GameArenaComponent);

void GameArenaComponent::Describe(ClassBuilder<GameArenaComponent> type) {
    type.Handler("OnOpenXianDaohuiMallPanel", &GameArenaComponent::OnOpenXianDaohuiMallPanel)
        .Handler("ShowTips", &GameArenaComponent::ShowTips)
        .Handler("OnGoToXianDaoHui", &GameArenaComponent::OnGoToXianDaoHui);
}

// Only the sizes at which a round is fully drawn have a stage of their own. Any other size gives
// 0, for example 10, or 16 with the champion in it.
u32 GameArenaComponent::StageOf(size_t matches) {
    switch (matches) {
        case 8: return 1;
        case 12: return 2;
        case 14: return 3;
        case 15: return 4;
        default: return 0;
    }
}

void GameArenaComponent::Init(AthleticsType arenaType) {
    _curArenaType = arenaType;
    _openGroup = view("OpenGroup");
    _closeGroup = view("CloseGroup");
    // These handlers carry no match yet, so a record or bet button opens the records without one.
    // `ShowMatchButtons` binds the buttons to their own matches once a bracket is there.
    ForEachRow(_openGroup[kRecords], [this](Row button, int) { button.OnClick(this, [this] { OnOpenRecord({}); }); });
    ForEachRow(_openGroup[kBets], [this](Row button, int) { button.OnClick(this, [this] { OnOpenRecord({}); }); });

    _showModel = ModelPreview(_closeGroup["ChampionGroup/ModelShow"]);
    _showModel.Clear();
    PlayerManager::Inst().ReferMatchPlanData(SceneRuleType::XianDaoHui);
    // A bracket that comes while the tab is open may turn the week over (the draw, a round fought, the champion): the
    // tournament's own tab chooses its view again, so that a tab left open from the sign-up reaches the new bracket.
    Listen<EventTypes::MatchPlanData>([this] {
        if (_curArenaType == AthleticsType::XianDaoHui) return ShowXianDaoHui();
        ShowXianDaoHuiPlayerList();
    });
    Listen<EventTypes::UpdateNumerical>(&GameArenaComponent::UpdateNumerical);
    _closeGroup.OnClick("LastWeekGroup/RecordBtn", this, [this] { OnOpenRecord({}); })
        .OnClick("SignUpBtn", this, [this] { OnSignUp(); });
    view().OnClick("RewardBtn", this, [this] { OnOpenReward(); });
    // The tournament's own tab draws at once from whatever bracket is already held. For another
    // arena type nothing is drawn here, and the list waits for the bracket event.
    if (_curArenaType == AthleticsType::XianDaoHui) ShowXianDaoHui();
}

void GameArenaComponent::ShowXianDaoHui() {
    // The first call settles which group is visible and the second fills the bracket. With a
    // champion present the second call comes back to the first, which merely draws the same view
    // again.
    ShowXianDaoHuiApply();
    ShowXianDaoHuiPlayerList();
}

void GameArenaComponent::ShowXianDaoHuiApply() {
    const Ref<PlayerUnit> player = MainPlayer();
    // Without the main player neither group is touched, as both the battle check and the
    // champion's model need one.
    if (!player) return;
    // A new week's bracket has no champion: last week's goes with its bracket.
    if (!MatchOf(kChampion)) {
        _showModel.Clear();
        _closeGroup.Text("ChampionGroup/NameLab", "");
    }
    // A running battle comes before the sign-up window: the entrance replaces the sign-up,
    // whatever the clock or the sign-up value says.
    if (player->isXianDaoHuiBattle()) return ShowEnterInfo();

    const bool inWindow = InSignUpWindow();
    const bool signedUp = MainNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp) != 0;
    // An empty path means the group itself. The hidden widgets are those that another view may
    // have left on, such as the entrance and its rewards, so each pass starts from the same state.
    _closeGroup.Show("", inWindow)
        .Show("SignUpBtn", !signedUp)
        .Show("SignedLab", signedUp)
        .Hide("RewardGrid")
        .Hide("RewardTitle")
        .Hide("LastWeekGroup")
        .Hide("EnterBtn")
        .Hide("EndedLab");
    // The two groups are opposites here: inside the window the sign-up shows, outside it the
    // bracket. The steps below depart from this only for a finished tournament.
    _openGroup.Show("", !inWindow);

    // The champion's model and name are set inside and outside the window, so last week's winner
    // also stands beside the sign-up.
    if (const auto champion = MatchOf(kChampion)) {
        _showModel.Show(player->CreateShowModel(_showModel.holder(), champion->onePlayer.job, champion->onePlayer.sex,
                                                0, 0, 0, 0));
        _closeGroup.Text("ChampionGroup/NameLab", NameOf(champion->onePlayer));
    }
    if (!Bracket() || Bracket()->empty()) return;

    // The button's handler holds its own reference to the final, so it opens this match even if a
    // newer bracket has come in since.
    if (const auto final = MatchOf(kFinal)) {
        ShowFinal(_closeGroup["LastWeekGroup"], final);
        _closeGroup.Show("LastWeekGroup").OnClick("LastWeekGroup/RecordBtn", this, [this, final] { OnOpenRecord(final); });
    }
    // Outside the window a champion means that the week is over, so the closed group comes back in
    // place of the bracket, with neither the sign-up button nor its label. Inside the window the
    // sign-up stays as set above.
    if (!inWindow && MatchOf(kChampion)) {
        _closeGroup.Show("").Show("EndedLab").Show("LastWeekGroup").Hide("SignUpBtn").Hide("SignedLab");
        _openGroup.Hide("");
    }
}

void GameArenaComponent::ShowEnterInfo() {
    if (SceneManager::Inst().CheckTimeGroup(SceneManager::Inst().GetSceneOpenTimerGroupID(SceneRuleType::XianDaoHui))) {
        return;
    }
    // Last week's final, shown from the sign-up, stands where the rewards do.
    _closeGroup.Show("").Show("RewardGrid").Show("EnterBtn").Hide("SignUpBtn").Hide("SignedLab").Hide("LastWeekGroup");
    _openGroup.Hide("");
    // The rewards are drawn only when both the extra row and the plain scene rule exist; otherwise
    // the grid keeps what it held.
    if (const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::XianDaoHui, kTournamentRule);
        rule && DataConfigFactory::GetSceneRule(SceneRuleType::XianDaoHui, kTournamentRule)) {
        GameHelper::ShowCapitalData(_closeGroup["RewardGrid"], rule->showDrops);
    }
}

void GameArenaComponent::ShowXianDaoHuiPlayerList() {
    if (const Ref<PlayerUnit> player = MainPlayer()) _openGroup.Text("TitleLab", TextPart(kTitles, player->matchLevelType()));
    const MatchPlan* bracket = Bracket();
    // Before the first bracket the rows stay untouched; only the title has been set by then.
    if (!bracket || bracket->empty()) return;
    // This must come before the stage text, because `StageOf` has no stage for the 16 entries of a
    // finished bracket.
    if (MatchOf(kChampion)) return ShowXianDaoHuiApply();

    const size_t matches = bracket->size();
    _openGroup.Text("StageLab", TextPart(kStages, StageOf(matches)));
    // A pairing not yet drawn waits as two empty seats, and none keeps the players of an earlier bracket.
    ForEachRow(_openGroup[kRows], [&](Row row, int index) {
        // With 8 matches, rows 0 to 7 look up keys 1 to 8, while row 8 gets null and is drawn as
        // two open seats.
        const auto match = static_cast<size_t>(index) < matches ? MatchOf(static_cast<u8>(index + 1)) : nullptr;
        ShowHead(row["One"], match ? &match->onePlayer : nullptr);
        ShowHead(row["Two"], match ? &match->twoPlayer : nullptr);
    });
    ShowFinal(_openGroup["FinalGroup"], MatchOf(kFinal));
    ForEachRow(_openGroup[kLines], [&](Row, int index) {
        ShowMatchButtons(index, MatchOf(static_cast<u8>(index + 1)), matches);
    });
    // A size seen before does not scroll again, so results and bets that arrive within a round
    // leave the view where the player put it.
    if (matches != _revealedMatches) RevealNewestRound(matches);
}

void GameArenaComponent::RevealNewestRound(size_t matches) {
    // Scrolled once for each new draw, so that a player who scrolls back to an earlier round stays there while its
    // pairings are fought.
    _revealedMatches = matches;
    // The size is already stored at this point, so a missing widget below is not tried again until
    // the size changes.
    const Ref<ui::ScrollView> scroll = _openGroup.Find<ui::ScrollView>("ScrollView");
    // With 12 matches this is child 11, the last quarter-final, and the heading is child 1.
    const ui::View last = _openGroup[kRows].Child(static_cast<int>(matches) - 1);
    const ui::View heading = _openGroup[kRounds].Child(RoundOf(matches));
    if (!scroll || !last || !heading) return;
    // The row is revealed first and the heading last, so where both do not fit, the heading's
    // position is the one that stands.
    scroll->Reveal(*last.node());
    scroll->Reveal(*heading.node());
}

// Serves both groups. Without a final both cells are drawn empty, which also removes the players
// of an earlier one.
void GameArenaComponent::ShowFinal(ui::View cells, const MatchPtr& final) {
    ShowHead(cells["One"], final ? &final->onePlayer : nullptr);
    ShowHead(cells["Two"], final ? &final->twoPlayer : nullptr);
}

void GameArenaComponent::ShowMatchButtons(int index, const MatchPtr& match, size_t matches) {
    const Row lines = _openGroup[kLines].Child(index);
    const Row record = _openGroup[kRecords].Child(index);
    const Row bet = _openGroup[kBets].Child(index);
    // Child `index` needs at least `index + 1` matches: with 8 of them, index 7 is still drawn,
    // and index 8 loses its lines and both buttons.
    if (static_cast<size_t>(index) >= matches) {
        for (const Row& widget : {lines, record, bet}) widget.Hide("");
        return;
    }
    // Used when the key has no match, so that the conditions below need no null checks.
    const MatchPlanData empty;
    const MatchPlanData& plan = match ? *match : empty;
    const bool bothPresent = IsPresent(plan.onePlayer) && IsPresent(plan.twoPlayer);
    // A pairing offers its record once fought and its bet before that, never both. Until both
    // seats are taken it offers neither.
    record.Show("", bothPresent && plan.hasBattle);
    bet.Show("", bothPresent && !plan.hasBattle);
    // One player is enough for the lines to appear. After the fight `Line0` marks a win of the
    // first player and `Line1` one of the second; before it both are off.
    lines.Show("", IsPresent(plan.onePlayer) || IsPresent(plan.twoPlayer))
        .Show("Line0", plan.hasBattle && plan.oneWin)
        .Show("Line1", plan.hasBattle && !plan.oneWin);
    if (!plan.hasBattle) {
        const std::string_view sprite = plan.betType == 0 ? kBetOpen : kBetPlaced;
        bet.Sprite("", sprite);
        // The button gets the sprite as well as the image, so that its normal state shows the same
        // one.
        if (const auto button = bet.Find<ui::Button>("")) button->SetNormalSprite(sprite);
    }
    // The handlers capture the shared pointer by value: a reference to the parameter would dangle
    // once this call returns.
    record.OnClick(this, [this, match] { OnOpenRecord(match); });
    bet.OnClick(this, [this, match] { OnOpenBet(match); });
}

void GameArenaComponent::UpdateNumerical(NumericalType type, Subtype subType) {
    // The event reports other values too; only the sign-up concerns this view.
    if (type != NumericalType::MiscNumerical || subType != MiscType::XianDaoHuiSignUp) return;
    const bool signedUp = MainNumerical(type, subType) != 0;
    if (signedUp) AddBroadcast(TextOf(kSignedUp));
    _closeGroup.Show("SignUpBtn", !signedUp).Show("SignedLab", signedUp);
}

void GameArenaComponent::OnSignUp() {
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        // The buttons are not changed here. They follow in `UpdateNumerical`, when the new value
        // is announced.
        player->UpdateNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp, 1);
    }
}

// A null match is allowed and passed on, as the general record buttons do.
void GameArenaComponent::OnOpenRecord(const MatchPtr& match) {
    ClosePanel(PanelEnum::ArenaPanel, true);
    OpenPanel(PanelEnum::FightInfoPanel, {match, RecodBetOnType::Recod, SceneRuleType::XianDaoHui});
}

void GameArenaComponent::OnOpenBet(const MatchPtr& match) {
    // Unlike a record, a bet needs its match, so a click without one leaves the arena open.
    if (!match) return;
    ClosePanel(PanelEnum::ArenaPanel, true);
    OpenPanel(PanelEnum::FightInfoPanel, {match, RecodBetOnType::BetOn, SceneRuleType::XianDaoHui});
}

void GameArenaComponent::OnOpenReward() {
    OpenPanel(PanelEnum::GameRankRewardPanel, {SceneRuleType::XianDaoHui});
    ClosePanel(PanelEnum::ArenaPanel, true);
}

void GameArenaComponent::OnOpenXianDaohuiMallPanel() {
    OpenPanel(PanelEnum::SingleMallPanel, {MallID::XiandaoHui});
}

void GameArenaComponent::ShowTips() {
    const TextId rules = _curArenaType == AthleticsType::XianDaoHui ? kTournamentRules : kCrossRules;
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(rules)});
}

void GameArenaComponent::OnGoToXianDaoHui() {
    SceneManager::Inst().RequestSceneRule(SceneRuleType::XianDaoHui, kTournamentRule, /*checkConfig=*/true);
}

}  // namespace ombrix
