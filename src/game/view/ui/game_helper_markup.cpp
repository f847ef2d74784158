/*
 * Builds the label markup for names, prices and amounts, in which a colour tag opens a stretch of
 * text and a closing tag ends it. GetColorText writes the pair, GetQualityText picks the colour by
 * quality, and the item and skill names build on these two. Rows missing from the tables yield an
 * empty string without tags, so callers get no stray markup.
 */
#include "game/view/ui/game_helper.h"

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/view/ui/common_texts.h"
#include "host/base/utf8.h"

namespace ombrix {
namespace {

constexpr TextId kQualityNames{120};
constexpr TextId kRainbowColors{134};
constexpr TextId kQualityColorsOnDark{164};
constexpr TextId kNameWithLevel{188};

/// Moneys and numericals have no quality of their own.
constexpr EquipQuality kCapitalQuality = EquipQuality::Purple;

std::string RainbowText(std::string_view text) {
    const std::vector<std::string> colors = GameConstant::GetTexts(kRainbowColors);
    // Without colours the text stays plain; the modulo below would otherwise divide by zero.
    if (colors.empty()) return std::string(text);

    std::string result;
    size_t index = 0;
    // Taken character by character and not by byte, since a tag inside a multi-byte sequence would
    // break it.
    for (const char32_t character : DecodeUtf8(text)) {
        // The colours repeat: with three of them, the fourth character takes the first again.
        result += GameHelper::GetColorText(EncodeUtf8({&character, 1}), colors[index++ % colors.size()]);
    }
    return result;
}

}  // namespace

std::string GameHelper::GetColorText(std::string_view str, std::string_view color) {
    return Format("[{0}]{1}[-]", color, str);
}

std::string GameHelper::GetQualityText(std::string_view str, EquipQuality quality, bool dark) {
    return GetColorText(str, TextPart(dark ? kQualityColorsOnDark : CommonText::kQualityColors, quality));
}

std::string GameHelper::GetQualityName(EquipQuality quality) {
    return TextPart(kQualityNames, quality);
}

std::string GameHelper::GetItemName(u32 id, Subtype subType, CapitalType capitalType, bool needColor) {
    // An item is found by its id; everything else by type and sub-type, with the id ignored.
    if (capitalType == CapitalType::Item) {
        const DCItem* item = DataConfigFactory::GetItem(id);
        if (!item) return {};
        return needColor ? GetQualityText(item->name, item->quality) : item->name;
    }
    const DCUiConfig* capital = DataConfigFactory::GetUiConfig(capitalType, subType);
    if (!capital) return {};
    return needColor ? GetQualityText(capital->name, kCapitalQuality) : capital->name;
}

std::string GameHelper::GetItemName(const ConfigCapital& capital, bool needColor) {
    return GetItemName(capital.id, capital.subType, capital.type, needColor);
}

std::string GameHelper::GetPriceText(const ConfigCapital& capital) {
    return Format("{0} {1}", capital.count.value, GetItemName(capital, /*needColor=*/false));
}

std::string GameHelper::GetSkillColorName(u32 skillID, u32 level) {
    const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
    if (!skill) return {};
    // Names of Yellow skills are coloured character by character and leave the level out.
    if (skill->quality == EquipQuality::Yellow) return RainbowText(skill->name);
    // Level 0 means the bare name, which SetSkillName callers use to hide the level.
    return GetQualityText(level == 0 ? skill->name : TextOf(kNameWithLevel, skill->name, level), skill->quality);
}

std::string GameHelper::AddClickName(std::string_view name) {
    // The name is both the link target and the visible text: Ann links to PlayerID@Ann.
    return Format("[url=PlayerID@{0}]{0}[/url]", name);
}

std::string GameHelper::GetHaveNeedText(u64 have, u64 need) {
    // Having exactly what is needed is enough: 5 of 5 takes the enough colour, 4 of 5 the lacking
    // one. The slash belongs to the neutral part.
    return Format("[{0}]{1}[-][{2}]/{3}[-]", have < need ? TextColor::kLacking : TextColor::kEnough, have,
                  TextColor::kNeutral, need);
}

std::string GameHelper::GetMaterialStr(u64 count, u32 id, Subtype subType, CapitalType type) {
    // The count passed in is the need; what the player has is looked up here.
    return GetHaveNeedText(GetMaterialCount(id, subType, type), count);
}

}  // namespace ombrix
