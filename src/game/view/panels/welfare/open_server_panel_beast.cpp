// The beast challenges of the opening-server panel: ten stages of a scene rule in two halves of five, the reward of
// each, the first-pass rewards of the chosen one, the big gift and the beast itself.

#include "engine/core/string_extension.h"
#include "game/data/derived_rows.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/view/panels/welfare/open_server_activity.h"
#include "game/view/panels/welfare/open_server_panel.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/panel.h"
#include "host/ui/slider.h"

namespace ombrix {
namespace {

// Stages in one half: stage 5 closes the first and stage 6 opens the second.
constexpr i32 kHalf = 5;
constexpr float kHalfWidth = 588;
// Five stages have four gaps between them, so the fifth of a half sits at 4 * 0.25 = 1, the full
// slider.
constexpr float kSliderStep = 0.25f;

}  // namespace

// The lookup key packs the rule type above the low byte and the stage into that byte, so stage 3
// of rule type r is r * 256 + 3. A stage below 1, or no main player yet, counts as not passed.
bool OpenServerPanel::IsPassed(i32 stage) const {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || stage < 1) return false;
    const u32 key = static_cast<u32>(ToNumber(_ruleType)) << 8 | static_cast<u8>(stage);
    return player->GetNumerical(NumericalType::RuleEntered, key) != 0;
}

// Rebuilds the whole page from the event, so a stage the player had picked by hand is dropped in
// favour of the computed one. The old model goes first, even when no event is found.
void OpenServerPanel::ShowShenShou() {
    DestroyShowModel();
    const DynTaskPtr event = DynTaskManager::Inst().GetDynTask(_dynTaskType, DynTaskManager::kHeader);
    if (!event) return;
    _dynTaskData = event;
    _index = 0;
    _passLevel = 0;
    _curSelectItem = {};

    const ui::View page = beast();
    OmbrixDataFunc stages;
    if (stages.Parse(event->desc)) {
        const ui::View grid = page["TopGroup/PassGroup/Grid"];
        bool passedSoFar = true;
        // The shorter of the grid and the parsed reward list sets the end, so neither is read past
        // its last entry.
        for (int i = 0; grid && i < grid->childCount() && i < stages.count(); ++i) {
            const i32 stage = i + 1;
            const Row item = grid.Child(i);
            item.Hide("Opt");
            // The first stage still to pass is chosen; with all passed, the last.
            if (passedSoFar) {
                // With stages 1 to 3 passed, the choice moves on to 4. Stage 4 then clears
                // `passedSoFar`, and later items leave the choice alone.
                _index = stage;
                _curSelectItem = item.node();
            }
            const bool passed = IsPassed(stage);
            if (!passed) passedSoFar = false;
            // Holds the highest passed stage, which drives the half shown, the icons and the
            // slider; `_index` is the selection instead.
            if (passed) _passLevel = static_cast<u32>(stage);
            item.Show("Effect", passed);
            ShowStage(item, stages.GetCapital(i), stage);
        }
    }
    // Highlighted after the loop, because the choice moves along while the items are drawn and
    // each one starts with its mark hidden.
    if (_curSelectItem) Row(_curSelectItem).Show("Opt");

    const OmbrixDataFunc gift = open_server::BeastGift(*event);
    if (const ConfigCapital* capital = gift.GetCapital()) {
        GameHelper::ShowItemData(page["TopGroup/GiftRewards/IconItem"], *capital,
                                 {.isShowName = true, .isShowCount = true, .isShowTips = true});
    }

    // Once stage 5 is passed the next one is 6, so the page opens on the second half.
    const bool second = _passLevel >= static_cast<u32>(kHalf);
    ShowHalf(second);
    // The arrows must be set before OnChangeView, which tells the halves apart by whether
    // `LeftBtn` is active.
    page.Show("TopGroup/LeftBtn", second).Show("TopGroup/RightBtn", !second);
    OnChangeView();

    const u16 monsterID = StringExtension::ToUInt16(event->mailContent);
    OmbrixParamBinder::BindParams(page["TopGroup/ViewAttrBtn"], {monsterID});
    if (!DataConfigFactory::GetMonster(monsterID)) return;
    _showModel = ModelPreview(page["ModelShow"]);
    _showModel.ShowMonster(monsterID);
    ShowRewardInfo();
    UpdateDayTime();
}

// Without a reward the icon, name and quality stay as they were, but the item still gets its stage
// number and its click.
void OpenServerPanel::ShowStage(Row item, const ConfigCapital* reward, i32 stage) {
    if (reward) {
        const EquipQuality quality = GameHelper::GetItemQuality(*reward);
        item.Sprite("ItemIcon", GameHelper::GetItemIcon(*reward, /*isSmall=*/true))
            .Text("ItemNameLab", GameHelper::GetItemName(*reward, /*needColor=*/true))
            .Sprite("", GameHelper::GetQualityRes(ToNumber(quality), 0));
    }
    item.Hide("Count");
    OmbrixParamBinder::BindParams(item, {stage});
    item.OnClick("", this, [this](Ref<Node> clicked) { ChangePassCount(clicked); });
}

// Reads back the stage that ShowStage bound to the item. The old mark has to be hidden before
// `_curSelectItem` is overwritten, or two items would stay marked.
void OpenServerPanel::ChangePassCount(Ref<Node> item) {
    const i32 stage = OmbrixParamBinder::GetParam<i32>(item);
    if (stage == _index) return;
    _index = stage;
    if (_curSelectItem) Row(_curSelectItem).Hide("Opt");
    _curSelectItem = item;
    Row(item).Show("Opt");
    ShowRewardInfo();
}

// Draws the stage in `_index`, so that must be set first. If the rule has no row for the stage,
// the earlier content stays.
void OpenServerPanel::ShowRewardInfo() {
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(ToNumber(_ruleType), static_cast<u16>(_index));
    if (!rule) return;
    const ui::View top = beast()["TopGroup"];
    GameHelper::EnableControl(top["UnChallengeBtn"].node(), false);
    GameHelper::ShowCapitalData(top["RewardsGroup"], rule->firstPassIncomes,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true,
                                 .isShowMaterial = false});
    top.Text("PassTitle", TextOf(CommonText::kPassStage, _index));
    const bool passed = IsPassed(_index);
    const bool previous = _index > 1 && IsPassed(_index - 1);
    // Stage 1 is open from the start, and later ones need the stage before them. With 1 to 3
    // passed, stage 3 shows `Finish`, 4 shows `ChallengeBtn` and 5 shows `UnChallengeBtn`.
    top.Show("UnChallengeBtn", _index > 1 && !previous)
        .Show("ChallengeBtn", !passed && (_index == 1 || previous))
        .Show("Finish", passed);
}

// The clip offset and the panel position move by equal and opposite amounts, so the visible window
// stays in place while the stages slide under it. Both are absolute values, so repeated calls do
// not add up.
void OpenServerPanel::ShowHalf(bool second) {
    const ui::View view = beast()["TopGroup/PassGroup"];
    if (!view) return;
    const float shift = second ? kHalfWidth : 0;
    if (const auto clip = view.Find<ui::Panel>("")) clip->SetClipOffset({shift, clip->clipOffset().y});
    const Vec3 position = view->localPosition();
    view->SetLocalPosition({-shift, position.y, position.z});
}

void OpenServerPanel::OnChangeView() {
    const ui::View top = beast()["TopGroup"];
    const bool second = top["LeftBtn"] && top["LeftBtn"]->active();
    const i32 passLevel = static_cast<i32>(_passLevel);
    ForEachRow(top["PassIconGroup"], [&](Row icon, int j) {
        // This number counts from 0 while `_passLevel` counts from 1. With 7 stages passed, the
        // second half enables j = 0 and 1, which are stages 6 and 7.
        const i32 stage = second ? j + kHalf : j;
        GameHelper::EnableControl(icon.node(), stage < passLevel);
    });
    // Turns the pass level into a place from 1 to 5 within the half. At level 7 the first half is
    // capped at 5 (slider 1), and the second gives 2 (slider 0.25).
    const i32 reached = second ? (passLevel >= kHalf + 1 ? passLevel - kHalf : 1) : (passLevel < kHalf + 1 ? passLevel : kHalf);
    if (const auto slider = top.Find<ui::Slider>("PassSlider"))
        slider->SetValue(static_cast<float>(std::max(1, reached) - 1) * kSliderStep);
}

// Just the view changes; the selected stage and its rewards stay, even if that stage lies in the
// other half.
void OpenServerPanel::OnChangeLeft() {
    beast().Hide("TopGroup/LeftBtn").Show("TopGroup/RightBtn");
    // The stages follow the arrows, as they do a rebuild.
    ShowHalf(false);
    OnChangeView();
}

void OpenServerPanel::OnChangeright() {
    beast().Show("TopGroup/LeftBtn").Hide("TopGroup/RightBtn");
    ShowHalf(true);
    OnChangeView();
}

void OpenServerPanel::OnChallenge() {
    SceneManager::Inst().RequestSceneRule(_ruleType, static_cast<u32>(_index), /*checkConfig=*/true);
}

// The id must be read as the u16 that ShowShenShou bound to this button.
void OpenServerPanel::ShowShenShouAtt(Ref<Node> button) {
    const auto monsterID = OmbrixParamBinder::GetParam<u16>(button);
    OpenPanel(PanelEnum::PetDetailedAttrPanel, {monsterID, false});
}

}  // namespace ombrix
