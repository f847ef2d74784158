/*
 * Holds the constant table of growth lines and answers lookups in it. Each row ties a line's stage
 * numerical to its experience, skills, equipment, looks and the panel tab that shows it. A field
 * left out of a row keeps its default, and `hasSkins` and `hasTitles` read exactly that: the first
 * four rows have skins, while XianWeiLevel and LingQiLevel have a title type and no config type.
 * No two rows share both panel and tab index.
 */
#include "game/view/panels/advance/advance_line.h"

#include "game/view/ui/growth_parts.h"

namespace ombrix {
namespace {

using enum NumericalType;
using Config = UIConfigType;

// clang-format off
constexpr AdvanceLine kLines[]{
    {.numType = MountLevel, .expType = MountExp, .skillType = MountSkill, .skinType = MountSkin,
     .startEquip = EquipType::Mount1, .subType = ItemSubType::Mount, .configType = Config::Mount,
     .modelType = ModelType::Mounts, .openPanel = PanelEnum::PlayerPanel, .panelIdx = 2, .canRotate = true},
    {.numType = WingLevel, .expType = WingExp, .skillType = WingSkill, .skinType = WingSkin,
     .startEquip = EquipType::Wing1, .subType = ItemSubType::Wing, .configType = Config::Wing,
     .modelType = ModelType::Wings, .openPanel = PanelEnum::PlayerPanel, .panelIdx = 3},
    {.numType = GodWeaponLevel, .expType = GodWeaponExp, .skillType = GodWeaponSkill, .skinType = GodWeaponSkin,
     .startEquip = EquipType::GodWeapon1, .subType = ItemSubType::GodWeapon, .configType = Config::GodWeapon,
     .modelType = ModelType::Weapons, .openPanel = PanelEnum::GuardingPanel, .panelIdx = 1, .canRotate = true},
    {.numType = GuardingLevel, .expType = GuardingExp, .skillType = GuardingSkill, .skinType = GuardingSkin,
     .startEquip = EquipType::Guarding1, .subType = ItemSubType::Guarding, .configType = Config::Guarding,
     .modelType = ModelType::Spirits, .openPanel = PanelEnum::GuardingPanel, .panelIdx = 0, .canRotate = true},
    {.numType = FaZhenLevel, .expType = FaZhenExp, .skillType = FaZhenSkill, .startEquip = EquipType::FaZhen1,
     .configType = Config::FaZhen, .modelType = ModelType::Apertures,
     .openPanel = PanelEnum::GodCouplePanel, .panelIdx = 2},
    {.numType = XianWeiLevel, .expType = XianWeiExp, .skillType = XianWeiSkill, .startEquip = EquipType::XianWei1,
     .titleType = Config::XianWei, .openPanel = PanelEnum::GodCouplePanel, .panelIdx = 3},
    {.numType = TongLingLevel, .expType = TongLingExp, .skillType = TongLingSkill, .startEquip = EquipType::TongLing1,
     .configType = Config::TongLing, .modelType = ModelType::Apertures,
     .openPanel = PanelEnum::PetPanel, .panelIdx = 2},
    {.numType = ShouHunLevel, .expType = ShouHunExp, .skillType = ShouHunSkill, .startEquip = EquipType::ShouHun1,
     .configType = Config::ShouHun, .openPanel = PanelEnum::PetPanel, .panelIdx = 3},
    {.numType = HuaNianLevel, .expType = HuaNianExp, .skillType = HuaNianSkill, .startEquip = EquipType::HuaNian1,
     .configType = Config::HuaNian, .modelType = ModelType::Apertures,
     .openPanel = PanelEnum::SaintessPanel, .panelIdx = 2},
    {.numType = LingQiLevel, .expType = LingQiExp, .skillType = LingQiSkill, .startEquip = EquipType::LingQi1,
     .titleType = Config::LingQi, .openPanel = PanelEnum::SaintessPanel, .panelIdx = 3},
};
// clang-format on

}  // namespace

// Searches the rows in order by their stage numerical alone: MountLevel finds the first row, but
// MountExp finds nothing and gives null. The array's iterator is a plain pointer, so it can be
// returned as it is. It points into the constant table, so the caller must not free it and may
// keep it.
const AdvanceLine* AdvanceLine::Find(NumericalType numType) {
    const auto line = std::ranges::find(kLines, numType, &AdvanceLine::numType);
    return line != std::end(kLines) ? line : nullptr;
}

// Tests a half-open range: the start slot counts, and the slot `kEquipSlots` places after it does
// not. This needs the four slots of a line to follow one another in EquipType. For the mount line
// the range starts at Mount1 and takes in four slots.
bool AdvanceLine::HasSlot(EquipType slot) const {
    return slot >= startEquip && slot < SlotOf(startEquip, kEquipSlots);
}

}  // namespace ombrix
