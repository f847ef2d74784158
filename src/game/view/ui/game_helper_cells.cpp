/*
 * Fills item, skill and pet cells and opens the tips behind them. The ShowCapitalData overloads
 * bring each kind of list down to ConfigCapital records and pass them through AddCell to
 * ShowItemData. A cell's data is bound to its node, and the click handlers OpenTips and
 * ShowSkillTips later read it back by position and type, so binding and reading have to change
 * together. IsAbstract decides whether icon and quality come from the item table or from
 * elsewhere.
 */
#include "game/view/ui/game_helper.h"

#include "engine/core/format.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"
#include "game/types/item_records.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_manager.h"
#include "host/base/utf8.h"
#include "host/ui/label.h"

namespace ombrix {
namespace {

constexpr u16 kQualityEffectConfig = 106;
constexpr u16 kSkillFrameConfig = 108;
constexpr int kLongestBriefName = 5;
constexpr int kCutNameLength = 4;
constexpr u32 kTopPetQuality = 6;

/// Moneys and numericals are described by the UI table, all else by the item table.
bool IsAbstract(CapitalType type) {
    return type == CapitalType::Money || type == CapitalType::Numerical;
}

std::string CellName(const ConfigCapital& capital, bool brief) {
    if (!brief) return GameHelper::GetItemName(capital, true);
    // Fetched without colour, because the tags would count towards the length and a cut could lose
    // the closing one. The colour goes on after the cut.
    std::string name = GameHelper::GetItemName(capital, false);
    // A name of length 5 stays whole; one of length 6 is cut to 4 and gets the dots.
    if (TextLength(name) > kLongestBriefName) name = TruncateText(name, kCutNameLength) + ". .";
    return GameHelper::GetQualityText(name, GameHelper::GetItemQuality(capital));
}

std::string CellCount(const ConfigCapital& capital, const ItemCellOptions& options) {
    const u64 amount = capital.count.value;
    // The material form shows what the player has against this amount, and takes precedence over
    // options.count.
    if (options.isShowMaterial) return GameHelper::GetMaterialStr(amount, capital.id, capital.subType, capital.type);
    // An options.count of 0 means no override, so the record's own amount is shown.
    return GameHelper::GetFormatCount(options.count != 0 ? options.count : amount, capital.id, capital.subType,
                                      capital.type);
}

bool IsGrowthEquipment(const DCItem& item) {
    const auto slot = static_cast<EquipType>(item.subType);
    // Both ends are bounds and not slots themselves, hence the strict comparisons.
    return item.type == ItemType::Equip && slot > EquipType::EquipMax && slot < EquipType::XuanNvMax;
}

bool IsActiveSkill(const DCSkill& skill) {
    // TianShenSkill counts as active whatever its passive flags say; TianShenTopSkill, below,
    // never does.
    if (skill.skillType == SkillType::TianShenSkill) return true;
    return !skill.showPassive && !skill.passive && skill.skillType != SkillType::TianShenTopSkill;
}

void AddCell(NodeRef grid, const ConfigCapital& capital, const ItemGridOptions& options) {
    // A numerical with a sub-type other than 0 gets no cell, so a grid can hold fewer cells than
    // its list has entries.
    if (capital.type == CapitalType::Numerical && capital.subType != 0) return;
    GameHelper::ShowItemData(AddRow(grid, "IconItem"), capital,
                             {.isShowName = options.isShowName,
                              .isShowCount = options.isShowCount,
                              .isShowTips = options.isShowTips,
                              .isShowMaterial = options.isShowMaterial});
}

}  // namespace

void GameHelper::ShowItemData(NodeRef item, const ConfigCapital& data, ItemCellOptions options) {
    if (!item) return;
    const ui::View cell(item);
    cell.Sprite("", GetQualityRes(GetItemQuality(data))).Sprite("ItemIcon", GetItemIcon(data));
    // Bound either way, so that what a cell lists can be read back from it.
    OmbrixParamBinder::BindParams(item, {Value::Of(data)});
    // OpenTips depends on the record bound just above.
    if (options.isShowTips) cell.OnClick(&OpenTips);

    const ui::View name = cell.Optional("ItemNameLab").Show("", options.isShowName);
    if (options.isShowName) name.Text("", CellName(data, options.nameBrief));
    cell.Optional("Count").Show("", options.isShowCount && data.count != 0).Text("", CellCount(data, options));

    // Without a row it is hidden too, or a reused cell would keep the last item's stage.
    const DCItem* row = DataConfigFactory::GetItem(data.id);
    const ui::View stage = cell.Optional("Stage").Show("", row && IsGrowthEquipment(*row));
    if (row) stage.Text("", Format("{0}j", row->level));
}

void GameHelper::ShowCapitalData(NodeRef grid, const OmbrixDataFunc& func, ItemGridOptions options) {
    ShowCapitalData(grid, func.capitals(), options);
}

void GameHelper::ShowCapitalData(NodeRef grid, std::span<const ConfigCapital* const> list, ItemGridOptions options) {
    // Without clear the new cells follow the existing ones, so several lists can share one grid.
    if (options.clear) ClearRows(grid);
    for (const ConfigCapital* capital : list) {
        // Null entries are skipped.
        if (capital) AddCell(grid, *capital, options);
    }
}

void GameHelper::ShowCapitalData(NodeRef grid, std::span<const ConfigCapital> list, ItemGridOptions options) {
    if (options.clear) ClearRows(grid);
    for (const ConfigCapital& capital : list) AddCell(grid, capital, options);
}

void GameHelper::ShowCapitalData(NodeRef grid, std::span<const BroadcastCapitalData> list, ItemGridOptions options) {
    if (options.clear) ClearRows(grid);
    for (const BroadcastCapitalData& gain : list) {
        // Copied into the record type that AddCell takes. The casts narrow the values, so an id
        // has to fit in 16 bits and a sub-type in 8.
        ConfigCapital capital;
        capital.type = gain.type();
        capital.subType = static_cast<u8>(gain.subType());
        capital.id = static_cast<u16>(gain.itemID());
        capital.count = static_cast<u32>(gain.count());
        AddCell(grid, capital, options);
    }
}

void GameHelper::AddQualityEffect(EquipQuality quality, NodeRef item) {
    const ui::View holder = ui::View(item).Optional("Effect");
    if (quality < EquipQuality::Orange || !holder) return;
    // Emptied first, so that a second call replaces the effect and doesn't stack another on it.
    ClearRows(holder);
    // Effects start at Orange, which takes index 0; the next quality up takes 1.
    const int index = ToNumber(quality) - ToNumber(EquipQuality::Orange);
    ModelPreview(holder).ShowEffect(GetUIConfigRes(kQualityEffectConfig, 0, index), 1);
}

std::string GameHelper::GetItemIcon(u32 id, Subtype subType, CapitalType capitalType, bool isSmall) {
    if (!IsAbstract(capitalType)) {
        const DCItem* item = DataConfigFactory::GetItem(id);
        // An unknown item gives an empty icon name.
        return item ? item->icon : "";
    }
    const DCUiConfig* row = DataConfigFactory::GetUiConfig(capitalType, subType);
    if (!row) return "";
    // Small icons exist just for moneys numbered up to BindDiamond; for other types isSmall has no
    // effect. The small one is the normal resource name with 01 appended.
    const bool hasSmallIcon = capitalType == CapitalType::Money && subType <= ToNumber(MoneyType::BindDiamond);
    return isSmall && hasSmallIcon ? row->res + "01" : row->res;
}

std::string GameHelper::GetItemIcon(const ConfigCapital& capital, bool isSmall) {
    return GetItemIcon(capital.id, capital.subType, capital.type, isSmall);
}

EquipQuality GameHelper::GetItemQuality(u32 id, Subtype, CapitalType capitalType) {
    // Moneys and numericals have no quality in a table, so they take the one that GetItemName
    // colours them with. The sub-type plays no part.
    if (IsAbstract(capitalType)) return EquipQuality::Purple;
    const DCItem* item = DataConfigFactory::GetItem(id);
    // An unknown item counts as White.
    return item ? item->quality : EquipQuality::White;
}

EquipQuality GameHelper::GetItemQuality(const ConfigCapital& capital) {
    return GetItemQuality(capital.id, capital.subType, capital.type);
}

u64 GameHelper::GetMaterialCount(u32 id, Subtype subType, CapitalType type) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return 0;
    // Items are counted in the bag alone, not in other containers.
    if (type == CapitalType::Item) return player->itemContainer().GetItemCount(id, ItemContainerType::ItemBag);
    // Types other than items and moneys count as 0, so GetMaterialStr shows them as lacking
    // whenever some are needed.
    return type == CapitalType::Money ? player->GetMoney(subType.As<MoneyType>()) : 0;
}

u64 GameHelper::GetMaterialCount(const ConfigCapital& capital) {
    return GetMaterialCount(capital.id, capital.subType, capital.type);
}

void GameHelper::OpenTips(Ref<Node> btn) {
    // The record that ShowItemData bound as its first parameter.
    const auto* capital = OmbrixParamBinder::GetParam<const ConfigCapital*>(btn);
    if (!capital) return;
    if (capital->type == CapitalType::Item) {
        ShowTips(capital->id, capital->count);
    } else {
        ShowMoneyTips(capital->subType, capital->type, capital->count);
    }
}

void GameHelper::ShowTips(u32 itemID, u32 count) {
    OpenPanel(PanelEnum::TipsPanel, {itemID, nullptr, count, false});
}

void GameHelper::ShowMoneyTips(Subtype subType, CapitalType type, u32 count) {
    if (!IsAbstract(type)) return;
    // Packs both numbers into one key, with the type in the low eight bits: sub-type 2 adds 512 to
    // the type's number. The two stay apart as long as the type is below 256.
    const u32 key = ToNumber(type) + (subType << 8);
    OpenPanel(PanelEnum::TipsPanel, {key, nullptr, count, false, TipsType::NumericalTips});
}

void GameHelper::ShowSkillTips(Ref<Node> btn) {
    // The positions follow the binding in ShowPetSkillInitiativeItem: skill id, level, beast flag.
    const auto skillID = OmbrixParamBinder::GetParam<u32>(btn, 0);
    // Id 0 stands for no skill, and a skill without an extra row opens no tips.
    if (skillID == 0 || !DataConfigExtraFactory::GetSkillEx(skillID)) return;
    const auto level = OmbrixParamBinder::GetParam<u32>(btn, 1);
    const auto isBeast = OmbrixParamBinder::GetParam<bool>(btn, 2);
    OpenPanel(PanelEnum::TipsPanel, {skillID, nullptr, level, false, TipsType::SkillTips, isBeast});
}

void GameHelper::ShowPetSkillInitiativeItem(NodeRef item, u32 skillID, SkillCellOptions options) {
    // Id 0 is not looked up. Without a skill the cell is left untouched.
    const DCSkill* skill = skillID != 0 ? DataConfigFactory::GetSkill(skillID) : nullptr;
    if (!item || !skill) return;
    const ui::View cell(item);
    cell.Sprite("", GetUIConfigRes(kSkillFrameConfig, 0, skill->quality))
        .Sprite("Icon", skill->icon)
        .Sprite("Type", IsActiveSkill(*skill) ? "Zhu" : "ImgBei")
        .Show("Desc", options.showDesc)
        .Show("SkillName", options.showName);
    cell.Optional("Lock").Show("", options.isLock);
    // Level 0 keeps the level out of the name; the real one goes to the tips through the
    // parameters bound below.
    if (options.showName) SetSkillName(cell.Find<ui::Label>("SkillName"), skillID, 0);
    if (options.isShowTips) {
        OmbrixParamBinder::BindParams(item, {skillID, options.level, options.isBeast});
        cell.OnClick(&ShowSkillTips);
    }
}

void GameHelper::SetSkillName(Ref<ui::Label> label, u32 skillID, u32 level) {
    if (label) label->SetText(GetSkillColorName(skillID, level));
}

void GameHelper::SetPetName(Ref<ui::Label> label, u32 monsterID) {
    const DCMonster* pet = DataConfigFactory::GetMonster(monsterID);
    if (!label || !pet) return;
    // The name the player gave comes first; without a player or such a name the table's name is
    // used.
    const std::string given = MainPlayer() ? MainPlayer()->GetPetName(pet->id) : "";
    // For pets the level column of the monster row holds the quality.
    label->SetText(GetQualityText(given.empty() ? pet->name : given, static_cast<EquipQuality>(pet->level)));

    const bool shadowed = pet->level == kTopPetQuality;
    // Set in both cases, so that a label which last showed a top pet loses its shadow.
    label->SetEffect(shadowed ? ui::TextEffect::Shadow : ui::TextEffect::None);
    if (shadowed) label->SetEffectColor(WidgetColor::kTopPetShadow);
}

void GameHelper::ShowPetQuality(NodeRef grid, u32 quality) {
    ClearRows(grid);
    // The grid is already cleared here, so a quality out of range leaves it empty.
    if (quality > kTopPetQuality) return;
    // One row per step, the last one an R and those before it an S: quality 3 gives S, S, R, and
    // quality 0 gives none.
    for (u32 letter = 1; letter <= quality; ++letter) {
        AddRow(grid, "PetQualityItem").Sprite("", letter < quality ? "S" : "R");
    }
}

void GameHelper::EnableControl(Ref<Node> item, bool enable) {
    // Blocks touches as well as changing the tint, whereas the overload for a Graphic just tints.
    ui::View(item).Touchable("", enable).Tint("", GetEnableColor(enable));
}

void GameHelper::EnableControl(Ref<ui::Graphic> widget, bool enable) {
    if (widget) widget->SetTint(GetEnableColor(enable));
}

Color GameHelper::GetEnableColor(bool enable) {
    return enable ? kWhite : WidgetColor::kDisabled;
}

}  // namespace ombrix
