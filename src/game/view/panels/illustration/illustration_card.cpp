/*
 * Joins an item's table row with the level the main player has raised it to, and answers from the
 * two what the card gives, costs and looks like. Cards are made through Find or OfClass, which
 * leave out ids without a row. The level is read once at creation, so a card is a snapshot to be
 * made anew after a change.
 */
#include "game/view/panels/illustration/illustration_card.h"

#include "engine/core/string_extension.h"
#include "game/player/player_unit.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// The word that marks an item as a card, which goes without saying on the card itself.
constexpr TextId kCardWord{938};
// Leaves room for class numbers below 100 within a quality; a larger one would run into the next
// quality's keys.
constexpr u32 kRowsPerQuality = 100;

}  // namespace

IllustrationCard::IllustrationCard(const DCItem& item)
    : _item(&item), _level(MainNumerical(NumericalType::TuJianStar, item.id)) {}

std::optional<IllustrationCard> IllustrationCard::Find(u32 id) {
    const DCItem* item = DataConfigFactory::GetItem(id);
    return item ? std::optional(IllustrationCard(*item)) : std::nullopt;
}

std::vector<IllustrationCard> IllustrationCard::OfClass(TuJianType type) {
    std::vector<IllustrationCard> cards;
    for (const u32 id : MainPlayer()->GetAllItemDatas(ItemType::TuJian, type)) {
        if (const auto card = Find(id)) cards.push_back(*card);
    }
    return cards;
}

bool IllustrationCard::CanActivate() const {
    // Level 0 and at least one copy in the bag; further copies of an active card don't count.
    return !isActive() && MainPlayer()->itemContainer().GetItemCount(id()) > 0;
}

// Rows are shared by cards of the same quality and class. Quality 3 and class 2 give the key 3 *
// 100 + 2 = 302, and the level then picks the row.
const DCNumericalEx* IllustrationCard::RowAt(u32 level) const {
    const u32 key = ToNumber(_item->quality) * kRowsPerQuality + ToNumber(type());
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::TuJianStar, key, level);
}

const OmbrixDataFunc& IllustrationCard::ownAttributes() const {
    return DataConfigExtraFactory::GetItemEx(id())->attributes;
}

i64 IllustrationCard::ownPower() const {
    return GameHelper::CalculateFightPower(ownAttributes());
}

i64 IllustrationCard::power() const {
    return ownPower() + PowerOf(starRow());
}

void IllustrationCard::ShowFace(ui::View widget, bool isLit, PanelEnum owner) const {
    // The unlit picture is a separate texture, named like the lit one with "_1" at the end, so
    // both must exist for a card.
    ShowTexture(widget, isLit ? _item->uiRes : _item->uiRes + "_1", owner);
    const std::string name = GameHelper::GetItemName(id(), 0, CapitalType::Item, /*needColor=*/true);
    widget.Text("Name", StringExtension::ReplaceAll(name, TextOf(kCardWord), ""))
        .Text("TypeLab", GameHelper::GetQualityText(TextPart(CommonText::kClassNames, type()), _item->quality));
}

void IllustrationCard::ShowStars(ui::View widget) const {
    // Level 1 only activates the card and reads 0 here; level 2 reads 2.
    widget.Text("Level", hasStars() ? _level : 0);
}

void IllustrationCard::ShowPower(ui::View label, i64 power) {
    label.Text("", TextOf(CommonText::kCardPower, power));
}

}  // namespace ombrix
