/*
 * Sets up the scene HUD and switches its groups by the type of the current scene rule. OnStart
 * stores that rule first, because sceneType() reads it and nearly every later choice depends on
 * it; without a rule nothing is bound or listened to. InitPanel then hands over to the boss or the
 * station part. The switches keep their state in PlayerManager, where a click flips it and OnExit
 * clears it.
 */
#include "game/view/panels/world/scene_panel.h"

#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTroopsBossRules{4014};

/// Of the bottom group, in pixels.
constexpr float kAboveBigChat = 647;
constexpr float kAboveSmallChat = 383;

void ShowRules(TextId rules) {
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(rules)});
}

}  // namespace

void ScenePanel::Describe(ClassBuilder<ScenePanel> type) {
    OmbrixUIPanel::Describe(type);
    // Handlers are registered under strings, so renaming a method leaves its registered name as it
    // was; whatever refers to the handler must use this exact spelling.
    type.Handler("OnShowRankPanel", &ScenePanel::OnShowRankPanel)
        .Handler("OnHelpShowTips", &ScenePanel::OnHelpShowTips)
        .Handler("GetTaskRewwaard", &ScenePanel::GetTaskRewwaard);
}

void ScenePanel::OnStart(const Args&) {
    _sceneCfg = SceneManager::Inst().GetCurSceneRule();
    if (!_sceneCfg) return;
    InitPanel();

    OnClick("Panel/TroopsMapGroup/BottomGroup/BtnExchange", &ScenePanel::OnOpenTroopsExchangePanel);
    OnClick("Panel/TroopsMapGroup/BtnHideTask", &ScenePanel::OnHideTroopsStationTask);
    OnClick("Panel/LookRank/ArrowBtn", &ScenePanel::ShowHideHeadList);
    OnClick("Panel/LookRank", &ScenePanel::OnOpenDamageRank);

    Listen<EventTypes::UpdateTask>(&ScenePanel::UpdateTask);
    Listen<EventTypes::UpdateSingleBoss>(&ScenePanel::UpdateSingleBoss);
    Listen<EventTypes::UpdateBoss>(&ScenePanel::UpdateHp);
    Listen<EventTypes::UpdateMainChatSize>(&ScenePanel::UpdateMainChatSize);
    Listen<EventTypes::UpdateDamageRank>(&ScenePanel::ShowDageData);
    AddPromptPoint(PromptType::TroopsMap, panel()["TroopsMapGroup/BottomGroup/BtnExchange"], 0, 0);
}

void ScenePanel::InitPanel() {
    const bool isStation = sceneType() == SceneRuleType::TroopsMap;
    const bool hasBoss = sceneType() == SceneRuleType::CrossBoss || sceneType() == SceneRuleType::TroopsBoss;
    panel().Show("BottomGroup", !isStation).Show("BtnTips", !isStation).Show("TroopsMapGroup", isStation);
    // For scenes with neither a boss nor a station, this hides the boss parts and leaves the
    // bottom group with its exit.
    for (const char* path : {"BottomGroup/FunctionGroup", "BottomGroup/HpGroup", "BottomGroup/ProtectGroup", "Time",
                             "LabDesc", "LookRank"}) {
        panel().Show(path, hasBoss);
    }

    OnClick("Panel/BtnTips", &ScenePanel::OnShowTips);
    OnClick("Panel/BottomGroup/BtnExit", &ScenePanel::OnExit);
    OnClick("Panel/TroopsMapGroup/BottomGroup/BtnExit", &ScenePanel::OnExit);
    // The boss part comes after the loop above because ShowTimeLeft sets the visibility of "Time"
    // itself; showing it again afterwards would bring back a countdown that is already over.
    if (hasBoss) InitBoss();
    if (isStation) InitTroopsTask();
}

SceneRuleType ScenePanel::sceneType() const {
    return _sceneCfg ? _sceneCfg->type : SceneRuleType::Normal;
}

void ScenePanel::BindSwitch(std::string_view path, SaveValuesType setting, SwitchOperation operation) {
    const ui::View button = panel()[path];
    button.Show("Select", PlayerManager::Inst().GetClientValues(setting));
    // The button and the operation are captured by copy, since both are locals of this call and
    // the click comes later.
    button.OnClick(this, [=, this] { (this->*operation)(button); });
}

bool ScenePanel::FlipSwitch(ui::View button, SaveValuesType setting) {
    // The new state is worked out from the stored value and not from the mark, then stored, drawn
    // and returned, so that the automatic switches can act on it at once.
    const bool on = !PlayerManager::Inst().GetClientValues(setting);
    PlayerManager::Inst().SetClientValues(setting, on);
    button.Show("Select", on);
    return on;
}

void ScenePanel::OnAutoChallenge(ui::View button) {
    SetAutomatic(FlipSwitch(button, SaveValuesType::AutoChallengeBoss));
}

void ScenePanel::OnAutoTroopsTask(ui::View button) {
    SetAutomatic(FlipSwitch(button, SaveValuesType::AutoTroopsTask));
}

// Switched off, the walk that the automatic mode set out on ends where the player stands, and with it the fight that
// its arrival would have asked for.
void ScenePanel::SetAutomatic(bool on) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    if (on) {
        player->StartAI();
    } else {
        player->StopMove();
    }
}

void ScenePanel::OnExit() {
    using enum SaveValuesType;
    // The switches last for one visit: all five are turned off before the scene is left.
    // UpdateTime comes through here too, so leaving by the clock clears them just as the button
    // does.
    for (const SaveValuesType setting : {HideBoss, HidePlayer, AutoChallengeBoss, AutoRevive, AutoTroopsTask}) {
        PlayerManager::Inst().SetClientValues(setting, false);
    }
    SceneManager::Inst().SceneQuit();
}

void ScenePanel::OnShowTips() {
    switch (sceneType()) {
        case SceneRuleType::CrossBoss: return ShowRules(CommonText::kCrossBossRules);
        case SceneRuleType::TroopsBoss: return ShowRules(kTroopsBossRules);
        default: return ShowRules({});
    }
}

void ScenePanel::OnHelpShowTips() {
    ShowRules(sceneType() == SceneRuleType::CloudNine ? CommonText::kCloudNineRules : TextId{});
}

void ScenePanel::UpdateMainChatSize() {
    // The bottom group sits above the chat, 647 pixels up when the chat is big and 383 when it is
    // small.
    const float height = UIManager::Inst().GetIsBigChatSize() ? kAboveBigChat : kAboveSmallChat;
    Find<ui::Anchor>("Panel/BottomGroup")->SetEdge(ui::Edge::Bottom, 0, height);
}

}  // namespace ombrix
