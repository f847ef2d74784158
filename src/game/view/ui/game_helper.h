#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/types/battle_enums.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/subtype.h"
#include "game/types/table_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/text_styles.h"
#include "host/base/ordered_map.h"
#include "host/scene/ref.h"

namespace ombrix {

class Node;
class OmbrixDataFunc;
struct AttributeData;
struct ConfigAttribute;
struct ConfigCapital;

namespace ui {
class Label;
}

/// Attribute values by type, in the order in which they are shown.
using AttrMap = OrderedMap<AttributeType, u32>;

/// Turns game data into what panels show. A missing table row gives an empty text, never an error.
/// Each group of operations has its own source file, game_helper_<group>.cpp.
class GameHelper {
public:
    /// The frame of an empty item cell.
    static constexpr const char* commonGridRes = "ImgWupinkuang";

    // Markup. Colours are six hexadecimal digits; see `TextColor`.

    static std::string GetColorText(std::string_view str, std::string_view color);
    /// `dark` picks the shade that reads well on a dark background.
    static std::string GetQualityText(std::string_view str, EquipQuality quality, bool dark = false);
    static std::string GetQualityName(EquipQuality quality);
    /// The name of an item (by `id`) or of any other capital (by `subType`).
    static std::string GetItemName(u32 id, Subtype subType, CapitalType capitalType, bool needColor);
    static std::string GetItemName(const ConfigCapital& capital, bool needColor);
    /// With the level, unless that is 0. A skill of the top quality is spelt in rainbow colours instead.
    static std::string GetSkillColorName(u32 skillID, u32 level);
    /// A player's name as a link.
    static std::string AddClickName(std::string_view name);
    /// "have/need", with the first number in the colour of enough or of lacking.
    static std::string GetHaveNeedText(u64 have, u64 need);
    /// The same, for what the main player holds of an item or a money.
    static std::string GetMaterialStr(u64 count, u32 id, Subtype subType, CapitalType type);

    // Labels. A missing label is ignored.

    /// Shows `text`, or the label's present text when that is empty, in a colour.
    static void SetTextColor(Ref<ui::Label> label, std::string_view color, std::string_view text = {});
    /// Tints a label with 0xRRGGBB and keeps its alpha.
    static void SetTextColor(Ref<ui::Label> label, u32 colorValue);
    /// Shows where an item comes from, as a link to that panel.
    static void SetOutputLink(Ref<ui::Label> label, u32 itemID);
    /// A click handler that opens the URL under the finger.
    static void OnTextLink(Ref<Node> obj);

    // Attributes.

    static std::string GetAttrName(AttributeType type);
    /// Rates are stored in ten-thousandths. They show as whole percents, with the sign if `percentSymbol`.
    static std::string GetAttrValueString(AttributeType type, u32 value, bool percentSymbol = true);
    /// One line for each attribute: "HP +100".
    static std::string GetAttrText(const OmbrixDataFunc& func);
    /// `valueZero` shows 0 in place of the value. With neither colour the text has no markup.
    static std::string GetAttrText(const ConfigAttribute* attr, AttrSignType type, bool valueZero = false,
                                   std::string_view attrColor = {}, std::string_view valueColor = {},
                                   bool percentSymbol = true);
    /// "HP+100"
    static std::string GetAttrText(AttributeType type, u32 value);

    // Fight power: each value times its attribute's weight, summed and then truncated.

    static i32 CalculateFightPower(AttributeType type, u32 value);
    static i32 CalculateFightPower(const AttrMap& attrs);
    static i32 CalculateFightPower(std::span<const AttributeData> attrs);
    static i32 CalculateFightPower(const OmbrixDataFunc& attrs);
    static i32 CalculateFightPower(const ConfigAttribute* attr);

    // Numbers.

    /// An amount as an item cell shows it: coins and experience in large units, anything else in full.
    static std::string GetFormatCount(u64 count, u32 id, Subtype subType, CapitalType type);
    /// From `lenth` digits on, in units of ten thousand or of a hundred million.
    static std::string GetNumberStrFormat(u64 value, i32 lenth = 5);
    /// With group separators.
    static std::string MoneyStringFormat(i32 value);
    static std::string MoneyStringFormat(u32 value);
    static std::string MoneyStringFormat(float value);
    /// The numeral of 0 to 99; empty for any other number.
    static std::string GetChineseNumerals(i64 num);
    static std::string Convert10To2(u32 num);
    /// Whether bit `n` is set; false for a bit that a u32 does not have.
    static bool BitOne(u32 num, i32 n);
    static u32 BitCount(u32 val);

    // Times, in seconds.

    /// At least two digits.
    static std::string SupplementZero(u32 value);
    static std::string GetDateStr(u32 time, DurationStyle type);
    /// An end before the start makes a duration of 0.
    static std::string GetDateStr(u32 startTime, u32 endTime, DurationStyle type);
    /// The local date of a timestamp; 0 stands for now.
    static std::string GetDateFormatEx(u32 time, DateStyle type);
    static std::string GetTimeFormat(u32 hour, i32 minute);
    /// A duration's hours and minutes: in words if `chinese`, else as on a clock.
    static std::string GetTimeFormat(u32 time, bool chinese);

    // Captions: what the members of enumerations are called.

    static std::string GetItemTypeName(ItemType type);
    static std::string GetItemSubTypeName(ItemSubType type);
    /// A slot of the role's own equipment, plain or red.
    static std::string GetEquipPartName(EquipType type);
    /// The feature that a slot belongs to.
    static std::string GetSystemPartName(EquipType type);
    static std::string GetJobName(JobType job);
    static std::string GetBigMapIcon(i32 index);
    static std::string GetMonstertTypeName(MonsterType type);
    /// An immortal rank's name, or with `img` its sprite.
    static std::string GetPlayerXianRes(u32 level, bool img);
    /// A growth line, given as the type of its level.
    static std::string GetAdvanceName(NumericalType type);
    static bool IsChineseLanguage();

    // Words that players write. Lengths count UTF-16 units.

    /// The text with every bad word replaced by as many '*'.
    static std::string DetectionBadlWords(std::string_view str);
    static bool MeetNameLength(std::string_view str, i32 minCount, i32 maxCount);
    /// Whether the text has fewer bytes than `len` (with `min`), or more (without).
    static bool LabelLength(std::string_view str, i32 len, bool min);
    /// Whether any character lies outside '0' to 'z'.
    static bool HasIllegalChars(std::string_view str);
    /// From 0, nothing in common, to 1, equal; by edit distance.
    static float CheckStringSimilarity(std::string_view left, std::string_view right);
    static std::string GetRandomName(JobType job, SexType sex);
    static std::string GetNameByType(RandomNameType type, SexType sex);
    /// 32 lower-case hexadecimal digits.
    static std::string GetMD5(std::string_view val);

    // Rules: lookups in the tables.

    /// The amount that a list of conditions asks of one numerical; 0 when it asks none. With `isCheck` an amount of 0
    /// reads as 1.
    static u32 GetLevel(const OmbrixDataFunc& config, NumericalType type = NumericalType::Level, bool isCheck = false);
};

}  // namespace ombrix
