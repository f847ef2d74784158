#include "support/tools/panel_samples.h"

#include "game/data/data_config_extra_factory.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/mall_manager.h"
#include "game/types/battle_records.h"
#include "game/types/remind_data.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr u16 kMaterial = 1001;
constexpr u16 kChoicePack = 1047;
constexpr u16 kPet = 303;
constexpr u16 kFirstTask = 1;
constexpr u16 kMountUnlockTask = 21901;
constexpr u16 kStage = 18;
constexpr int kChatLines = 60;
constexpr i64 kLongestTween = 1000;

std::shared_ptr<MatchPlanData> Pairing() {
    return std::make_shared<MatchPlanData>(
        MatchPlanData{.groupID = 3,
                      .onePlayer = {"Lian", 1, SexType::Female, JobType::RenZu, 136, 482'000},
                      .twoPlayer = {"Bao", 1, SexType::Male, JobType::RenZu, 131, 455'000}});
}

}  // namespace

QuietGame::QuietGame() {
    _driver.Execute("login");
    _driver.Execute("wait 1000");
    SceneManager::Inst().StopRefreshMonsterTimer();
    MainPlayer()->StopAI();
    MainPlayer()->StopMove();
    // A tip is posted every five minutes; in a full chat box it only replaces another.
    for (int line = 0; line < kChatLines; ++line) SceneManager::Inst().AddSystemBroacastTips();
    _driver.Execute("wait 3000");
}

std::vector<PanelSample> QuietGame::CorePanels() {
    using enum PanelEnum;
    const ItemPtr pack = MainPlayer()->itemContainer().GetItemByID(kChoicePack);
    const OmbrixDataFunc* rewards = &DataConfigExtraFactory::GetTaskEx(kFirstTask)->rewards;
    return {
        {BattleInSettingPanel, {NumericalType::PetLevel, kPet}},
        {BattlePanel},
        {BattleResultPanel, {true, SceneRuleType::PassBossLevel, kStage}},
        {BroadcastPanel},
        {BulletinPanel},
        {BuyPanel, {MallManager::Inst().GetAutoGoodsData(kMaterial)}},
        {CeilingLayerPanel},
        {CreateRolePanel},
        {DropRewardsPanel, {TriggerType::Rapid}},
        {FightInfoPanel, {Pairing(), RecodBetOnType::BetOn, SceneRuleType::XianDaoHui}},
        {FightPowerJumpPanel, {18'245, 18'420}},
        {FunctionNoticePanel, {kMountUnlockTask}},
        {FunctionOpenPanel, {nullptr, NumericalType::MountLevel, ModelType::Mounts, 3, 200}},
        {GameSettingPanel},
        {LoadingPanel},
        {LoginPanel},
        {MainCityPanel},
        {MapPanel},
        {MaterialObtainPanel, {kMaterial}},
        {NetDisconnectPanel},
        {ObtainRewardsPanel},
        {OfflinePanel},
        {PassLevelPanel},
        {PlayChangeNamePanel},
        {ReminderPanel, {Value::Of(RemindData{.type = ReminderType::MapReminderTips, .value = 1})}},
        {RewardPreviewPanel, {0}},
        {RewardShowPanel, {rewards, "Defeat a wave to earn:", kFirstTask}},
        {RuleTipsPanel, {"The arena opens at stage 8."}},
        {ScenePanel},
        {SelectCapitalPanel, {kPet, false, std::make_shared<std::vector<u32>>()}},
        {SelectRewardItemPanel, {kChoicePack, pack}},
        {SelectServerPanel},
        {TipsPanel, {kMaterial}},
        {UpgradeLevelPanel},
        {WelcomePanel},
        // Last, since the others count on these two being open.
        {BattleTrackingPanel},
        {MainPanel},
    };
}

void QuietGame::Open(const PanelSample& sample) {
    OpenPanel(sample.type, sample.args);
    _driver.host().Step();
}

void QuietGame::Close(PanelEnum type) {
    ClosePanel(type);
    _driver.host().StepUntil([type] { return !HasPanelOpened(type); }, kLongestTween);
    _driver.host().Step();
}

drive::Usage QuietGame::UsageAtRest() {
    _driver.Execute("wait 3000");
    return drive::Usage::Now();
}

}  // namespace ombrix
