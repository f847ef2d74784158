// The outer loop of the replay: rounds, the choice of the next attack, the speed and the watchdog.
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/event/event_manager.h"
#include "engine/time/timer_manager.h"
#include "game/battle/battle_manager.h"
#include "game/data/data_config_factory.h"
#include "game/net/records/battle_records.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_unit.h"
#include "game/scene/sound_manager.h"
#include "game/types/event_types.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr u32 kOpeningPause = 1000;  // the same at every speed
constexpr u32 kRoundPause = 400;
constexpr u32 kShortestSkillTime = 1000;
// With a tick of 1000 ms this allows about six seconds without a new attack.
constexpr u32 kWatchdogTicks = 6;

constexpr float kTopSpeed = 2;
// The speed is saved as a whole number of thousandths, so 1.5 is stored as 1500.
constexpr float kSavedPerSpeed = 1000;

// Percent. Players who have been in the field for a while have heard the cries often enough.
constexpr i32 kCryChance = 60;
constexpr i32 kLateStageCryChance = 30;
constexpr u16 kFirstLateStage = 20;

// A player's cry is found by a name built from the sex, so a sex value of 1 looks up "Player1". A
// monster's cry is named in its config; without a config there is none.
std::optional<SoundType> CryOf(const Ref<BattleUnit>& unit) {
    if (const Ref<PlayerUnit> player = unit.As<PlayerUnit>()) {
        return ParseEnum<SoundType>(Format("Player{0}", ToNumber(player->sex())));
    }
    const Ref<MonsterUnit> monster = unit.As<MonsterUnit>();
    if (!monster || !monster->monsterCfg()) return std::nullopt;
    return ParseEnum<SoundType>(monster->monsterCfg()->speakContent);
}

}  // namespace

// Takes in the whole record of the battle and starts the replay from round 0. The verdict is
// stored now but shown only when the rounds have run out or the watchdog steps in.
void BattleManager::UpdateBattleRoundData(const std::vector<StBattleRoundsData>& datas, BattleResultType resultType) {
    _curRounds = 0;
    _attackCount = 0;
    _targetIdx = 0;
    // Kept apart from the list, which ClearStage empties before ShowOutcome needs the count.
    _totalRounds = Count(datas);
    _battleResultType = resultType;
    _battleRoundsDatas.clear();
    for (const StBattleRoundsData& record : datas) _battleRoundsDatas.push_back(BattleRoundsData::From(record));
    After(kOpeningPause, {this, &BattleManager::Run, Step::Round});
}

void BattleManager::ExecNextRound() {
    Run(NextRound());
}

// A loop, since a record may skip thousands of attacks in a row.
void BattleManager::Run(Step step) {
    while (step != Step::Wait) step = step == Step::Round ? ExecBattle() : ExecAttack();
}

// Only moves the counters. The returned step makes Run continue with ExecBattle, so a caller that
// drops it stops the replay.
BattleManager::Step BattleManager::NextRound() {
    ++_curRounds;
    _attackCount = 0;
    return Step::Round;
}

BattleManager::Step BattleManager::NextAttack() {
    ++_attackCount;
    return Step::Attack;
}

// Opens a round if the record has one. Past the last round it ends a decided battle or a
// recording; otherwise it waits while the watchdog goes on counting.
BattleManager::Step BattleManager::ExecBattle() {
    Dispatch<EventTypes::UpdateRounds>();
    if (_curRounds != 0 && _battleRuleType != SceneRuleType::PassLevel) {
        // The rule fills the upper 16 bits and the index the lower: rule 3 with index 5 becomes
        // 196613. Round 0 is not reported, since no round has been finished by then.
        Report(ClientUseUpdateType::BattleRounds, static_cast<u32>(_battleRuleType) << 16 | _battleRuleIdx);
    }
    if (HasIndex(_battleRoundsDatas, _curRounds)) return Step::Attack;

    // No verdict will come for a recording.
    if (_battleResultType != BattleResultType::None || _battleRuleType == SceneRuleType::BattleRecord) {
        EndBattle(_battleResultType, true);
    }
    return Step::Wait;
}

BattleManager::Step BattleManager::ExecAttack() {
    // A queued step or callback may arrive after the battle has ended, and this keeps it from
    // touching the cleared state.
    if (!_isInBattle) return Step::Wait;
    // Tells the watchdog that the replay is moving. An attack that never leads to another step is
    // noticed because nothing resets the counter again.
    _attackWaitTime = 0;
    _targetIdx = 0;
    _effectIdx = 0;

    const BattleRoundsData* round = At(_battleRoundsDatas, _curRounds);
    if (!round) {
        EndBattle(BattleResultType::None, true);
        return Step::Wait;
    }
    if (_attackCount >= round->datas.size()) {
        // The argument is evaluated at once, so `_curRounds` already names the next round during
        // the pause and only its start is delayed. At double speed the 400 ms become 200.
        After(AtSpeed(kRoundPause), {this, &BattleManager::Run, NextRound()});
        return Step::Wait;
    }

    _attackData = round->datas[_attackCount];
    const Ref<BattleUnit> attacker = GetBattleGroupUnit(_attackData->battleID);
    if (!attacker) return Step::Wait;  // for the watchdog
    PlayAttackCry(attacker);
    return StartAttack(attacker);
}

// Chooses whom to walk to and sets the attack going. An attack without hits, or one whose first
// target is neither on the stage nor in reserve, is skipped.
BattleManager::Step BattleManager::StartAttack(const Ref<BattleUnit>& attacker) {
    const std::vector<AttackData>& hits = _attackData->datas;
    if (hits.empty()) return NextAttack();

    _targetIdx = 1;
    Ref<BattleUnit> target = GetBattleGroupUnit(hits[0].targetID);
    if (!target) {
        if (!GetSubbedData(hits[0].targetID)) return NextAttack();
        // A reserve that is not on the stage yet cannot be walked to.
        if (hits.size() > 1) target = GetBattleGroupUnit(hits[1].targetID);
    }
    const DCSkill* skill = DataConfigFactory::GetSkill(_attackData->skillID);
    // With nobody to aim at or no skill row, the remaining attacks of this round are dropped as
    // well and the next round begins.
    if (!target || !skill) return NextRound();

    // A remote skill starts where the attacker stands, so OnMoveEnd is called directly; otherwise
    // it is called when the walk is over.
    if (skill->isRemote) {
        OnMoveEnd();
    } else {
        OnMove(attacker, target, {this, &BattleManager::OnMoveEnd});
    }
    CheckAClick();
    return Step::Wait;
}

void BattleManager::PlayAttackCry(const Ref<BattleUnit>& attacker) {
    const bool isLateStage = _battleRuleType == SceneRuleType::PassLevel && _battleRuleIdx >= kFirstLateStage;
    // A PassLevel battle at index 19 gives a chance of 60 percent, one at index 20 only 30. Other
    // rules keep 60 at any index.
    const bool isDrawn = OmbrixRandom::Range(0, 100) < (isLateStage ? kLateStageCryChance : kCryChance);
    // A failed draw leaves the chosen ID in place, so the same unit gets another chance with its
    // next attack.
    if (!isDrawn || _soundPlayBattleID != attacker->battleID()) return;

    if (const std::optional<SoundType> cry = CryOf(attacker)) SoundManager::Inst().Play(SoundGroup::Attack, *cry);
    // Reset even when no cry was found, so once the draw succeeds there is no second attempt in
    // this battle.
    _soundPlayBattleID.reset();
}

void BattleManager::UpdateCheckAttackTime() {
    // The counter rises only during a battle, and the sixth tick in a row without a reset gets
    // past this line.
    if (!_isInBattle || ++_attackWaitTime < kWatchdogTicks) return;
    // Without a verdict the battle is reported before it is ended. `None` then leaves a stored
    // verdict as it is.
    if (_battleResultType == BattleResultType::None) Report(ClientUseUpdateType::PassBattle);
    EndBattle(BattleResultType::None, true);
}

void BattleManager::Report(ClientUseUpdateType what, u32 value) {
    if (const Ref<PlayerUnit> player = MainPlayer())
        player->UpdateNumerical(NumericalType::ClientUseUpdate, what, value);
}

// Steps that must not outlive the battle are queued here, because ClearTimer cancels exactly the
// handles kept in this list.
void BattleManager::After(u32 delay, Callback step) {
    _battleTimerDic.push_back(TimerManager::Inst().AddListener(std::move(step), delay, 1));
}

u32 BattleManager::AtSpeed(u32 milliseconds) const {
    return SaturateCast<u32>(static_cast<float>(milliseconds) / _battleSpeed);
}

// The minimum is applied before the speed: a skill of 600 ms counts as 1000 and takes 500 at
// double speed. An unknown skill gets the minimum too.
u32 BattleManager::GetSkillTime(u16 skillID) const {
    const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
    return AtSpeed(std::max<u32>(kShortestSkillTime, skill ? skill->totalTime : 0));
}

void BattleManager::SetBattleSpeed(float value) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(value > 0 && value <= kTopSpeed)) return;
    _battleSpeed = value;
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        player->UpdateNumerical(NumericalType::ClientSaveValues, ClientSaveType::BattleoubleSpeed,
                                static_cast<u32>(value * kSavedPerSpeed));
    }
    Dispatch<EventTypes::UpdateBattleSpeed>();
}

float BattleManager::GetBattleSpeed() const {
    const u32 saved = MainNumerical(NumericalType::ClientSaveValues, ClientSaveType::BattleoubleSpeed);
    // A player who has never saved a speed has 0 here, which the lower bound turns into normal
    // speed.
    return std::clamp(static_cast<float>(saved) / kSavedPerSpeed, 1.0f, kTopSpeed);
}

}  // namespace ombrix
