/*
 * Serves two forms of one dialog, chosen by the first argument: the palace with names from the
 * damage ranking, or the cauldron with its holders and health. OnStart sends its requests and
 * draws at once from the data already at hand; the listeners redraw names and health when newer
 * data arrives. OnEnter asks for the palace scene in the first form and attacks the cauldron in
 * the second.
 */
#include "game/view/panels/guild/dragon_palace_tips_panel.h"

#include <algorithm>

#include "game/battle/battle_manager.h"
#include "game/player/guide_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_unit.h"
#include "game/scene/scene_manager.h"
#include "game/view/panels/guild/troops_war_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTitles{643};  // the palace; the cauldron
constexpr SceneRuleType kWar = SceneRuleType::TroopsBattle;
constexpr u16 kPalace = 3;
constexpr u16 kGuildRanking = 1;
constexpr u16 kDragonRanking = 2;
/// A cauldron held by several guilds together marks its first holder as their leader.
constexpr size_t kAllied = 2;

constexpr std::string_view kCauldron = "CauldronGroup";

}  // namespace

void DragonPalaceTipsPanel::OnStart(const Args& args) {
    // Without the argument the form is unknown, so nothing is requested, drawn or listened to.
    if (args.empty()) return;
    _isDian = args[0].As<bool>();
    SceneManager::Inst().RequestAllBossData(kWar, kPalace);
    BattleManager::Inst().RequestDamageRank(kWar, kGuildRanking);
    ShowPanel();
    OnClick("Panel/EnterBtn", &DragonPalaceTipsPanel::OnEnter);
    Listen<EventTypes::UpdateDamageRank>(&DragonPalaceTipsPanel::ShowLongDianPanel);
    Listen<EventTypes::UpdateBoss>([this](SceneRuleType, u16) { ShenLongDingHp(); });
    Listen<EventTypes::UpdateSingleBoss>([this](SceneRuleType, u16, u64, u16) { ShenLongDingHp(); });
}

void DragonPalaceTipsPanel::Destroy() {
    GuideManager::Inst().FinishGuide(false, {});
}

void DragonPalaceTipsPanel::ShowPanel() {
    // The negated flag serves as the index of the title: 0 for the palace, 1 for the cauldron.
    panel().Show(kCauldron, !_isDian).Show("PalaceGroup", _isDian).Text("TitleLab", TextPart(kTitles, !_isDian));
    if (_isDian) {
        ShowLongDianPanel();
    } else {
        ShowShenLongDingPanel();
    }
}

void DragonPalaceTipsPanel::ShowLongDianPanel() {
    const BattleManager& battles = BattleManager::Inst();
    ForEachRow(panel()["PalaceGroup/Names"], [&](Row label, int i) {
        const DamageRankData* entry = battles.GetDamageRankData(i);
        // Labels beyond the end of the ranking are emptied, so names from a longer, earlier list
        // do not stay behind.
        label.Text("", entry ? Format("{0}.s{1}", entry->name, entry->serverID) : "");
    });
}

void DragonPalaceTipsPanel::ShowShenLongDingPanel() {
    const BossPtr boss = SceneManager::Inst().GetBossData(kWar, kPalace);
    if (!boss) return;
    // A cauldron that nobody holds is attacked as soon as the dialog draws, without a press of the
    // button; OnEnter still makes its own checks.
    if (boss->owerDatas.empty()) OnEnter();
    const size_t holders = boss->owerDatas.size();
    ForEachRow(panel()[kCauldron]["HeadGrid"], [&](Row head, int i) {
        // The heads are fixed children, and those beyond the holders are hidden. With two holders,
        // heads 0 and 1 are shown and head 0 wears the TeamIcon; a single holder gets no icon.
        const bool isHolder = static_cast<size_t>(i) < holders;
        head.Show("", isHolder);
        if (!isHolder) return;
        const PlayerHeadData& holder = boss->owerDatas[i];
        head.Text("Name", Format("{0}.s{1}", holder.name, holder.serverID)).Show("TeamIcon", i == 0 && holders >= kAllied);
    });
    ShenLongDingHp();
}

// The boss events call this in the palace form too, where it writes to the hidden cauldron group.
void DragonPalaceTipsPanel::ShenLongDingHp() {
    const BossPtr boss = SceneManager::Inst().GetBossData(kWar, kPalace);
    if (!boss) return;
    // A cauldron without health reads 0% on an empty bar.
    const float share = std::clamp(HealthShare(boss->hp, boss->maxHp), 0.0f, 1.0f);
    // The cast drops the fraction, so a share of 0.496 reads 49%.
    panel()[kCauldron]
        .Progress("HpGroup/Slider", share)
        .Text("HpGroup/Value", Format("{0}%", static_cast<u32>(share * 100)));
}

void DragonPalaceTipsPanel::OnEnter() {
    if (_isDian) return SceneManager::Inst().RequestSceneRule(kWar, kPalace, /*checkConfig=*/true);
    const Ref<MonsterUnit> cauldron = FirstMapMonster();
    const BossPtr boss = SceneManager::Inst().GetBossData(kWar, kPalace);
    const Ref<PlayerUnit> player = MainPlayer();
    // The dialog can be open before the cauldron, its data or the player is there; the press then
    // does nothing.
    if (!cauldron || !boss || !player) return;
    // The guild that holds it does not attack it.
    if (boss->owerID != player->troopsID()) BattleManager::Inst().BattleAttack(cauldron->battleUnitID());
}

void DragonPalaceTipsPanel::OnClosePanel() {
    // The dialog has put the guilds' ranking in the store: the dragon's floor asks for its own again.
    if (_isDian) BattleManager::Inst().RequestDamageRank(kWar, kDragonRanking);
    Close();
}

}  // namespace ombrix
