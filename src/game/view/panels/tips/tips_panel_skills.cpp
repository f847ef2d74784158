/*
 * Fills two skill cards from the configuration row of `_itemID`, reading `_count` as the skill's
 * level. The range an ID falls in decides how that level is worded: a spirit child's skill carries
 * it in the title, and a companion's counts it in stars. Both cards take their descriptions from
 * `SkillDesc`, which puts one level's figures into the skill's text. An ID without a skill row
 * leaves the panel before a card is requested.
 */
#include "game/view/panels/tips/tips_panel.h"

#include "engine/datacfg/string_data_parser.h"
#include "game/scene/monster_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kSkillKinds{171};
constexpr TextId kNextSteps{718};  // in levels; in stars
constexpr TextId kStars{872};

/// Companions and spirit children have one skill of their own each, numbered on from these.
constexpr u32 kFirstCompanionSkill = 20501;
constexpr u32 kFirstSpiritChildSkill = 20601;

// The range is as long as the list of monsters of that type, so it grows with the configuration.
// With three companions, 20501 to 20503 pass, and 20504, at offset 3, does not.
bool IsOwnSkill(u32 skillID, u32 first, MonsterType owners) {
    return skillID >= first && skillID - first < MonsterManager::Inst().GetMonsterListByType(owners).size();
}

bool IsCompanionSkill(u32 skillID) {
    return IsOwnSkill(skillID, kFirstCompanionSkill, MonsterType::XianLv);
}

}  // namespace

bool TipsPanel::IsGrowingCompanionSkill() const {
    return IsCompanionSkill(_itemID) && DataConfigFactory::GetSkillUpgrade(_itemID, _count + 1);
}

void TipsPanel::ShowSkillTipsData() {
    const DCSkill* skill = DataConfigFactory::GetSkill(_itemID);
    if (!skill) return;
    const bool showsLevel = IsOwnSkill(_itemID, kFirstSpiritChildSkill, MonsterType::SoulBoy);
    const std::string title =
        showsLevel ? Format("{0}({1})", skill->name, TextOf(CommonText::kRowLevel, _count)) : skill->name;

    const ui::View card = Card("PetSkillTipsComponent");
    GameHelper::ShowPetSkillInitiativeItem(card["SkillItem"], _itemID, {.level = 1});
    card.Text("Title", GameHelper::GetQualityText(title, skill->quality))
        .Text("SkillType", TextPart(kSkillKinds, skill->skillType == SkillType::TianShenTopSkill))
        .Text("DescLab", SkillDesc(_count));
}

void TipsPanel::ShowHolyBeastSkillTipsData() {
    constexpr float kDescX = -136;
    constexpr float kBelowHeading = 18;

    const DCSkill* skill = DataConfigFactory::GetSkill(_itemID);
    if (!skill) return;
    const bool inStars = IsCompanionSkill(_itemID);
    const u32 next = _count + 1;
    // A missing row for the next level is what marks the top level; both the next description and
    // the step text depend on it.
    const bool canGrow = DataConfigFactory::GetSkillUpgrade(_itemID, next) != nullptr;

    const ui::View card = Card("HolyBeastTipsComponent");
    GameHelper::ShowPetSkillInitiativeItem(card["SkillItem"], _itemID, {.level = 1});
    card.Show("Star", inStars)
        .Text("Name", GameHelper::GetQualityText(skill->name, skill->quality))
        .Text("Level", TextOf(inStars ? kStars : CommonText::kRowLevel, _count))
        .Text("CurrentDesc", SkillDesc(_count))
        .Text("NextDesc", canGrow ? SkillDesc(next) : TextOf(CommonText::kTopLevel))
        .Text("CurrentLevel", canGrow ? TextPart(kNextSteps, inStars, next) : TextOf(CommonText::kTopLevel));
    // "Next" moves below the first description when this frame is laid out.
    NextFrame([card] {
        // The view is captured by value because this runs after the method has returned. Reading
        // the heading's position any earlier would give the place it had before the layout. A
        // heading at y -100 puts the text at -118.
        card["NextDesc"]->SetLocalPosition({kDescX, card["Next"]->localPosition().y - kBelowHeading, 0});
    });
}

/// A level's row holds the figures for the placeholders in the skill's description.
std::string TipsPanel::SkillDesc(u32 level) const {
    const DCSkill* skill = DataConfigFactory::GetSkill(_itemID);
    if (!skill) return {};
    const DCSkillUpgrade* step = DataConfigFactory::GetSkillUpgrade(_itemID, level);
    // A level without a row of its own, such as 0 for a skill not yet learnt, borrows the figures
    // of the level above.
    if (!step) step = DataConfigFactory::GetSkillUpgrade(_itemID, level + 1);
    if (!step) return skill->desc;

    const std::vector<std::string> figures = StringDataParser::Cut(step->desc, ';');
    switch (figures.size()) {
        case 1: return Format(skill->desc, figures[0]);
        case 2: return Format(skill->desc, figures[0], figures[1]);
        case 3: return Format(skill->desc, figures[0], figures[1], figures[2]);
        // A row cut into any other number of figures yields an empty text, so a description with a
        // fourth placeholder needs a case of its own.
        default: return {};
    }
}

}  // namespace ombrix
