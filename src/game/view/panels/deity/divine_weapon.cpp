/*
 * Finds the table rows of a divine weapon's lines, turns a row and its successor into attribute
 * texts, and requests the next level once its materials are there. The weapon spirit's tips are
 * filled with the same text helpers, from the row of the present level and the one after it.
 * Missing rows steer the flow: no next row means that nothing more can be raised, and without a
 * current row the next one supplies the attribute names. No state is kept here; the caller holds
 * the tips view and passes it in on each opening.
 */
#include "game/view/panels/deity/divine_weapon.h"

#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"
#include "host/render/screen.h"
#include "host/ui/widgets.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kSpiritNeed{223};
/// The weapon spirit is the bonus of all divine weapons together.
constexpr Subtype kSpiritBonus{ToNumber(ShenQiLevel)};

// The tips are shorter without the next level, and its condition moves up.
constexpr int kTipsHeight = 430;
constexpr int kTopTipsHeight = 320;
constexpr float kConditionY = -205;
constexpr float kTopConditionY = -95;

// Uses the same type and subtype as the level read in ShowQiLingTips, so that level and row belong
// together.
const DCNumericalEx* SpiritRow(u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(SuitAttr, kSpiritBonus, level);
}

}  // namespace

const DCItem* WeaponItem(u32 weaponID) {
    return DataConfigFactory::GetItem(weaponID);
}

// Rows are shared by all weapons of one quality, while the level passed in is kept per weapon id.
const DCNumericalEx* QualityRow(NumericalType line, const DCItem& weapon, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(line, weapon.quality, level);
}

const DCNumerical* QualityPlainRow(NumericalType line, const DCItem& weapon, u32 level) {
    return DataConfigFactory::GetNumerical(line, weapon.quality, level);
}

// If row 9 has stage 1 and row 10 has stage 2, level 9 already counts as stage 2; at the last
// level the current row decides.
u32 WorkingStage(NumericalType line, const DCItem& weapon, u32 level) {
    if (const DCNumerical* next = QualityPlainRow(line, weapon, level + 1)) return next->stage;
    const DCNumerical* current = QualityPlainRow(line, weapon, level);
    return current ? current->stage : 1;
}

std::string CurrentAttrText(const DCNumericalEx* current, const DCNumericalEx* next, int index, u32 level,
                            LevelAttrStyle style) {
    const DCNumericalEx* row = current ? current : next;
    const ConfigAttribute* attr = row ? row->attributes.GetAttribute(index) : nullptr;
    if (!attr) return {};
    // The zero display goes by the level, not by which row was picked, so a row that exists for
    // level 0 reads 0 too.
    return GameHelper::GetAttrText(attr, AttrSignType::Plus, level == 0, style.attrColor, style.valueColor);
}

std::string NextAttrText(const DCNumericalEx* next, int index, LevelAttrStyle style) {
    const ConfigAttribute* attr = next ? next->attributes.GetAttribute(index) : nullptr;
    return attr ? GameHelper::GetAttrText(attr, AttrSignType::Plus, false, style.attrColor, style.valueColor) : "";
}

void RaiseQualityLine(NumericalType line, u32 weaponID) {
    const DCItem* weapon = WeaponItem(weaponID);
    if (!weapon) return;
    // A line at level 4 is paid for with the materials of row 5; past the last row nothing is sent
    // and no prompt appears.
    const DCNumericalEx* next = QualityRow(line, *weapon, MainNumerical(line, weaponID) + 1);
    // A breakthrough step is the same request; only the button's label differs.
    if (!next || !MainPlayer()->itemContainer().CheckItemByList(next->materials, /*isPrompt=*/true)) return;
    MainPlayer()->UpdateNumerical(line, weaponID, 0);
}

void OpenQiLingTips(ui::View group, ui::View& tips) {
    group.Show("");
    if (!tips) {
        tips = LoadPage(group, "QiLingTipsComponent");
        // A tap anywhere beside the tips closes them.
        if (const Ref<ui::Sprite> mask = tips.Find<ui::Sprite>("CloseMask")) mask->SetSize(Screen::size());
        // The group is captured by value because the handler runs long after this function has
        // returned.
        tips.OnClick("CloseMask", [group] { group.Hide(""); });
    }
    // Filled on every opening, not just after loading, as the level may have risen since the last
    // one.
    ShowQiLingTips(tips);
}

void ShowQiLingTips(ui::View tips) {
    const u32 level = MainNumerical(SuitAttr, kSpiritBonus);
    tips.Text("CurLevel", TextOf(CommonText::kBonusLevel, level));
    const DCNumericalEx* current = SpiritRow(level);
    const DCNumericalEx* next = SpiritRow(level + 1);
    if (!current && !next) return;

    // At the top level the whole next column is hidden, so partner lines that keep an old text
    // below are not seen.
    tips.Show("NextLevelGroup", next != nullptr).Show("ConditionGroup", next != nullptr);
    if (const Ref<ui::Widget> bg = tips.Find<ui::Widget>("Bg")) bg->SetHeight(next ? kTipsHeight : kTopTipsHeight);
    tips["ConditionGroup"]->SetLocalPosition({0, next ? kConditionY : kTopConditionY, 0});

    const ui::View partners = tips["NextLevelGroup/AttrGroup"];
    ForEachRow(tips["CurLevelGroup/AttrGroup"], [&](Row line, int index) {
        const ui::View partner = partners.Child(index);
        const std::string text = CurrentAttrText(current, next, index, level);
        if (text.empty()) {
            if (partner) partner->SetActive(false);
            line->SetActive(true);
            line.Text("", "");
            return;
        }
        line.Show("").Text("", text);
        // Without a next entry the partner keeps what it showed.
        const std::string nextText = NextAttrText(next, index);
        if (partner && !nextText.empty()) partner.Show("").Text("", nextText);
    });

    if (!next) return;
    const ConfigCapital* need = next->needNumerical.GetCapital();
    tips.Text("ConditionGroup/PowerLab", TextOf(kSpiritNeed, need ? need->count.value : 0))
        .Text("ConditionGroup/AttrLab", TextOf(CommonText::kLevelsInAll, MainNumerical(ShenQiLevel, 0)));
}

}  // namespace ombrix
