/*
 * Shows the player's current stage and its wave stars, and runs the switch for auto-challenge.
 * ShowPassLevelInfo also works out whether the next stage lies on another map. If so, it turns the
 * attack button into a map button and suspends auto-challenge; a later call for a stage that does
 * not lead on resumes it after a delay. _isAutoAttackChangeMap carries the need to resume from one
 * call to the other.
 */
#include <locale>

#include "game/battle/battle_manager.h"
#include "game/player/guide_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_data.h"
#include "game/view/panels/main/main_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// By the number of a stage's waves, from one.
constexpr std::string_view kStarGroups[] = {"OneStarsGroup", "TwoStarsGroup", "StarsGroup"};
constexpr u32 kAutoChallengeGuideStep = 101;
constexpr u32 kResumeDelayMs = 1000;
/// The subtype of `ClientUseUpdate` that tells the server of auto-challenge being switched on.
constexpr u16 kAutoChallengeUsed = 10;

const DCSceneRule* StageRule(u32 stageID) {
    return DataConfigFactory::GetSceneRule(SceneRuleType::PassLevel, stageID);
}

/// A name in Latin letters needs a blank before its numbers.
std::string StageTitle(const DCSceneRule& stage) {
    // In the classic locale the bytes of non-ASCII characters are not letters, so only a name
    // ending in A-Z or a-z gets the blank. "Forest" with chapter 2 and section 3 becomes "Forest
    // 2-3".
    const bool endsInLetter = !stage.name.empty() && std::isalpha(stage.name.back(), std::locale::classic());
    return Format("{0}{1}-{2}", endsInLetter ? stage.name + ' ' : stage.name, stage.chapter, stage.section);
}

}  // namespace

void MainPanel::ShowPassLevelInfo() {
    const u32 stageID = MainPlayer()->passLevelID();
    _topGroup.Text("MiniMap/PassMessage", TextOf(CommonText::kPassStage, stageID));
    const DCSceneRule* stage = StageRule(stageID);
    if (!stage) return;
    _topGroup.Text("MiniMap/Pass", StageTitle(*stage));
    ShowWaveStars(*stage);

    const DCSceneRule* next = StageRule(stageID + 1);
    const bool bossBeaten = MainNumerical(NumericalType::PassLevelBossMask, stageID) != 0;
    // The player moves on only if there is a next stage, this stage's boss is beaten and the
    // terrain changes. Between stages on the same terrain the attack button stays.
    _leadsToNextMap = next && bossBeaten && next->terrainId != stage->terrainId;
    _topGroup["AutoAttack"]
        .Sprite("BtnAttack", _leadsToNextMap ? "ImgGoNextMap" : "Xiongmao")
        .Show("Attack", !_leadsToNextMap)
        .Show("NextMapImg", _leadsToNextMap);
    // Must follow ShowWaveStars, which ends by showing the stars.
    _stars->SetActive(!_leadsToNextMap);

    if (_leadsToNextMap) {
        SuspendAutoChallenge();
    } else if (_isAutoAttackChangeMap) {
        After(kResumeDelayMs, &MainPanel::ResumeAutoChallenge);
    }
}

void MainPanel::ShowWaveStars(const DCSceneRule& stage) {
    const int waves = stage.passWaveCount;
    // Two waves select index 1, "TwoStarsGroup". The old group is hidden before _stars is
    // replaced, or both would be visible. A count outside 1 to 3 keeps the group already in use.
    if (waves >= 1 && waves <= std::ssize(kStarGroups)) {
        _stars->SetActive(false);
        _stars = _topGroup["AutoAttack"][kStarGroups[waves - 1]];
    }
    _stars->SetActive(true);
    const u32 cleared = MainPlayer()->passWaveCount();
    // With three waves and one cleared, three stars are shown and just the first is enabled.
    // std::cmp_less compares the signed index with the unsigned count correctly.
    ForEachRow(_stars, [&](Row star, int index) {
        star->SetActive(index < waves);
        GameHelper::EnableControl(star.node(), std::cmp_less(index, cleared));
    });
}

void MainPanel::SuspendAutoChallenge() {
    // The flag is only ever raised here. A repeated call finds auto-challenge already off, and a
    // plain assignment would then forget that it must be resumed.
    if (BattleManager::Inst().GetIsAutoChallenge()) _isAutoAttackChangeMap = true;
    BattleManager::Inst().SetIsAutoChallenge(false);
}

void MainPanel::ResumeAutoChallenge() {
    // The stage and its wave count change together, so this is often called twice.
    if (std::exchange(_isAutoAttackChangeMap, false)) BattleManager::Inst().SetIsAutoChallenge(true);
}

void MainPanel::OnOpenPassLevelPanel() {
    OnCloseZhuzhanGroup();
    OpenAlone(_leadsToNextMap ? PanelEnum::MapPanel : PanelEnum::PassLevelPanel);
}

void MainPanel::OnAutoFight() {
    const ui::View offMark = _topGroup["AutoAttack/Attack/Select"];
    // Without a next stage, auto-challenge can't be switched on, and the off mark is put back.
    if (!StageRule(MainPlayer()->passLevelID() + 1)) return offMark->SetActive(true);
    if (MainPlayer()->guideID() == kAutoChallengeGuideStep) GuideManager::Inst().FinishGuide();

    // The mark is visible while auto-challenge is off, so its state is also the new value: visible
    // switches it on, hidden switches it off.
    BattleManager::Inst().SetIsAutoChallenge(offMark->active());
    if (!BattleManager::Inst().GetIsAutoChallenge()) return;

    const TaskPtr task = CurrentMainTask();
    // The server is told only if the main task is unfinished and names no panel to go to.
    if (task && !task->completed && task->taskCfgEx()->referPanels.empty()) {
        MainPlayer()->UpdateNumerical(NumericalType::ClientUseUpdate, kAutoChallengeUsed);
    }
}

void MainPanel::UpdateAutoChalllenge() {
    _topGroup.Show("AutoAttack/Attack/Select", !BattleManager::Inst().GetIsAutoChallenge());
}

}  // namespace ombrix
