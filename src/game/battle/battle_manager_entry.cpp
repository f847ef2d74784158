// Entering a turn battle: the scene steps aside and the two teams take the stage.
#include "engine/core/random.h"
#include "engine/core/string_extension.h"
#include "engine/event/event_manager.h"
#include "engine/time/timer_manager.h"
#include "engine/unit/model_component.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/model_paths.h"
#include "game/battle/skill_manager.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_res_manager.h"
#include "game/net/records/battle_records.h"
#include "game/player/pet_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/monster_unit.h"
#include "game/scene/scene_manager.h"
#include "game/scene/sound_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

// Used when the scene rule has no row in the data; otherwise the row's own limit counts.
constexpr i32 kDefaultRounds = 5;
constexpr i32 kDuelRounds = 30;  // with players on both sides
// One tick per second. UpdateCheckAttackTime ends the battle on the sixth tick without a new
// attack, so after about six seconds.
constexpr u32 kWatchdogTick = 1000;
const Vec3 kStagePosition{0, 0, 1.8f};
const Vec3 kAttackerAngle{-39, -35, 24};
const Vec3 kDefenderAngle{31, 126, -34};

// A fashion item replaces the plain body of job and sex. Its shape is text holding a number, to
// which the sex is added: "3000" with a sex value of 1 gives 3001. An ID of 0 or an unknown item
// falls back to the plain body.
u32 BodyOf(const StBattleData& record) {
    const DCItem* fashion = record.fashionShowID != 0 ? DataConfigFactory::GetItem(record.fashionShowID) : nullptr;
    if (!fashion) return PlayerUnit::PlainModelID(record.job, record.sex);
    return StringExtension::TryParse<u32>(fashion->shape).value_or(0) + ToNumber(record.sex);
}

Ref<BattleUnit> CreatePlayer(const StBattleData& record) {
    return BattleUnitManager::Inst().CreateBattleGroupUnit<PlayerUnit>(
        BattleUnitType::Player, record.battleID, record.templateID, Format(kCharacterModel, BodyOf(record)));
}

// The setters come first, so that the single UpdateShape at the end finds the looks, job and sex
// all in place.
void Dress(PlayerUnit& player, const StBattleData& record) {
    player.SetGuardingShape(record.guardingShowID);
    player.SetGodWeaponShape(record.weaponShowID);
    player.SetWingShape(record.wingShowID);
    player.SetJob(record.job);
    player.SetSex(record.sex);
    player.UpdateShape();
}

// The same look number leads to different resources depending on the kind of companion, since each
// kind has its own config table. Other kinds get 0.
u32 ApertureOf(MonsterType companion, u8 look) {
    switch (companion) {
        case MonsterType::XuanNv: return PlayerManager::GetShapeResName(UIConfigType::HuaNian, look);
        case MonsterType::XianLv: return PlayerManager::GetShapeResName(UIConfigType::FaZhen, look);
        case MonsterType::Pet: return PlayerManager::GetShapeResName(UIConfigType::TongLing, look);
        default: return 0;
    }
}

}  // namespace

void BattleManager::EnterBattle(SceneRuleType ruleType, u16 ruleIndex, const std::vector<StBattleData>& attackerDatas,
                                const std::vector<StBattleData>& defenderDatas,
                                const std::vector<StBattleData>& attackSubbeds,
                                const std::vector<StBattleData>& defendSubbeds) {
    // This also ends a stage battle that is still being shown, so it comes before any state is set.
    SceneManager::Inst().StopRefreshMonsterTimer();

    // ClearSceneForBattle and ClosePanelsForBattle read the rule from this field rather than from
    // an argument, so it has to be set before either runs.
    _battleRuleType = ruleType;
    _battleRuleIdx = ruleIndex;
    // Stays `None` until UpdateBattleRoundData brings a verdict. ExecBattle relies on that to tell
    // a battle still awaiting its result from a decided one.
    _battleResultType = BattleResultType::None;
    ClearSceneForBattle();
    _isInBattle = true;

    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(ruleType, ruleIndex);
    // Set before the stage is built, because BuildStage may raise the limit to kDuelRounds and
    // that value has to win.
    _maxRounds = rule ? rule->passLimitRound : kDefaultRounds;
    // A stage that is still standing is kept together with its units. ClearStage empties the
    // field, so a battle after a regular end builds its own.
    if (!_battleBG) BuildStage(attackerDatas, defenderDatas);
    // Reserves of both sides share one map keyed by battle ID, so an ID must be unique across the
    // two teams.
    for (const StBattleData& reserve : attackSubbeds) AddSubbedData(reserve);
    for (const StBattleData& reserve : defendSubbeds) AddSubbedData(reserve);

    // A PassLevel battle leaves the open panels and the team room as they are; other battles drop
    // the room data before closing panels.
    if (ruleType != SceneRuleType::PassLevel) {
        ClearTeamRoomInfoData();
        ClosePanelsForBattle();
    }

    _attackWaitTime = 0;
    // Each running timer raises the same counter, so a leftover one would make the watchdog fire
    // after half the time.
    CancelTimer(_checkAttackTimerObj);
    // Counting starts on entry, before any rounds have arrived. ExecAttack sets the counter back
    // to 0 at each attack step, which keeps a running replay alive.
    _checkAttackTimerObj =
        TimerManager::Inst().AddListener({this, &BattleManager::UpdateCheckAttackTime}, kWatchdogTick, kForever);
    Dispatch<EventTypes::EnterBattle>(ruleType, ruleIndex);
}

// ResumeScene is the counterpart: a change made here to the pets, the visibility of units or the
// music has to be undone there.
void BattleManager::ClearSceneForBattle() {
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        player->StopMove();
        player->ClearAllFollowerMoveTimer();
    }
    SkillManager::Inst().ClearSkillEffect();
    PetManager::Inst().RemoveAllPet();
    // Runs before BuildStage creates the fighters, so the call concerns the units that are present
    // beforehand.
    BattleUnitManager::Inst().SetAllBattleUnitVisible(false);

    if (_battleRuleType != SceneRuleType::PassLevel) {
        SoundManager::Inst().PlayBgm(OmbrixRandom::Range(0, 2) == 0 ? SoundType::Battle1 : SoundType::Battle2);
    }
}

// Loads the backdrop and places the attackers on the right and the defenders on the left. Without
// the tracking panel there are no places to stand on, and it returns before creating any unit.
void BattleManager::BuildStage(const std::vector<StBattleData>& attackerDatas,
                               const std::vector<StBattleData>& defenderDatas) {
    _battleBG = GameResManager::Inst().LoadUI("BattlePanel");
    if (_battleBG) _battleBG->SetPosition(kStagePosition);

    // The teams stand on the places of the battle's panel, which a scene opens with its HUD; a battle that comes
    // before the first scene after a sign-in has shown one would have nobody on its stage.
    if (!UIManager::Inst().GetPanelObject(PanelEnum::BattleTrackingPanel)) OpenPanel(PanelEnum::BattleTrackingPanel);
    const Ref<Node> panel = UIManager::Inst().GetPanelObject(PanelEnum::BattleTrackingPanel);
    if (!panel) return;
    // Both results are stored before they are combined. Calling CreateBattleUnit inside the `&&`
    // would skip the left team whenever the attackers have no player.
    const bool playerAttacks =
        CreateBattleUnit(BattleTeamType::Right, attackerDatas, panel->Find("Panel/Position/Right"), kAttackerAngle);
    const bool playerDefends =
        CreateBattleUnit(BattleTeamType::Left, defenderDatas, panel->Find("Panel/Position/Left"), kDefenderAngle);
    if (playerAttacks && playerDefends) _maxRounds = kDuelRounds;
}

// Creates one unit per record and tells whether a player was among them. A record without a place
// on the panel or without a model is skipped, and the rest of the team still appears.
bool BattleManager::CreateBattleUnit(BattleTeamType type, const std::vector<StBattleData>& lists,
                                     const Ref<Node>& gameObj, Vec3 angle) {
    // One attacker is drawn to give the battle cry; defenders never are. The loop compares
    // addresses, so exactly the drawn record matches even if another holds equal data.
    const StBattleData* crier =
        type == BattleTeamType::Right ? At(lists, OmbrixRandom::Range(0, lists.size())) : nullptr;
    bool hasPlayer = false;
    for (const StBattleData& record : lists) {
        // Positions count from 1 and children from 0, so position 1 stands on the first child.
        const Ref<Node> spot = gameObj->Child(record.positionID - 1);
        if (!spot) continue;
        if (&record == crier) _soundPlayBattleID = record.battleID;

        const Ref<BattleUnit> unit = record.type == BattleUnitType::Player
                                         ? CreatePlayer(record)
                                         : CreateMonster(record.battleID, record.templateID);
        if (!unit) continue;
        // HP and name are set before PutOnStage, which creates the HP bar.
        unit->SetCurHP(record.curHp);
        unit->SetMaxHP(record.maxHp);
        unit->SetName(record.name);
        unit->SetTitleID(record.titleID);
        unit->SetApertureID(ApertureOf(unit->monsterType(), record.aperture));
        PutOnStage(*unit, type, UIManager::Inst().GetWorldPos(spot->position()), FromEulerAngles(angle));

        // The cast yields nothing for a monster, so only players are dressed and counted for the
        // duel limit.
        if (const Ref<PlayerUnit> player = unit.As<PlayerUnit>()) {
            Dress(*player, record);
            hasPlayer = true;
        }
        unit->Stand();
    }
    return hasPlayer;
}

// Used for the opening teams and for reserves. The result is empty when the template has no row,
// so callers check it before setting HP.
Ref<BattleUnit> BattleManager::CreateMonster(u8 battleID, u16 templateID) {
    const DCMonster* monster = DataConfigFactory::GetMonster(templateID);
    if (!monster) return {};

    const Ref<MonsterUnit> unit = BattleUnitManager::Inst().CreateBattleGroupUnit<MonsterUnit>(
        BattleUnitType::Monster, battleID, templateID, Format(kAttackerModel, monster->shape));
    // A scale of 0 means that the model keeps its size. Other values multiply what the model
    // already has: 2 on a model scaled 1.5 gives 3.
    if (unit && monster->scale != 0) {
        Node& model = *unit->transform();
        model.SetLocalScale(model.localScale() * static_cast<float>(monster->scale));
    }
    return unit;
}

void BattleManager::PutOnStage(BattleUnit& unit, BattleTeamType team, Vec3 position, Quat rotation) {
    Node& model = *unit.transform();
    unit.SetPosition(position);
    // Only two coordinates are kept. BringOnReserve later puts a replacement on this spot, with 0
    // as the third.
    unit.SetBirthPos(Vec2(position));
    model.SetLocalRotation(rotation);
    unit.SetTeamType(team);
    unit.CreateHPBar();
    unit.AddDrakSpot();
    // The half turn has to follow SetLocalRotation, which would otherwise overwrite it.
    if (!FacesForward(model)) model.Rotate({0, 1, 0}, 180);
    // Entries are keyed by battle ID, so a unit with an ID already present takes over that entry.
    _battleUnits[unit.battleID()] = unit;
}

void BattleManager::ClosePanelsForBattle() {
    // A PassBossLevel battle closes just this one panel and leaves other open panels standing,
    // whereas the remaining rules close them all. The scene screens listed below go in both cases.
    if (_battleRuleType == SceneRuleType::PassBossLevel) {
        ClosePanel(PanelEnum::PassLevelPanel);
    } else {
        UIManager::Inst().CloseAllPanel();
    }
    // The realm's screen outlives a close-all like the other scene screens, and comes back after the fight as they do.
    for (const PanelEnum panel : {PanelEnum::ScenePanel, PanelEnum::TroopsWarScenePanel, PanelEnum::MainCityPanel,
                                  PanelEnum::CloudScenePanel, PanelEnum::AcrossWarScenePanel}) {
        ClosePanel(panel);
    }
}

void BattleManager::AddSubbedData(const StBattleData& data) {
    // The values are matched to the fields of SubbedData by position, so a reordering there must
    // be repeated here. A second record with the same battle ID replaces the first.
    _subbedDic[data.battleID] = {data.type,  data.battleID, data.templateID, data.titleID,
                                 data.curHp, data.maxHp,    data.positionID};
}

}  // namespace ombrix
