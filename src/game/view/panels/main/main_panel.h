#pragma once

#include <memory>
#include <vector>

#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/relation_records.h"
#include "game/types/social_records.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class TaskData;
struct DCSceneRule;
struct DCUiConfig;

/// The heads-up display. It opens with the first scene and stays until the user changes; all that it shows follows
/// events. Each group of operations has its own source file, main_panel_<group>.cpp.
class MainPanel final : public OmbrixUIPanel<MainPanel> {
public:
    static void Describe(ClassBuilder<MainPanel> type);

private:
    struct LimitActivityButton {
        ui::View button;
        LimitActivityType type;
        SceneRuleType rule;
    };

    void OnCreate() override;
    void OnStart(const Args& args) override;
    void ShowEverything();
    void BindClicks();
    void Subscribe();
    void InitRedPoint();
    void UpdateNumerical(NumericalType type, Subtype subtype);

    // The top group holds all that belongs to the field; it makes way for battles and for the city.
    void EnterScene();
    void EnterBattle(SceneRuleType ruleType, u16 index);
    void EndBattle(SceneRuleType ruleType, u16 index);
    void OnOpenMainCityPanel();
    void OnFight();

    // Player
    void ShowPlayerInfo();
    void ShowFightPower();
    void ShowXianWei();
    void ShowMoney();
    void UpdateLevel();
    void UpdateExp();
    void UpdateVip();

    // Menu
    static void DescribeMenu(ClassBuilder<MainPanel>& type);
    /// Opens a window in place of all others.
    static void OpenAlone(PanelEnum type, Args args = {});
    template <PanelEnum kType>
    void OnOpen() {
        OpenAlone(kType);
    }
    template <PanelEnum kType>
    void OnToggle();
    void OnOpenPayPanel();
    void OnOpenDailyFirstPayPanel();
    void OnOpenRoleMsgPanel();
    void GetMaterials();
    void UpdataZhuZhan();
    void OnOpenZhuzhanGroup();
    void OnCloseZhuzhanGroup();

    // Chat
    void InitChannel();
    void ShowChatGroup();
    void ChatEvent(const ChatPtr& line);
    void AddChatItem(const ChatPtr& line);
    void RefreshChatPos();
    void RevealChat();
    void OnSendMessage();
    void OnShowLittle() { ShowChatBox(false); }
    void OnShowBigChat() { ShowChatBox(true); }
    void ShowChatBox(bool big);
    void ShowPrivateChatBtn();
    void OnOpenPrivateChatPanel();

    // Notices. The event that brings a proposal, a flower or an invitation also takes it away again.
    void UpdateMarriageProposalData(const std::shared_ptr<MarriageProposalData>& proposal);
    void UpdateFlowerPanel(const std::shared_ptr<GiveFlowerData>& flower);
    void UpdateInvitationCards(const std::shared_ptr<InvitationCards>& card);
    void ShowProposalsOrFlowers();
    ui::View ShowNoticeButton(std::string_view name, size_t waiting);
    void OnOpenMarriageProposalPanel();
    void OnOpenInvitationCardsPanel();
    void OpenHouseAdvancereward();
    void OnOpenHouseAdvancerewardPanel();
    void OpenPartnerLogin(const PartnerLoginData& partner);
    void UpdatePartnerLogin();
    void ClosePartnerLogin();
    void ShowYinYuanBuff();
    void ShowYinYuanBuffTips(u32 quality);

    // Tasks
    void UpdateTask(TaskEventType event, TaskType type, TaskSubType subType);
    void SuccessTaskReward(u32 taskID);
    /// Null when there is none.
    static std::shared_ptr<TaskData> CurrentMainTask();
    void ShowMainTask();
    void OnGetMainTaskReward();
    void SlideTaskAway(u32 taskID);
    void UpdateGuide();

    // Preview of the next function to be unlocked
    void ShowOpenFuncTask();
    void ShowOpenFuncModel(const DCUiConfig& preview);
    void OnOpenFunctionNoticePanel();

    // Stage
    void ShowPassLevelInfo();
    void ShowWaveStars(const DCSceneRule& stage);
    void SuspendAutoChallenge();
    void ResumeAutoChallenge();
    void OnOpenPassLevelPanel();
    void OnAutoFight();
    void UpdateAutoChalllenge();

    // Events: buttons for what waits for the player
    void UpdatePetCatchBtn();
    void OnCatchPet();
    void UpdateMail();
    /// The mail list has come from the server.
    void UpdataNewMail() { UpdateMail(); }
    void EscortComplete() { _topGroup.Show("EventBtn/EscortRewardBtn"); }
    void EscortCompleteReward() { _topGroup.Hide("EventBtn/EscortRewardBtn"); }
    void UpdateTeamRoomInfoData();
    void OnOpenTeamPanel();
    void UpdateAnswerData();
    void UpdateTroopsIcon();
    void UpdateBoss(SceneRuleType ruleType, u16 index);

    // Activities
    void TimerGroupTrigger(u32 groupID);
    void InitLimitActivityBtns();
    void UpdateAllLimitActivityBtns();
    static void UpdateLimitActivityBtn(const LimitActivityButton& activity, bool alert);
    void UpdateDynTask(DynTaskType type, Subtype subtype = 0);
    void AcrossDay();
    void ShowChargeIcon();
    void UpdateLuxuryPayBtn();
    void UpdateDailyFirstChargeBtn();
    void ShowOfferButton(std::string_view name, DynTaskType type, bool onOffer);
    void OnShowRankBtn();
    void OnOpenSeverPanel();

    ui::View _topGroup;
    ui::View _playerGroup;
    ui::View _chatGroup;
    ui::View _menuGroup;

    TabBar<ChatChannelEnum> _channels;
    i32 _littlePosY = 0;  // of the next line, in both chat boxes
    u32 _privateChatTarget = 0;

    std::vector<std::shared_ptr<MarriageProposalData>> _marriagePlayerList;
    std::vector<std::shared_ptr<GiveFlowerData>> _flowerDataList;
    std::vector<std::shared_ptr<InvitationCards>> _marriageTargetPlayerList;
    TimerHandle _timer;  // with `_timeDown`, the seconds that the partner-login notice has left
    i32 _timeDown = 0;

    ModelPreview _openFuncModel;
    ModelPreview _openFuncModel2;
    ModelPreview _openFuncEffect;

    ui::View _stars;
    bool _leadsToNextMap = false;
    bool _isAutoAttackChangeMap = false;  // auto-challenge was on when the map ran out of stages

    std::vector<LimitActivityButton> _limitActivities;
};

}  // namespace ombrix
