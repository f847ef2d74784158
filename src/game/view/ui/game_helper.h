#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/types/battle_enums.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/subtype.h"
#include "game/types/table_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/fill_options.h"
#include "game/view/ui/node_ref.h"
#include "game/view/ui/text_styles.h"
#include "host/base/ordered_map.h"
#include "host/scene/ref.h"

namespace ombrix {

class Args;
class Node;
class OmbrixDataFunc;
struct AttributeData;
class BroadcastCapitalData;
struct ConfigAttribute;
struct ConfigCapital;
struct DCUiConfig;
struct OutputData;
struct StUseItem;

namespace ui {
class Graphic;
class Label;
class Table;
}  // namespace ui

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
    /// A price in words, its count before its name: "50 Diamonds".
    static std::string GetPriceText(const ConfigCapital& capital);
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
    /// Closes the open windows and goes to an item's source.
    static void OpenOutput(const OutputData& source);
    /// A click handler that opens the URL under the finger.
    static void OnTextLink(Ref<Node> obj);

    // Item cells (see the template "IconItem"). A missing cell or grid is ignored.

    static void ShowItemData(NodeRef item, const ConfigCapital& data, ItemCellOptions options = {});
    /// One cell for each capital, but none for a numerical with a subtype.
    static void ShowCapitalData(NodeRef grid, const OmbrixDataFunc& func, ItemGridOptions options = {});
    static void ShowCapitalData(NodeRef grid, std::span<const ConfigCapital* const> list, ItemGridOptions options = {});
    static void ShowCapitalData(NodeRef grid, std::span<const ConfigCapital> list, ItemGridOptions options = {});
    static void ShowCapitalData(NodeRef grid, std::span<const BroadcastCapitalData> list, ItemGridOptions options = {});
    /// Makes a cell of orange quality or better sparkle.
    static void AddQualityEffect(EquipQuality quality, NodeRef item);
    /// The three main moneys have a small icon too.
    static std::string GetItemIcon(u32 id, Subtype subType, CapitalType capitalType, bool isSmall = false);
    static std::string GetItemIcon(const ConfigCapital& capital, bool isSmall = false);
    static EquipQuality GetItemQuality(u32 id, Subtype subType, CapitalType capitalType);
    static EquipQuality GetItemQuality(const ConfigCapital& capital);
    /// What the main player holds of an item or a money.
    static u64 GetMaterialCount(u32 id, Subtype subType, CapitalType type);
    static u64 GetMaterialCount(const ConfigCapital& capital);

    // Tips. The two that take a node are the click handlers of item and skill cells.

    static void OpenTips(Ref<Node> btn);
    static void ShowTips(u32 itemID, u32 count = 0);
    static void ShowMoneyTips(Subtype subType, CapitalType type, u32 count = 0);
    static void ShowSkillTips(Ref<Node> btn);

    // Skill and pet cells.

    /// The cell is a frame with "Icon", "Type", "Desc", "SkillName" and perhaps "Lock".
    static void ShowPetSkillInitiativeItem(NodeRef item, u32 skillID, SkillCellOptions options = {});
    static void SetSkillName(Ref<ui::Label> label, u32 skillID, u32 level);
    /// The name that the main player has given the pet, or else its kind's, in the colour of its quality.
    static void SetPetName(Ref<ui::Label> label, u32 monsterID);
    static void ShowPetQuality(NodeRef grid, u32 quality);

    // The look of a control that cannot be used.

    /// Dims a node with its shown descendants, labels excepted, and makes them deaf to touch; or undoes that.
    static void EnableControl(Ref<Node> item, bool enable);
    /// Dims one sprite, texture or label.
    static void EnableControl(Ref<ui::Graphic> widget, bool enable);
    static Color GetEnableColor(bool enable);

    // Sprite names; empty when the UI table has none.

    /// One of the ';'-separated parts of a row's `res`.
    static std::string GetUIConfigRes(Subtype type, Subtype subType, Subtype index);
    /// The frame of an item cell. Monsters give their level as the quality.
    static std::string GetQualityRes(Subtype quality, Subtype subtype = 0);
    static std::string GetUnEquipResName(EquipType type);
    static std::string GetPetTypeResName(Subtype type);
    static std::string GetTroopsJobIcon(Subtype job);
    static std::string GetCrossBattleCampRes(u32 camp, bool bigIcon);
    static std::string GetHeadIconRes(SexType sex, JobType job);
    static std::string GetRoleImage(JobType job, SexType sex);
    static std::string GetLockRes(bool locked);
    /// The rows of one type, in table order.
    static std::span<const DCUiConfig* const> GetUIConfigData(Subtype type);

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

    // Attribute lines. Each call replaces all the lines of its grid or table.

    static void ShowAttr(NodeRef grid, const OmbrixDataFunc& func, AttrLineOptions options = {});
    static void ShowAttr(NodeRef grid, const AttrMap& attrs, AttrLineOptions options = {});
    static void ShowAttr(NodeRef grid, std::span<const AttributeData> attrs, AttrLineOptions options = {});
    /// Always centred, and with the real values.
    static void ShowAttr(Ref<ui::Table> table, const OmbrixDataFunc& func, AttrLineOptions options = {});
    /// Fills one line and appends it to the grid.
    static void ShowAttrData(NodeRef grid, Ref<Node> item, const ConfigAttribute& attr, AttrLineOptions options = {});

    // Sets of attributes. Sums and products wrap; differences stop at 0.

    /// Of a type that is listed twice the first value counts.
    static AttrMap ToAttrMap(const OmbrixDataFunc& func) { return MultiplyAttr(func, 1); }
    static AttrMap MultiplyAttr(const OmbrixDataFunc& func, u32 count);
    static AttrMap AddAttr(const OmbrixDataFunc& nextFunc, const OmbrixDataFunc& lastFunc);
    /// With `isZero` the map only gains the types that it lacks, at 0.
    static AttrMap AddAttr(AttrMap nextDic, const OmbrixDataFunc& lastFunc, bool isZero = false);
    static AttrMap AddAttr(AttrMap nextDic, const AttrMap& lastDic);
    static AttrMap SubAttr(const OmbrixDataFunc& nextFunc, const OmbrixDataFunc& lastFunc);
    /// What the step from `level` to the next adds, for the attributes that both rows list in the same place.
    static OrderedMap<AttributeType, i32> GetLevelAttrDiffVal(NumericalType numericalType, Subtype subtype, u32 level);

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
    static u32 TaskAwardTypeValue(const OmbrixDataFunc& data, CapitalType type, Subtype subtype);
    /// The lowest level worn in the slots from `minType` up to, but not including, `maxType`; 0 when one is empty or
    /// of another quality. `EquipQuality::Max` stands for any.
    static u32 GetEquipMinLevel(EquipType minType, EquipType maxType, EquipQuality quality);
    /// The stars that so many re-rolls of skills have earned.
    static u32 GetXilianStars(u32 count, BapitzeStarType starType);
    /// The grade of a rating in the king contest, or with `big` the group of grades that it is in.
    static u32 GetKingChampionshipStage(u32 level, bool big);
    static u32 GetDynamicSubType(DynamicDataType type, u32 value);
    static EquipQuality GetEscortQuality(u32 type);
    /// The first list, with each capital of the second added to its like or else appended.
    static std::vector<ConfigCapital> CombineMailRewards(std::span<const ConfigCapital> attachList1,
                                                         std::span<const ConfigCapital> attachList2);

    // Confirmations, which the player can switch off.

    /// True when it has asked, and a confirmation will draw; on false the caller draws. `count` is the part of the text
    /// that names the kind of draw.
    static bool TreasueReminderTips(IsTipsType tips, TreasureBtnType type, const ConfigCapital& capital, bool isFree,
                                    MiscType subType, i32 count);
    /// Asks before decomposing. Does nothing when the question is switched off.
    static void ResolveItemTips(IsTipsType tips, std::vector<StUseItem> list);
    static void OnConfirmZhaoHuan(const Args& data);
    static void OnConfirmResolve(const Args& data);

    // Previews.

    /// The first item of a list that has a model, or 0.
    static u32 GetCanShowModelItem(const OmbrixDataFunc& fun);
    /// Builds an item's model under the holder and turns the holder to suit it. Empty for an item that has none.
    static Ref<Node> ShowItemModel(u32 itemID, Ref<Node> modelShowObj);

    // Geometry on the map. `Dir` and `ConvertTwoDir` count as the engine does: 0 is none, 1 is up, and on clockwise.

    static u32 Distance(i32 fromX, i32 fromY, i32 toX, i32 toY);
    static i32 Dir(i32 fromX, i32 fromY, i32 toX, i32 toY);
    /// In degrees, from -180 to 180.
    static float GetAngle(i32 fromX, i32 fromY, i32 toX, i32 toY);
    /// A diagonal step goes `distance` along both axes.
    static Vec3 GetForwordPos(DirectionType dirType, Vec3 curPos, float distance);
    /// The nearest of the four diagonal facings.
    static i32 ConvertTwoDir(DirectionType dirType);
};

}  // namespace ombrix
