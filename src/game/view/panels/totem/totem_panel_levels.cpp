// The first tab: activating a totem, feeding it experience, and breaking through.
#include "game/player/player_unit.h"
#include "game/view/panels/totem/totem_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kPaidStepLabels{189};
constexpr TextId kNotActivated{190};
constexpr TextId kCritCounter{191};
constexpr TextId kNextEffectLevel{192};

// The value picks the part of `kPaidStepLabels`, so the order here must match the order of that
// text.
enum class PaidStep { Activation, Breakthrough };

constexpr DynamicDataType kCritRules{18};
constexpr u32 kStepsPerCrit = 20;
constexpr u32 kCritGrowth = 10;

/// The two effect cards stand side by side; one alone stands in the middle.
constexpr float kEffectX = 160;
constexpr float kEffectY = 80;

/// A totem's effect is the last of its attributes.
std::string EffectText(const DCNumericalEx& row) {
    // A row with four attributes shows the one at index 3, so adding attributes to a row must
    // leave the effect at the end.
    const ConfigAttribute* effect = row.attributes.GetAttribute(row.attributes.count() - 1);
    return GameHelper::GetAttrText(effect, AttrSignType::Colon, /*valueZero=*/false, TextColor::kNeutral,
                                   TextColor::kEnough);
}

// Activation and breakthrough share one button and price line, which take the place of the
// ordinary upgrade controls. Their price is in `needNumerical`, while an ordinary step is paid
// from `materials`.
void ShowPaidStep(ui::View group, PaidStep step, const DCNumericalEx& next) {
    group.Hide("Upgrade").Show("Breakthrough").Text("Breakthrough/YellowBtn/Label", TextPart(kPaidStepLabels, step));
    const ConfigCapital* cost = next.needNumerical.GetCapital();
    if (!cost) return;
    const ui::View line = group["Breakthrough/NeedCapital"];
    line.Text("", GameHelper::GetItemName(*cost, /*needColor=*/false) + ":");
    ShowMaterial(line["Icon"], line["Label"], *cost);
}

std::string CritText(const DCDynamic& rules, u32 steps) {
    // `dataValue` must not be 0, which the caller checks. Forty steps with a `dataValue` of 20
    // give 40 / 20 * 10 = 20, which the next line holds between `minValue` and `maxValue`. The
    // 64-bit type keeps the product from wrapping.
    const u64 grown = u64{steps} / rules.dataValue * kCritGrowth;
    const u64 crit = grown < rules.minValue ? rules.minValue : std::min<u64>(grown, rules.maxValue);
    // The countdown runs from 20 to 1 and never shows 0: after 45 steps 15 remain, and after 40 a
    // full 20.
    return TextOf(kCritCounter, kStepsPerCrit - steps % kStepsPerCrit, crit);
}

}  // namespace

void TotemPanel::InitTotemPanel() {
    _totemPanel = LoadPage(panel()["TotemPanelGroup"], "TotemPanelComponent");
    ForEachRow(_totemPanel["IconGroup"], [this](Row icon, int index) {
        const u32 totem = index + 1;
        // Icons beyond the configured totems get no handler, so a number without a totem cannot be
        // selected from here.
        if (ConfigOf(totem)) icon.OnClick(this, [this, totem] { OnSelectTotemItem(totem); });
    });
    _totemPanel.OnClick("TotemName/Search", this, [this] { OnOpenAttrPanel(); });
    _totemPanel["TotemAttrGroup"]
        .OnClick("Upgrade/BtnUpgradeOne", this, [this] { OnUpgradeTotem(1); })
        .OnClick("Upgrade/BtnUpgradeTen", this, [this] { OnUpgradeTotem(10); })
        .OnClick("Upgrade/BtnUggradeFifty", this, [this] { OnUpgradeTotem(50); })
        .OnClick("Breakthrough/YellowBtn", this, [this] { OnBreakThrough(); });
}

void TotemPanel::OnSelectTotemItem(u32 totem) {
    // The old number differs from the new one just when the selection has changed, so a repeated
    // tap redraws nothing.
    if (std::exchange(_selectTotemIdx, totem) != totem) ShowCurrentTotemInfo();
}

void TotemPanel::ShowTotemPanel() {
    if (!_totemPanel) InitTotemPanel();
    ForEachRow(_totemPanel["IconGroup"], [this](Row icon, int index) {
        // Number 0 stands for a row without a totem. It never matches the selection, which starts
        // at 1.
        const u32 totem = ConfigOf(index + 1) ? index + 1 : 0;
        ShowTotemIcon(icon.Checked("", totem == _selectTotemIdx), totem);
    });
    ShowTotemTotals();
    ShowCurrentTotemInfo();
}

// Adds up activated totems alone, taking each one's power from the row of its current level.
// Totems at level 0 are left out of both totals.
void TotemPanel::ShowTotemTotals() {
    i64 power = 0;
    u32 activated = 0;
    ForEachRow(_totemPanel["IconGroup"], [&](Row, int index) {
        const u32 totem = ConfigOf(index + 1) ? index + 1 : 0;
        const u32 level = MainNumerical(TotemLevel, totem);
        if (level == 0) return;
        ++activated;
        power += PowerOf(DataConfigExtraFactory::GetNumericalEx(TotemLevel, totem, level));
    });
    _totemPanel.Text("TotemPowerLab/Label", power).Text("ActivateNum/Label", activated);
}

// Draws what changes with the selection, then hands over to `ShowCurrentTotem` for what changes
// with the level. A level update calls the latter directly, as name and picture stay the same.
void TotemPanel::ShowCurrentTotemInfo() {
    const DCUiConfig* config = ConfigOf(_selectTotemIdx);
    if (!config) return;
    _totemPanel.Text("TotemName/Label", config->name);
    ShowPicture(_totemPanel["Shape"], _selectTotemIdx);
    ShowCurrentTotem();
}

void TotemPanel::ShowCurrentTotem() {
    const u32 level = ValueOf(TotemLevel);
    _totemPanel.Text("Level/Lab", TextOf(CommonText::kLevel, level))
        .Show("Level", level > 0)
        .Show("UnActiveIcon", level == 0);

    const DCNumericalEx* current = RowOf(TotemLevel);
    const DCNumericalEx* next = RowOf(TotemLevel, 1);
    // Past this point at least one of the two rows exists, which the branches below rely on.
    if (!current && !next) return;

    const ui::View group = _totemPanel["TotemAttrGroup"];
    group.Show("MaxLabel", !next).Show("PromptLab", next != nullptr);
    ShowEffects();
    ShowPower(_totemPanel["FightPowerComponent"], PowerOf(current));
    if (!current) {
        // With no current row, the check above guarantees `next`, so it can be dereferenced.
        ShowActivation(*next);
    } else if (next && PlainRowOf(TotemLevel, 1)) {
        // `ShowProgress` dereferences the plain row of the next level, which is why the condition
        // asks for that row as well.
        ShowProgress(*next);
    } else {
        // At the top level there is nothing left to pay for, and `MaxLabel` takes the place of the
        // controls.
        group.Hide("Upgrade").Hide("Breakthrough");
    }
}

void TotemPanel::ShowEffects() {
    const DCNumerical* current = PlainRowOf(TotemLevel);
    const bool hasEffect = current && ValueOf(TotemLevel) >= kEffectLevel;
    const bool hasNext = RowOf(TotemLevel, 1) != nullptr;
    const ui::View group = _totemPanel["TotemAttrGroup"];
    group.Show("Current", hasEffect).Show("Next", hasNext);
    // With both cards shown they stand at -160 and 160. If one is missing, the other moves to 0.
    group["Current"]->SetLocalPosition({hasNext ? -kEffectX : 0, kEffectY, 0});
    group["Next"]->SetLocalPosition({hasEffect ? kEffectX : 0, kEffectY, 0});
    if (hasEffect) group.Text("Current/AttrLabel", EffectText(*RowOf(TotemLevel)));

    // In the plain rows for levels, `chapter` holds the level of the next effect; in those for
    // breath it marks a breakthrough. A totem without a row yet looks forward to its first effect
    // at level 30.
    const u32 nextEffectLevel = current ? current->chapter : kEffectLevel;
    group.Text("Next/Label", TextOf(kNextEffectLevel, nextEffectLevel));
    if (const auto* row = DataConfigExtraFactory::GetNumericalEx(TotemLevel, _selectTotemIdx, nextEffectLevel)) {
        group.Text("Next/AttrLabel", EffectText(*row));
    }
}

// Relies on `ShowCurrentTotem` having made the prompt visible, and only replaces its text.
void TotemPanel::ShowActivation(const DCNumericalEx& first) {
    const ui::View group = _totemPanel["TotemAttrGroup"];
    group.Text("PromptLab", TextOf(kNotActivated));
    ShowPaidStep(group, PaidStep::Activation, first);
}

void TotemPanel::ShowProgress(const DCNumericalEx& next) {
    const ui::View group = _totemPanel["TotemAttrGroup"];
    const u32 exp = ValueOf(TotemExp);
    const u32 need = FirstCount(next.needValues);
    // For levels, a nonzero `stage` on the next plain row marks a breakthrough, where the breath
    // page tests `chapter`.
    if (exp > need && PlainRowOf(TotemLevel, 1)->stage != 0) {
        // The hiding lasts for this drawing alone, because `ShowCurrentTotem` shows the prompt
        // again whenever a next level exists.
        group.Hide("PromptLab");
        ShowPaidStep(group, PaidStep::Breakthrough, next);
        return;
    }

    group.Show("Upgrade").Hide("Breakthrough");
    const DCDynamic* critRules = DataConfigFactory::GetDynamic(kCritRules, 1);
    // `CritText` divides by `dataValue`, so a 0 must not get through.
    if (!critRules || critRules->dataValue == 0) return;
    group.Text("PromptLab", CritText(*critRules, ValueOf(TotemUpgradeCount)));
    ShowExpBar(group["Upgrade/Slider"], group["Upgrade/Slider/Label"], exp, need);
    // Has to come after `ShowExpBar`, whose own setting of the slider it replaces.
    if (need == 0) group.Progress("Upgrade/Slider", 1);  // here, needing nothing is a full bar
    if (const ConfigCapital* material = next.materials.GetCapital()) {
        ShowMaterial(group["Upgrade/NeedCapital/Icon"], group["Upgrade/NeedCapital/Label"], *material);
    }
}

void TotemPanel::OnUpgradeTotem(u32 steps) {
    const DCNumericalEx* next = RowOf(TotemLevel, 1);
    const ConfigCapital* material = next ? next->materials.GetCapital() : nullptr;
    if (!material) return;

    // One piece is enough to ask: the server takes as many of the steps as can be paid.
    ConfigCapital onePiece = *material;
    onePiece.count.value = 1;
    if (MainPlayer()->itemContainer().CheckItem(&onePiece, /*isPrompt=*/true)) {
        MainPlayer()->UpdateNumerical(TotemLevel, _selectTotemIdx, steps);
    }
}

// Handles activation as well, since `ShowPaidStep` offers both through the same button. It checks
// the full `needNumerical` list and sends 0, where `OnUpgradeTotem` sends a number of steps.
void TotemPanel::OnBreakThrough() {
    const DCNumericalEx* next = RowOf(TotemLevel, 1);
    if (next && MainPlayer()->itemContainer().CheckItemByList(next->needNumerical, /*isPrompt=*/true)) {
        MainPlayer()->UpdateNumerical(TotemLevel, _selectTotemIdx, 0);
    }
}

void TotemPanel::OnOpenAttrPanel() {
    OpenPanel(PanelEnum::GodCoupleAttributePanel, {TotemLevel, _selectTotemIdx});
}

}  // namespace ombrix
