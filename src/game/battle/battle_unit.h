#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/unit/game_unit.h"
#include "game/battle/battle_ai.h"
#include "game/types/battle_enums.h"
#include "game/types/player_enums.h"
#include "host/base/ordered_map.h"
#include "host/ui/tween.h"

namespace ombrix {

class BattleUnitComponent;
class BuffContainer;
class HpComponent;

using AttrMap = OrderedMap<AttributeType, u32>;

enum class AutoFightStatusType : u8 { AutoFight, UnAutoFight, Temp };

/// Every character on a map or in a turn battle: players, their followers, monsters and robots.
///
/// `BattleUnitManager` makes and removes units; hold one by `Ref`, which empties on removal. A unit has three ids:
/// `id` within its kind, `battleUnitID` within the scene, and its slot `battleID` within a turn battle. (Mind the
/// arrow: `unit.id()` on a handle is the object id.)
class BattleUnit : public LifeMoveableGameUnit {
public:
    /// True when the walk reached its end, false when it did not start.
    using MoveCallback = std::function<void(bool arrived)>;

    /// Of players and robots, in world units a second.
    static constexpr float kWalkSpeed = 1.6f;

    BattleUnit();
    ~BattleUnit() override;

    using LifeMoveableGameUnit::Init;
    /// For a unit of the scene or of a preview.
    void Init(BattleUnitType type, u32 battleUnitID, u32 id, u32 templateID);
    /// For a unit of a turn battle.
    void Init(BattleUnitType type, u8 battleID, u32 templateID);
    /// Gives the model its `BattleUnitComponent`.
    virtual void OnInit();
    /// Adds the head-up bar, the aperture and the ball effect.
    void InitRenderData();
    virtual void Update() {}
    /// The teardown that the manager runs before it removes the unit.
    virtual void OnDestroy();
    /// Has the battle manager take the unit out of the scene.
    void Remove();

    // Identity

    u32 id() const { return _id; }
    BattleUnitType type() const { return _type; }
    u32 battleUnitID() const { return _battleUnitID; }
    void SetBattleUnitID(u32 battleUnitID) { _battleUnitID = battleUnitID; }
    u8 battleID() const { return _battleID; }
    /// The monster row of a monster or a pet.
    u32 templateID() const { return _templateID; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    u32 level() const { return _level; }
    void SetLevel(u32 level) { _level = level; }
    u32 troopsID() const { return _troopsID; }
    void SetTroopsID(u32 troopsID) { _troopsID = troopsID; }
    bool isMainPlayer() const { return _isMainPlayer; }
    void SetIsMainPlayer(bool isMainPlayer) { _isMainPlayer = isMainPlayer; }
    BattleTeamType teamType() const { return _teamType; }
    void SetTeamType(BattleTeamType teamType) { _teamType = teamType; }
    /// The type in the monster row of a monster or a pet; `None` for any other unit.
    MonsterType monsterType() const;

    // Attributes and life

    /// Replaces, adds or takes away (down to 0). Current and maximum HP stay.
    void UpdateAttr(AttributeType type, u32 count, bool isReplace, bool isAdd);
    /// Overwrites these attributes, then sets current and maximum HP to the HP attribute. None changes nothing.
    void UpdateAttr(const AttrMap& attrs);
    u32 GetAttr(AttributeType type) const { return _attrs.Get(type); }
    AttrMap& GetAttrs() { return _attrs; }
    const AttrMap& GetAttrs() const { return _attrs; }

    bool dead() const { return curHP() == 0; }
    /// Shows and announces the current HP.
    void UpdateHP();
    /// Plays out the death of a unit whose HP has reached 0.
    void Dead();
    /// Lays the unit down and hides its HP.
    void DeadShow();
    void Revive();

    BuffContainer& buffContainer() const { return *_buffContainer; }
    void ClearBuff();

    // The model, its actions and its facing

    Ref<RenderStaticObject> render() const { return renderObject().As<RenderStaticObject>(); }
    bool isRenderExist() const { return renderObject() && transform(); }
    /// Empty for a unit without a model.
    const Ref<BattleUnitComponent>& component() const { return _component; }

    ActionType curActionType() const { return _curType; }
    /// The clip decides how often it plays, and nothing is called back.
    void PlayAction(ActionType type, u32 times = 1, const ActionCallback& callback = {});
    virtual void OnPlayAction(ActionType type);
    /// Only a living unit with a model stands.
    void Stand();
    /// The folder of the unit's clips.
    virtual std::string GetActionPath();
    virtual std::string GetActionName(ActionType type) const;

    /// Turns the model towards a world point.
    virtual void Turn(Vec3 target);
    virtual void StopTurn();
    /// Places skill effects. Neither walking nor `Turn` changes it.
    DirectionType dirType() const { return _dirType; }
    void SetDirType(DirectionType dirType);
    bool isChangeDir() const { return _isChangeDir; }
    DirectionType BackDir() const;
    Vec3 GetForwordPos(float distance) const;

    // Looks

    virtual u32 titleID() const { return _titleID; }
    virtual void SetTitleID(u32 titleID) { _titleID = titleID; }
    virtual u32 fashionShape() const { return _fashionShape; }
    virtual void SetFashionShape(u32 fashionShape) { _fashionShape = fashionShape; }
    u32 apertureID() const { return _apertureID; }
    void SetApertureID(u32 apertureID) { _apertureID = apertureID; }
    u32 ballID() const { return _ballID; }
    void SetBallID(u32 ballID) { _ballID = ballID; }

    virtual void UpdateShape() {}
    virtual void SetSpiritShow(bool /*show*/) {}
    /// Shows the aperture and the ball effect.
    void AddDrakSpot();
    /// A unit in a shaded cell is half transparent.
    void UpdateBarrierState(bool value);
    bool isInBarrier() const { return _isInBarrier; }
    void SetClipRect(float x, float y, float width, float height);
    /// Switches the model's afterimages, if it has any.
    void SetGhostValue(bool value);
    /// Shows or hides the model and its bar.
    void UpdateShapeShow(bool isShow);

    // The head-up bar. Without one these do nothing.

    const Ref<HpComponent>& hpComponent() const { return _hpComponent; }
    /// Outside a turn battle only players, immortal companions and saintesses get one.
    void CreateHPBar();
    void RemoveHPBar();
    /// Changes the bar's text alone.
    void UpdateName(std::string_view name);
    void UpdateTroopsName(std::string_view /*troopsName*/) {}
    void UpdateTitle();
    void UpdateTitleHide();
    void UpdateHpShow(bool isShow);
    void UpdateNamePos(bool isRide);

    // Walking

    /// Walks to a grid cell, with the followers trailing. The server is told of it unless `send` is false or the scene
    /// keeps walks to itself. False when the unit may not walk; the callback then never runs.
    bool Move(Vec2i targetGridPos, MoveCallback callback = {}, bool send = true);
    /// Walks along waypoints, in map pixels, that the server has sent.
    void OnSyncMove(std::vector<Vec2> list);
    /// Starts the next leg, or ends the walk.
    void OnMove();
    /// Drops the walk and its callback. The unit stands whatever `needStand` says; its followers walk on.
    void StopMove(bool needStand = false);
    void FollowPlayer(Vec2i pos);

    /// Stays true after the last waypoint, until the next `StopMove`.
    bool isMoving() const { return _isMoving; }
    void SetIsMoving(bool isMoving) { _isMoving = isMoving; }
    const std::vector<Vec2>& GetMovePathList() const { return _moveList; }
    i32 curMoveIdx() const { return _curMoveIdx; }
    const Ref<ui::TweenPosition>& tween() const { return _tween; }
    void SetTween(Ref<ui::TweenPosition> tween) { _tween = tween; }
    /// In world units.
    Vec2 birthPos() const { return _birthPos; }
    void SetBirthPos(Vec2 birthPos) { _birthPos = birthPos; }

    Vec2 GetFollowPlayerPos() const { return {0, 0}; }
    float GetRandMoveTime() const { return 0; }
    float GetRandMoveRange() const { return 0; }

    // Followers. They belong to their own managers; the slot of one that is removed empties.

    /// False when the slot is taken.
    bool AddFollower(Ref<BattleUnit> follower, FollType type);
    void RemoveFollower(FollType type);
    Ref<BattleUnit> GetFollower(FollType type) const;
    /// Sets off the follower in slot `idx` once the unit ahead of it has moved away.
    void CheckFollowerMove(i32 idx);
    void ClearFollowerMoveTimer(u32 battleUnitID);
    void ClearAllFollowerMoveTimer();

    // Attacking

    bool isAttacking() const { return _isAttacking; }
    void SetIsAttacking(bool isAttacking) { _isAttacking = isAttacking; }
    const Ref<BattleUnit>& attackTarget() const { return _attackTarget; }
    /// Turns towards a new target.
    void SetAttackTarget(Ref<BattleUnit> target);
    u32 minAttackDistance() const { return 0; }
    u32 maxAttackDistance() const { return 0; }
    /// Chooses the target for a skill.
    void Attack(u32 skillID);
    void AttackCall(u32 action);
    void DeAttackCallback(u32 action);
    void RemoveAttackTimer();
    void RemoveBeAttackEffect(u32 id);

    // Fights are replayed by the battle manager, so a unit has nothing to do for these.
    void UseSkill(u32 /*skillID*/) {}
    void BeAttack(Ref<BattleUnit> /*attacker*/) {}
    void SyncAttack(u32 /*targetUnitID*/, u32 /*skillID*/) {}

    // What the main player does by itself

    /// Starts whatever the scene's rule and the scene toggles ask for.
    void StartAI();
    /// Roams the field map from one patrol area to the next.
    bool RandMove();
    /// Walks to the nearest living monster of a type (`Max` for any) and asks for the battle.
    void MoveAttackMonster(MonsterType type);
    void MoveAttackMonster(u32 battleUnitID);

    AutoFightStatusType isAutoFight() const { return _isAutoFight; }
    void SetIsAutoFight(AutoFightStatusType status);
    void StartAI(AIStatus status);
    void StopAI();

private:
    static constexpr size_t kFollowerSlots = static_cast<size_t>(FollType::Max);

    bool NeedsHPBar() const;
    void ClearPath();
    void StartLeg(Vec3 waypoint);
    void FinishWalk();
    void LeadFollowers(Vec2 startPixel);
    Ref<BattleUnit> UnitAheadOf(size_t slot);
    void WorkOnTroopsTask();
    void DestroyAI();

    u32 _id = 0;
    BattleUnitType _type = BattleUnitType::None;
    u32 _battleUnitID = 0;
    u8 _battleID = 0;
    u32 _templateID = 0;
    std::string _name;
    u32 _level = 0;
    u32 _troopsID = 0;
    bool _isMainPlayer = false;
    BattleTeamType _teamType = BattleTeamType::Left;
    AttrMap _attrs;
    std::unique_ptr<BuffContainer> _buffContainer;

    Ref<BattleUnitComponent> _component;
    Ref<HpComponent> _hpComponent;
    ActionType _curType = ActionType::Max;
    DirectionType _dirType = DirectionType::Up;
    bool _isChangeDir = false;
    bool _isInBarrier = false;
    u32 _titleID = 0;
    u32 _apertureID = 0;
    u32 _ballID = 0;
    u32 _fashionShape = 0;

    Vec2 _birthPos{};
    bool _isMoving = false;
    std::vector<Vec2> _moveList;
    i32 _curMoveIdx = 0;
    MoveCallback _moveCall;
    Ref<ui::TweenPosition> _tween;
    std::array<Ref<BattleUnit>, kFollowerSlots> _followers;
    std::map<u32, TimerHandle> _moveTimerDic;  // by the follower's battleUnitID

    bool _isAttacking = false;
    Ref<BattleUnit> _attackTarget;
    TimerHandle _checkAttackTimer;
    AutoFightStatusType _isAutoFight = AutoFightStatusType::UnAutoFight;
    std::unique_ptr<BattleAI> _aiModule;
};

}  // namespace ombrix
