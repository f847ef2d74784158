#pragma once

#include <map>

#include "game/player/dyn_task_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/task_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ChatData;

/// The main city: a picture wider than the screen whose buildings and icons lead to the game's features.
class MainCityPanel final : public OmbrixUIPanel<MainCityPanel> {
public:
    static void Describe(ClassBuilder<MainCityPanel> type);

    /// An entry of the top row that follows one activity.
    struct ActivityEntry;
    /// One that sells a gift package, for as long as the player's own offer lasts.
    struct PackageEntry;

private:
    void OnStart(const Args&) override;
    void OnUpdate() override;

    void InitRedPoint();
    /// Shows the icons whose functions are unlocked.
    void UpdataChangZhuIcon();
    void TimerGroupTrigger(u32 groupID);
    void ShowPrivateChatBtn();
    void ChatEvent(std::shared_ptr<ChatData> data);

    // Buttons (main_city_panel_buttons.cpp)
    static void DescribeBuildings(ClassBuilder<MainCityPanel> type);
    static void DescribeActivities(ClassBuilder<MainCityPanel> type);
    static void DescribePackages(ClassBuilder<MainCityPanel> type);
    template <PanelEnum Panel, auto... Arguments>
    void OnOpen();
    void OnOpenTroopsPanel();
    void OnOpenPrivateChatPanel();

    // Scrolling (main_city_panel_scroll.cpp)
    static void DescribeScrolling(ClassBuilder<MainCityPanel> type);
    void OnTouchDown(i32 touchID);
    void OnTouch(i32 touchID);
    void OnTouchMove(i32 touchID);
    void OnTouchUp(i32 touchID);
    /// How far the city lies within the spring band that it is heading into; 0 outside it.
    float Overshoot() const;
    void MoveLayers(float distance);
    float cityX() const;

    // The top row (main_city_panel_activities.cpp)
    void ShowActivityIcon();
    void InitDynTaskBtns();
    void UpdateTask(TaskEventType taskEventType, TaskType type, TaskSubType subType);
    /// `None` stands for all activities.
    void UpdateDynTask(DynTaskType type, Subtype subType);
    void AcrossDay();
    void UpdateAllEntries();
    void UpdatePayEntry(u32 product);
    void UpdateActivityIconState(const ActivityEntry& entry);
    void ShowPackageBtn(const PackageEntry& package);
    void UpdateActivityTabState();
    void UpdateZhiShengYiJieIcon();
    void UpdateTodayGiftIcon();
    void UpdateFirstChargeIcon();
    void ShowGrowthFundBtn();
    void ShowNYuanGiftIcon();
    void UpdateLoginGiftBtn();
    void UpdataSaintessDescend();

    // Its countdowns (main_city_panel_countdowns.cpp)
    static u32 ActivityKey(DynTaskType type, Subtype subtype) { return ToNumber(type) << 8 | subtype; }
    /// The time of a fund or plan shows only until the player has bought it.
    void ShowItemTime(std::string_view entry, DynTaskType type, Subtype tabType);
    void UpdateActivityTime(const DynTaskPtr& activity);
    void StartCountdown(ui::View timeLabel, u32 endTime, u32 key);
    void StopCountdown(u32 key);
    void UpdateTime(ui::View timeLabel, u32 endTime, u32 key);

    ui::View _topIcons;
    u32 _chatPartnerID = 0;
    // By `ActivityKey`.
    std::map<u32, ui::View> _activityBtnDic;
    std::map<u32, TimerHandle> _activityTimerDic;

    std::map<i32, Vec3> _touchPosPool;  // the touches that scroll, and where each was last
    std::map<i32, bool> _touchOnCity;   // whether each touch that is down began on the city rather than a button
    bool _isDraging = false;
    float _moveValue = 0;  // what the buildings still have to travel; positive is to the right
    u64 _time = 0;         // when the latest of those touches began, in milliseconds

    // The feel of the scrolling, set by the template.
    float _moveValueMax = 0;
    float _moveRatio = 0;  // units for each pixel dragged
    float _speed = 0;      // the share of the way left that is covered in a second
    float _springbackDis = 0;
    float _springbackSpeed = 0;
    float _moveValueReduce = 0;
};

}  // namespace ombrix
