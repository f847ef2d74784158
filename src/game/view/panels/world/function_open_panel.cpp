/*
 * Serves two kinds of news: a task in the first argument leads to `ShowPanel`, a null one to
 * `ShowAdvancePanel`, which reads the growth line and look types stored just before. Either way a
 * countdown on the confirm button closes the panel, except for three growth lines that close it at
 * once. Models are staged through `FunctionPreview`.
 */
#include "game/view/panels/world/function_open_panel.h"

#include "engine/core/string_extension.h"
#include "game/player/player_unit.h"
#include "game/player/task_data.h"
#include "game/view/panels/world/function_preview.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr u32 kTickMilliseconds = 1000;

constexpr FunctionPreview::Staging kStaging{
    .player = {0.6f, 0}, .monsterScale = 0.3f, .companionScale = 0.3f, .emptyScale = 0.3f};
constexpr FunctionPreview::Pose kWeaponPose{0.6f, 45};
const Vec2 kIconSize{100, 100};
const Vec3 kWingPosition{0, 200, 100};

// The length of a look's `res` tells a model from a title's picture.
constexpr size_t kModelNameLength = 4;
// A `res` of four characters shows the model's holder, one of six or more is taken as a title's
// picture.
constexpr size_t kShortestTitleName = 6;

// Two growth lines keep their looks under a type of their own, which overrides the one passed in.
UIConfigType LooksOf(NumericalType line, UIConfigType given) {
    switch (line) {
        case NumericalType::XianWeiLevel: return UIConfigType::XianWei;
        case NumericalType::LingQiLevel: return UIConfigType::LingQi;
        default: return given;
    }
}

/// The monster that wears the looks of a growth line, or 0.
u32 WearerOf(NumericalType line) {
    using enum NumericalType;
    // The result depends on what the main player has in use at the moment. A result of 0 stands
    // for no wearer.
    switch (line) {
        case FaZhenLevel: return MainNumerical(BattleInSetting1, XianLvLevel);
        case TongLingLevel:
        case ShouHunLevel: return MainNumerical(BattleInSetting1, PetLevel);
        case HuaNianLevel: {
            const u32 look = MainNumerical(ShowSkin, XuanNvLevel);
            // With no skin chosen, the configured default is worn, so this line doesn't yield 0
            // merely for want of a choice.
            return look != 0 ? look : GameConstant::GetValue(ConstantType::XuanNvID);
        }
        default: return 0;
    }
}

}  // namespace

void FunctionOpenPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    OnClick("Panel/TopGroup/ConfirmBtn", &FunctionOpenPanel::OnClosePanel);
    if (const auto task = args.Get<TaskPtr>(0)) return ShowPanel(*task);

    _numType = args.Get<NumericalType>(1);
    _modelType = args.Get<ModelType>(2);
    _configType = args.Get<UIConfigType>(4);
    ShowAdvancePanel(args.Get<u32>(3));
}

void FunctionOpenPanel::ShowPanel(const TaskData& task) {
    // Started before the row is looked up, so that the panel still closes by itself when there is
    // none.
    StartCountdown();
    const DCUiConfig* row = FunctionPreview::RowOf(task.id());
    if (!row) return;

    const bool hasIcon = !row->configs.empty();
    panel().Text("TopGroup/ChengJiuDaChengBg/Label", row->name);
    panel().Show("ModelShow", !row->desc.empty()).Show("ShowImg", hasIcon);
    if (task.taskCfgEx()) GameHelper::ShowCapitalData(panel()["TopGroup/RewardsGrid"], task.taskCfgEx()->rewards);
    if (!hasIcon) return FunctionPreview(panel()).ShowFunction(*row, kStaging);

    panel().SnappedSprite("ShowImg", row->configs);
    // The banner keeps the size of its own picture; other icons are forced to 100 by 100.
    if (task.id() != FunctionPreview::kBannerTask) Find<ui::Sprite>("Panel/ShowImg")->SetSize(kIconSize);
}

void FunctionOpenPanel::ShowAdvancePanel(u32 showID) {
    using enum NumericalType;
    // These lines are not celebrated here, and closing comes before the countdown is started.
    if (_numType == XianLvLevel || _numType == PetLevel || _numType == TianShenLevel) return Close();
    StartCountdown();
    panel().Hide("TopGroup/RewardsGrid");

    const DCUiConfig* look = DataConfigFactory::GetUiConfig(LooksOf(_numType, _configType), showID);
    if (!look) return;
    const bool isTitle = look->res.size() >= kShortestTitleName;
    panel().Show("ModelShow", look->res.size() == kModelNameLength).Show("ShowTitleImg", isTitle);
    if (isTitle) {
        panel().SnappedSprite("ShowTitleImg", look->res);
    } else {
        ShowAdvanceModel(look->res);
    }
}

void FunctionOpenPanel::ShowAdvanceModel(const std::string& res) {
    FunctionPreview preview(panel());
    // This line's look is an effect, not a model: it plays with the wearer standing in the
    // companion's holder.
    if (_numType == NumericalType::ShouHunLevel) {
        preview.ShowCompanion(WearerOf(_numType), 0);
        return preview.ShowEffect(res);
    }

    const u32 id = StringExtension::ToUInt32(res);
    switch (_modelType) {
        case ModelType::Attackers:
            if (DataConfigFactory::GetMonster(id)) preview.ShowLook(res, ModelType::Max);
            return;
        // Wings need their holder moved first, then are shown just as mounts and spirits are.
        case ModelType::Wings: panel()["ModelShow"]->SetLocalPosition(kWingPosition); [[fallthrough]];
        case ModelType::Mounts:
        case ModelType::Spirits: return preview.ShowLook(res, _modelType);
        case ModelType::Weapons:
            // Only a GodWeapon look puts its id in the player's hand; other types pass 0. No wing
            // id is given, so the wings are left alone.
            return preview.ShowPlayer(kWeaponPose, _configType == UIConfigType::GodWeapon ? id : 0);
        case ModelType::Apertures: return preview.ShowAperture(res, WearerOf(_numType));
        default: return preview.SetPose({kStaging.emptyScale, 0});
    }
}

void FunctionOpenPanel::StartCountdown() {
    // The first call brings 5 down to 4 at once, and the repeat is then set up with that 4: the
    // label goes 4, 3, 2, 1, and the tick that reaches 0 closes the panel.
    UpdateTime();
    Repeat(kTickMilliseconds, _autoTime, &FunctionOpenPanel::UpdateTime);
}

void FunctionOpenPanel::UpdateTime() {
    panel().Text("TopGroup/ConfirmBtn/Label", TextOf(CommonText::kConfirmIn, --_autoTime));
    if (_autoTime == 0) Close();
}

}  // namespace ombrix
