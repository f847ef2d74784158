// The chapters of the tribulations: a card for each, with its boss and the ways to its stages and their records.
#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/player/player_unit.h"
#include "game/view/panels/dungeons/across_panel.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/geometry.h"

namespace ombrix {
namespace {

constexpr TextId kChapter{446};
constexpr u32 kChapterPictures = 116;

constexpr SceneRuleType kRule = SceneRuleType::BaShiYiNan;
/// The markers stand this far below the corners that they mark.
constexpr float kMarkerLift = 31;

// Null for an index without a stage, which the callers take as the end of the list.
const DCSceneRule* Stage(u32 index) {
    return DataConfigFactory::GetSceneRule(ToNumber(kRule), index);
}

// The rule type sits above the low eight bits and the stage index in them: type 2 and index 5 give
// 517. Indexes have to stay below 256, since 257 would share the key of 1.
u32 StageKey(u32 index) {
    return ToNumber(kRule) << 8 | (index & 0xFF);
}

/// The rectangle between the two markers, in world units.
Rect MarkedClipRect(ui::View page) {
    // Both positions are local and go through the matrix of the start marker's parent, so the two
    // markers need the same parent.
    const Ref<Node> start = page["ClipStartPos"];
    const Ref<Node> end = page["ClipEndPos"];
    const Vec2 lift{0, kMarkerLift};
    const Rect local = Rect::FromCorners(Vec2(start->localPosition()) + lift, Vec2(end->localPosition()) + lift);
    return ui::TransformRect(local, start->parent()->worldMatrix());
}

/// Whether a stage of the chapter, from `first` up to the last one passed, was fought before but not yet today.
bool HasStageToSweep(u32 first, u32 chapter, u32 passed) {
    // For a chapter not reached yet `first` is greater than `passed`, and the loop does not run at
    // all.
    for (u32 index = first; index <= passed; ++index) {
        const DCSceneRule* stage = Stage(index);
        // The stages of a chapter have to lie side by side in the table: the first one of another
        // chapter ends the search.
        if (!stage || stage->chapter != chapter) break;
        if (MainNumerical(NumericalType::RuleEntered, StageKey(index)) != 0 &&
            MainNumerical(NumericalType::TodayRuleEntered, StageKey(index)) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Makes the cards once; what changes with progress is left to ShowBaShiYiNanPanel. Stage indexes
// run from 1 without gaps, as the first missing one ends the loop. If stages 1 to 3 belong to
// chapter 1 and 4 to chapter 2, cards are made at 1 and 4.
void AcrossPanel::InitBaShiYiNanPanel() {
    const ui::View page = panel()["DisasterPanelGroup"];
    _baShiYiNanGrid = page["ScrollView/Grid"];
    ClearRows(_baShiYiNanGrid);
    const Rect clip = MarkedClipRect(page);

    for (u16 index = 1;; ++index) {
        const DCSceneRule* stage = Stage(index);
        if (!stage) break;
        // One card a chapter, made at its first stage.
        if (const DCSceneRule* before = Stage(index - 1); before && before->chapter == stage->chapter) continue;

        const u16 chapter = stage->chapter;
        const Row card = AddRow(_baShiYiNanGrid, "DisasterItem");
        // ShowBaShiYiNanPanel reads these back by position: 0 is the chapter's first stage, 1 the
        // chapter.
        OmbrixParamBinder::BindParams(card, {index, chapter});
        card.Text("BottomGroup/ChapterLab", TextOf(kChapter, GameHelper::GetChineseNumerals(chapter)));
        ShowTexture(card["BottomGroup/Bg"], GameHelper::GetUIConfigRes(kChapterPictures, 0, chapter),
                    PanelEnum::AcrossPanel);
        if (const DCMonster* boss = DataConfigFactory::GetMonster(stage->showMonster)) {
            const Ref<Node> model = BattleUnitManager::Inst().CreateShowModel(
                card["ModelShow"], BattleUnitType::Monster, boss->id, boss->shape, ModelType::Max, false);
            // The models get the clip rectangle one by one; one without this component is shown
            // unclipped.
            if (const Ref<BattleUnitComponent> unit = model ? model->Get<BattleUnitComponent>() : nullptr) {
                unit->SetClipRect(clip.x, clip.y, clip.width, clip.height);
            }
            if (model) _modelList.push_back(model);
        }
        card.OnClick("BottomGroup/EnterBtn", this, [this, index] { OnEnterBaShiYiNan(index); })
            .OnClick("BottomGroup/ViewRecordBtn", this, [this, index] { OnShowBaShiYiNanRecord(index); });
    }
}

void AcrossPanel::ShowBaShiYiNanPanel() {
    const u32 passed = MainNumerical(NumericalType::MiscNumerical, MiscType::BaShiYiNanPassCount);
    // The stage after the last one passed is the one in progress. With all 10 of 10 passed there
    // is no 11th, so the 10th stands in and every chapter stays open.
    const DCSceneRule* current = Stage(passed + 1);
    if (!current) current = Stage(passed);
    if (!current) return;

    ForEachRow(_baShiYiNanGrid, [&](Row card, int) {
        const u32 first = OmbrixParamBinder::GetParam<u32>(card, 0);
        const u32 chapter = OmbrixParamBinder::GetParam<u32>(card, 1);
        // With the current stage in chapter 3, cards 1 to 3 can be entered and card 4 is marked
        // unfinished.
        card.Show("BottomGroup/EnterBtn", current->chapter >= chapter)
            .Show("BottomGroup/EnterBtn/Prompt", HasStageToSweep(first, chapter, passed))
            .Show("BottomGroup/Unfinished", current->chapter < chapter);
    });
}

// `index` is the chapter's first stage, bound when the card was made, not the stage that the
// player has reached.
void AcrossPanel::OnEnterBaShiYiNan(u16 index) {
    OpenPanel(PanelEnum::DisasterPanel, {index});
    Close();
}

void AcrossPanel::OnShowBaShiYiNanRecord(u16 index) {
    // The second argument is all that sets this apart from OnEnterBaShiYiNan.
    OpenPanel(PanelEnum::DisasterPanel, {index, true});
    Close();
}

}  // namespace ombrix
