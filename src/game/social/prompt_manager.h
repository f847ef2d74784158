#pragma once

#include <bitset>
#include <map>
#include <span>

#include "engine/core/singleton.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/prompt_type.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"
#include "host/scene/ref.h"

namespace ombrix {

struct PromptNode;

constexpr size_t kPromptTypeCount = static_cast<size_t>(PromptType::TuJianResolve) + 1;

/// The red dots that mark the buttons behind which something can be done. There is one value per `PromptType`; the
/// values form a tree (prompts/prompt_tree.cpp) and change only when asked to. The conditions of its leaves, and the
/// checks that panels use for single items, are in the other files of `prompts/`.
class PromptManager : public OmbrixSingleton<PromptManager> {
public:
    // ---- Values (prompt_manager.cpp). They belong to the signed-in role, and start out false. ----

    /// Evaluates a type, what lies below it and the path up to its root; `needRefresh` then redraws the dots.
    void UpdatePrompt(PromptType type, bool needRefresh = true);
    bool GetPromptVisible(PromptType type);
    /// For a condition that writes other values besides its own.
    void SetPromptVisible(PromptType type, bool visible);
    /// Forgets the values, for the next role that signs in.
    void Reset() { _promptDic.reset(); }

    // ---- Dots (prompt_manager_dots.cpp). A dot ends with its button, so a closing panel need not remove it. ----

    /// Puts the dot of a type into a button's top right corner, inset by so many pixels. A type has one dot at most:
    /// while that lives, further buttons get none.
    void AddPromptPoint(PromptType type, Ref<Node> parent, float right = 0, float top = 0);
    void AddTabPromptPoint(PromptType type, Ref<Node> parent) { AddPromptPoint(type, parent, 0, 10); }
    void AddMainPromptPoint(PromptType type, Ref<Node> parent) { AddPromptPoint(type, parent, 10, 10); }
    void RemovePromptPoint(PromptType type);
    /// The same for a closing panel, which spares a dot that another panel has attached.
    void RemovePromptPoint(PromptType type, const Node& panel);
    /// Shows or hides each dot by its value.
    void UpdateRedPoint();
    /// Removes every dot.
    void Destroy();

    // ---- What a change in the game asks to be evaluated (prompt_manager_triggers.cpp). ----

    void LoginUpdatePrompt();
    void LevelUpdatePrompt();
    void CrossDayPrompt();
    void UpdateOpenFuncPrompt(OpenFuncType funcType);
    /// `TaskType::Max` stands for a whole task list.
    void TaskUpdatePrompt(TaskType type, TaskSubType subType);
    void UpdateNumericalPrompt(NumericalType type, Subtype subType);
    /// `DynTaskType::None` stands for all activities. The dots show the result at their next redraw.
    void UpdateDynTaskPrompt(DynTaskType type);
    void BossPrompt();

    // ---- Money and items come in bursts, so each is looked at once a second (prompt_manager_bursts.cpp). ----

    void MoneyUpdatePrompt(MoneyType type);
    void ItemUpdatePrompt(u32 itemID, TriggerType trigger = TriggerType::None);
    /// Ends a lock, and catches up on what arrived during it.
    void RecoverLock(bool isItem);

private:
    struct BurstLock {
        bool isLocked = false;
        bool isTriggered = false;  // while locked
    };

    void FollowMainPlayer();
    void Evaluate(const PromptNode& node, PromptType request, bool isSwept);
    void Recompute(const PromptNode& node);
    /// Evaluates these in order, then redraws once.
    void UpdatePrompts(std::span<const PromptType> types, bool needRefresh = true);
    bool TakeLock(bool isItem);

    std::map<PromptType, Ref<Node>> _promptPool;
    std::bitset<kPromptTypeCount> _promptDic;
    u32 _playerID = 0;  // whose values these are
    BurstLock _itemLock;
    BurstLock _moneyLock;
};

// Short forms for panels: `AddPromptPoint(PromptType::EquipBagTab, Find("Tabs/Equip"));`

inline void AddPromptPoint(PromptType type, Ref<Node> parent, float right = 0, float top = 0) {
    PromptManager::Inst().AddPromptPoint(type, parent, right, top);
}

inline void UpdatePrompt(PromptType type) {
    PromptManager::Inst().UpdatePrompt(type);
}

}  // namespace ombrix
