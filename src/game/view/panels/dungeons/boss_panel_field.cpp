// The field bosses, each fought from its own dialog, and the supreme bosses, which the VIP levels open.

#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/types/battle_records.h"
#include "game/view/panels/dungeons/boss_panel.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kBossTitle{361};
constexpr TextId kNeedsLevel{363};
constexpr TextId kFled{399};

/// A field boss flees this long before its next revival.
constexpr u32 kFleeBeforeRebirth = 300;

/// Never before the start of time, even for a revival that the server has not set.
u32 FleeTime(const BossData& boss) {
    return static_cast<u32>(std::max<i64>(i64{boss.rebirth} - kFleeBeforeRebirth, 0));
}
constexpr ClipShift kFieldClip{.lowerLeft = {0, 60}, .upperRight = {0, 60}};

}  // namespace

void BossPanel::ShowYeWaiBossList() {
    if (!_yeWaiBossView) return;
    ResetList(_yeWaiBossView);
    const Row grid = Row(_yeWaiBossView)["Grid"];
    int filled = 0;
    for (const u32 index : SceneManager::Inst().GetBossList(SceneRuleType::FieldBoss)) {
        const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::FieldBoss, index);
        if (!rule || !DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::FieldBoss, index)) continue;
        // The bosses after the first one the server has not told of wait for the next answer.
        const BossPtr boss = SceneManager::Inst().GetBossData(SceneRuleType::FieldBoss, index);
        if (!boss) break;
        ShowYeWaiBossRow(ReuseRow(grid, filled++, "YeWaiBossItem"), *rule, *boss);
    }
    HideRowsFrom(grid, filled);
}

void BossPanel::ShowYeWaiBossRow(Row row, const DCSceneRule& rule, const BossData& boss) {
    const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!ex || !player) return;
    const u32 level = GameHelper::GetLevel(ex->needNumerical);
    if (const DCMonster* monster = DataConfigFactory::GetMonster(boss.monsterID)) {
        row.Text("BottomGroup/Title/Lab", TextOf(kBossTitle, monster->name, level));
        ShowRowModel(row, boss.monsterID, _yeWaiBossView, kFieldClip);
    }
    const bool reached = player->level() >= level;
    row.Show("TopGroup/Kill", boss.hp == 0)
        .Show("TopGroup/Shuaxin", boss.hp != 0)
        .Show("TopGroup/EnterLab", !reached)
        .Text("TopGroup/EnterLab", TextOf(kNeedsLevel, level))
        .Show("TopGroup/EnterBtn", reached)
        .Text("TopGroup/Xiacishuaxin/Lab", GameHelper::GetDateFormatEx(boss.rebirth, DateStyle::Clock))
        .Text("TopGroup/Taopao/Lab", boss.status != 0 ? TextPart(kFled, 0)
                                                      : GameHelper::GetDateFormatEx(FleeTime(boss), DateStyle::Clock));
    ShowBossHp(row, boss);

    const u16 index = rule.index;
    OmbrixParamBinder::BindParams(row["TopGroup/EnterBtn"], {index});
    row.OnClick("TopGroup/EnterBtn", this,
                [index] { OpenPanel(PanelEnum::YeWaiBossPanel, {static_cast<u32>(index)}); });
}

void BossPanel::ShowZhiZunBossList() {
    ShowSharedBossList(SceneRuleType::ExtremeBoss, _zhiZunBossView, false);
}

}  // namespace ombrix
