// The chariot and the aura, which the staged-advance page raises, and the ascension: stage 1 star by star, stage 2
// bar by bar, and stage 3 with its six equipment slots.
#include "game/player/player_unit.h"
#include "game/social/prompts/saintess_prompts.h"
#include "game/view/panels/pets/ascension_slot.h"
#include "game/view/panels/advance/advance_component.h"
#include "game/view/panels/pets/saintess_panel.h"
#include "game/view/panels/upgrade/upgrade_component.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;
using Stage = XuanNvFeiShengStage;

constexpr TextId kStageNames{165};  // part 0 for stage 1's sub-stages, part 1 for stage 2
constexpr TextId kOdds{166};
constexpr TextId kNextStage{167};
/// A sub-stage above this marks stage 1 as finished; stage 2 shows this many bars.
constexpr u32 kSubStages = 4;
/// The next star's attribute stands this far below it.
constexpr float kStarLabelDrop = 40;

constexpr EquipType kFirstSlot = EquipType::XuanNv1;
constexpr EquipType kEndSlot = EquipType::XuanNvMax;

// The range is half-open: kFirstSlot belongs to it and kEndSlot does not, the same bounds the
// drawing loop in ShowFeishengPanel walks.
bool IsAscensionSlot(EquipType slot) {
    return slot >= kFirstSlot && slot < kEndSlot;
}

u32 LevelOf(Stage stage) {
    return MainNumerical(XuanNvFeiShengLevel, ToNumber(stage));
}

}  // namespace

// Finds the widget that may be running on the tab named by `oldTab`, records it, then stops what
// is recorded. The chariot and the aura use an advance page, the saintess and the ascension an
// upgrade widget, hence two fields. Both keep their value between calls, so a tab that falls to
// `default` still stops the widgets recorded earlier.
void SaintessPanel::ResetAutoUpgrade(SaintessTabType oldTab) {
    switch (oldTab) {
        case SaintessTabType::Saintess:
            if (_saintessPanel) _curUpgradePanel = _saintessPanel["UpgradeGroup"].Child(0);
            break;
        case SaintessTabType::HuaNian: _curAdvancePanel = _huanianPanel; break;
        case SaintessTabType::LingQi: _curAdvancePanel = _lingqiPanel; break;
        case SaintessTabType::FeiSheng:
            if (_flyUpgradeComponent) _curUpgradePanel = ui::View(_flyUpgradeComponent->node());
            break;
        default: break;
    }
    // Stopping a widget that is not running changes nothing, so those recorded before may be stopped again.
    if (_curAdvancePanel) {
        if (const auto page = _curAdvancePanel.Find<AdvanceComponent>("")) page->OnResetAutoUpgrade();
    }
    if (_curUpgradePanel) {
        if (const auto widget = _curUpgradePanel.Find<UpgradeComponent>("")) widget->OnResetAutoUpgrade();
    }
}

// The advance page keeps itself up to date once it is set up.
void SaintessPanel::ShowHuanianPanel() {
    // The node is kept because ResetAutoUpgrade looks up the AdvanceComponent through it later.
    _huanianPanel = AdvanceComponent::Show(panel()["FlowerChariotPanelGroup"], HuaNianLevel)->node();
}

void SaintessPanel::ShowLingqiPanel() {
    _lingqiPanel = AdvanceComponent::Show(panel()["ReikiPanelGroup"], LingQiLevel)->node();
}

// Loads the page and wires its clicks; nothing is drawn here. ShowFeishengPanel returns at once
// until this has set _feishengPanel.
void SaintessPanel::InitFeishengPanel() {
    _feishengPanel = LoadPage(panel()["FlyingUpPanelGroup"], "SaintessUpPanelComponent");
    const ui::View third = _feishengPanel["StageGroup3"];
    third.OnClick("BtnEquip", this, [this] { OnEquip(); })
        .OnClick("AttributeDanBtn", this, [this] { OnOpenEuqipCompoundPanel(); })
        .OnClick("AdvancedGiftBtn", this, [this] { OnOpenIntensifyEquipPanel(); });
    _feishengPanel.OnClick("BtnNextStage", this, [this] { OnUpgradeFeishengLevel(); });
    ForEachRow(third["EquipGrid"], [this](Row row, int index) {
        // The slot follows from the row's position: row 0 takes kFirstSlot, row 1 the slot after
        // it. The bound value is what ShowEquipItem and UpdateEquipBtn read back, so they depend
        // on this having run.
        const EquipType slot = SlotOf(kFirstSlot, index);
        OmbrixParamBinder::BindParams(row, {slot});
        row.OnClick(this, [this, slot] { OnShowEquipTips(slot); });
    });
}

// Redraws the whole page from the player's present stage and level. It picks one of three groups,
// refreshes the upgrade widget, works out the sub-stage in progress, and hands over to
// ShowFirstStage, ShowSecondStage or the equipment rows.
void SaintessPanel::ShowFeishengPanel() {
    if (!_feishengPanel) return;
    // Hidden up front because the equipment branch and the early return in ShowFirstStage never
    // touch it; the two stage methods show it again once their stage is finished.
    _feishengPanel.Hide("BtnNextStage");
    const Stage stage = MainPlayer()->GetXuannvFeishengStage();
    const u16 stageNumber = ToNumber(stage);
    u32 level = LevelOf(stage);

    const ui::View third = _feishengPanel["StageGroup3"];
    third.Show("AdvancedGiftBtn/Prompt", prompt::FeiShengEquipUp())
        .Show("AttributeDanBtn/Prompt", prompt::FeiShengCompound());
    // The three conditions exclude one another. Stage 3 at level 0 still belongs to the second
    // group: the bars stay on show, full, until the level rises above 0 and the equipment takes
    // over.
    _feishengPanel.Show("StageGroup1", stage == Stage::Stage1)
        .Show("StageGroup2", stage == Stage::Stage2 || (stage == Stage::Stage3 && level == 0))
        .Show("StageGroup3", stage == Stage::Stage3 && level > 0);

    if (!_flyUpgradeComponent) {
        _flyUpgradeComponent = _feishengPanel.Find<UpgradeComponent>("UpgradeGroup/UpgradeComponent");
    }
    if (_flyUpgradeComponent) {
        // The init flag is true on the first call alone; later redraws pass false to the same
        // widget.
        _flyUpgradeComponent->Init(XuanNvFeiShengLevel, stageNumber, /*isInit=*/!_flyUpgradeInit);
        _flyUpgradeInit = true;
    }

    const DCNumerical* row = DataConfigFactory::GetNumerical(XuanNvFeiShengLevel, stageNumber, level);
    const DCNumerical* next = DataConfigFactory::GetNumerical(XuanNvFeiShengLevel, stageNumber, level + 1);
    // The sub-stage of the next level wins over that of the level reached, so lighting the last
    // star of a sub-stage moves the page on to the following one. Without a next row the present
    // one decides, and without either it is 1.
    u32 sub = row ? row->stage : 1;
    if (next) sub = next->stage;
    // If the next row carries sub-stage 5, then 5 > 4 and the stage counts as finished. Stage 3 at
    // level 0 is finished by definition, since it shows stage 2's completed bars.
    const bool finished = sub > kSubStages || (stage == Stage::Stage3 && level == 0);
    if (_tabs.current() == SaintessTabType::FeiSheng) {
        // The header is shared: a hidden ascension page leaves it to the page on show.
        panel().Show("SaintessInfo/TopGroup/StageImg", stage == Stage::Stage3)
            .Text("SaintessInfo/TopGroup/StageImg/StageLab", level);
    }

    if (stage == Stage::Stage1) {
        ShowFirstStage(level, sub, finished);
    } else if (stage == Stage::Stage3 && level > 0) {
        // The upgrade widget may have been hidden by a finished stage 1 or 2, so it has to be
        // shown again here. The return skips the next-stage label, as that button stays hidden in
        // this branch.
        _feishengPanel.Show("UpgradeGroup");
        for (EquipType slot = kFirstSlot; slot < kEndSlot; slot = SlotOf(slot, 1)) ShowEquipItem(slot);
        UpdateEquipBtn();
        return;
    } else {
        // With level 4, the bars at index 0 to 3 are all below it and draw full. `finished` was
        // computed before this line and is already true, so changing `level` and `sub` does not
        // affect it.
        if (stage == Stage::Stage3) level = sub = kSubStages;  // stage 2 stands complete
        ShowSecondStage(level, sub, finished);
    }
    // Must come after the stage methods, because they decide whether the button is active.
    if (_feishengPanel["BtnNextStage"]->active()) {
        _feishengPanel.Text("BtnNextStage/Label", TextPart(kNextStage, stage == Stage::Stage1 ? 0 : 1));
    }
}

// Draws the stars of one sub-stage, and either the odds and gain of the next star or, when
// finished, the button to the next stage.
void SaintessPanel::ShowFirstStage(u32 level, u32 sub, bool finished) {
    const ui::View group = _feishengPanel["StageGroup1"];
    // A finished stage 1 arrives with a sub-stage above 4; the clamp keeps the fourth one on show.
    const u32 shown = std::min(kSubStages, sub);
    group.Text("StageLabel", TextPart(kStageNames, 0, shown));

    const std::vector<u32>& levels = MainPlayer()->GetNumericalList(XuanNvFeiShengLevel, 1, shown);
    if (levels.empty()) return;
    // Sub-stages 1 and 3 use the first star layout, 2 and 4 the second; the stars and the label
    // are then taken from the visible one.
    const bool odd = shown % 2 == 1;
    group.Show("LevelGroup1", odd).Show("LevelGroup2", !odd);
    const ui::View stars = group[odd ? "LevelGroup1" : "LevelGroup2"];
    ForEachRow(stars["StarGrid"], [&](Row star, int index) {
        const bool has = index < static_cast<int>(levels.size());
        star.Show("", has);
        if (!has) return;
        // Stars up to the present level are lit and the label goes under the one after. At level
        // 7, the stars for 6 and 7 are lit and the label is placed below the star for 8.
        GameHelper::EnableControl(star.node(), levels[index] <= level);
        if (levels[index] == level + 1) {
            const Vec3 place = star->localPosition();
            stars["AttrLabel"]->SetLocalPosition({place.x, place.y - kStarLabelDrop, place.z});
        }
    });

    group.Show("Odds", !finished);
    _feishengPanel.Show("UpgradeGroup", !finished).Show("BtnNextStage", finished);
    stars.Show("AttrLabel", !finished);
    const DCNumerical* next = DataConfigFactory::GetNumerical(XuanNvFeiShengLevel, 1, level + 1);
    const DCNumericalEx* nextEx = DataConfigExtraFactory::GetNumericalEx(XuanNvFeiShengLevel, 1, level + 1);
    // The rows are checked last, so that stars and visibility are already right when there is no
    // next star to describe.
    if (finished || !next || !nextEx) return;
    group.Text("Odds", TextOf(kOdds, next->odds / 100));
    if (const ConfigAttribute* gain = nextEx->tempAttributes.GetAttribute()) {
        const auto type = static_cast<AttributeType>(gain->type);
        stars.Text("AttrLabel", Format("{0}+{1}", GameHelper::GetAttrName(type),
                                       GameHelper::GetAttrValueString(type, gain->value.value, true)));
    }
}

void SaintessPanel::ShowSecondStage(u32 level, u32 sub, bool finished) {
    const ui::View group = _feishengPanel["StageGroup2"];
    group.Text("StageLabel", TextPart(kStageNames, 1, sub));
    _feishengPanel.Show("UpgradeGroup", !finished).Show("BtnNextStage", finished);
    // Read from stage 2 explicitly, since this method also runs while the player is in stage 3.
    const u32 exp = MainNumerical(XuanNvFeiShengExp, ToNumber(Stage::Stage2));
    ForEachRow(group["Grid"], [&](Row bar, int index) {
        // Grid rows count from 0 and configured levels from 1, so the bar at index 0 describes the
        // step to level 1.
        const auto barLevel = static_cast<u32>(index + 1);
        const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(XuanNvFeiShengLevel, 2, barLevel);
        if (!row) return;
        const ConfigCapital* needCapital = row->needValues.GetCapital();
        const u32 need = needCapital ? needCapital->count.value : 0;
        // Bars below the level are full, the one at the level shows the experience gathered, later
        // ones are empty. With level 2, experience 30 and a need of 100 each, the bars read
        // 100/100, 100/100, 30/100 and 0/100.
        const u32 figure = index == static_cast<int>(level) ? exp : index < static_cast<int>(level) ? need : 0;
        bar.Text("Value", Format("{0}/{1}", figure, need));
        // A need of 0 draws a full bar and avoids a division by zero.
        bar.Progress("Slider", need == 0 ? 1.0f : static_cast<float>(figure) / static_cast<float>(need));
    });
}

void SaintessPanel::OnUpgradeFeishengLevel() {
    MainPlayer()->UpdateNumerical(XuanNvFeiShengLevel, ToNumber(MainPlayer()->GetXuannvFeishengStage()), 0);
}

// Finds the row by its bound slot and not by position. If no row carries the slot, nothing is
// drawn.
void SaintessPanel::ShowEquipItem(EquipType slot) {
    Row row;
    ForEachRow(_feishengPanel["StageGroup3/EquipGrid"], [&](Row candidate, int) {
        if (OmbrixParamBinder::GetParam<EquipType>(candidate) == slot) row = candidate;
    });
    if (row) ShowAscensionSlot(row, slot, "ItemIcon", "StageLab");
}

// Shows the equip button when at least one slot of the grid has an entry in the bag's list of
// better equipment.
void SaintessPanel::UpdateEquipBtn() {
    const auto& better = MainPlayer()->itemContainer().GetBetterEquipList();
    bool any = false;
    ForEachRow(_feishengPanel["StageGroup3/EquipGrid"], [&](Row row, int) {
        if (better.contains(OmbrixParamBinder::GetParam<EquipType>(row))) any = true;
    });
    _feishengPanel.Show("StageGroup3/BtnEquip", any);
}

void SaintessPanel::OnEquip() {
    const ItemContainer& bag = MainPlayer()->itemContainer();
    // Each wear is its own request; the rows redraw as the answers come.
    for (const auto& [slot, item] : bag.GetBetterEquipList()) {
        // The list is filtered by slot, so better equipment for other parts of the player is left
        // alone, and entries without an item are skipped.
        if (IsAscensionSlot(slot) && item) bag.EquipItem(slot, item->sn());
    }
}

void SaintessPanel::OnOpenEuqipCompoundPanel() {
    ClosePanel(PanelEnum::SaintessPanel, /*needReturn=*/true);
    OpenPanel(PanelEnum::SaintessCompoundPanel);
}

void SaintessPanel::OnOpenIntensifyEquipPanel() {
    ClosePanel(PanelEnum::SaintessPanel, /*needReturn=*/true);
    OpenPanel(PanelEnum::SaintessIntensifyPanel);
}

// A click on an empty slot does nothing, as there is no worn item to describe.
void SaintessPanel::OnShowEquipTips(EquipType slot) {
    if (const ItemPtr worn = MainPlayer()->GetEquip(slot)) OpenPanel(PanelEnum::TipsPanel, {worn->id(), worn});
}

}  // namespace ombrix
