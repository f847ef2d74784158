#include "game/view/panels/main/main_panel.h"

#include "engine/event/system_event_type.h"
#include "game/battle/battle_manager.h"
#include "game/player/open_function_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// The field's own battles play on behind the buttons; any other takes the screen.
bool IsInSetBattle() {
    const BattleManager& battles = BattleManager::Inst();
    return battles.IsInBattle() && battles.GetCurBattleRuleType() != SceneRuleType::PassLevel;
}

bool IsFieldInView() {
    return SceneManager::Inst().GetCurSceneType() == SceneRuleType::PassLevel &&
           !HasPanelOpened(PanelEnum::MainCityPanel);
}

}  // namespace

void MainPanel::Describe(ClassBuilder<MainPanel> type) {
    OmbrixUIPanel::Describe(type);
    DescribeMenu(type);
    type.Handler("OnOpenMainCityPanel", &MainPanel::OnOpenMainCityPanel)
        .Handler("OnFight", &MainPanel::OnFight)
        .Handler("OnShowLittle", &MainPanel::OnShowLittle)
        .Handler("OnShowBigChat", &MainPanel::OnShowBigChat)
        .Handler("OnSendMessage", &MainPanel::OnSendMessage)
        .Handler("OnOpenMarriageProposalPanel", &MainPanel::OnOpenMarriageProposalPanel)
        .Handler("OnOpenInvitationCardsPanel", &MainPanel::OnOpenInvitationCardsPanel)
        .Handler("OnOpenHouseAdvancerewardPanel", &MainPanel::OnOpenHouseAdvancerewardPanel)
        .Handler("ClosePartnerLogin", &MainPanel::ClosePartnerLogin)
        .Handler("OnOpenTeamPanel", &MainPanel::OnOpenTeamPanel);
}

void MainPanel::OnCreate() {
    _topGroup = panel()["CenterGroup/TopGroup"];
    _playerGroup = panel()["PlayerGroup"];
    _chatGroup = panel()["ChatGroup"];
    _menuGroup = panel()["MenuGroup"];
    _stars = _topGroup["AutoAttack/StarsGroup"];
    _openFuncModel = ModelPreview(_topGroup["OpenFunc/ModelShow"]);
    _openFuncModel2 = ModelPreview(_topGroup["OpenFunc/ModelShow2"]);
    _openFuncEffect = ModelPreview(_topGroup["OpenFunc/EffectShow"]);
}

void MainPanel::OnStart(const Args&) {
    ShowEverything();
    if (IsInSetBattle()) {
        _topGroup->SetActive(false);
    } else if (!BattleManager::Inst().IsInBattle() && !HasPanelOpened(PanelEnum::MainCityPanel)) {
        _topGroup->SetActive(true);
    }
    _topGroup.Show("EventBtn/EscortRewardBtn", PlayerManager::Inst().GetEscortCompleteData().has_value());
    BindClicks();
    Subscribe();
}

void MainPanel::ShowEverything() {
    EnterScene();
    ShowMoney();
    ShowPlayerInfo();
    ShowPassLevelInfo();
    InitChannel();
    ShowChatGroup();
    InitLimitActivityBtns();
    UpdateAllLimitActivityBtns();
    OpenHouseAdvancereward();
    UpdateAutoChalllenge();
    ShowMainTask();
    ShowOpenFuncTask();
    ShowYinYuanBuff();
    InitRedPoint();
    UpdateAnswerData();
    UpdateTeamRoomInfoData();
    UpdateMail();
    UpdatePetCatchBtn();
    TimerGroupTrigger(SceneManager::Inst().GetDoubleEscortStartGroupID());
    UpdateDynTask(DynTaskType::None);
    UpdateTroopsIcon();
    UpdateGuide();
}

void MainPanel::BindClicks() {
    _topGroup.OnClick("OpenFunc", this, [this] { OnOpenFunctionNoticePanel(); })
        .OnClick("AutoAttack/BtnAttack", this, [this] { OnOpenPassLevelPanel(); })
        .OnClick("AutoAttack/Attack", this, [this] { OnAutoFight(); })
        .OnClick("Task", this, [this] { OnGetMainTaskReward(); })
        .OnClick("EventBtn/ZhuaBuBtn", this, [this] { OnCatchPet(); })
        .OnClick("PrivateChatBtn", this, [this] { OnOpenPrivateChatPanel(); })
        .OnClick("RightUpBtns/RankBtn", this, [this] { OnOpenSeverPanel(); });
    _menuGroup.OnClick("BackGround/Lovers", this, [this] { OnOpenZhuzhanGroup(); });
}

void MainPanel::Subscribe() {
    Listen<EventTypes::ChatEvent>(&MainPanel::ChatEvent);
    Listen<EventTypes::UpdateLevel>(&MainPanel::UpdateLevel);
    Listen<EventTypes::UpdateExp>(&MainPanel::UpdateExp);
    Listen<EventTypes::UpdateMoney>(&MainPanel::ShowMoney);
    Listen<EventTypes::UpdateNumerical>(&MainPanel::UpdateNumerical);
    Listen<EventTypes::MarriageProposal>(&MainPanel::UpdateMarriageProposalData);
    Listen<EventTypes::InvitationCards>(&MainPanel::UpdateInvitationCards);
    Listen<EventTypes::GiveFlower>(&MainPanel::UpdateFlowerPanel);
    Listen<EventTypes::UpdataGiveFlower>(&MainPanel::OnOpenMarriageProposalPanel);
    Listen<EventTypes::UpdateHouseExp>(&MainPanel::OpenHouseAdvancereward);
    Listen<EventTypes::UpdatePartnerLogin>(&MainPanel::OpenPartnerLogin);
    Listen<EventTypes::UpdateVip>(&MainPanel::UpdateVip);
    Listen<EventTypes::UpdateAutoChalllenge>(&MainPanel::UpdateAutoChalllenge);
    Listen<EventTypes::ChangeNameEvent>(&MainPanel::ShowPlayerInfo);
    Listen<EventTypes::SuccessTaskReward>(&MainPanel::SuccessTaskReward);
    Listen<EventTypes::UpdateTask>(&MainPanel::UpdateTask);
    Listen<EventTypes::RequestMailEvent>(&MainPanel::UpdataNewMail);
    Listen<EventTypes::UpdateMailEvent>(&MainPanel::UpdateMail);
    Listen<EventTypes::EscortComplete>(&MainPanel::EscortComplete);
    Listen<EventTypes::EscortCompleteReward>(&MainPanel::EscortCompleteReward);
    Listen<EventTypes::UpdateAnswerData>(&MainPanel::UpdateAnswerData);
    Listen<EventTypes::UpdateTeamRoomInfoData>(&MainPanel::UpdateTeamRoomInfoData);
    Listen<EventTypes::JoinTeamRoom>(&MainPanel::UpdateTeamRoomInfoData);
    Listen<EventTypes::ExitTeamRoom>(&MainPanel::UpdateTeamRoomInfoData);
    Listen<EventTypes::UpdateGuide>(&MainPanel::UpdateGuide);
    Listen<EventTypes::UpdateBoss>(&MainPanel::UpdateBoss);
    Listen<SystemEventType::TimerGroupStart>(&MainPanel::TimerGroupTrigger);
    Listen<SystemEventType::TimerGroupTrigger>(&MainPanel::TimerGroupTrigger);
    Listen<SystemEventType::TimerGroupEnd>(&MainPanel::TimerGroupTrigger);
    Listen<EventTypes::UpdateDynTask>(&MainPanel::UpdateDynTask);
    Listen<EventTypes::EnterBattle>(&MainPanel::EnterBattle);
    Listen<EventTypes::EndBattle>(&MainPanel::EndBattle);
    Listen<EventTypes::EnterScene>(&MainPanel::EnterScene);
    Listen<EventTypes::AcrossDay>(&MainPanel::AcrossDay);
    Listen<EventTypes::Whisper>(&MainPanel::ShowPrivateChatBtn);
    Listen<EventTypes::UpdateMarriageTarget>(&MainPanel::ShowYinYuanBuff);
    // The task list may arrive after the panel has opened.
    Listen<EventTypes::UpdateTaskList>([this] {
        ShowMainTask();
        ShowOpenFuncTask();
    });
    // A reconnect builds a new main player and announces nothing but its scene.
    Listen<EventTypes::EnterScene>([this] {
        ShowMoney();
        ShowPlayerInfo();
    });
}

void MainPanel::InitRedPoint() {
    AddMainPromptPoint(PromptType::MainCity, _menuGroup["BackGround/MainCity"]);
    AddMainPromptPoint(PromptType::Player, _menuGroup["BackGround/Role"]);
    AddMainPromptPoint(PromptType::Foundry, _menuGroup["BackGround/Manufacture"]);
    AddMainPromptPoint(PromptType::ZhuZhan, _menuGroup["BackGround/Lovers"]);
    AddMainPromptPoint(PromptType::Pet, _menuGroup["BackGround/Pet"]);

    const ui::View assists = _menuGroup["ZhuzhanGroup/Group/Grid"];
    AddMainPromptPoint(PromptType::LingTong, assists["Lingtong"]);
    AddMainPromptPoint(PromptType::XianLv, assists["Lovers"]);
    AddMainPromptPoint(PromptType::XuanNv, assists["Shengnv"]);
    AddMainPromptPoint(PromptType::SkyGod, assists["SkyGod"]);
    AddMainPromptPoint(PromptType::XingJun, assists["XingJun"]);

    AddPromptPoint(PromptType::DailyTask, _topGroup["LeftBtns/EveryDay"], 0, 0);
    AddPromptPoint(PromptType::Bag, _topGroup["LeftBtns/Bag"], 0, 0);
    AddPromptPoint(PromptType::HaoLiChongZhi, _topGroup["LeftBtns/LuxuryPay"], 0, 0);
    AddPromptPoint(PromptType::TextBtn, _topGroup["LeftBtns/TextWelfareBtn"], 0, 0);
    AddPromptPoint(PromptType::EveryDayFirst, _topGroup["LeftBtns/DailyFirstCharge"], 0, 0);
    AddPromptPoint(PromptType::Achievement, _topGroup["RightUpBtns/Achievement"], 0, 0);
    AddPromptPoint(PromptType::Strengthen, _topGroup["RightUpBtns/Strengthen"], 0, 0);
    AddPromptPoint(PromptType::Map, _topGroup["MiniMap"], 82, 5);

    AddPromptPoint(PromptType::Vip, _playerGroup["VipBg/Prompt"], 0, 0);
    AddPromptPoint(PromptType::Ranking, _playerGroup["Ranking"], -10, -10);
    AddPromptPoint(PromptType::ExchangeMoney, _playerGroup["Money/Add"], 0, 0);
}

void MainPanel::UpdateNumerical(NumericalType type, Subtype subtype) {
    switch (type) {
        case NumericalType::FightPower: return ShowFightPower();
        case NumericalType::PlayerXianWei: return ShowXianWei();
        case NumericalType::PassLevelID:
        case NumericalType::PassLevelWaveCount: return ShowPassLevelInfo();
        case NumericalType::MarriageData:
            if (subtype == ToNumber(MarriageSubtype::MarriagePartnerID)) _topGroup.Hide("InterimEventBtn");
            if (subtype == ToNumber(MarriageSubtype::HouseQuality)) ShowYinYuanBuff();
            return;
        case NumericalType::MiscNumerical:
            if (subtype == ToNumber(MiscType::CaptureThePetID)) UpdatePetCatchBtn();
            return;
        default: return;
    }
}

void MainPanel::EnterScene() {
    _topGroup->SetActive(IsFieldInView());
    RevealChat();
}

void MainPanel::EnterBattle(SceneRuleType ruleType, u16) {
    if (ruleType == SceneRuleType::PassLevel) return;
    _topGroup->SetActive(false);
    RevealChat();
}

void MainPanel::EndBattle(SceneRuleType ruleType, u16) {
    if (ruleType != SceneRuleType::PassLevel && IsFieldInView()) _topGroup->SetActive(true);
}

void MainPanel::OnOpenMainCityPanel() {
    if (!OpenFunction(OpenFuncType::MainCity, /*isBroadcast=*/true)) return;
    OnCloseZhuzhanGroup();
    _topGroup->SetActive(false);
    _chatGroup->SetActive(false);
    if (HasPanelOpened(PanelEnum::MainCityPanel)) return OnFight();
    OpenAlone(PanelEnum::MainCityPanel);
}

void MainPanel::OnFight() {
    OnCloseZhuzhanGroup();
    RevealChat();
    const DCSceneRule* rule = SceneManager::Inst().GetCurSceneRule();
    if (!IsInSetBattle() && rule && rule->copymap) _topGroup->SetActive(true);
    UIManager::Inst().CloseAllPanel();
    ClosePanel(PanelEnum::MainCityPanel);
}

}  // namespace ombrix
