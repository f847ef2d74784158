#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/time/timer_manager.h"
#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct BossData;
struct DCSceneRule;

/// The boss hall: personal, world, field and supreme bosses, and the treasure hunt of the immortal mountain with its
/// box. Argument: the `BossTabType` to open on, personal bosses by default.
///
/// Each list row shows its boss's model, clipped to its list; a row that comes to show another boss gets that boss's
/// model. The world rows tick once a second for as long as the panel lives, whatever tab is shown.
class BossPanel final : public OmbrixUIPanel<BossPanel> {
public:
    static void Describe(ClassBuilder<BossPanel> type);

private:
    // The frame, the personal bosses and the shared boss row (boss_panel.cpp)

    void OnCreate() override;
    void OnStart(const Args& args) override;
    void Destroy() override;
    void OnClosePanel() override;

    bool CanOpenTab(BossTabType tab) const;
    void ShowTab();
    bool IsShown(BossTabType tab) const { return _tabs.current() == tab; }
    void AddGuide();
    void UpdateNumerical(NumericalType type, Subtype subType);
    void UpdateBoss(SceneRuleType type, u16 index);

    /// A list build starts from the top of its list.
    static void ResetList(NodeRef scrollView);
    void ShowGeRenBossList();
    /// The personal, supreme and treasure-hunt rules of a type, as the personal rows list them.
    void ShowSharedBossList(SceneRuleType type, NodeRef scrollView, bool levelFilter);
    void ShowSharedBossRow(Row row, const DCSceneRule& rule, NodeRef scrollView);
    void OnChallenge(const DCSceneRule* rule);
    static void OnRapid(const DCSceneRule* rule);
    void OnLookSkillRecord(Ref<Node> control);

    /// The model of a row's boss under its "ModelShow", kept while the row shows the same boss.
    void ShowRowModel(Row row, u16 monsterID, NodeRef scrollView, ClipShift clip);

    // The world bosses (boss_panel_world.cpp)

    void ShowQuanMinBossTab();
    void ShowQuanMinBossList();
    void ShowQuanMinBossRow(Row row, const DCSceneRule& rule, const BossData& boss);
    void ShowBossHp(Row row, const BossData& boss) const;
    void ShowRebirth(Row row, u32 deadTime, u32 rebirth);
    void UpdateQuanMinBossRows();
    void ShowChallengeCount();
    void ShowRecoveryTime();
    void OnBuyChallenges();
    void OnWorldChallenge(const DCSceneRule* rule);

    // The field and supreme bosses (boss_panel_field.cpp)

    void ShowYeWaiBossList();
    void ShowYeWaiBossRow(Row row, const DCSceneRule& rule, const BossData& boss);
    void ShowZhiZunBossList();

    // The treasure hunt and its box (boss_panel_treasure.cpp)

    void ShowXianShanPage();
    void ShowXianShanBossList();
    void ShowBoxArea();
    void TickBoxTime(u32 endTime);
    void OnOpenBox();
    void OnBuyBox();
    void OnOpenBoxSelectPanel();

    struct RowModel {
        Ref<Node> holder;
        u16 monsterID = 0;
        ModelPreview preview;
    };

    TabBar<BossTabType> _tabs;

    TimerHandle _bossTimerObj;       // the world rows
    TimerHandle _bossTiredTimerObj;  // the recovery of world challenges
    TimerHandle _boxTimerObj;        // the held box's unlock

    std::vector<RowModel> _showModelList;
    /// The world bosses whose revival has been asked about, by index and revival time, so each asks once.
    std::set<std::pair<u16, u32>> _rebirthAsked;

    // The lists; one that is still empty has not been looked up.
    Ref<Node> _geRenBossView;
    Ref<Node> _quanMinBossView;
    Ref<Node> _yeWaiBossView;
    Ref<Node> _zhiZunBossView;
    Ref<Node> _xianShanBossView;

    ui::View _xianShanBossPanel;
};

}  // namespace ombrix
