/*
 * Fills the information cards that `ReminderPanel::OnStart` reveals. Most of them take an id from
 * `_data`, look up its configuration rows and combine these with the player's own numbers; the
 * odds come from the message text instead. The fate stone card uses no reminder data:
 * `GetMingGeAttr` sums the worn stones through the helpers above it, and `ShowFateAttrs` lists the
 * result. Where a row is missing, the helpers leave out its text or its share of the sum.
 */
#include "game/view/panels/dialogs/reminder_panel.h"

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kCompanionRerolls{141};
constexpr TextId kRerollMaterials{142};
constexpr TextId kMapNeeds{348};   // a level; the map before
constexpr TextId kMagicToolRerolls{739};

// Types of the UI table.
constexpr u16 kMagicTools = 109;
constexpr u16 kMaps = 300;

/// The rows of `DynamicDataType::BaptizeMaterials`.
enum class RerollCost : u16 { Pet = 1, MagicTool = 3, SpiritChild = 4 };

// Gives an empty name when the list holds no item, so the materials text can still be built.
std::string FirstItemName(const OmbrixDataFunc& list) {
    const ConfigCapital* item = list.GetCapital();
    return item ? GameHelper::GetItemName(item->id, 0, CapitalType::Item, /*needColor=*/false) : "";
}

// The kind is the key of the cost row. Without that row the name and count are still shown, and
// the description keeps the text it had.
void FillReroll(ui::View card, std::string_view name, std::string_view count, RerollCost kind) {
    card.Text("Name", name).Text("Count", count);
    if (const DCDynamicEx* cost = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, kind)) {
        card.Text("Desc",
                  TextOf(kRerollMaterials, FirstItemName(cost->firstCapitals), FirstItemName(cost->secondCapitals)));
    }
}

// The level is stored as the count of the stage rule's requirement. The result is empty if the
// stage has no rule or the rule has no requirement.
std::string LevelNeededFor(i64 stage) {
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::PassLevel, stage);
    const ConfigCapital* need = rule ? rule->needNumerical.GetCapital() : nullptr;
    return need ? TextPart(kMapNeeds, 0, need->count.value) : "";
}

// A level without a row adds nothing. The sum is moved into `AddAttr` and assigned from its
// result, so it is valid again after the call.
void AddRowAttrs(AttrMap& sum, NumericalType type, u32 subtype, u32 level) {
    if (const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(type, subtype, level)) {
        sum = GameHelper::AddAttr(std::move(sum), row->attributes);
    }
}

void AddStoneAttrs(AttrMap& sum, const ItemData& stone, EquipType slot) {
    // The intensify level belongs to the slot and the upgrade level to the stone. A stone of level
    // 3 in a slot intensified to 5 adds its upgrade row 3 and its intensify row 5, both found
    // under the stone's id.
    const u32 intensified = MainNumerical(NumericalType::MingGeIntensifyLevel, slot);
    AddRowAttrs(sum, NumericalType::MingGeUpgradeLevel, stone.id(), stone.level());
    AddRowAttrs(sum, NumericalType::MingGeIntensifyLevel, stone.id(), intensified);
}

// Comes on top of `AddStoneAttrs`: a stone of level 5 that is not awakened has its row 5 added
// there and its row 1 here.
void AddAwakenedAttrs(AttrMap& sum, const ItemData& stone) {
    const u32 awakened = stone.awakenLevel();
    // The awakening's row is under the stone's id like its levels'; before any, its first level's row counts.
    if (awakened != 0) {
        AddRowAttrs(sum, NumericalType::MingGeAwakenLevel, stone.id(), awakened);
    } else {
        AddRowAttrs(sum, NumericalType::MingGeUpgradeLevel, stone.id(), 1);
    }
    for (const u16 skillID : stone.skills()) {
        const DCSkillEx* skill = DataConfigExtraFactory::GetSkillEx(skillID);
        if (!skill) continue;
        // A skill's own attributes count even without an awakening. If a skill gives 10 and adds 4
        // for each awakening, a stone awakened 3 times gets 10 + 3 × 4 = 22 from it.
        sum = GameHelper::AddAttr(std::move(sum), skill->attributes);
        if (awakened == 0) continue;
        // For a stone's skill, this column holds what each awakening adds.
        sum = GameHelper::AddAttr(std::move(sum), GameHelper::MultiplyAttr(skill->needNumerical, awakened));
    }
}

}  // namespace

void ReminderPanel::ShowReroll(ui::View card) const {
    const u32 subject = _data->value;
    // `otherValue` tells what `value` identifies: a magic tool when it is not zero, otherwise a
    // companion from the monster table.
    if (_data->otherValue != 0) {
        const DCUiConfig* tool = DataConfigFactory::GetUiConfig(kMagicTools, subject);
        FillReroll(card, tool ? GameHelper::GetQualityText(tool->name, EquipQuality::Purple) : "",
                   TextOf(kMagicToolRerolls, MainNumerical(NumericalType::FaQiCount, subject)), RerollCost::MagicTool);
    } else if (const DCMonster* monster = DataConfigFactory::GetMonster(subject)) {
        const u32 rerolls = MainNumerical(NumericalType::AssistSkillsWashCount, subject);
        // A companion's quality, which colours its name, is read from the monster row's `level`
        // column.
        FillReroll(card, GameHelper::GetQualityText(monster->name, static_cast<EquipQuality>(monster->level)),
                   TextOf(kCompanionRerolls, GameHelper::GetMonstertTypeName(monster->type), rerolls),
                   monster->type == MonsterType::SoulBoy ? RerollCost::SpiritChild : RerollCost::Pet);
    }
}

void ReminderPanel::ShowMap(ui::View card) const {
    const DCUiConfig* map = DataConfigFactory::GetUiConfig(kMaps, _data->value);
    if (!map || !MainPlayer()) return;
    // For maps, these two text columns of the UI table hold the numbers of the first and last
    // stage.
    const i64 firstStage = StringExtension::ToInt32(map->configs);
    const i64 lastStage = StringExtension::ToInt32(map->res);
    const i64 stage = MainPlayer()->passLevelID();
    const bool locked = stage < firstStage;

    // For a map with stages 11 to 20, a player at stage 8 sees it locked, with the level needed
    // for stage 11. At stage 15 it shows part 1 of the state text, and at stage 25, past the last
    // stage, part 0.
    card.Text("SceneName", map->name)
        .Text("LeftName", map->name)
        .Show("SceneName", stage > firstStage)
        .Show("LeftName", locked)
        .Show("Desc", locked)
        .Show("needCondition", locked)
        .Text("needLevel", locked ? LevelNeededFor(firstStage) : TextPart(CommonText::kMapStates, stage <= lastStage));
    // The map before is the one numbered one lower. Where there is none, the condition keeps the
    // text it had.
    if (const DCUiConfig* previous = DataConfigFactory::GetUiConfig(kMaps, _data->value - 1)) {
        card.Text("needCondition", TextPart(kMapNeeds, 1, previous->name));
    }
}

void ReminderPanel::ShowOdds(ui::View card) const {
    constexpr double kOddsPerPercent = 100;
    // An entry holds an item id and its odds in hundredths of a percent, so 250 is shown as 2.5%.
    // The divisor is a `double` to keep the fraction. Entries with fewer than two pieces or with
    // an unknown item are skipped.
    StringDataParser::Parse(_data->msg, ";|", [&](const StringDataParser::Pieces& entry) {
        if (entry.size() < 2) return;
        const DCItem* item = DataConfigFactory::GetItem(StringExtension::ToUInt32(entry[0]));
        if (!item) return;
        AddRow(card["ScrollView/Grid"], "TreasureProbabilityItem")
            .Text("Name", GameHelper::GetQualityText(item->name, item->quality))
            .Text("Count", Format("{0}%", StringExtension::ToUInt32(entry[1]) / kOddsPerPercent));
    });
}

void ReminderPanel::ShowGuardIncome(ui::View card) const {
    // The reminder's `value` is itself a numerical type. It gives the player's level at this post
    // and, together with that level, selects the rows for the name and the income.
    const auto post = static_cast<NumericalType>(_data->value);
    const u32 level = MainNumerical(post);
    const DCNumerical* row = DataConfigFactory::GetNumerical(post, 0, level);
    if (!row) return;
    GameHelper::ShowCapitalData(card["RewardGrid"], DataConfigExtraFactory::GetNumericalEx(post, 0, level)->incomes);
    card.Text("Name", Format("{0}Lv.{1}", row->name, level));
}

void ReminderPanel::ShowFateAttrs(ui::View card) {
    constexpr int kFrameHeight = 100;
    constexpr int kHeightPerAttr = 20;  // two share a line

    const AttrMap attrs = GetMingGeAttr();
    for (const auto& [type, value] : attrs) {
        if (value == 0) continue;
        AddRow(card["AttrGroup"], "MGAttrItem")
            .Text("", Format("{0}+{1}", GameHelper::GetAttrName(type), GameHelper::GetAttrValueString(type, value)));
    }
    // The card grows with its list: six attributes fill three lines and give a height of 100 + 6 ×
    // 20 = 220.
    ResizeCard(card, kFrameHeight + kHeightPerAttr * Count(attrs));
}

// Without a player the sum stays empty, and the card then lists nothing.
AttrMap ReminderPanel::GetMingGeAttr() {
    AttrMap sum;
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return sum;

    // Walks the slots by number, both ends included, so the enum values from `first` to `last`
    // must stay consecutive. Empty slots are skipped, and the visitor receives the slot because
    // the intensify level depends on it.
    const auto forEachStone = [&](EquipType first, EquipType last, auto visit) {
        for (int number = ToNumber(first); number <= ToNumber(last); ++number) {
            const auto slot = static_cast<EquipType>(number);
            if (const ItemPtr stone = player->GetEquip(slot)) visit(*stone, slot);
        }
    };
    forEachStone(EquipType::MingGe1, EquipType::MingGe6,
                 [&](const ItemData& stone, EquipType slot) { AddStoneAttrs(sum, stone, slot); });
    // Stones in the yellow slots count the same way as the others and add their awakening and
    // skills as well.
    forEachStone(EquipType::YellowMingGe1, EquipType::YellowMingGe6, [&](const ItemData& stone, EquipType slot) {
        AddStoneAttrs(sum, stone, slot);
        AddAwakenedAttrs(sum, stone);
    });
    return sum;
}

}  // namespace ombrix
