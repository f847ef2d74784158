// The world bosses: every player fights the same ones, which revive on a timer; challenges come back one by one.

#include <algorithm>

#include "engine/time/ombrix_time.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/types/battle_records.h"
#include "game/view/panels/dungeons/boss_panel.h"
#include "game/view/panels/dungeons/boss_rules.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using boss::Misc;

constexpr TextId kBossTitle{361};
constexpr TextId kNeedsLevel{363};
constexpr TextId kRevivesIn{373};
constexpr TextId kRevivesLeft{374};
constexpr TextId kAttackers{375};  // alive; dead
constexpr TextId kChallengeLabels{377};  // alive; dead, to be revived
constexpr TextId kBuyQuestion{380};
constexpr TextId kBuysLeft{381};
constexpr TextId kMoreBuysAtVip{382};
constexpr TextId kNoRevivesLeft{395};
constexpr TextId kNoChallengesLeft{421};
constexpr TextId kNoBuysLeft{788};

constexpr u32 kTickMs = 1000;
constexpr ClipShift kWorldClip{.lowerLeft = {0, 35}, .upperRight = {0, 30}};
constexpr const char* kWorldPage = "QuanMinBossGroup/QuanMinBossPanelComponent";

// Without a player the privilege counts as 0, so the remaining allowance shows as 0 and the checks
// of used against allowed refuse.
u32 VipPrivilege(PrivilegeType type) {
    const Ref<PlayerUnit> player = MainPlayer();
    return player ? PlayerManager::GetVipPrivilege(type, player->vipLevel()) : 0;
}

/// What is left of an allowance, never below 0.
u32 Remaining(u32 allowed, u32 used) {
    // Both numbers are unsigned, so a plain subtraction would wrap around: 2 allowed and 3 used
    // gives 0 here, not 4294967295.
    return allowed > used ? allowed - used : 0;
}

// Drops the world data held so far, then requests the bosses anew. It draws nothing itself; it
// serves both the opening of the tab and a revival that has fallen due.
void AskAgainForWorldBosses() {
    SceneManager::Inst().ClearWorldData();
    SceneManager::Inst().RequestAllBossData(SceneRuleType::AllPeopleBoss, 0);
}

}  // namespace

void BossPanel::ShowQuanMinBossTab() {
    // The old rows stay until the answer brings the new list.
    _quanMinBossView = panel()[kWorldPage]["ScrollView"];
    // The view is set before this request, because ShowQuanMinBossList and the tick both return at
    // once while it is empty.
    AskAgainForWorldBosses();
}

// Rebuilds the whole list from the scene manager's world data, then brings the challenge count and
// the ticking parts up to date. It may run many times during the life of the panel, so what it
// starts must not pile up.
void BossPanel::ShowQuanMinBossList() {
    if (!_quanMinBossView) return;
    ResetList(_quanMinBossView);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // Every boss up to the first one above the player's level.
    std::vector<std::pair<const DCSceneRule*, BossPtr>> shown;
    for (const BossPtr& boss : SceneManager::Inst().GetWorldList()) {
        if (!boss) continue;
        const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::AllPeopleBoss, boss->index);
        const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::AllPeopleBoss, boss->index);
        if (!rule || !ex) continue;
        // Added before the level test, so the first boss out of reach is still listed, with its
        // required level in place of the button. At level 50, bosses that need 40, 60 and 80 give
        // two rows: 40 and 60. The cut relies on the list running from low to high levels.
        shown.emplace_back(rule, boss);
        if (player->level() < GameHelper::GetLevel(ex->needNumerical)) break;
    }
    FillRows(Row(_quanMinBossView)["Grid"], "QuanMinBossItem", shown,
             [this](Row row, const auto& entry) { ShowQuanMinBossRow(row, *entry.first, *entry.second); });

    ShowChallengeCount();
    UpdateQuanMinBossRows();
    // Started once only; without the test each rebuild of the list would add another timer.
    if (!_bossTimerObj) _bossTimerObj = Every(kTickMs, &BossPanel::UpdateQuanMinBossRows);
    panel()[kWorldPage].OnClick("PromptSettingLab", this, [] {
        // The reminders are about no single boss, yet the prompt panel closes itself when its rule
        // is null, so an empty rule is passed.
        OpenPanel(PanelEnum::BossPromptPanel, {BossPromptType::BossPrompt, std::make_shared<const DCSceneRule>()});
    });
}

// Fills one row completely; between rebuilds the tick only touches the health and the revival
// part. Nothing is filled in without the extra rule or the player, since the level test needs
// both.
void BossPanel::ShowQuanMinBossRow(Row row, const DCSceneRule& rule, const BossData& boss) {
    const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!ex || !player) return;
    OmbrixDataFunc revivePrice;
    if (!revivePrice.Parse(ConfigType::Capital, GameConstant::GetStr(ConstantType::AllPeopleBossRefreshMoney))) return;
    if (const ConfigCapital* price = revivePrice.GetCapital(0)) {
        row.Sprite("TopGroup/RebirthGroup/NeedCapital", GameHelper::GetItemIcon(*price, true))
            .Text("TopGroup/RebirthGroup/NeedCapital/Label",
                  Format("×{0}", GameHelper::GetFormatCount(price->count, price->id, price->subType, price->type)));
    }

    // The handlers and the bound parameters keep this pointer after the call returns, so the rule
    // must outlive the row. The list passes rules that come from DataConfigFactory, not local
    // copies.
    const DCSceneRule* bound = &rule;
    const bool isDead = boss.deadTime != 0;
    row.Text("TopGroup/CountLab", TextPart(kAttackers, isDead ? 1 : 0, boss.attackerCount));
    OmbrixParamBinder::BindParams(row["TopGroup/CountLab"], {bound});
    row.OnClick("TopGroup/CountLab", this, [bound] {
        // The boss is looked up again on the click, since it may have died or revived after the
        // row was drawn. A living boss opens the damage ranking; a dead one, or one without data,
        // opens the record of kills.
        const BossPtr record = SceneManager::Inst().GetBossData(bound->type, bound->index);
        const bool alive = record && record->deadTime == 0;
        OpenPanel(PanelEnum::BossPromptPanel,
                  {alive ? BossPromptType::DamageRecord : BossPromptType::SkillRecord, bound});
    });

    ShowBossHp(row, boss);
    const u32 level = GameHelper::GetLevel(ex->needNumerical);
    const bool reached = player->level() >= level;
    // Three states come out of level and health: out of reach shows only the required level, in
    // reach and alive shows the button with its prompt, and in reach but dead shows the button
    // with the revival label and no prompt.
    row.Text("TopGroup/ChallengeBtn/Label", TextPart(kChallengeLabels, boss.hp != 0 ? 0 : 1))
        .Show("TopGroup/ChallengeBtn", reached)
        .Show("TopGroup/Prompt", reached && boss.hp != 0)
        .Show("TopGroup/ConditionLab", !reached)
        .Text("TopGroup/ConditionLab", TextOf(kNeedsLevel, level));

    // The rule bound to the row itself is what ShowRebirth and the tick read back, so this must
    // come before the ShowRebirth call at the end. A reused row would otherwise still answer with
    // the rule of its former boss.
    OmbrixParamBinder::BindParams(row, {bound});
    OmbrixParamBinder::BindParams(row["TopGroup/ChallengeBtn"], {bound});
    row.OnClick("TopGroup/ChallengeBtn", this, [this, bound] { OnWorldChallenge(bound); });

    if (const DCMonster* monster = DataConfigFactory::GetMonster(boss.monsterID)) {
        row.Text("BottomGroup/Title/Lab", TextOf(kBossTitle, monster->name, level));
        ShowRowModel(row, boss.monsterID, _quanMinBossView, kWorldClip);
    }
    GameHelper::ShowCapitalData(row["TopGroup/DropItemGroup"], ex->showDrops,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true});
    ShowRebirth(row, boss.deadTime, boss.rebirth);
}

void BossPanel::ShowBossHp(Row row, const BossData& boss) const {
    boss::ShowHp(row["TopGroup/Hp"], row["TopGroup/Hp/Label"], boss.hp, boss.maxHp);
}

// Shows the countdown of a dead boss and, when it runs out, asks for fresh data. Called when the
// row is filled and then on each tick for as long as the boss has no health.
void BossPanel::ShowRebirth(Row row, u32 deadTime, u32 rebirth) {
    const ui::View group = row["TopGroup/RebirthGroup"];
    const u32 now = OmbrixTime::timestamp();
    group.Text("RebirthCount", TextOf(kRevivesLeft, Remaining(VipPrivilege(PrivilegeType::BossRebirthCount),
                                                              Misc(MiscType::AllPeopleBossRebirthCount))));
    // Shown only between death and a revival time that is set: with a death at 900 and a revival
    // at 1000 the group is visible at 950 and hidden from 1000 on.
    group->SetActive(deadTime != 0 && rebirth != 0 && now < rebirth);
    if (now < rebirth) group.Text("TimeLab", TextOf(kRevivesIn, boss::MinutesTo(rebirth)));

    // A tick may come late: once the moment has passed, the list is asked for once per revival.
    const auto* rule = OmbrixParamBinder::GetParam<const DCSceneRule*>(row);
    if (deadTime == 0 || rebirth == 0 || now < rebirth || !rule) return;
    // The insert succeeds only for a pair not seen before, so the ticks that follow while the
    // answer is under way send nothing more. The next death of the same boss brings another
    // revival time and so a new pair.
    if (_rebirthAsked.insert({rule->index, rebirth}).second) AskAgainForWorldBosses();
}

// The work of each tick: it reads every visible row's boss afresh and updates only what changes
// with time, leaving model, drops and handlers alone.
void BossPanel::UpdateQuanMinBossRows() {
    if (!_quanMinBossView) return;
    ForEachRow(Row(_quanMinBossView)["Grid"], [this](Row row, int) {
        const auto rule = OmbrixParamBinder::GetParam<const DCSceneRule*>(row);
        // A row without a rule has nothing to look up, and a hidden one may still carry the rule
        // of an earlier list, which must not set off a request.
        if (!rule || !row->active()) return;
        const BossPtr boss = SceneManager::Inst().GetBossData(rule->type, rule->index);
        if (!boss) return;
        if (boss->hp != 0) {
            ShowBossHp(row, *boss);
            row.Hide("TopGroup/RebirthGroup");
        } else {
            ShowRebirth(row, boss->deadTime, boss->rebirth);
        }
    });
}

// Shows the challenges left out of the maximum and offers to buy more only when none are left.
void BossPanel::ShowChallengeCount() {
    const ui::View page = panel()[kWorldPage];
    const u32 count = Misc(MiscType::AllPeopleBossCount);
    page.Text("ChallengeLab/Value",
              Format("{0}/{1}", count, GameConstant::GetValue<u32>(ConstantType::AllPeopleBossMaxCount)))
        .Show("BuyBtn", count == 0)
        .OnClick("BuyBtn", this, [this] { OnBuyChallenges(); });
    // Goes first because it cancels the timer when nothing is recovering. The test after it then
    // starts one only if a recovery time is set and no timer runs yet.
    ShowRecoveryTime();
    if (Misc(MiscType::AllPeopleBossTime) != 0 && !_bossTiredTimerObj) {
        _bossTiredTimerObj = Every(kTickMs, &BossPanel::ShowRecoveryTime);
    }
}

// Reads the recovery time anew on each tick, so a changed time needs no new timer, and ends its
// own timer once that number is 0.
void BossPanel::ShowRecoveryTime() {
    const u32 recovery = Misc(MiscType::AllPeopleBossTime);
    const ui::View page = panel()[kWorldPage];
    page.Show("TimeLab", recovery != 0);
    if (recovery == 0) return CancelTimer(_bossTiredTimerObj);
    page.Text("TimeLab/Value", boss::MinutesTo(recovery));
}

// Builds the three lines of the question: the price and the number of challenges it buys, the
// purchases left, and what the next VIP level with a better allowance grants. The first line stays
// empty if no price can be read.
void BossPanel::OnBuyChallenges() {
    const OmbrixDataFunc price = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::AllPeopleBossCountMoney));
    const ConfigCapital* cost = price.GetCapital(0);
    const std::string line1 =
        cost ? TextOf(kBuyQuestion, cost->count.value, GameConstant::GetValue<u32>(ConstantType::AllPeopleBossBuyCount))
             : std::string();
    const u32 nextVip = PlayerManager::Inst().GetNextPrivilegeLevel(PrivilegeType::AllPeopleBossBuyCount);
    const std::string line2 = TextOf(kBuysLeft, Remaining(VipPrivilege(PrivilegeType::AllPeopleBossBuyCount),
                                                          Misc(MiscType::AllPeopleBossBuyCcount)));
    const std::string line3 = TextOf(
        kMoreBuysAtVip, nextVip, PlayerManager::GetVipPrivilege(PrivilegeType::AllPeopleBossBuyCount, nextVip));
    Remind({.type = ReminderType::TwoButton,
            .msg = line1,
            .msgs = {line1, line2, line3},
            .confirmCallback = [](const Args&) {
                const Ref<PlayerUnit> player = MainPlayer();
                if (!player) return;
                // Also refused past the allowance, which a lower VIP level can leave behind.
                if (Misc(MiscType::AllPeopleBossBuyCcount) >= VipPrivilege(PrivilegeType::AllPeopleBossBuyCount)) {
                    return AddBroadcast(TextOf(kNoBuysLeft));
                }
                OmbrixDataFunc cost;
                // The price is parsed again here, so the callback captures nothing and depends on
                // nothing from the call that opened the dialog.
                if (!cost.Parse(ConfigType::Capital, GameConstant::GetStr(ConstantType::AllPeopleBossCountMoney))) return;
                if (!player->itemContainer().CheckItemByList(cost, true)) return;
                player->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::AllPeopleBossBuyCount, 0);
            }});
}

// Runs the checks one after another and stops at the first that fails; the entry request is sent
// only at the end. The boss's current data decides, not what the row showed when it was drawn.
void BossPanel::OnWorldChallenge(const DCSceneRule* rule) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!rule || !player) return;
    const BossPtr boss = SceneManager::Inst().GetBossData(rule->type, rule->index);
    if (!boss) return;
    if (Misc(MiscType::AllPeopleBossCount) == 0) return AddBroadcast(TextOf(kNoChallengesLeft));
    if (boss->hp == 0) {
        // Challenging a dead boss revives it, for a price.
        if (Misc(MiscType::AllPeopleBossRebirthCount) >= VipPrivilege(PrivilegeType::BossRebirthCount)) {
            return AddBroadcast(TextOf(kNoRevivesLeft));
        }
        OmbrixDataFunc price;
        if (!price.Parse(ConfigType::Capital, GameConstant::GetStr(ConstantType::AllPeopleBossRefreshMoney))) return;
        if (!player->itemContainer().CheckItemByList(price, true)) return;
    }
    const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(rule->type, rule->index);
    // The scene's own requirements apply to living and dead bosses alike, and come on top of the
    // revival price. The materials are checked only once the other needs are met.
    if (!ex || !player->itemContainer().CheckItemByList(ex->needNumerical, true) ||
        !player->itemContainer().CheckItemByList(ex->needMaterials, true)) {
        return;
    }
    SceneManager::Inst().RequestSceneRule(rule->type, rule->index, true);
}

}  // namespace ombrix
