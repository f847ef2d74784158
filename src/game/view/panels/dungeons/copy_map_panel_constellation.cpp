// The constellation realm: a chain of bosses whose health the server keeps, fought a few times a day.

#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/challenge_prompts.h"
#include "game/view/panels/dungeons/copy_map_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kAutoLabels{394};  // off; counting
constexpr TextId kHealthPercent{526};
constexpr TextId kChallengesLeft{527};

// The first step runs at once and already takes one off, so the label reads 4, 3, 2, 1 and the
// challenge starts about four seconds after the count began.
constexpr u32 kAutoSeconds = 5;
constexpr u32 kBoughtKeys = ToNumber(SceneRuleType::XingXiuHuanJing) << 8;

/// The whole percent of health left, rounded down. Worked out in a float it loses a percent now and then: 53 of 100
/// would read 52.
u32 WholePercent(const BossData& boss) {
    // Multiplying before dividing keeps the fraction until the final cast: 199 of 200 gives 99.5
    // and reads 99. maxHp must not be 0, which ShowBossHp checks before it calls this.
    return SaturateCast<u32>(static_cast<long double>(boss.hp) * 100 / boss.maxHp);
}

u32 BossesDefeated() {
    // The number of bosses beaten is also the index of the last one beaten, since the rules count
    // from 1. The next boss is this value plus 1.
    return MainNumerical(NumericalType::MiscNumerical, MiscType::XingXiuHuanJingIndex);
}

}  // namespace

void CopyMapPanel::InitXingxiuHuanjingPanel() {
    if (_xingXiuPage) return;
    _xingXiuPage = LoadPage(panel()["XingxiuHuanjingPanelGroup"], "XingXiuHuanJingPanelComponent");
    // Counts up from rule 1 to the first missing index, so the rules must have no gaps. _sceneType
    // has to be set by then, which ShowTab does before it draws.
    _allPassCount = 0;
    while (DataConfigFactory::GetSceneRule(_sceneType, _allPassCount + 1)) ++_allPassCount;
    _xingXiuPage.OnClick("TopGroup/RewardBtn", this, [this] { OnOpenFirstPassRewardPanel(); })
        .OnClick("TopGroup/AutoChallenge", this, [this] { OnXingXiuAutoChallenge(); });
}

const DCSceneRule* CopyMapPanel::CurrentXingXiuRule() const {
    const u32 index = BossesDefeated();
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(_sceneType, index + 1);
    // With 10 bosses, 3 defeated gives rule 4. With 10 defeated there is no rule 11 and the lookup
    // below returns rule 10. A next rule without its extra data counts as missing too.
    if (rule && DataConfigExtraFactory::GetSceneRuleEx(_sceneType, index + 1)) return rule;
    // Every boss defeated: the last one stays on show.
    return DataConfigFactory::GetSceneRule(_sceneType, index);
}

void CopyMapPanel::ShowXingXiuHuanJingPanel() {
    InitXingxiuHuanjingPanel();
    const ui::View top = _xingXiuPage["TopGroup"];
    const u32 index = BossesDefeated();
    // 3 defeated of 10 reads 4/10. The minimum keeps a finished realm at 10/10 instead of 11/10.
    top.Text("PassLab", Format("{0}/{1}", std::min(index + 1, _allPassCount), _allPassCount));
    // Refilled at every full draw. After a count has run out, this is what lets the next boss
    // start a new one, because a step does nothing at 0.
    _xingXiuTime = kAutoSeconds;
    top.Hide("AutoChallenge/Select").Show("RewardBtn/Prompt", prompt::XingXiuHuanJingFirstPass());

    const DCSceneRule* rule = CurrentXingXiuRule();
    const DCSceneRuleEx* ex = rule ? DataConfigExtraFactory::GetSceneRuleEx(rule->type, rule->index) : nullptr;
    const DCMonster* monster = rule ? DataConfigFactory::GetMonster(rule->showMonster) : nullptr;
    if (!ex || !monster) return;

    top.Text("BossName", monster->name);
    _showModel.Clear();
    _showModel = ModelPreview(_xingXiuPage["ModelShow"]);
    _showModel.ShowMonster(monster->id);
    GameHelper::ShowCapitalData(top["ChallengeRewards/Grid"], ex->hourIncomes);
    GameHelper::ShowCapitalData(top["Rewards/Grid"], ex->firstPassIncomes);

    ShowBossHp();
    ShowXingXiuChallengeInfo();
    ShowXingXiuAutoChallenge();
    top.OnClick("ChallengeBtn", this, [this] { OnXingXiuChallenge(); });
}

void CopyMapPanel::ShowBossHp() {
    const DCSceneRule* rule = CurrentXingXiuRule();
    if (!rule) return;
    const BossPtr boss = SceneManager::Inst().GetBossData(rule->type, rule->index);
    // A boss that the server has not reported on is at full health.
    const bool isReported = boss && boss->maxHp != 0;
    const ui::View top = _xingXiuPage["TopGroup"];
    // The bar takes the exact ratio and the label a percentage rounded down, so a boss with 1 of
    // 1000 left still has a sliver of bar beside 0%.
    top.Progress("BossHp", isReported ? Ratio(boss->hp, boss->maxHp) : 1.0f)
        .Text("BossHpLab", TextOf(kHealthPercent, isReported ? WholePercent(*boss) : 100));
}

u32 CopyMapPanel::XingXiuChallengesLeft() const {
    const i64 bought = MainNumerical(NumericalType::RuleBuyCount, kBoughtKeys | (BossesDefeated() & 0xFF));
    const i64 free = GameConstant::GetValue<u32>(ConstantType::XingXiuHuanJingFreeCount);
    // The sum is signed on purpose: 3 free and 1 bought against 5 used gives -1, which becomes 0.
    // In unsigned numbers it would wrap to billions of challenges.
    return static_cast<u32>(std::max<i64>(0, free + bought - Misc(MiscType::XingXiuHuanJingCount)));
}

void CopyMapPanel::ShowXingXiuChallengeInfo() {
    const u32 left = XingXiuChallengesLeft();
    const std::string count = GameHelper::GetColorText(std::to_string(left), left != 0 ? TextColor::kEnough : TextColor::kLacking);
    _xingXiuPage.Text(
        "TopGroup/ChallengeCount",
        TextOf(kChallengesLeft, count, GameConstant::GetValue<u32>(ConstantType::XingXiuHuanJingFreeCount)));
}

void CopyMapPanel::OnXingXiuChallenge() {
    const u32 index = BossesDefeated();
    // Tests the next boss directly. CurrentXingXiuRule would fall back to the last one, which has
    // already been beaten.
    if (!DataConfigExtraFactory::GetSceneRuleEx(_sceneType, index + 1))
        return AddBroadcast(TextPart(CommonText::kMapStates, 0));
    // Reached from the button and from the automatic count. With no challenge left, neither sends
    // a request.
    if (XingXiuChallengesLeft() == 0) return;
    SceneManager::Inst().RequestSceneRule(_sceneType, index + 1, true);
}

void CopyMapPanel::ShowXingXiuAutoChallenge() {
    // A redraw can arrive in the middle of a count. Without this, the old timer would go on beside
    // the new one and the seconds would run down twice as fast.
    CancelTimer(_xingXiuTimer);
    const bool on = PlayerManager::Inst().GetSceneAutoChallenge(_sceneType);
    _xingXiuPage.Show("TopGroup/AutoChallenge/Select", on);
    if (on) {
        ShowXingXiuAutoChallengeTime();
    } else {
        _xingXiuPage.Text("TopGroup/AutoChallenge/Label", TextPart(kAutoLabels, 0));
        // Switching off restores the full count, so switching on again does not resume from the
        // second where it stopped.
        _xingXiuTime = kAutoSeconds;
    }
}

void CopyMapPanel::ShowXingXiuAutoChallengeTime() {
    // Passes itself as the next step, so each second comes back here and looks the label up again.
    // The 1 selects the counting text.
    StepAutoChallenge(_xingXiuTimer, _xingXiuTime, _xingXiuPage.Optional("TopGroup/AutoChallenge/Label"), kAutoLabels,
                      1, &CopyMapPanel::ShowXingXiuAutoChallengeTime, &CopyMapPanel::OnXingXiuChallenge);
}

void CopyMapPanel::OnXingXiuAutoChallenge() {
    PlayerManager& players = PlayerManager::Inst();
    players.SetSceneAutoChallenge(_sceneType, !players.GetSceneAutoChallenge(_sceneType));
    ShowXingXiuAutoChallenge();
}

void CopyMapPanel::OnOpenFirstPassRewardPanel() {
    OpenPanel(PanelEnum::FirstClearancePanel, {TaskType::Achievement, TaskSubType::XingXiuFirstPass});
}

void CopyMapPanel::UpdateBoss(SceneRuleType, u16) {
    // Any boss report triggers this, whatever its type and index, since ShowBossHp looks up the
    // boss on show by itself.
    if (IsShown(CopyMapTabType::XingXiuHuanJing) && _xingXiuPage) ShowBossHp();
}

}  // namespace ombrix
