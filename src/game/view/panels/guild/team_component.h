#pragma once

#include "engine/time/timer_manager.h"
#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

struct TeamRoomInfoData;

/// The rooms in which three players gather before a team dungeon: the open rooms of one scene rule, or the members of
/// the player's own room, with automatic joining and starting. A host page includes the template "TeamComponent"
/// (656 x 310) and calls `Init` each time it shows a dungeon; it raises `ClearTeamTimer` when the page is left.
class TeamComponent final : public UIComponent {
public:
    /// Serves the rule `type` / `idx`. One widget serves one rule type: its first call fixes which buttons it has.
    void Init(SceneRuleType type, u16 idx);

    // The buttons.
    void OnCreateTeam();
    void AutoJoinTeam();
    void OnSelectAutoJoin();
    void OnSelectAutoStart();
    void OnSelectFullStart();
    void OnBuy();
    void OnSweep();
    void OnAllSweep();
    void OnExitTeam();
    void OnChallenge();
    void OnJoinTeam(u32 roomID, u32 serverID);
    void OnKick(u32 playerID);

    /// Rewarded runs allowed, and those left today; 0 for rules without such a limit.
    u32 GetMaxCount() const;
    u32 GetSurplusCount() const;

private:
    void FirstInit();

    /// Browsing the open rooms, unless the player is in a room of this rule.
    void ShowTeamRoom();
    /// The player's room, with the captain's automatic starts.
    void ShowTeamInfo();
    /// The member rows, and the captain's full start.
    void UpdateTeamPlayer();

    // Events.
    void UpdateTeamRoomList();
    void UpdateTeamRoomInfoData();
    void ExitTeamRoom();
    void JoinTeamRoom();
    void UpdateNumerical(NumericalType type, u32 subType);
    void DestroyTimer();
    void UpdateTeamRoomCaptain() {
        if (IsOnScreen()) ShowTeamInfo();
    }

    // Countdown ticks.
    void ShowAutoJoinTime();
    void ShowAutoStartTime();
    void ShowFullStartTime();
    /// Turns an automatic start or join on or off; on, it counts from the start.
    void Flip(bool& on, std::string_view group, TimerHandle& timer, void (TeamComponent::*arm)());
    void ArmAutoJoin();
    void ArmAutoStart();
    void ArmFullStart();

    /// The room of this widget's rule that the player is in; null for none or another rule's.
    std::shared_ptr<const TeamRoomInfoData> OwnRoom() const;
    bool IsCaptain(const TeamRoomInfoData& room) const;
    bool isTribulation() const { return _ruleType == SceneRuleType::BaShiYiNan; }
    /// Events redraw the widget only while its page shows: a redraw arms the automatic joins and starts, which must not
    /// run behind another page. The host calls `Init` when it shows the page again.
    bool IsOnScreen() const { return view()->activeInHierarchy(); }
    /// The rule as the numerical store keys it.
    u32 ruleKey() const;
    bool IsEnteredBefore() const;
    bool IsEnteredToday() const;
    bool IsBoxOpened() const;

    SceneRuleType _ruleType = SceneRuleType::Max;
    u16 _ruleIdx = 0;
    bool _isInit = false;
    bool _isOpen = false;
    bool _isSweep = false;
    bool _isAutoJoin = false;
    bool _hasLeft = false;  // the player left a room by the button: no joining by itself until he ticks it again
    bool _isAutoStart = false;
    bool _isFullStart = false;
    i32 _autoJoinTime = 0;
    i32 _autoStartTime = 0;
    i32 _fullStartTime = 0;
    TimerHandle _autoJoinTimer;
    TimerHandle _autoStartTimer;
    TimerHandle _fullStartTimer;
};

}  // namespace ombrix
