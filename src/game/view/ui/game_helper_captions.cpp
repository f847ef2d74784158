/*
 * Finds UI captions by turning an enum or index into a part number of one text and reading that
 * part through TextPart. Many enums are used as part numbers directly, so their numbering has to
 * match the order of the parts in the text. Equipment and growth lines are mapped first, since
 * their numbers don't line up with the parts.
 */
#include "game/view/ui/game_helper.h"

#include <algorithm>
#include <array>

#include "engine/core/language.h"
#include "game/data/game_constant.h"
#include "game/view/ui/common_texts.h"

namespace ombrix {
namespace {

constexpr TextId kItemSubTypeNames{27};
constexpr TextId kJobNames{28};
constexpr TextId kBigMapIcons{30};
constexpr TextId kGrowthLineNames{66};
constexpr TextId kMonsterTypeNames{143};
constexpr TextId kImmortalRankNames{242};
constexpr TextId kSlotBlockNames{884};

constexpr int kSlotsPerBlock = 10;

/// In the order of their names.
constexpr std::array kGrowthLines{
    NumericalType::MountLevel,    NumericalType::WingLevel,      NumericalType::PetLevel,
    NumericalType::GuardingLevel, NumericalType::GodWeaponLevel, NumericalType::ShouHunLevel,
    NumericalType::TongLingLevel, NumericalType::XianWeiLevel,   NumericalType::FaZhenLevel,
    NumericalType::XuanNvLevel,   NumericalType::LingQiLevel,    NumericalType::HuaNianLevel,
};

}  // namespace

std::string GameHelper::GetItemTypeName(ItemType type) {
    return TextPart(CommonText::kItemTypeNames, type);
}

std::string GameHelper::GetItemSubTypeName(ItemSubType type) {
    return TextPart(kItemSubTypeNames, type);
}

std::string GameHelper::GetEquipPartName(EquipType type) {
    // Red equipment shares the slot names of the ordinary kind: numbers from RedWeapon on are
    // shifted down, so that RedWeapon itself reads part 0.
    const bool red = type >= EquipType::RedWeapon;
    return TextPart(CommonText::kSlotNames, ToNumber(type) - (red ? ToNumber(EquipType::RedWeapon) : 0));
}

std::string GameHelper::GetSystemPartName(EquipType type) {
    // Ten consecutive numbers share a name: 20 to 29 read part 2.
    return TextPart(kSlotBlockNames, ToNumber(type) / kSlotsPerBlock);
}

std::string GameHelper::GetJobName(JobType job) {
    return TextPart(kJobNames, job);
}

std::string GameHelper::GetBigMapIcon(i32 index) {
    return TextPart(kBigMapIcons, index);
}

std::string GameHelper::GetMonstertTypeName(MonsterType type) {
    return TextPart(kMonsterTypeNames, type);
}

std::string GameHelper::GetPlayerXianRes(u32 level, bool img) {
    // With img the result is a resource name built from the level, ImgGrade3 for level 3, and the
    // text table isn't read.
    return img ? Format("ImgGrade{0}", level) : TextPart(kImmortalRankNames, level);
}

std::string GameHelper::GetAdvanceName(NumericalType type) {
    const auto line = std::ranges::find(kGrowthLines, type);
    // The position in kGrowthLines is the part number, so WingLevel reads part 1. A type not in
    // the array falls back to part 0, which MountLevel reads too.
    return TextPart(kGrowthLineNames, line != kGrowthLines.end() ? line - kGrowthLines.begin() : 0);
}

bool GameHelper::IsChineseLanguage() {
    const LanguageType language = OmbrixLanguage::language();
    return language == LanguageType::CN || language == LanguageType::TW;
}

}  // namespace ombrix
