/*
 * Explains the set bonus of one kind of growth, by comparing the configuration row of the player's
 * current suit level with the row one level higher. ShowTisp looks up both rows and passes the
 * results on: ShowEmblem draws the state, ShowProgress the way to the next level, and Fit arranges
 * the groups. A missing next row means the top level, and the parts that describe the next level
 * are then left out.
 */
#include "game/view/panels/role/suit_tips_panel.h"

#include "game/player/player_unit.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kNextPower{90};
constexpr TextId kWholeSetAt{99};
constexpr u32 kRuneSuitLevels = 10;
/// The smallest size that reads well on a phone.
constexpr int kAttrFontSize = 20;
constexpr std::string_view kPlainColor = TextColor::kWorn;


std::string_view EmblemOf(NumericalType kind) {
    switch (kind) {
        case NumericalType::IntensifyLevel: return "QiangHuaDaShi";
        case NumericalType::RefineLevel: return "JingLianDaShi";
        case NumericalType::ForgeLevel: return "DuanLianDaShi";
        case NumericalType::GemstoneLevel: return "BaoShiDaShi";
        case NumericalType::RuneMaster: return "FuwenTaozhuang";
        default: return "";
    }
}

// Relies on the order of the enum: the kinds from IntensifyLevel to GemstoneLevel must stay next
// to each other, since a value inserted between them would count as a foundry kind too.
bool IsFoundryKind(NumericalType kind) {
    return kind >= NumericalType::IntensifyLevel && kind <= NumericalType::GemstoneLevel;
}

void ShowTipsAttr(ui::View group, const DCNumericalEx& suit) {
    FillRows(group, "AttrItem", suit.attributes.attributes(), [](Row line, const ConfigAttribute* attr) {
        line.Text("", GameHelper::GetColorText(RawAttrText(*attr), kPlainColor));
        line.Find<ui::Label>("")->SetFontSize(kAttrFontSize);
    });
}

}  // namespace

void SuitTipsPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _numType = args.Get<NumericalType>(0);
    ShowTisp();
}

void SuitTipsPanel::ShowTisp() {
    // The suit level is stored under SuitAttr with the kind of growth as its subtype; 0 means that
    // no bonus is active yet.
    const u32 level = MainNumerical(NumericalType::SuitAttr, _numType);
    const DCNumericalEx* current = DataConfigExtraFactory::GetNumericalEx(NumericalType::SuitAttr, _numType, level);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(NumericalType::SuitAttr, _numType, level + 1);
    ShowEmblem(level);
    ShowProgress(level, next);
    panel().Show("CurLevelGroup", level != 0).Show("NextLevelGroup", next != nullptr).Show("MaxLevelGroup", !next);
    // The layout follows whether there is a current row, as its attributes take up the space above
    // the next level's.
    Fit(current != nullptr);
    if (current) ShowTipsAttr(panel()["CurLevelGroup/CurAttrGroup"], *current);
    // The next level's attributes and the power text both come from the next row, so at the top
    // level there is nothing to fill in.
    if (!next) return;
    ShowTipsAttr(panel()["NextLevelGroup/NextAttrGroup"], *next);
    panel().Text("PowerGroup/PowerLab", TextOf(kNextPower, PowerOf(next)));
}

void SuitTipsPanel::ShowEmblem(u32 level) {
    // At level 0 the icon is disabled and the level hidden, while the stage text switches to its
    // inactive wording and colour.
    const bool isActive = level != 0;
    const std::string state = TextPart(CommonText::kActivation, isActive ? 1 : 0);
    panel()
        .Sprite("SuitIcon", EmblemOf(_numType))
        .Show("SuitLvGroup", isActive)
        .Text("SuitLvGroup/SuitLvLab", Format("{0}j", level))
        .Text("ActiveStage", GameHelper::GetColorText(state, isActive ? TextColor::kSuitActive : TextColor::kWorn));
    GameHelper::EnableControl(panel()["SuitIcon"].node(), isActive);
}

// Equipment is measured by the level its slots have reached, runes by the suit level itself. With
// equipment at 35 and a next threshold of 40 the label reads "( 35/40 )"; with runes at suit level
// 3 it reads "( 3/10 )".
void SuitTipsPanel::ShowProgress(u32 level, const DCNumericalEx* next) {
    const bool isRunes = _numType == NumericalType::RuneMaster;
    // The slots are raised in turn, so the last one has the level that all have reached.
    u32 progress = IsFoundryKind(_numType) ? MainNumerical(_numType, EquipType::Shoe) : 0;
    if (!next) {
        panel().Text("SuitLab", TextOf(CommonText::kTopLevel));
        // For runes, progress was still 0, which would choose the wording for none below; at the
        // top it becomes the full number of levels.
        if (isRunes) progress = kRuneSuitLevels;
    } else if (isRunes) {
        panel().Text("SuitLab", Format("( {0}/{1} )", level, kRuneSuitLevels));
    } else if (IsFoundryKind(_numType)) {
        panel().Text("SuitLab", Format("( {0}/{1} )", progress, FirstCount(next->needNumerical)));
    }
    const std::string name = isRunes ? "" : GameHelper::GetItemName(0, _numType, CapitalType::Numerical, false);
    panel().Text("CurLevel",
                 TextPart(CommonText::kNoneOrSome, progress != 0 ? 1 : 0, TextOf(kWholeSetAt, name, progress)));
}

void SuitTipsPanel::Fit(bool showsCurrent) {
    // The two layouts belong together and must be changed together. Without a current level the
    // background is 486 - 363 = 123 shorter, the next level's group moves by the same 123, from
    // -109 to 14, and the power group by 125.
    panel().Find<ui::Sprite>("Bg")->SetHeight(showsCurrent ? 486 : 363);
    panel()["NextLevelGroup"]->SetLocalPosition({0, showsCurrent ? -109 : 14, 0});
    panel()["PowerGroup"]->SetLocalPosition({0, showsCurrent ? -234 : -109, 0});
}

}  // namespace ombrix
