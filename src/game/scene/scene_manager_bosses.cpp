/*
 * Keeps the boss records by rule type and index, and puts bosses in order for display.
 * UpdateBossData stores a full record and UpdateBossDeadTime changes it on a death; announcing the
 * change is a separate step, UpdateBoss. AllPeopleBoss records are shared with the world list, so
 * a change shows in both. The lists are sorted on request by tuple keys in which false comes
 * before true and the index breaks ties.
 */
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/net/handlers/scene_msg_sender.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr u8 kKilledStatus = 1;
constexpr u32 kSecond = 1'000;

BossData BossOf(const StBossData& data) {
    BossData boss;
    boss.monsterID = data.monsterID;
    boss.battleUnitID = data.battleUnitID;
    boss.index = data.index;
    boss.owerCount = static_cast<u16>(data.owerDatas.size());
    boss.owerID = data.owerID;
    boss.hp = data.hp;
    boss.maxHp = data.maxHp;
    boss.shield = data.shield;
    boss.shieldTime = data.shieldTime;
    boss.deadTime = data.deadTime;
    boss.rebirth = data.rebirth;
    boss.attackerCount = data.attackerCount;
    boss.skillCount = static_cast<u8>(data.killers.size());
    boss.status = data.status;
    for (const StPlayerHeadData& head : data.owerDatas) {
        boss.owerDatas.push_back({head.name, head.serverID, head.sex, head.job, head.level, head.fightPower});
    }
    for (const StkillerData& kill : data.killers) boss.killers.push_back({kill.name, kill.damage, kill.time});
    return boss;
}

/// Whether the player fails a rule's conditions. Nobody meets those of a missing rule.
bool IsLocked(SceneRuleType type, u32 index) {
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(type, index);
    const Ref<PlayerUnit> player = MainPlayer();
    return !rule || !player || !player->itemContainer().CheckItemByList(rule->needNumerical, false);
}

u32 CountOf(NumericalType counter, SceneRuleType type, u16 index) {
    // The type number sits above the low byte, which holds the index: type 3 with index 5 gives 3
    // * 256 + 5 = 773.
    return MainNumerical(counter, ToNumber(type) << 8 | (index & 0xff));
}

// The sort keys list what sends an entry further down, the weightiest first.

auto MaterialCopyKey(const DCSceneRule* rule) {
    const u32 vipLevel = MainPlayer() ? MainPlayer()->vipLevel() : 0;
    const u32 buyable = PlayerManager::GetVipPrivilege(PrivilegeType::MaterialCopymapBuyCount, vipLevel);
    const u32 entered = CountOf(NumericalType::RuleEnterCount, SceneRuleType::MaterialCopymap, rule->index);
    return std::tuple(entered >= rule->freeEnterCount, entered > buyable, rule->index);
}

auto PersonalBossKey(const DCSceneRule* rule) {
    const u32 entered = CountOf(NumericalType::RuleEnterCount, rule->type, rule->index);
    const u32 allowed = CountOf(NumericalType::RuleBuyCount, rule->type, rule->index) + rule->limitEnterCount;
    // With limitEnterCount 2 and one entry bought, allowed is 3, so the third entry moves the rule
    // down.
    return std::tuple(IsLocked(rule->type, rule->index), entered == allowed, rule->index);
}

/// The strongest boss within reach leads; of those beyond it, the nearest.
auto WorldBossKey(const BossPtr& boss) {
    const bool isLocked = IsLocked(SceneRuleType::AllPeopleBoss, boss->index);
    // Negating the index reverses the order. Bosses 1 to 5, all alive with 4 and 5 locked, sort as
    // 3, 2, 1, 4, 5; if 3 dies, it falls behind 1 but stays ahead of 4.
    return std::tuple(isLocked, boss->hp == 0, isLocked ? +boss->index : -boss->index);
}

}  // namespace

void SceneManager::RequestAllBossData(SceneRuleType ruleType, u16 index) {
    SceneMsgSender::RequestBossData(ruleType, index);
}

void SceneManager::UpdateBossData(SceneRuleType type, const StBossData& data) {
    BossPtr& boss = _bossDatas[type][data.index];
    if (!boss) boss = std::make_shared<BossData>();
    *boss = BossOf(data);

    if (type == SceneRuleType::TroopsBoss && data.hp != 0) UpdatePrompt(PromptType::TroopsBoss);
    // This appends without looking for the boss, so ClearWorldData must run before the same boss
    // is sent again, or it is listed twice.
    if (type == SceneRuleType::AllPeopleBoss) AddWorldData(boss);
}

void SceneManager::UpdateBossDeadTime(SceneRuleType type, u32 index, u32 deadTime, u32 rebirth) {
    const BossPtr boss = GetBossData(type, index);
    if (!boss) return;
    boss->hp = 0;
    boss->deadTime = deadTime;
    boss->rebirth = rebirth;
    boss->status = kKilledStatus;
    if (type == SceneRuleType::FieldBoss) {
        boss->owerID = 0;
        boss->owerDatas.clear();
    }
}

void SceneManager::UpdateBoss(SceneRuleType ruleType, u16 index) {
    Dispatch<EventTypes::UpdateBoss>(ruleType, index);
    PromptManager::Inst().BossPrompt();
}

const SceneManager::BossMap* SceneManager::GetBossDataList(SceneRuleType type) const {
    const auto found = _bossDatas.find(type);
    return found != _bossDatas.end() ? &found->second : nullptr;
}

BossPtr SceneManager::GetBossData(SceneRuleType type, u32 index) const {
    const BossMap* bosses = GetBossDataList(type);
    return bosses ? bosses->Get(index) : nullptr;
}

const std::vector<BossPtr>& SceneManager::GetWorldList() {
    // Sorted on every call because hp and the player's conditions can change in between. The
    // member itself is reordered, so a reference from an earlier call sees the new order too.
    std::ranges::stable_sort(_worldBossList, {}, WorldBossKey);
    return _worldBossList;
}

std::vector<u32> SceneManager::GetBossList(SceneRuleType type) const {
    std::vector<u32> indexes;
    // Counting starts at 1 and ends at the first missing row: rows 1, 2 and 4 give 1 and 2.
    for (u32 index = 1; DataConfigExtraFactory::GetSceneRuleEx(type, index); ++index) indexes.push_back(index);
    std::ranges::stable_sort(indexes, {}, [&](u32 index) {
        const BossPtr boss = GetBossData(type, index);
        // A boss without a record counts as dead. Death weighs more than the lock here, so a
        // living locked boss precedes a dead one within reach.
        return std::tuple(!boss || boss->hp == 0, IsLocked(type, index), index);
    });
    return indexes;
}

std::vector<const DCSceneRule*> SceneManager::GetGeRenBossList(SceneRuleType type, bool isMaterialCopy) const {
    std::vector<const DCSceneRule*> rules;
    while (const DCSceneRule* rule = DataConfigFactory::GetSceneRule(type, rules.size() + 1)) rules.push_back(rule);
    // The choice is between two function pointers, so both keys must keep the same return type.
    std::ranges::stable_sort(rules, {}, isMaterialCopy ? MaterialCopyKey : PersonalBossKey);
    return rules;
}

void SceneManager::SetWorldBossCooling() {
    if (_worldBossCoolTimer) return;
    _worldBossCoolTimer =
        TimerManager::Inst().AddListener({this, &SceneManager::TickWorldBossCooling}, kSecond, kForever);
}

void SceneManager::TickWorldBossCooling() {
    bool isCooling = false;
    for (auto& [index, seconds] : _worldBossCoolTimes) {
        // The test keeps an unsigned 0 from wrapping round. Times of 1 and 3 become 0 and 2, so
        // the timer goes on; the third tick leaves both at 0 and cancels it.
        if (seconds > 0) --seconds;
        isCooling |= seconds > 0;
    }
    if (!isCooling) CancelTimer(_worldBossCoolTimer);
}

}  // namespace ombrix
