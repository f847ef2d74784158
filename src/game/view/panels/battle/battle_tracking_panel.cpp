/*
 * Runs the controls of a battle around the state that BattleManager holds. OnStart wires the
 * buttons and events, then enters a battle that is already under way. EnterBattle lays out the
 * parts that suit the rule and fixes the round limit; after that each round event goes through
 * UpdateRounds, which also decides on the skip button. The button handlers pass their requests to
 * the manager or the main player and leave the redrawing to the event handlers. The boss that
 * InitBoss finds decides which health events move the bar, and EndBattle hides the controls again.
 */
#include "game/view/panels/battle/battle_tracking_panel.h"

#include "game/battle/battle_manager.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/monster_manager.h"
#include "game/view/ui/panel_kit.h"
#include "host/render/screen.h"

namespace ombrix {
namespace {

constexpr float kSpeedStep = 0.5f;
constexpr float kTopSpeed = 2;
constexpr float kFreeTopSpeed = 1.5f;
constexpr float kStarBarRounds = 10;
constexpr u16 kMasterTaskRule = 1;

constexpr float kBannerSlideSeconds = 0.3f;
constexpr u32 kBannerTime = 600;

// Pixels above the bottom of the screen, for the controls that stay clear of the chat box.
constexpr float kSkipBottom = 256;
constexpr float kBossBarBottom = 262;
constexpr float kControlsTop = 327;
constexpr float kBigChatLift = 130;

void AnchorBetween(const Ref<ui::Anchor>& anchor, float bottom, float top) {
    anchor->SetEdge(ui::Edge::Bottom, 0, bottom);
    anchor->SetEdge(ui::Edge::Top, 0, top);
}

// GetOrAdd takes up the tween left from an earlier battle, so repeated banners do not pile up
// components on the image.
void SlideIn(const Ref<Node>& image, Vec3 from, Vec3 to) {
    image->SetActive(true);
    image->SetLocalPosition(from);
    image->GetOrAdd<ui::TweenPosition>()->Play(from, to, kBannerSlideSeconds);
}

bool IsNeverSkipped(SceneRuleType rule) {
    return rule == SceneRuleType::PassLevel || rule == SceneRuleType::PassBossLevel ||
           rule == SceneRuleType::CaptureThePet;
}

/// In events that players share, a month card buys no head start.
bool IsSharedEvent(SceneRuleType rule) {
    switch (rule) {
        case SceneRuleType::CrossBoss:
        case SceneRuleType::CrossZhengBa:
        case SceneRuleType::CloudNine:
        case SceneRuleType::SenLuoDian:
        case SceneRuleType::TroopsBoss:
        case SceneRuleType::TroopsBattle:
        case SceneRuleType::XianMoDaZhan: return true;
        default: return false;
    }
}

}  // namespace

// These two views are used by nearly every other method, OnStart's first calls included, so they
// must be set before it runs.
void BattleTrackingPanel::OnCreate() {
    _info = panel()["PanelInfo"];
    _challengeGroup = panel()["ChallengeBtnGroup"];
}

void BattleTrackingPanel::OnStart(const Args&) {
    for (const char* group :
         {"BtnCatch", "PanelInfo", "RebirthGroup", "GatherGroup", "ChallengeBtnGroup", "TotemInfoTipsGroup"}) {
        panel().Hide(group);
    }
    // Both are event handlers too. Calling them here shows a chat size and a speed that were set
    // before the panel began to listen.
    UpdateMainChatSize();
    ShowSpeed();

    OnClick("Panel/PanelInfo/BtnSkip", &BattleTrackingPanel::OnSkipFight);
    OnClick("Panel/PanelInfo/BtnSpeed", &BattleTrackingPanel::OnChangeSpeed);
    OnClick("Panel/ClickMask", &BattleTrackingPanel::OnFindPath);
    OnClick("Panel/BtnCatch", &BattleTrackingPanel::OnCatchPet);
    OnClick("Panel/RebirthGroup/BtnRebirth", &BattleTrackingPanel::OnRebirth);
    OnClick("Panel/PanelInfo/TuTengInfo", &BattleTrackingPanel::OnShowTotemTips);
    OnClick("Panel/TotemInfoTipsGroup/TotemTipsComponent/Bg", &BattleTrackingPanel::OnCloseTotemTips);
    OnClick("Panel/ChallengeBtnGroup/ChallengeBtn", &BattleTrackingPanel::OnChallenge);
    OnClick("Panel/ChallengeBtnGroup/CancelBtn", &BattleTrackingPanel::OnCancelChallenge);

    Listen<EventTypes::UpdateRounds>(&BattleTrackingPanel::UpdateRounds);
    Listen<EventTypes::DamageEvent>(&BattleTrackingPanel::AddHpJump);
    Listen<EventTypes::UpdateMainChatSize>(&BattleTrackingPanel::UpdateMainChatSize);
    Listen<EventTypes::EndBattle>(&BattleTrackingPanel::EndBattle);
    Listen<EventTypes::EnterBattle>(&BattleTrackingPanel::EnterBattle);
    Listen<EventTypes::EnterScene>(&BattleTrackingPanel::EnterScene);
    Listen<EventTypes::Gather>(&BattleTrackingPanel::StartGather);
    Listen<EventTypes::UpdateRebirthTime>(&BattleTrackingPanel::UpdateRebirthTime);
    Listen<EventTypes::UpdateHP>(&BattleTrackingPanel::UpdateHp);
    Listen<EventTypes::UpdateBattleSpeed>(&BattleTrackingPanel::ShowSpeed);
    Listen<EventTypes::RemoveBattleUnit>(&BattleTrackingPanel::RemoveBattleUnit);
    // Opened by a battle that has begun, or by a scene that loaded while one went on.
    const BattleManager& battle = BattleManager::Inst();
    if (battle.IsInBattle()) EnterBattle(battle.GetCurBattleRuleType(), battle.GetCurBattleRuleIndex());
}

void BattleTrackingPanel::Destroy() {
    // This group holds the rows that AddHpJump adds, so numbers still floating go away with it.
    GameResManager::Inst().DestroyUIComponent(TryFind("Panel/HpTweenGroup"));
}

// The order matters: HpGroup is hidden before a boss is looked up, and the round limit must be
// known before UpdateRounds draws it.
void BattleTrackingPanel::EnterBattle(SceneRuleType ruleType, u16 idx) {
    if (ruleType == SceneRuleType::PassBossLevel) {
        StartAnim();
    } else {
        StopAnim();
    }
    const bool isCapture = ruleType == SceneRuleType::CaptureThePet;
    // A PassLevel battle shows neither controls nor catch button, and a capture shows the catch
    // button alone.
    const bool hasControls = ruleType != SceneRuleType::PassLevel && !isCapture;
    panel().Show("LabRounds", hasControls).Show("PanelInfo", hasControls).Show("BtnCatch", isCapture);
    _info.Show("StarGroup", ruleType == SceneRuleType::TreasureMap).Show("TuTengInfo", IsShowTotem()).Hide("HpGroup");
    // A unit picked on the map and a roam still waiting belong to the time before the battle. Left
    // alone, the buttons would stay up during it and the hero could walk off.
    OnCancelChallenge();
    if (ruleType == SceneRuleType::AllPeopleBoss) InitBoss();
    CancelTimer(_autoFindPathTimer);

    _maxRounds = BattleManager::Inst().GetMaxRoundCount();
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(ruleType, idx);
    // The manager's limit comes first, and the rule's row fills in only when that is 0. With
    // neither, the limit stays 0 and the label reads 0/0.
    if (_maxRounds == 0 && rule) _maxRounds = rule->passLimitRound;
    UpdateRounds();
}

void BattleTrackingPanel::EndBattle() {
    StopAnim();
    panel().Hide("PanelInfo").Hide("PanelInfo/StarGroup").Hide("BtnCatch").Hide("LabRounds").Hide("TotemInfoTipsGroup");
    CancelTimer(_autoFindPathTimer);
}

// Both edges of a control rise by the same lift, so it moves without changing its height: with the
// big chat box the skip button's 256 to 327 becomes 386 to 457.
void BattleTrackingPanel::UpdateMainChatSize() {
    const float lift = UIManager::Inst().GetIsBigChatSize() ? kBigChatLift : 0;
    AnchorBetween(_info.Find<ui::Anchor>("BtnSkip"), kSkipBottom + lift, kControlsTop + lift);
    AnchorBetween(_info.Find<ui::Anchor>("HpGroup"), kBossBarBottom + lift, kControlsTop + lift);
}

// The manager's count is one behind the round shown. With a limit of 15, a count of 0 shows 1, and
// a count of 15 still shows 15.
i32 BattleTrackingPanel::shownRound() const {
    return std::min(BattleManager::Inst().GetCurRounds() + 1, _maxRounds);
}

void BattleTrackingPanel::UpdateRounds() {
    panel().Text("LabRounds", Format("{0}/{1}", shownRound(), _maxRounds));
    if (BattleManager::Inst().GetCurBattleRuleType() == SceneRuleType::TreasureMap) {
        // The bar runs down over ten rounds: round 1 leaves 0.9 of it, round 4 leaves 0.6 and
        // round 10 nothing.
        _info.Progress("StarGroup/Slider", 1 - static_cast<float>(shownRound()) / kStarBarRounds);
    }
    UpdateBtnSkip();
}

// If the rule has no row in the table, no branch applies and the button stays as it last was.
void BattleTrackingPanel::UpdateBtnSkip() {
    const BattleManager& battle = BattleManager::Inst();
    const SceneRuleType type = battle.GetCurBattleRuleType();
    // Master tasks all take their waiting time from row 1, whatever index the battle itself has.
    const u16 index = type == SceneRuleType::FomalhautTask ? kMasterTaskRule : battle.GetCurBattleRuleIndex();

    if (!MainPlayer() || IsNeverSkipped(type)) {
        _info.Hide("BtnSkip");
    } else if (type == SceneRuleType::BattleRecord) {
        _info.Show("BtnSkip");
    } else if (const DCSceneRule* rule = DataConfigFactory::GetSceneRule(type, index)) {
        const bool maySkipEarly = !IsSharedEvent(type) && MainNumerical(NumericalType::MonthCard) != 0;
        // With a passWaitRound of 3 the button appears in round 4. A month card brings it from the
        // first round, except in shared events.
        _info.Show("BtnSkip", shownRound() > rule->passWaitRound || maySkipEarly);
    }
}

void BattleTrackingPanel::OnSkipFight() {
    BattleManager& battle = BattleManager::Inst();
    // A replay, or a battle whose result is already known, is ended right here. Otherwise only a
    // PassBattle request goes out, and the battle runs on until something else ends it.
    if (battle.GetCurBattleRuleType() == SceneRuleType::BattleRecord ||
        battle.GetBattleResultType() != BattleResultType::None) {
        battle.EndBattle(BattleResultType::None, true);
    } else if (const Ref<PlayerUnit> player = MainPlayer()) {
        player->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::PassBattle);
    }
}

void BattleTrackingPanel::ShowSpeed() {
    const float speed = BattleManager::Inst().GetBattleSpeed();
    _info.Sprite("BtnSpeed", speed >= kTopSpeed ? "FightSpeed3" : speed > 1 ? "FightSpeed2" : "FightSpeed1");
}

void BattleTrackingPanel::OnChangeSpeed() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    BattleManager& battle = BattleManager::Inst();
    const float speed = battle.GetBattleSpeed();
    // With the privilege the speed goes 1, 1.5, 2 and back to 1, since 2 + 0.5 passes the top.
    // Without it the button switches between 1 and 1.5.
    if (PlayerManager::GetVipPrivilege(PrivilegeType::FightSpeed, player->vipLevel()) != 0) {
        battle.SetBattleSpeed(speed + kSpeedStep > kTopSpeed ? 1 : speed + kSpeedStep);
    } else {
        battle.SetBattleSpeed(speed > 1 ? 1 : kFreeTopSpeed);
    }
}

void BattleTrackingPanel::OnCatchPet() {
    BattleManager::Inst().ExecCatchPet();
}

// The two halves of the boss banner slide in from either side.
void BattleTrackingPanel::StartAnim() {
    // Positions count from the middle of the screen. At a width of 1280 the left half starts at
    // -740, outside the view, and stops at -178.
    constexpr float kEdge = Screen::width() / 2;
    SlideIn(_info["StartBattleAnim/Img1"], {-kEdge - 100, 65, 0}, {-178, 65, 0});
    SlideIn(_info["StartBattleAnim/Img2"], {kEdge + 480, 0, 0}, {40, 0, 0});
    // The slide takes 0.3 seconds of these 600 milliseconds, so the banner stands still for about
    // as long as it moves.
    After(kBannerTime, &BattleTrackingPanel::StopAnim);
}

void BattleTrackingPanel::StopAnim() {
    _info.Hide("StartBattleAnim/Img1").Hide("StartBattleAnim/Img2");
}

void BattleTrackingPanel::InitBoss() {
    for (const auto& [id, monster] : MonsterManager::Inst().GetAllMonster()) {
        // If several monsters have a config row, the last one visited is kept.
        if (monster && monster->monsterCfg()) _boss = monster;
    }
    // Passing the boss's own id gets the call through the filter in UpdateHp, so the bar is right
    // before the first health event.
    UpdateHp(_boss ? _boss->battleUnitID() : 0);
}

void BattleTrackingPanel::UpdateHp(u32 battleUnitID) {
    // The event comes for other units as well, and those must not move the boss's bar.
    if (_boss && _boss->battleUnitID() != battleUnitID) return;
    const float ratio = _boss ? Ratio(_boss->curHP(), _boss->maxHP()) : 0;
    // The cast drops the fraction, so 0.999 reads 99% and the label shows 100% only at full
    // health.
    _info.Progress("HpGroup/Slider", ratio).Text("HpGroup/Value", Format("{0}%", static_cast<int>(ratio * 100)));
}

}  // namespace ombrix
