/*
 * Runs the king contest tab: the player's standing, the attempts with their recovery clock, buying
 * more, and the search before a fight. The search is a chain: OnStartMatch sets it up, MatchStep
 * slides past one opponent and is called again when the slide ends, StartMatchCountdown counts
 * down and requests the scene, and CancelMatch returns everything to rest. `_isInMatching` keeps
 * the chain going and `_matchUpdateIndex` holds the opponent last shown. The page has to be loaded
 * before the search or its drawing methods run.
 */
#include <algorithm>

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/battle/battle_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/contests/arena_panel.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/tween.h"

namespace ombrix {
namespace {

constexpr TextId kNoCountLeft{355};
constexpr TextId kRecovery{559};
constexpr TextId kCountsLeft{560};
constexpr TextId kWins{561};
constexpr TextId kBuyQuestion{562};
constexpr TextId kPurchasesMade{563};
constexpr TextId kStartsIn{591};

constexpr u32 kContestRule = 1;
// The first group is looked up by grade, the second by stage.
constexpr u16 kGradeConfigs = 130;
constexpr u16 kStageConfigs = 131;
constexpr std::string_view kCountColour = TextColor::kEnough;
constexpr std::string_view kNoCountColour = TextColor::kLacking;
// The grid moves this far for one opponent, so it has to equal the distance between two portraits.
constexpr float kPortraitStep = 275;
constexpr float kStepDelay = 0.3f;
constexpr float kStepSeconds = 0.5f;
constexpr u32 kCountdownSeconds = 3;
// The search shows only from Sunday afternoon to Monday noon, when the open times decide between it and the notice.
constexpr int kSunday = 7;
constexpr int kMonday = 1;
constexpr int kSundayFrom = 13;
constexpr int kMondayUntil = 12;

u32 Misc(MiscType type) {
    return MainNumerical(NumericalType::MiscNumerical, type);
}

}  // namespace

void ArenaPanel::ShowKingChampionShip() {
    // The page is loaded and its buttons are bound once; what follows the block runs whenever the
    // tab is shown.
    if (!_kingContent) {
        _kingContent = LoadPage(panel()["Groups/WangZheZhengBaGroup"], "KingChampionshipPanelComponent");
        _kingContent.OnClick("RankBtn", this, [] { OpenPanel(PanelEnum::KingRankingPanel); })
            .OnClick("LastRankBtn", this, [] { OpenPanel(PanelEnum::KingLastRankingPanel); })
            .OnClick("StrongestBtn", this, [] { OpenPanel(PanelEnum::KingWorshipPanel); })
            .OnClick("BuyBtn", this, [this] { OnBuyKingCount(); })
            .OnClick("MatchGroup/MatchBtn", this, [this] { OnStartMatch(); });
    }
    // Asked for on showing the tab, so that opponents can be at hand before the match button is
    // pressed.
    BattleManager::Inst().RequestArenaObject(SceneRuleType::WangZheZhengBa);
    // On the first visit this is the call that hides the search parts, since ShowTab's earlier one
    // had no page to work on.
    CancelMatch();
    ShowKingRecovery();
    ShowKingChampionCount();
    ShowKingChampionShipLadder();
    ShowOpenTime();
}

void ArenaPanel::ShowKingChampionShipLadder() {
    const u32 stars = Misc(MiscType::WangZheZhengBaStar);
    const u32 stage = GameHelper::GetKingChampionshipStage(stars, false);
    const u32 grade = GameHelper::GetKingChampionshipStage(stars, true);
    const DCUiConfig* gradeRow = DataConfigFactory::GetUiConfig(kGradeConfigs, grade);
    if (!gradeRow) return;
    // Its `maxValue` is the star total at which the stage before ended. The first stage has no
    // such row, and all stars then count for it.
    const DCDynamic* previous = DataConfigFactory::GetDynamic(DynamicDataType::WangZheZhengBaDatas, stage - 1);
    const DCDynamic* current = DataConfigFactory::GetDynamic(DynamicDataType::WangZheZhengBaDatas, stage);
    const DCDynamicEx* currentEx = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::WangZheZhengBaDatas), stage);
    if (!current || !currentEx) return;

    _kingContent.Sprite("GradeIcon", gradeRow->res)
        .Sprite("GradeFont", Format("KingLevelFont{0}", grade))
        .Sprite("StageCount", Format("KingLevelCount{0}{1}", grade, current->dataValue));
    // With 17 stars and a previous limit of 15, two belong to this stage. The minimum keeps the
    // unsigned subtraction from wrapping: 12 stars against 15 give 0.
    const u32 starsInStage = previous ? stars - std::min<u32>(stars, previous->maxValue) : stars;
    // Text that does not begin with a number gives 0, which hides all the stars.
    const u32 slots = std::strtoul(gradeRow->configs.c_str(), nullptr, 10);
    ForEachRow(_kingContent["StarGrid"], [&](Row star, int index) {
        const auto i = static_cast<u32>(index);
        star.Show("", i < slots);
        // With 5 slots and 2 stars earned, stars 0 and 1 are enabled, 2 to 4 are disabled, and the
        // rest are hidden.
        if (i < slots) GameHelper::EnableControl(star.node(), i < starsInStage);
    });
    // Laid out again after the loop, because the number of visible stars may have changed.
    if (const auto grid = _kingContent.Find<ui::Grid>("StarGrid")) grid->Reposition();
    _kingContent.Text("WinLab", TextOf(kWins, Misc(MiscType::WangZheZhengBaWinCount)));
    if (const ConfigCapital* reward = currentEx->firstCapitals.GetCapital()) {
        GameHelper::ShowItemData(_kingContent["RewardCell"], *reward, {.isShowCount = false});
    }

    const DCUiConfig* stageRow = DataConfigFactory::GetUiConfig(kStageConfigs, stage);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!stageRow || !player) return;
    _kingContent.Text("SelfGroup/NameLab", player->name()).Text("SelfGroup/StageLab", stageRow->name);
    ShowTexture(_kingContent["SelfGroup/Portrait"], GameHelper::GetRoleImage(player->job(), player->sex()),
                PanelEnum::ArenaPanel);
}

void ArenaPanel::ShowKingChampionCount() {
    if (!_kingContent) return;
    const u32 left = Misc(MiscType::WangZheZhengBaCount);
    const std::string counts = Format("{0}/{1}", left, GameConstant::GetValue(ConstantType::WangZheZhengBaMaxCount));
    _kingContent.Text("CountLab",
                      TextOf(kCountsLeft, GameHelper::GetColorText(counts, left != 0 ? kCountColour : kNoCountColour)));
}

void ArenaPanel::ShowKingRecovery() {
    // A running countdown holds the end time it was started with, so it is stopped before the new
    // one is read.
    _kingCountTimer.Stop();
    const u32 end = Misc(MiscType::WangZheZhengBaBuyTime);
    // The end time is captured by value because the timer goes on calling this after the method
    // has returned.
    const auto show = [this, end](u32) {
        const u32 now = OmbrixTime::timestamp();
        if (end != 0 && now < end) {
            _kingContent.Text("RecoverLab", Format(TextPart(kRecovery, 1), GameHelper::GetDateStr(now, end, DurationStyle::TotalClock)));
        } else {
            _kingCountTimer.Stop();
            _kingContent.Text("RecoverLab", TextPart(kRecovery, 0));
        }
    };
    // Drawn at once, so the label does not wait for the first tick; the timer starts only if the
    // end still lies ahead.
    show(0);
    if (end != 0 && OmbrixTime::timestamp() < end) _kingCountTimer.Start(end, show, [show] { show(0); });
}

void ArenaPanel::ShowOpenTime() {
    const auto group =
        TimerGroupManager::Inst().GetGroup(SceneManager::Inst().GetSceneOpenTimerGroupID(SceneRuleType::WangZheZhengBa));
    if (!group) return;
    const u32 now = OmbrixTime::timestamp();
    const OmbrixDate date = OmbrixTime::GetDate(now);
    const int weekday = date.week;
    const int hour = date.hour;
    // Sunday 13:00 and Monday 11:59 are inside, Monday 12:00 is outside. Outside these hours both
    // nodes stay as they are.
    if ((weekday == kSunday && hour >= kSundayFrom) || (weekday == kMonday && hour < kMondayUntil)) {
        const bool open = group->Contain(now);
        _kingContent.Show("MatchGroup", open).Show("ClosedDesc", !open);
    }
}

void ArenaPanel::OnBuyKingCount() {
    const OmbrixDataFunc prices = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::WangZheZhengBaBuyMoney));
    const ConfigCapital* cost = prices.GetCapital();
    if (!cost) return;
    // `cost` comes from the local `prices`, which ends with this method. The shared copy lives on
    // with the dialog and its callback.
    const auto price = std::make_shared<ConfigCapital>(*cost);
    RemindData remind{.type = ReminderType::TwoButton, .func = price};
    remind.msgs = {TextOf(kBuyQuestion, price->count.value), "",
                   TextOf(kPurchasesMade, Misc(MiscType::WangZheZhengBaBuyCount),
                          GameConstant::GetValue(ConstantType::WangZheZhengBaBuyCount))};
    remind.confirmCallback = [price](const Args&) {
        // Player, funds and limit are read at the confirmation, since they can change while the
        // dialog is open. Funds come first, so the limit message is reached only by a player who
        // can pay.
        const Ref<PlayerUnit> buyer = MainPlayer();
        if (!buyer || !buyer->itemContainer().CheckItem(price.get(), /*isPrompt=*/true)) return;
        if (Misc(MiscType::WangZheZhengBaBuyCount) < GameConstant::GetValue(ConstantType::WangZheZhengBaBuyCount)) {
            buyer->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::WangZheZhengBaBuyCount, 0);
        } else {
            AddBroadcast(TextOf(CommonText::kNoneLeftToday));
        }
    };
    Remind(std::move(remind));
}

void ArenaPanel::OnStartMatch() {
    if (Misc(MiscType::WangZheZhengBaCount) == 0) return AddBroadcast(TextOf(kNoCountLeft));
    // A second press during a search is ignored; otherwise two chains would move the same grid.
    if (_isInMatching) return;
    const std::vector<DefierData>& opponents = PlayerManager::Inst().GetDefierList(SceneRuleType::WangZheZhengBa);
    // Without opponents this press just asks for them, and the player has to press again once they
    // have arrived.
    if (opponents.empty()) return BattleManager::Inst().RequestArenaObject(SceneRuleType::WangZheZhengBa);

    ForEachRow(_kingContent["EnemyGroup/Portraits/Grid"], [&](Row slot, int index) {
        // Slot 0 keeps the portrait set by CancelMatch, where the walk starts, so opponent 0 goes
        // to slot 1.
        if (index >= 1 && static_cast<size_t>(index - 1) < opponents.size()) {
            const DefierData& opponent = opponents[index - 1];
            ShowTexture(slot, GameHelper::GetRoleImage(opponent.job, opponent.sex), PanelEnum::ArenaPanel);
        }
    });
    // Has to be set before MatchStep, which returns at once without it.
    _isInMatching = true;
    _kingContent.Show("SearchBg").Hide("CountdownLab");
    // MatchStep increments before reading, so -1 makes it begin with opponent 0.
    _matchUpdateIndex = -1;
    MatchStep();
}

void ArenaPanel::MatchStep() {
    if (!_isInMatching) return;
    const std::vector<DefierData>& opponents = PlayerManager::Inst().GetDefierList(SceneRuleType::WangZheZhengBa);
    const auto count = static_cast<int>(opponents.size());
    // New opponents may arrive while the search runs. A shorter list ends the walk where it stands, and one without
    // anybody ends the search: waiting for the walk's next step would have kept the tab searching for good.
    if (count == 0) return CancelMatch();
    // With three opponents, the first three calls show 0, 1 and 2; the fourth finds 2 + 1 >= 3 and
    // starts the countdown.
    if (_matchUpdateIndex + 1 >= count) return StartMatchCountdown();

    _kingContent.Show("EnemyGroup/StageGroup");
    const DefierData& opponent = opponents[++_matchUpdateIndex];
    // The opponent's `value` is used as a star total, like the player's own stars.
    const u32 stage = GameHelper::GetKingChampionshipStage(opponent.value, false);
    if (const DCUiConfig* stageRow = DataConfigFactory::GetUiConfig(kStageConfigs, stage)) {
        _kingContent.Text("EnemyGroup/StageGroup/StageLab", stageRow->name);
    }
    _kingContent.Text("EnemyGroup/NameLab", opponent.name);
    const Ref<Node> grid = _kingContent["EnemyGroup/Portraits/Grid"];
    const Vec3 from = grid->localPosition();
    // The target is counted from where the grid now stands, so the steps add up: 275, 550, 825.
    const Ref<ui::TweenPosition> slide = ui::TweenPosition::Begin(grid, kStepSeconds, {from.x, from.y + kPortraitStep, from.z});
    slide->SetDelay(kStepDelay);
    slide->Restart();
    slide->SetFinishCallback(this, [this] { MatchStep(); });
}

void ArenaPanel::StartMatchCountdown() {
    _matchTotalTime = kCountdownSeconds;
    _kingContent.Hide("SearchBg").Show("CountdownLab").Text("CountdownLab", TextOf(kStartsIn, kCountdownSeconds));
    // If a timer is already running, the reset total above simply gives it three seconds again; a
    // second timer would count down twice as fast.
    if (_matchTimerObj) return;
    _matchTimerObj = Every(1000, [this] {
        // The label shows 3 at once, then 2 and 1, and the third tick sends the request. The total
        // must start above 0, since decrementing an unsigned 0 would wrap.
        if (--_matchTotalTime == 0) {
            CancelTimer(_matchTimerObj);
            SceneManager::Inst().RequestSceneRule(SceneRuleType::WangZheZhengBa, kContestRule, /*checkConfig=*/true);
            // A request that this side refuses (a full bag, a battle under way) must not leave the tab searching.
            CancelMatch();
            return;
        }
        _kingContent.Text("CountdownLab", TextOf(kStartsIn, _matchTotalTime));
    });
}

void ArenaPanel::CancelMatch() {
    _isInMatching = false;
    CancelTimer(_matchTimerObj);
    // The flag and timer are reset even without a page, so that it can be called at any tab
    // change.
    if (!_kingContent) return;
    const Ref<Node> grid = _kingContent["EnemyGroup/Portraits/Grid"];
    if (const auto slide = grid->Get<ui::TweenPosition>()) {
        // The callbacks go before the slide is disabled, so a slide cut short cannot call
        // MatchStep again.
        slide->ClearFinishCallbacks();
        slide->SetEnabled(false);
    }
    const Vec3 at = grid->localPosition();
    // Back to height 0, where slot 0 is in view; the slides move the grid in y alone, so x and z
    // are kept.
    grid->SetLocalPosition({at.x, 0, at.z});
    ShowTexture(ui::View(grid).Child(0), GameHelper::GetRoleImage(JobType::Max, SexType::Max), PanelEnum::ArenaPanel);
    _kingContent.Hide("SearchBg").Hide("CountdownLab").Hide("EnemyGroup/StageGroup").Text("EnemyGroup/NameLab", "");
}

}  // namespace ombrix
