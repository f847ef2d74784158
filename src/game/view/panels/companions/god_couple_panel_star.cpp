// The star page, with the chosen companion's star now and next, its skill at both and the cost of the step; and the
// suit tiers of all companions, over the header.
#include "engine/datacfg/string_data_parser.h"
#include "game/player/player_unit.h"
#include "game/view/panels/companions/god_couple_panel.h"
#include "game/view/panels/companions/god_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "host/render/screen.h"

namespace ombrix {
namespace {

using enum NumericalType;

// The next tier's condition line is filled with the count that the following suit row asks for.
constexpr TextId kNextTierNeeds{150};
constexpr Vec3 kCurWithNext{-215, -85, 0};
constexpr Vec3 kCurAlone{0, -85, 0};
constexpr int kTipsWithNext = 400;
constexpr int kTipsAlone = 220;
constexpr float kTierColumnX = -140;  // beside the next tier; alone it stands in the middle
// Suit rows and the player's suit tier are both kept under SuitAttr with the number of XianLvLevel
// as subtype. No companion id is involved, so the tips are the same whichever companion is chosen.
constexpr Subtype kSuit{ToNumber(XianLvLevel)};

/// "name+value", or "name+0" for a star that has not been reached.
std::string StarAttrText(const ConfigAttribute& attr, bool isZero) {
    const AttributeType type = AttributeTypeOf(attr);
    return Format("{0}+{1}", GameHelper::GetAttrName(type),
                  isZero ? std::string("0") : GameHelper::GetAttrValueString(type, attr.value.value));
}

/// The skill's text at a star: its format filled with the two parts of that star's upgrade row; none without the row.
std::string SkillDesc(const DCSkill& skill, u32 star) {
    const DCSkillUpgrade* upgrade = DataConfigFactory::GetSkillUpgrade(skill.id, star);
    if (!upgrade) return {};
    // One string holds both parts, split at the semicolon. A desc of "12;30" fills the two places
    // of the skill's format with 12 and 30; with "12" alone the second place gets empty text
    // instead of an index past the end.
    const auto parts = StringDataParser::Cut(upgrade->desc, ';');
    const auto part = [&](size_t index) { return index < parts.size() ? parts[index] : std::string(); };
    return Format(skill.desc, part(0), part(1));
}

// Gives 0 both for a missing row and for a row without a capital, so callers may pass the row of a
// tier that does not exist.
u32 FirstNeed(const DCNumericalEx* row) {
    const ConfigCapital* need = row ? row->needNumerical.GetCapital() : nullptr;
    return need ? need->count.value : 0;
}

}  // namespace

// The page is loaded and its button bound on the first call; later calls refill it. The button's
// handler reads the chosen companion at the tap, so it needs no new binding when the choice
// changes.
void GodCouplePanel::ShowStarPanel() {
    panel().Hide("GodCouplePanelGroup").Show("AscendingStarPanelGroup");
    if (!_starPanel) {
        _starPanel = LoadPage(panel()["AscendingStarPanelGroup"], "AscendingStarPanelComponent");
        _starPanel.OnClick("MaterialGroup/YellowBtn", this, [this] { OnAscendingStar(); });
    }
    ShowStarAttr();
    ShowStarMaterial();
}

// The stored star counts from zero, while the page and the skill rows count from one. At stored
// star 3 the attributes come from rows 3 and 4, but the labels read 4 and 5 and the skill texts
// come from upgrade rows 4 and 5.
void GodCouplePanel::ShowStarAttr() {
    const u16 id = _xianlvList.selected();
    const u32 star = MainNumerical(XianLvStar, id);
    const DCNumerical* cur = DataConfigFactory::GetNumerical(XianLvStar, id, star);
    const DCNumerical* next = DataConfigFactory::GetNumerical(XianLvStar, id, star + 1);
    // With neither row the function leaves before touching the page, which keeps what it showed.
    if (!cur && !next) return;
    const DCNumericalEx* curEx = DataConfigExtraFactory::GetNumericalEx(XianLvStar, id, star);
    const DCNumericalEx* nextEx = DataConfigExtraFactory::GetNumericalEx(XianLvStar, id, star + 1);

    const ui::View curGroup = _starPanel["CurAttrGroup"];
    const ui::View nextGroup = _starPanel["NextAttrGroup"];
    // The next column depends on the plain row, the power gain on the extended one, since the two
    // are looked up separately and one may exist without the other.
    _starPanel.Show("NextAttrGroup", next != nullptr).Show("AddPower", nextEx != nullptr);
    curGroup->SetLocalPosition(next ? kCurWithNext : kCurAlone);
    curGroup.Text("Star/Count", star + 1);
    if (next) nextGroup.Text("Star/Count", star + 2);
    if (nextEx) {
        // Signed: a next star that adds less than this one is shown as it is.
        _starPanel.Text("AddPower", TextOf(CommonText::kPower, PowerOf(nextEx) - PowerOf(curEx)));
    }

    using Attrs = std::vector<const ConfigAttribute*>;
    // When the current star has no extended row, the next star's attributes stand in so that the
    // rows still have names. Their values would be those of the next star, which is why star 0
    // prints "+0" for each.
    const DCNumericalEx* shown = curEx ? curEx : nextEx;
    const Attrs curAttrs = shown ? shown->attributes.attributes() : Attrs{};
    const Attrs nextAttrs = nextEx ? nextEx->attributes.attributes() : Attrs{};
    ForEachRow(curGroup["Grid"], [&](Row row, int index) {
        // The columns are paired by position alone: the third attribute of one star stands beside
        // the third of the next.
        const Row nextRow = nextGroup["Grid"].Child(index);
        const bool hasCur = index < static_cast<int>(curAttrs.size());
        const bool hasNext = index < static_cast<int>(nextAttrs.size());
        row.Show("", hasCur);
        // A row of another companion or star never stays in the next column.
        if (nextRow) nextRow.Show("", hasCur && hasNext);
        if (!hasCur) return;
        row.Text("Label", StarAttrText(*curAttrs[index], star == 0));
        if (nextRow && hasNext) nextRow.Text("Label", StarAttrText(*nextAttrs[index], false));
    });

    // The first skill of the list is the one shown. Without a skill, the attributes above are
    // already drawn and the skill parts are left alone.
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(id);
    if (!ex || ex->skillList.empty()) return;
    const DCSkill* skill = DataConfigFactory::GetSkill(ex->skillList.front());
    if (!skill) return;
    curGroup.Text("Desc", SkillDesc(*skill, star + 1));
    nextGroup.Text("Desc", SkillDesc(*skill, star + 2));
    // Name and icon do not depend on the star, so both columns get the same.
    for (const ui::View& group : {curGroup, nextGroup}) {
        group.Sprite("Skill/Icon", skill->icon).Text("Skill/Label", skill->name);
    }
}

// The cost of a step is kept on the row of the star it leads to, so the lookup uses the stored
// star plus one. No such row means the last star is reached, and the label for that replaces the
// material group.
void GodCouplePanel::ShowStarMaterial() {
    if (!_starPanel) return;
    const u16 id = _xianlvList.selected();
    const DCNumericalEx* nextEx = DataConfigExtraFactory::GetNumericalEx(XianLvStar, id, MainNumerical(XianLvStar, id) + 1);
    _starPanel.Show("MaterialGroup", nextEx != nullptr).Show("MaxLabel", nextEx == nullptr);
    if (!nextEx) return;
    const ConfigCapital* cost = nextEx->materials.GetCapital();
    // The name and the owned count below come from the item table and the bag, so a cost of
    // another capital type is not drawn.
    if (!cost || cost->type != CapitalType::Item) return;
    const ui::View group = _starPanel["MaterialGroup"];
    GameHelper::ShowItemData(group["IconItem"], *cost);
    const DCItem* item = DataConfigFactory::GetItem(cost->id);
    if (!item) return;
    // The button stays on whatever the bag holds: the request tells what is missing.
    group
        .Text("ItemName", TextOf(CommonText::kMaterialNeed, GameHelper::GetQualityText(item->name, item->quality),
                                 cost->count.value))
        .Text("HaveCount", TextOf(CommonText::kOwned, MainPlayer()->itemContainer().GetItemCount(cost->id)));
}

// A companion that is not activated sends no request. Nothing is redrawn here either; the page
// still shows the old star when this returns.
void GodCouplePanel::OnAscendingStar() {
    const u16 id = _xianlvList.selected();
    if (IsActivated(id)) MainPlayer()->ExecNumericalOperator(XianLvStar, id, 0, /*isPrompt=*/true);
}

// The suit tiers

void GodCouplePanel::OnShowQiyuanTips() {
    panel().Show("TipsGroup");
    ShowQiyuanTips();
}

// The page is created once, with the mask stretched to the screen at that moment. Closing hides
// the group and keeps the page, and each opening fills in the tier again.
void GodCouplePanel::ShowQiyuanTips() {
    if (!_tipsPanel) {
        _tipsPanel = LoadPage(panel()["TipsGroup"], "GodCoupleTipsComponent");
        if (!_tipsPanel) return;
        if (const auto mask = _tipsPanel.Find<ui::Sprite>("CloseMask")) mask->SetSize(Screen::size());
        _tipsPanel.OnClick("CloseMask", this, [this] { panel().Hide("TipsGroup"); });
    }
    const u32 tier = MainNumerical(SuitAttr, kSuit);
    const DCNumericalEx* tierEx = DataConfigExtraFactory::GetNumericalEx(SuitAttr, kSuit, tier);
    const DCNumericalEx* nextTierEx = DataConfigExtraFactory::GetNumericalEx(SuitAttr, kSuit, tier + 1);
    // ShowAttrPairs needs at least one of the two rows, so this return must stay ahead of it.
    if (!tierEx && !nextTierEx) return;

    _tipsPanel.Show("NextLevelGroup", nextTierEx != nullptr).Show("ConditionGroup", nextTierEx != nullptr);
    if (const auto background = _tipsPanel.Find<ui::Widget>("Bg")) {
        background->SetHeight(nextTierEx ? kTipsWithNext : kTipsAlone);
    }
    _tipsPanel["CurLevelGroup"]->SetLocalX(nextTierEx ? kTierColumnX : 0);
    // The number shown is what the tier asks for, not the tier itself. If tier 2 needs 50 and tier
    // 3 needs 100, the heading says 50 and the condition below says 100; with no row for the tier
    // it says 0.
    _tipsPanel.Text("CurLevel", TextOf(CommonText::kBonusLevel, FirstNeed(tierEx)));
    ShowAttrPairs(_tipsPanel["CurLevelGroup/AttrGroup"], _tipsPanel["NextLevelGroup/AttrGroup"], tierEx, nextTierEx,
                  tier == 0, NextRows::BesideCurrent);
    if (!nextTierEx) return;
    // Subtype 0 is read in place of a companion's id to get the levels of all of them together,
    // the figure to compare with the need beside it.
    _tipsPanel.Text("ConditionGroup/PowerLab", TextOf(kNextTierNeeds, FirstNeed(nextTierEx)))
        .Text("ConditionGroup/AttrLab", TextOf(CommonText::kLevelsInAll, MainNumerical(XianLvLevel, 0)));
}

}  // namespace ombrix
