/*
 * Looks up and words the player's fate stones and draws the rows that show them. Stones come from
 * the bag or from the worn slots, and their attributes from config rows found by stone id and
 * level. ShowSlotRows fills a list of slots and ChooseSlot moves the mark within it; both work on
 * a choice that the caller holds and passes by reference, with EquipType::Max standing for no
 * choice. Nothing is remembered here between calls.
 */
#include "game/view/panels/fate/fate_stones.h"

#include <algorithm>

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/fate_prompts.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix::fate {
namespace {

/// Past this many levels the stars go round once more, in red.
constexpr u32 kStarCount = 5;

// BagStones walks this array from front to back, so its order is the order of the result. Yellow
// is left out because those stones belong to the golden slots.
constexpr EquipQuality kCommonQualities[]{EquipQuality::White,  EquipQuality::Green, EquipQuality::Blue,
                                          EquipQuality::Purple, EquipQuality::Orange, EquipQuality::Red};

}  // namespace

StarLook StarOf(int index, u32 level) {
    // Widened to signed 64 bits so that the comparisons with the unsigned level do not mix signs.
    // At level 7 all five stars are lit and stars 0 and 1 are red, since 0+5 and 1+5 are below 7
    // while 2+5 is not. From level 10 on all five are red.
    const i64 at = index;
    return {.lit = at < level, .red = at + kStarCount < level};
}

void ShowStars(ui::View stars, u32 level, bool greyUnlit) {
    ForEachRow(stars, [&](Row star, int index) {
        const StarLook look = StarOf(index, level);
        star->SetActive(look.lit || greyUnlit);
        const Ref<ui::Sprite> sprite = star.Find<ui::Sprite>("");
        if (!sprite) return;
        sprite->SetColor(look.red ? WidgetColor::kRed : kWhite);
        if (greyUnlit) GameHelper::EnableControl(Ref<ui::Graphic>(sprite), look.lit);
    });
}

u32 IntensifyLevelOf(EquipType slot) {
    return MainNumerical(NumericalType::MingGeIntensifyLevel, ToNumber(slot));
}

const DCNumericalEx* LevelRowOf(const ItemData& stone, u32 ahead) {
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::MingGeUpgradeLevel, stone.id(), stone.level() + ahead);
}

std::string AttrLines(const DCNumericalEx* row) {
    std::string lines;
    if (!row) return lines;
    for (const ConfigAttribute* attr : row->attributes.attributes()) {
        if (!lines.empty()) lines += '\n';
        lines += GameHelper::GetAttrText(attr, AttrSignType::Plus);
    }
    return lines;
}

std::string NameAndLevel(const ItemData& stone, u32 level, bool dark) {
    return GameHelper::GetQualityText(Format("{0}Lv.{1}", stone.name(), level), stone.quality(), dark);
}

std::string Destiny::Text(u32 value) const {
    const std::string text =
        Format("{0}+{1}", GameHelper::GetAttrName(type), GameHelper::GetAttrValueString(type, value, true));
    // Reads the skill's quality, so the Destiny must come from DestinyOf; a default one has a null
    // skill.
    return GameHelper::GetQualityText(text, skill->quality, /*dark=*/true);
}

std::optional<Destiny> DestinyOf(u16 skillID) {
    const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
    const DCSkillEx* skillEx = DataConfigExtraFactory::GetSkillEx(skillID);
    const ConfigAttribute* base = skillEx ? skillEx->attributes.GetAttribute() : nullptr;
    OmbrixDataFunc growth;
    // The order of the tests matters: the skill must be known before its needNumerical is read,
    // and the text parsed before its attribute is asked for.
    if (!skill || !base || !growth.Parse(ConfigType::Attr, skill->needNumerical) || !growth.GetAttribute()) return {};
    // The type comes from the base attribute, and only the number of the growth is kept. With base
    // 100 and growth 20, three awakenings give 100 + 20 * 3 = 160.
    return Destiny{skill, AttributeTypeOf(*base), base->value.value, growth.GetAttribute()->value.value};
}

std::vector<ItemPtr> BagStones(bool golden) {
    ItemContainer& bags = MainPlayer()->itemContainer();
    std::vector<ItemPtr> stones;
    const auto take = [&](EquipQuality quality) {
        for (const auto& [sn, stone] : bags.GetMingGes(quality)) stones.push_back(stone);
    };
    if (golden) {
        take(EquipQuality::Yellow);
    } else {
        std::ranges::for_each(kCommonQualities, take);
    }
    return stones;
}

std::vector<ItemPtr> SlottableStones(bool golden, EquipType except) {
    const std::set<u32> worn = prompt::HasFateEquipType(except);
    std::vector<ItemPtr> stones = BagStones(golden);
    std::erase_if(stones, [&](const ItemPtr& stone) { return worn.contains(stone->subType()); });
    return stones;
}

bool AnyWorn(EquipType first, EquipType end) {
    return std::ranges::any_of(kSlots, [&](EquipType slot) {
        // Only members of kSlots are tested, so a range may span the numbers between the common
        // and the golden slots.
        return slot >= first && slot < end && MainPlayer()->GetEquip(slot) != nullptr;
    });
}

void ShowSlotFrame(ui::View row, const ItemPtr& stone) {
    row.Show("Icon", stone != nullptr);
    if (!stone) {
        row.Sprite("", GameHelper::commonGridRes);
        return;
    }
    row.Sprite("", GameHelper::GetQualityRes(ToNumber(stone->quality()))).Sprite("Icon", stone->itemCfg()->icon);
}

void ShowStoneEntry(ui::View entry, const ItemData& stone) {
    const DCNumericalEx* row = LevelRowOf(stone);
    entry.Sprite("IconItem", GameHelper::GetQualityRes(ToNumber(stone.quality())))
        .Sprite("IconItem/ItemIcon", stone.itemCfg()->icon)
        .Text("ItemName", NameAndLevel(stone, stone.level(), /*dark=*/false))
        .Text("AttrLabel", AttrLines(row))
        .Text("PowerLab", TextOf(CommonText::kPower, PowerOf(row)));
}

void ShowSlotRows(ui::View grid, std::span<const EquipType> slots, EquipType& chosen, ui::View& chosenRow,
                  const std::function<void(ui::View, EquipType)>& show, Owner owner,
                  const std::function<void(EquipType, ui::View)>& onSelect) {
    ClearRows(grid);
    for (const EquipType slot : slots) {
        const Row row = AddRow(grid, "FateItem");
        row.Hide("Opt");
        show(row, slot);
        // Runs only while the choice is still Max, so the first filled slot wins and later ones
        // fail the test. If a choice comes in already made, neither it nor chosenRow is touched
        // and no row gets the mark.
        if (MainPlayer()->GetEquip(slot) && chosen == EquipType::Max) {
            chosen = slot;
            chosenRow = row;
            row.Show("Opt");
        }
        // The callback is copied into the handler because the tap comes long after this call has
        // returned.
        row.OnClick(owner, [onSelect, slot, row] { onSelect(slot, row); });
    }
}

bool ChooseSlot(EquipType slot, ui::View row, EquipType& chosen, ui::View& chosenRow, TextId empty) {
    // Tested before the stone, so a second tap on the chosen row does nothing and shows no
    // message.
    if (slot == chosen) return false;
    if (!MainPlayer()->GetEquip(slot)) {
        AddBroadcast(TextOf(empty));
        return false;
    }
    // There is no earlier row to unmark when nothing had been chosen yet.
    if (chosenRow) chosenRow.Hide("Opt");
    chosen = slot;
    chosenRow = row;
    row.Show("Opt");
    return true;
}

}  // namespace ombrix::fate
