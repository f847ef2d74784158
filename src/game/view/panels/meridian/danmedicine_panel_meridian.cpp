/*
 * Draws the meridian page from the player's level in one numerical: the nodes of the stage, the
 * bonus held, the gain of the next level and its material. ShowJingmaiPanel reads the rows of the
 * current and the next level side by side, since either can be absent at the two ends of the
 * table. InitJingmaiPanel has to load the page first, and the button passes the upgrade on to the
 * player unit.
 */
#include "game/view/panels/meridian/danmedicine_panel.h"

#include "game/player/player_unit.h"
#include "game/view/panels/meridian/danmedicine_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr NumericalType kMeridian = NumericalType::MeridianVessel;
constexpr TextId kNodeNames{93};
constexpr TextId kStepOrBreakthrough{96};
constexpr std::string_view kUnreachedColor = TextColor::kInactive;

/// Each node stands for one level of the stage.
void ShowNodes(ui::View group, u32 stage, u32 level) {
    FillSlots(group, MainPlayer()->GetNumericalList(kMeridian, 0, stage), [level](Row node, u32 nodeLevel, int index) {
        const bool isReached = level >= nodeLevel;
        // At level 4 the nodes up to 4 are enabled and node 5 carries the mark, as 4 + 1 == 5.
        node.Show("Select", level + 1 == nodeLevel);
        node.Find<ui::Sprite>("")->SetEnabled(isReached);
        GameHelper::SetTextColor(node.Find<ui::Label>("Name"), isReached ? TextColor::kEnough : kUnreachedColor,
                                 TextPart(kNodeNames, index));
    });
}

void ShowMeridianTotals(ui::View labels, const OmbrixDataFunc& attributes, bool isZero) {
    ForEachRow(labels, [&](Row label, int index) {
        // Labels take attributes by position, and labels beyond the last attribute are hidden.
        const ConfigAttribute* attribute = attributes.GetAttribute(index);
        label.Show("", attribute != nullptr);
        if (!attribute) return;
        const u32 value = isZero ? 0 : attribute->value.value;
        label.Text("", danmedicine::AttrLine(danmedicine::kBonusLine, AttributeTypeOf(*attribute), value));
    });
}

}  // namespace

void DanmedicinePanel::InitJingmaiPanel() {
    if (_jingmaiPanel) return;
    _jingmaiPanel = LoadPage(panel()["VenousPanelGroup"], "VenousPanelComponent");
    _jingmaiPanel.OnClick("AttributeList/NotFullLevel/YellowBtn", [this] { OnUpgradeJingmai(); });
}

void DanmedicinePanel::ShowJingmaiPanel() {
    const u32 level = MainNumerical(kMeridian);
    const DCNumerical* current = DataConfigFactory::GetNumerical(kMeridian, 0, level);
    const DCNumerical* next = DataConfigFactory::GetNumerical(kMeridian, 0, level + 1);
    const ui::View list = _jingmaiPanel["AttributeList"];
    const u32 stage = current ? current->stage : 1;
    list.Text("NotFullLevel/YellowBtn/Label", TextPart(kStepOrBreakthrough, next && next->chapter != 0 ? 1 : 0));
    // The nodes follow the next level's stage, so once a stage is complete the following one is
    // already drawn, while the stage label below still names the current one.
    ShowNodes(_jingmaiPanel["Group"], next ? next->stage : stage, level);

    const DCNumericalEx* currentEx = DataConfigExtraFactory::GetNumericalEx(kMeridian, 0, level);
    const DCNumericalEx* nextEx = DataConfigExtraFactory::GetNumericalEx(kMeridian, 0, level + 1);
    if (!currentEx && !nextEx) return;
    // Each row stands in for the other when one is absent, so both references are bound after the
    // check above. At level 0 the names can thus come from level 1, with the values forced to 0.
    const OmbrixDataFunc& shown = (currentEx ? currentEx : nextEx)->attributes;
    const OmbrixDataFunc& step = (nextEx ? nextEx : currentEx)->attributes;
    ShowMeridianTotals(list["AttributeGroup"], shown, /*isZero=*/level == 0);

    // With 100 now and 130 at the next level the gain is 30. At the top both sides are the same
    // row, so the difference is zero and `showZero` is off for it.
    const AttrMap increase = level == 0 ? GameHelper::ToAttrMap(step) : GameHelper::SubAttr(step, shown);
    GameHelper::ShowAttr(_jingmaiPanel["VenousAttr/Group"], increase,
                         {.color = TextColor::kLacking, .showZero = false});
    _jingmaiPanel.Text("Level/Label", TextOf(CommonText::kStageLevel, GameHelper::GetChineseNumerals(stage)));

    list.Show("NotFullLevel", nextEx != nullptr).Show("FullLevel", nextEx == nullptr);
    if (const ConfigCapital* cost = nextEx ? nextEx->materials.GetCapital() : nullptr) {
        danmedicine::ShowStepMaterial(list["NotFullLevel"], *cost, 1);
    }
}

void DanmedicinePanel::OnUpgradeJingmai() {
    MainPlayer()->ExecNumericalOperator(kMeridian, 0, 0, /*isPrompt=*/true);
}

}  // namespace ombrix
