/*
 * Announces one reached goal on one of two pages and claims its reward. `OnStart` reads the goal's
 * progress entries into `_type`, `_targetSubtype`, `_monster` and `_item`, and these decide the
 * page and what is previewed on it. The activate page shows a monster, an item or a growth stage
 * through `_showModel`, or a title as a flat sprite in its place. The claim buttons send the
 * request and close at once, and a reward confirmed while the panel is open closes it too.
 */
#include "game/view/panels/events/achieve_panel.h"

#include "engine/core/string_extension.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr std::string_view kAchieveGroup = "AchievePanelGroup";
constexpr std::string_view kActivateGroup = "ActivatePanelGroup";
constexpr std::string_view kUnlockGroup = "UnlockFunctionPanelGroup";
constexpr std::string_view kClaimButtons[]{"GetRewardBtn", "TripleRewardBtn"};

/// The looks of a growth line that has no names of its own.
constexpr UIConfigType kOtherLooks{210};

// How the holder stands for some items, and for the stages of most growth lines. It is posed before the model is made,
// which takes its size from it.
constexpr HolderPose kFashionPose{.scale = 0.5f, .yaw = 0};
constexpr HolderPose kWingPose{.y = 230, .yaw = 0};
constexpr HolderPose kGodWeaponPose{.scale = 0.6f, .yaw = 45};
constexpr HolderPose kGuardingPose{.scale = 0.8f};
constexpr HolderPose kSmallPose{.scale = 0.3f, .y = 135, .yaw = 135};

// `Model` makes the stage's own model, `MainPlayer` puts its weapon into the player's hands, and
// `Title` shows a sprite without a model.
enum class Showcase : u8 { Model, MainPlayer, Title };

/// What a growth line shows of its stage and how the holder stands for it.
struct GrowthLook {
    // The defaults serve the lines that `LookOf` does not list, and fill the members that a listed
    // line leaves out.
    UIConfigType looks = kOtherLooks;
    ModelType kind = ModelType::Max;
    HolderPose pose = kSmallPose;
    Showcase showcase = Showcase::Model;
};

GrowthLook LookOf(NumericalType line) {
    using enum NumericalType;
    using enum Showcase;
    switch (line) {
        case MountLevel: return {UIConfigType::Mount, ModelType::Mounts, {0.5f, 150, 135}, Model};
        case WingLevel: return {UIConfigType::Wing, ModelType::Wings, {0.5f, 235, 0}, Model};
        case GodWeaponLevel: return {UIConfigType::GodWeapon, ModelType::Max, {0.6f, 145, 135}, MainPlayer};
        case GuardingLevel: return {UIConfigType::Guarding, ModelType::Spirits, {1.0f, 165, 135}, Model};
        // An aura is tilted and pulses.
        case FaZhenLevel: return {UIConfigType::FaZhen, ModelType::Apertures};
        // Only the looks and the kind are given, so the pose stays `kSmallPose` and the showcase
        // `Model`.
        case TongLingLevel: return {UIConfigType::TongLing, ModelType::Apertures};
        case HuaNianLevel: return {UIConfigType::HuaNian, ModelType::Apertures};
        // The resource of these stages is a sprite name, so the kind and the pose make no model.
        case XianWeiLevel: return {UIConfigType::XianWei, ModelType::Max, kSmallPose, Title};
        case LingQiLevel: return {UIConfigType::LingQi, ModelType::Max, kSmallPose, Title};
        default: return {};
    }
}

/// The targets whose goal shows what it unlocks.
bool IsActivation(TaskTargetType type) {
    using enum TaskTargetType;
    // A type left out here gets the plain achieve page, even if a monster or an item was found for
    // the goal.
    return type == AdvancedLevel || type == CatchPet || type == ActivateAssist || type == ActivateItem;
}

Ref<Node> ShowMainPlayer(Ref<Node> holder, i32 weapon, i32 wing, i32 cloth, i32 shenHun) {
    const Ref<PlayerUnit> player = MainPlayer();
    // Without a main player the result is an empty reference, so callers must accept that no model
    // was made.
    if (!player) return {};
    return player->CreateShowModel(holder, player->job(), player->sex(), weapon, wing, cloth, shenHun);
}

/// The main player as they look now, holding the god weapon `weaponID`; wings `wingID` unless it is empty.
Ref<Node> ShowWithWeapon(Ref<Node> holder, u16 weaponID, std::optional<u16> wingID = {}) {
    // The figure is made with the player's chosen looks first, and the weapon is swapped on the
    // finished figure.
    const Ref<Node> model = ShowMainPlayer(holder, PlayerUnit::kChosenLook, PlayerUnit::kChosenLook,
                                           PlayerUnit::kChosenLook, PlayerUnit::kChosenLook);
    if (const auto figure = NodeAs<BattleUnitComponent>(model)) {
        figure->EquipWeapon(weaponID);
        // An empty `wingID` leaves the player's own wings alone, while 0 counts as a value and is
        // passed on. `ShowItem` leaves it out; `ShowGrowth` passes 0.
        if (wingID) figure->EquipWing(*wingID);
    }
    return model;
}

}  // namespace

void AchievePanel::Describe(ClassBuilder<AchievePanel> type) {
    OmbrixUIPanel::Describe(type);
    // Registers the handler by name; no `OnClick` in this class binds it.
    type.Handler("OnGetReward", &AchievePanel::OnGetReward);
}

void AchievePanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _data = args.Get<TaskPtr>(0);
    // The page methods use `_data` and its `taskCfg()` without testing them, so a goal lacking
    // either must stop here.
    if (!_data || !_data->taskCfg()) return Close();
    // All groups start hidden and just one is shown below; the unlock group stays hidden.
    for (const std::string_view group : {kAchieveGroup, kActivateGroup, kUnlockGroup}) panel().Hide(group);

    // A later target names the kind; the first monster or item found stays.
    for (const TaskProgress& progress : _data->progress().Values()) {
        // If the entries are `CatchPet` and then `AdvancedLevel`, `_type` ends as `AdvancedLevel`
        // while `_monster` keeps the pet. The activate page then shows the pet, because it tests
        // `_monster` first.
        _type = progress.targetType;
        if (_type == TaskTargetType::CatchPet || _type == TaskTargetType::ActivateAssist) {
            if (!_monster) _monster = DataConfigFactory::GetMonster(progress.targetID);
        } else if (_type == TaskTargetType::ActivateItem) {
            if (!_item) _item = DataConfigFactory::GetItem(progress.targetID);
        }
        _targetSubtype = progress.targetSubType;
    }

    if (IsActivation(_type)) {
        panel().Show(kActivateGroup);
        InitActivatePanel();
    } else {
        panel().Show(kAchieveGroup);
        InitAchievePanel();
    }
    // The cast picks the overload that takes a task id; the name also covers the inherited
    // `OnClosePanel`.
    Listen<EventTypes::SuccessTaskReward>(static_cast<void (AchievePanel::*)(u32)>(&AchievePanel::OnClosePanel));
}

void AchievePanel::Destroy() {
    DestroyShowModel();
}

void AchievePanel::InitAchievePanel() {
    _achievePage = LoadPage(panel()[kAchieveGroup], "AchievePanelComponent");
    ShowAchievePanel();
}

void AchievePanel::ShowAchievePanel() {
    ShowGoal(_achievePage);
    _achievePage.Text("ChengJiuDaChengBg/Label", _data->taskCfg()->name);
}

void AchievePanel::InitActivatePanel() {
    _activatePage = LoadPage(panel()[kActivateGroup], "ActivatePanelComponent");
    // The preview needs the holder of the loaded page, so it is set after `LoadPage` and before
    // anything is shown.
    _showModel = ModelPreview(_activatePage["ModelShow"]);
    ShowActivatePanel();
}

void AchievePanel::ShowActivatePanel() {
    ShowGoal(_activatePage);
    // Starts from the model view; `ShowTitle` swaps the two parts when the stage or item is a
    // title.
    _activatePage.Text("DescLab", _data->taskCfg()->name).Hide("BottomGroup/TitleImg").Show("ModelShow");

    if (_monster) {
        _showModel.ShowMonster(_monster->id);
    } else if (_item) {
        ShowItem(*_item);
    } else if (_type == TaskTargetType::AdvancedLevel) {
        ShowGrowth();
    }
}

void AchievePanel::ShowGoal(ui::View page) {
    GameHelper::ShowCapitalData(page["RewardsGrid"], _data->taskCfgEx()->rewards, {.isShowName = true});
    // Both buttons do the same: they claim through `OnTripleReward`.
    for (const std::string_view button : kClaimButtons) page.OnClick(button, this, [this] { OnTripleReward(); });
}

void AchievePanel::ShowItem(const DCItem& item) {
    // Items of other types keep their name and rewards on the page but get no preview.
    if (item.type != ItemType::Item) return;
    const Ref<Node> holder = _showModel.holder();
    const auto showShape = [&](ModelType kind) {
        _showModel.Show(BattleUnitManager::Inst().CreateShowModel(holder, BattleUnitType::Monster, item.id, item.shape,
                                                                  kind, true));
    };
    switch (item.subType) {
        case ItemSubType::Title: return ShowTitle(item.shape);
        case ItemSubType::Fashion:
            _showModel.Place(kFashionPose);
            // For a fashion the item's id is the cloth, and the weapon, the wings and the last
            // look are passed as 0.
            _showModel.Show(ShowMainPlayer(holder, 0, 0, static_cast<i32>(item.id), 0));
            return;
        // A mount sets no pose, so the holder stands as the page has it.
        case ItemSubType::Mount: return showShape(ModelType::Mounts);
        case ItemSubType::Wing: _showModel.Place(kWingPose); return showShape(ModelType::Wings);
        case ItemSubType::GodWeapon:
            _showModel.Place(kGodWeaponPose);
            _showModel.Show(ShowWithWeapon(holder, StringExtension::ToUInt16(item.shape)));
            return;
        case ItemSubType::Guarding: _showModel.Place(kGuardingPose); return showShape(ModelType::Spirits);
        default: return;
    }
}

void AchievePanel::ShowGrowth() {
    const auto line = static_cast<NumericalType>(_targetSubtype);
    const GrowthLook look = LookOf(line);
    // The holder stands the same whether or not the stage has a look.
    _showModel.Place(look.pose);
    // The level the player has now picks the stage: at wing level 3 it is entry 3 of the `Wing`
    // looks.
    if (const DCUiConfig* stage = DataConfigFactory::GetUiConfig(look.looks, MainNumerical(line))) {
        switch (look.showcase) {
            case Showcase::Title: ShowTitle(stage->res); break;
            case Showcase::MainPlayer:
                _showModel.Show(ShowWithWeapon(_showModel.holder(), StringExtension::ToUInt16(stage->res), 0));
                break;
            case Showcase::Model:
                // Behind the saintess, her stage's look stays with the holder.
                if (line == NumericalType::XuanNvLevel) {
                    // A second preview on the same holder draws the look, which leaves
                    // `_showModel` to the saintess shown below.
                    ModelPreview(_showModel.holder()).ShowLook(stage->res, look.kind);
                } else {
                    _showModel.ShowLook(stage->res, look.kind);
                }
                break;
        }
    }
    // Stands outside the test above, so the saintess appears even when her stage has no look.
    if (line == NumericalType::XuanNvLevel) _showModel.ShowMonster(GameConstant::GetValue(ConstantType::XuanNvID));
}

void AchievePanel::ShowTitle(std::string_view sprite) {
    _activatePage.Show("BottomGroup/TitleImg").SnappedSprite("BottomGroup/TitleImg", sprite).Hide("ModelShow");
}

void AchievePanel::OnTripleReward() {
    // The panel closes without waiting for the answer, so a refused claim is not shown here.
    TaskManager::Inst().SendTaskReward(_data->id(), true);
    Close();
}

// Closes without sending a claim, unlike `OnTripleReward`.
void AchievePanel::OnGetReward() {
    Close();
}

// The task id is ignored, so the reward of a different task closes the panel as well.
void AchievePanel::OnClosePanel(u32) {
    Close();
}

void AchievePanel::DestroyShowModel() {
    _showModel.Clear();
}

}  // namespace ombrix
