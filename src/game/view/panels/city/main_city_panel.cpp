/*
 * Sets up the city panel when it opens and keeps its permanent icons, red dots, ImgAcross badge
 * and private chat button current. OnStart fills everything in once, then subscribes to touch
 * input and game events, whose handlers refresh only the part they concern. Two constant tables
 * drive the dots and the unlockable icons, so a new one usually needs just a row. The activity
 * icons, button handlers and scrolling that it starts are further methods of the same class.
 */
#include "game/view/panels/city/main_city_panel.h"

#include "engine/event/system_event_type.h"
#include "engine/input/ombrix_input.h"
#include "game/player/open_function_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/chat_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// Ties a prompt type to the widget that carries its dot. The two offsets go straight to
// AddPromptPoint; only the building rows set them, and the icons keep 0, 0.
struct RedDot {
    PromptType type;
    std::string_view path;
    float right = 0;
    float top = 0;
};

// Paths start at the panel's root and have to match the widget names letter for letter, spellings
// such as BottonIcons included.
constexpr RedDot kRedDots[] = {
    {PromptType::Mail, "LeftIcons/Mail"},
    {PromptType::Friend, "LeftIcons/Friend"},
    {PromptType::EquipMall, "BottonIcons/EquipMall"},
    {PromptType::Totem, "BottonIcons/Tuteng"},
    {PromptType::TuJian, "BottonIcons/Illustration"},
    {PromptType::MingGe, "BottonIcons/Fate"},
    {PromptType::CopyMap, "BuildingView1/ImgCopyMap", 30, 90},
    {PromptType::Arena, "BuildingView1/ImgJingJi", 190, 10},
    {PromptType::MaoXian, "BuildingView1/ImgMaoXian", 210, 0},
    {PromptType::Boss, "BuildingView/ImgBoss", 85, -5},
    {PromptType::Troops, "BuildingView/ImgTroops", 212, 62},
    {PromptType::Across, "BuildingView/ImgAcross", 305, 70},
    {PromptType::FuLiDaTing, "TopIcons/Welfare"},
    {PromptType::SevenLogin, "TopIcons/LoginGift"},
    {PromptType::Treasure, "TopIcons/TreasureBtn"},
    {PromptType::ZhaoLing, "TopIcons/RecruitspiritBtn"},
    {PromptType::SkyGodComing, "TopIcons/SkyGodComing"},
    {PromptType::GrowthPackage, "TopIcons/GrowthPackage"},
    {PromptType::XiangFuShenShou, "TopIcons/TameGodBeast"},
    {PromptType::XingJunLinShi, "TopIcons/XingJunLinShi"},
    {PromptType::ChengZhangTab, "TopIcons/ChengZhangJiJin"},
    {PromptType::TouZiJiHuaTab, "TopIcons/TouZiJiHua"},
    {PromptType::GodBeastComing, "TopIcons/ShenShouJiangLin"},
    {PromptType::ZeroGift, "TopIcons/PackageZeroGift"},
    {PromptType::EveryDayFirst, "TopIcons/DailyFirstCharge"},
    {PromptType::PayFeedback, "TopIcons/PayFeedback"},
    {PromptType::ShiTu, "BottonIcons/Shitu"},
    {PromptType::OpenSever, "TopIcons/KaiFuHuoDong"},
    {PromptType::BeiMeingKun, "TopIcons/BtnBeiMingKun"},
    {PromptType::ZhiShengYiJie, "TopIcons/ZhiShengYiJie"},
    {PromptType::PeachActivation, "TopIcons/PanTao"},
    {PromptType::TodayBigGift, "TopIcons/DailyBigGiftBtn"},
};

constexpr std::pair<std::string_view, OpenFuncType> kUnlockedIcons[] = {
    {"TopIcons/Welfare", OpenFuncType::Welfare},
    {"TopIcons/MysteryMall", OpenFuncType::MysteryShop},
    {"TopIcons/LuckyWheelBtn", OpenFuncType::Totem},
    {"TopIcons/ShenShouJiangLin", OpenFuncType::ShenShouJiangLin},
    {"TopIcons/RecruitspiritBtn", OpenFuncType::LingTong},
    {"TopIcons/SkyGodComing", OpenFuncType::TianShen},
    {"TopIcons/TameGodBeast", OpenFuncType::XiangFuShenShou},
    {"TopIcons/XingJunLinShi", OpenFuncType::XingJun},
    {"BottonIcons/EquipMall", OpenFuncType::EquipMall},
    {"BottonIcons/Shitu", OpenFuncType::Master},
    {"BottonIcons/Yinyuan", OpenFuncType::Married},
    {"BottonIcons/Tuteng", OpenFuncType::Totem},
    {"BottonIcons/Fate", OpenFuncType::MingGe},
    {"LeftIcons/Friend", OpenFuncType::Friend},
};

constexpr int kDoubleBadgeDepth = 13;

}  // namespace

void MainCityPanel::Describe(ClassBuilder<MainCityPanel> type) {
    OmbrixUIPanel::Describe(type);
    DescribeBuildings(type);
    DescribeActivities(type);
    DescribePackages(type);
    DescribeScrolling(type);
}

// The order matters: _topIcons is used by nearly all the activity methods, and InitDynTaskBtns
// must fill _activityBtnDic before UpdateAllEntries, or the first refresh would find no labels for
// its countdowns.
void MainCityPanel::OnStart(const Args&) {
    _topIcons = panel()["TopIcons"];
    ShowActivityIcon();
    InitRedPoint();
    InitDynTaskBtns();
    UpdataChangZhuIcon();
    UpdateAllEntries();
    ShowPrivateChatBtn();
    // Sets the badge's first state by hand, since a group that is already running may send no
    // event now.
    TimerGroupTrigger(SceneManager::Inst().GetAcrossTeamStartGroup());

    OmbrixInput::AddListener(OmbrixInputType::TouchDown, this, &MainCityPanel::OnTouchDown);
    // TouchMove has two handlers that share _touchPosPool: OnTouch enters a new touch with its
    // position, and OnTouchMove ignores touches not entered there and measures the drag from the
    // stored position.
    OmbrixInput::AddListener(OmbrixInputType::TouchMove, this, &MainCityPanel::OnTouch);
    OmbrixInput::AddListener(OmbrixInputType::TouchMove, this, &MainCityPanel::OnTouchMove);
    OmbrixInput::AddListener(OmbrixInputType::TouchUp, this, &MainCityPanel::OnTouchUp);

    Listen<EventTypes::AcrossDay>(&MainCityPanel::AcrossDay);
    Listen<EventTypes::UpdateDynTask>(&MainCityPanel::UpdateDynTask);
    Listen<EventTypes::UpdateTask>(&MainCityPanel::UpdateTask);
    // Other numerical changes are frequent and cannot concern these icons here, so only a new
    // level rechecks the unlocks.
    Listen<EventTypes::UpdateNumerical>([this](NumericalType type, Subtype) {
        if (type == NumericalType::Level) UpdataChangZhuIcon();
    });
    Listen<EventTypes::ChatEvent>(&MainCityPanel::ChatEvent);
    Listen<EventTypes::Whisper>(&MainCityPanel::ShowPrivateChatBtn);
    // Start, trigger and end can share one handler because it asks CheckTimeGroup for the current
    // state instead of relying on which event came.
    Listen<SystemEventType::TimerGroupStart>(&MainCityPanel::TimerGroupTrigger);
    Listen<SystemEventType::TimerGroupTrigger>(&MainCityPanel::TimerGroupTrigger);
    Listen<SystemEventType::TimerGroupEnd>(&MainCityPanel::TimerGroupTrigger);
}

void MainCityPanel::InitRedPoint() {
    for (const RedDot& dot : kRedDots) AddPromptPoint(dot.type, panel()[dot.path], dot.right, dot.top);
}

void MainCityPanel::UpdataChangZhuIcon() {
    for (const auto& [path, function] : kUnlockedIcons) panel().Show(path, OpenFunction(function));
}

void MainCityPanel::TimerGroupTrigger(u32 groupID) {
    const ui::View badge = panel()["BuildingView/ImgAcross/ShuangImg"];
    if (groupID == SceneManager::Inst().GetAcrossTeamStartGroup()) {
        badge->SetActive(SceneManager::Inst().CheckTimeGroup(groupID));
        badge->Get<ui::Sprite>()->SetDepth(kDoubleBadgeDepth);
    }
    // On the server's first day the badge is on whatever the group says. This stands last and
    // outside the group test so that it overrides the result above.
    if (PlayerManager::Inst().GetServerOpenDay() == 1) badge->SetActive(true);
}

// Needs no arguments because it reads the player's flag and the unread list afresh. Without a main
// player the button is hidden.
void MainCityPanel::ShowPrivateChatBtn() {
    panel()
        .Show("PrivateChatBtn", MainPlayer() && MainPlayer()->isPrivateChat())
        .Show("PrivateChatBtn/Prompt", !ChatManager::Inst().GetUnReadMsgPlayerList().empty());
}

// Only private messages pass. The flag has to be set before ShowPrivateChatBtn, which reads it to
// decide whether the button is visible.
void MainCityPanel::ChatEvent(std::shared_ptr<ChatData> data) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || !data || data->channelType != ChatChannelEnum::PrivateChat) return;
    player->SetIsPrivateChat(true);
    ShowPrivateChatBtn();
    // The partner is the other side of the message. For player 7, a message sent from 7 to 9 gives
    // targetID 9, and one received from 9 gives id 9.
    _chatPartnerID = data->id == player->playerID() ? data->targetID : data->id;
}

}  // namespace ombrix
