// The treasure vessel page: the vessels that all sky gods share, each with its level, and their resonance.
#include "game/player/player_unit.h"
#include "game/view/panels/companions/god_panel.h"
#include "game/view/panels/upgrade/upgrade_component.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/render/screen.h"
#include "host/ui/widgets.h"

namespace ombrix {
namespace {

using enum NumericalType;

// First key of the vessels' UI config rows; the vessel's type is the second.
constexpr u32 kVesselConfig = 117;
constexpr u16 kGrowthRows = 0;  // the subtype of the growth rows that all vessels share
constexpr TextId kNextResonance{456};
constexpr TextId kOpensAt{479};
constexpr TextId kResonanceTitle{815};
// The current card moves aside to x -188 while a next card stands beside it, and back to x 0 when
// it is alone.
constexpr Vec3 kCurrentWithNext{-188, -64, 0};
constexpr Vec3 kCurrentAlone{0, -64, 0};
constexpr int kTipsWithNext = 430, kTipsAlone = 320;
constexpr Vec3 kConditionWithNext{0, -205, 0};
constexpr Vec3 kConditionAlone{0, -95, 0};
constexpr EquipQuality kVesselQuality = EquipQuality::Purple;

// Points into the config row instead of copying it. Null means that the level has no row, which
// ShowBaoQiPanel uses to recognise the last level.
const OmbrixDataFunc* AttributesAt(NumericalType type, u16 subtype, u32 level) {
    const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(type, subtype, level);
    return row ? &row->attributes : nullptr;
}

std::string VesselTitle(const DCUiConfig& vessel, u32 level) {
    return GameHelper::GetQualityText(Format("{0} {1}", vessel.name, TextOf(CommonText::kStage, level)),
                                      kVesselQuality);
}

/// One row per attribute of the sum; the rows past them are hidden.
void ShowAttrRows(ui::View grid, const AttrMap& attrs, bool valueZero) {
    // The map is copied into a vector because the rows ask for their attribute by index. With
    // three attributes and five rows, rows 0 to 2 are filled and rows 3 and 4 are hidden. With
    // valueZero the names stay and each value reads 0.
    std::vector<std::pair<AttributeType, u32>> entries;
    for (const auto& [type, value] : attrs) entries.emplace_back(type, value);
    ForEachRow(grid, [&](Row row, int index) {
        const bool has = index < static_cast<int>(entries.size());
        row.Show("", has);
        if (has) row.Text("", GameHelper::GetAttrText(entries[index].first, valueZero ? 0 : entries[index].second));
    });
}

}  // namespace

// Runs from ShowBaoQiPanel while the page is still empty, so the click handlers are attached once.
// What changes with the player's progress is left to ShowBaoQiPanel.
void GodPanel::InitBaoQiPanel() {
    _baoQiPanel = LoadPage(panel()["TopGroup/ValuablesGroup"], "GodBaoQiPanelComponent");
    _baoQiPanel.OnClick("ResonanceBtn", this, [this] { OnOpenQiLingTipsPanel(); });
    _baoQiUpgradeComponent = _baoQiPanel.Find<UpgradeComponent>("UpgradeComponent");
    _selectBaoQiType = 1;
    ForEachRow(_baoQiPanel["ValuablesItemGrid"], [&](Row widget, int index) {
        // Types count from 1: row 0 is vessel 1, the one selected at the start.
        const auto type = static_cast<u16>(index + 1);
        const DCUiConfig* vessel = DataConfigFactory::GetUiConfig(kVesselConfig, type);
        // A row without a config gets neither a bound type nor a handler, so it can't be selected.
        if (!vessel) return;
        widget.Sprite("ItemIcon", vessel->res).Text("ItemNameLab", GameHelper::GetQualityText(vessel->name, kVesselQuality));
        // ShowBaoQiPanel reads this type back to write the level on each row.
        OmbrixParamBinder::BindParams(widget, {type});
        // The widget and the type are captured by value, since the handler runs long after this
        // pass of the loop has ended.
        widget.OnClick(this, [this, widget, type] { OnSelectBaoQi(widget, type); });
        widget.Show("Opt", type == _selectBaoQiType);
        if (type == _selectBaoQiType) _selectBaoQiItem = widget;
    });
}

void GodPanel::OnSelectBaoQi(Row widget, u16 type) {
    // A click on the row already chosen ends here, so the upgrade component isn't set up again for
    // the same vessel.
    if (type == _selectBaoQiType) return;
    _selectBaoQiType = type;
    // The old row loses its mark before the member is overwritten; afterwards nothing would
    // remember which row to clear.
    if (_selectBaoQiItem) _selectBaoQiItem.Hide("Opt");
    _selectBaoQiItem = widget;
    widget.Show("Opt");
    // False, because the upgrade component must be pointed at the newly chosen vessel; with true
    // it would stay on the one before.
    ShowBaoQiPanel(false);
}

// Redraws the page for the selected vessel. With isUpdate the numbers are refreshed and the
// upgrade component is left as it is; without it the component is also initialised for the vessel,
// provided the vessel is open.
void GodPanel::ShowBaoQiPanel(bool isUpdate) {
    if (!_baoQiPanel) InitBaoQiPanel();
    ForEachRow(_baoQiPanel["ValuablesItemGrid"], [](Row widget, int) {
        const u16 type = OmbrixParamBinder::GetParam<u16>(widget);  // 0 for a widget without a vessel
        widget.Text("Count", TextOf(CommonText::kStage, MainNumerical(TianShenBaoQiLevel, type)));
    });
    const u16 type = _selectBaoQiType;
    const DCUiConfig* vessel = DataConfigFactory::GetUiConfig(kVesselConfig, type);
    if (!vessel) return;
    const u32 level = MainNumerical(TianShenBaoQiLevel, type);
    // LevelGroup belongs to the panel, not to this page, and the breakthrough page writes its
    // grade into the same label, so it has to be set on each redraw.
    panel()["TopGroup/LevelGroup"].Text("Level", level).Show("Level").Hide("UnActive");

    // The row of level 1 has two uses: its needNumerical is the condition that opens the vessel,
    // and its attributes are the base that the growth rows are added to.
    const DCNumericalEx* base = DataConfigExtraFactory::GetNumericalEx(TianShenBaoQiLevel, type, 1);
    if (!base) return;
    const bool isOpen = MainPlayer()->itemContainer().CheckItemByList(base->needNumerical, false);
    _baoQiPanel.Show("OpenDesc", !isOpen).Show("UpgradeComponent", isOpen);
    if (!isOpen) {
        _baoQiPanel.Text("OpenDesc", TextOf(kOpensAt, FirstCount(base->needNumerical)));
    } else if (!isUpdate) {
        // The last argument is true only for the first initialisation in this panel's life, as the
        // flag is set right after it.
        _baoQiUpgradeComponent->Init(TianShenBaoQiLevel, type, !_initBaoQiUpgrade);
        _initBaoQiUpgrade = true;
    }

    // A growth row holds the whole gain of its level over the base.
    const AttrMap baseAttrs = GameHelper::AddAttr(base->attributes, OmbrixDataFunc());
    // Both sums begin as the attributes of level 1. At level 0 they stay so: next is exactly level
    // 1, and current only lends its attribute names, with the values shown as 0.
    std::optional<AttrMap> current = baseAttrs, next = baseAttrs;
    i64 power = 0;
    if (level >= 1) {
        // Growth counts from level 2. At level 1 current is the base alone and next is base plus
        // row 2; at level 5 they are base plus row 5 and base plus row 6. Rows aren't added up
        // over the levels.
        const OmbrixDataFunc* curGrowth = level >= 2 ? AttributesAt(TianShenBaoQiLevel, kGrowthRows, level) : nullptr;
        const OmbrixDataFunc* nextGrowth = AttributesAt(TianShenBaoQiLevel, kGrowthRows, level + 1);
        if (curGrowth) current = GameHelper::AddAttr(baseAttrs, *curGrowth);
        if (nextGrowth) {
            next = GameHelper::AddAttr(baseAttrs, *nextGrowth);
        } else if (level >= 2) {
            // No further growth row from level 2 on means the last level. The empty optional then
            // hides the next card and centres the current one.
            next.reset();
        }
        // Skipped at level 0, where power stays 0, so the gain shown for the next level is then
        // the whole power of level 1.
        power = GameHelper::CalculateFightPower(*current);
    }
    ShowPower(panel()["TopGroup/FightPowerComponent"], power);

    _baoQiPanel.Show("NextAttr", next.has_value());
    _baoQiPanel["CurrentAttr"]->SetLocalPosition(next ? kCurrentWithNext : kCurrentAlone);
    _baoQiPanel.Text("CurrentAttr", VesselTitle(*vessel, level));
    ShowAttrRows(_baoQiPanel["CurrentAttr/AttrGrid"], *current, level == 0);
    // Everything below reads *next, which must not be touched at the last level.
    if (!next) return;
    _baoQiPanel.Text("NextAttr", VesselTitle(*vessel, level + 1));
    ShowAttrRows(_baoQiPanel["NextAttr/AttrGrid"], *next, false);
    // The gain is a signed difference held at 0 or above, so a next level with less power shows 0
    // and no negative number.
    _baoQiPanel.Text("NextAttr/AddPower",
                     TextOf(CommonText::kPower, std::max<i64>(0, GameHelper::CalculateFightPower(*next) - power)));
}

// The resonance tips

void GodPanel::OnOpenQiLingTipsPanel() {
    // The tips are filled anew at each opening, so they show the resonance reached since the last
    // time.
    panel().Show("TopGroup/QiLingTipsGroup");
    ShowQiLingTips();
}

void GodPanel::OnCloseQiLingTips() {
    panel().Hide("TopGroup/QiLingTipsGroup");
}

void GodPanel::ShowQiLingTips() {
    if (!_qiLingTips) {
        _qiLingTips = LoadPage(panel()["TopGroup/QiLingTipsGroup"], "QiLingTipsComponent");
        // After a failed load the member is still empty, so the next opening tries again.
        if (!_qiLingTips) return;
        // The mask takes the screen's size once, at loading; a click on it closes the tips.
        if (const auto mask = _qiLingTips.Find<ui::Sprite>("CloseMask")) mask->SetSize(Screen::size());
        _qiLingTips.OnClick("CloseMask", this, [this] { OnCloseQiLingTips(); });
    }
    // The resonance is a SuitAttr numerical whose subtype is the number of TianShenBaoQiLevel. The
    // same number selects its config rows below.
    const u32 resonance = MainNumerical(SuitAttr, ToNumber(TianShenBaoQiLevel));
    _qiLingTips.Text("Title", TextOf(kResonanceTitle)).Text("CurLevel", TextOf(CommonText::kBonusLevel, resonance));

    const auto suit = static_cast<u16>(ToNumber(TianShenBaoQiLevel));
    // The condition comes from the plain row of the next level, while the attributes come from the
    // extended rows. At resonance 2 the condition is that of level 3.
    const DCNumerical* condition = DataConfigFactory::GetNumerical(SuitAttr, suit, resonance + 1);
    const DCNumericalEx* cur = DataConfigExtraFactory::GetNumericalEx(SuitAttr, suit, resonance);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(SuitAttr, suit, resonance + 1);
    // One of the two rows is enough: cur may be missing before the first resonance, and next is
    // missing at the last.
    if (!cur && !next) return;
    _qiLingTips.Show("NextLevelGroup", next != nullptr).Show("ConditionGroup", next != nullptr);
    ResizeCard(_qiLingTips, next ? kTipsWithNext : kTipsAlone);
    _qiLingTips["ConditionGroup"]->SetLocalPosition(next ? kConditionWithNext : kConditionAlone);

    // Rows past this level's attributes are hidden, in both columns.
    ShowAttrPairs(_qiLingTips["CurLevelGroup/AttrGroup"], _qiLingTips["NextLevelGroup/AttrGroup"], cur, next,
                  resonance == 0);
    // Without a condition row its labels are left alone; the attributes above are already drawn.
    if (!condition) return;
    _qiLingTips.Text("ConditionGroup/PowerLab", TextOf(kNextResonance, condition->odds))
        .Text("ConditionGroup/AttrLab", TextOf(CommonText::kLevelsInAll, MainNumerical(TianShenBaoQiLevel, 0)));
}

}  // namespace ombrix
