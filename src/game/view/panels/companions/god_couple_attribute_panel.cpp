/*
 * Fills the attribute window of one growth line or one unit. OnStart stores the line, the unit and
 * the all-units flag, and everything after it branches on those three, so they must be set before
 * ShowPanelInfo runs. ShowPanelInfo draws the cards and the preview, then the level, the power and
 * the groups that belong to the line. The cards come from a configuration row of codes: ShowLine
 * handles worn equipment and skins, and ShowRowLine turns the other codes into level rows or sums.
 * The helpers at the top build those sums from the main player's numericals.
 */
#include "game/view/panels/companions/god_couple_attribute_panel.h"

#include <algorithm>

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "host/render/texture.h"

namespace ombrix {
namespace {

using enum NumericalType;

/// The UI rows that list a growth type's lines: `res` the line codes, `desc` their titles, `configs` the first
/// equipment slot (part 0) and the item subtype of the skins (part 2).
constexpr u32 kLineRows = 400;
constexpr u32 kTotemNames = 110;
constexpr int kEquipSlotPart = 0;
constexpr int kSkinItemsPart = 2;
constexpr int kEquipSlots = 4;
/// Line codes that are no numerical type of their own.
constexpr u32 kEquipLine = 0;
// ShowLine compares a code with these two before it casts the code to a NumericalType, so a type
// numbered 0 or 2 can't be listed as a card of its own.
constexpr u32 kSkinLine = 2;
/// An aptitude counts in hundredths.
constexpr u64 kAptitudeUnit = 100;
/// The attributes of a star lord's aptitude line, each on a line of its own.
constexpr int kAptitudeLines = 3;
// The scales apply to the picture's own size: a totem texture 500 wide is drawn 300 wide, a house
// of the same width 400.
constexpr float kTotemScale = 0.6f;
constexpr float kHouseScale = 0.8f;
constexpr u32 kHouseLevel = ToNumber(MarriageSubtype::HouseLevel);
constexpr u32 kHouseQuality = ToNumber(MarriageSubtype::HouseQuality);

// Gives an empty string when the cell has fewer parts than asked for, so a row with more codes
// than titles leaves a title blank and doesn't read past the end.
std::string PartOf(std::string_view cell, size_t index) {
    const auto parts = StringDataParser::Cut(cell, ';');
    return index < parts.size() ? parts[index] : "";
}

// Null when the table has no such row, which callers use to detect a line not yet begun or already
// at its last level.
const DCNumericalEx* LevelRow(NumericalType type, u32 subtype, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(type, subtype, level);
}

/// The saintess's fly-up stages reached: each stage s keeps its own level under the subtype s.
u32 FlyUpStage() {
    // Without a main player the stage is 0, so the loops that count from stage 1 don't run at all.
    const Ref<PlayerUnit> player = MainPlayer();
    return player ? ToNumber(player->GetXuannvFeishengStage()) : 0;
}

// Each stage reached adds the row of its own level: at stage 2 the sum holds the level of subtype
// 1 plus the level of subtype 2. At stage 0 the map stays empty.
AttrMap FlyUpAttrs() {
    AttrMap sum;
    for (u32 stage = 1; stage <= FlyUpStage(); ++stage) {
        AddLevelAttrs(sum, XuanNvFeiShengLevel, stage, MainNumerical(XuanNvFeiShengLevel, stage));
    }
    return sum;
}

/// The house's rows of one subtype (the opener's, or the house level) and those of its quality.
AttrMap MarriageAttrs(u32 firstSubtype) {
    // The first subtype is both the key of the level and the key of the row. GetPower passes the
    // unit it was opened with, the card passes the house level.
    AttrMap sum;
    AddLevelAttrs(sum, MarriageData, firstSubtype, MainNumerical(MarriageData, firstSubtype));
    AddLevelAttrs(sum, MarriageData, kHouseQuality, MainNumerical(MarriageData, kHouseQuality));
    return sum;
}

// The item id itself is the subtype of the skin's level and rows. MainPlayer() is dereferenced
// directly, so this may be called only while a main player exists.
AttrMap SkinAttrs(ItemSubType skinItems) {
    AttrMap sum;
    for (const u32 id : MainPlayer()->GetAllItemDatas(ItemType::Item, skinItems)) {
        AddLevelAttrs(sum, GodSoulSkin, id, MainNumerical(GodSoulSkin, id));
    }
    return sum;
}

// The power of this single row; rows of lower levels are not added up.
i64 RowPower(NumericalType type, u32 subtype, u32 level) {
    return PowerOf(LevelRow(type, subtype, level));
}

}  // namespace

void GodCoupleAttributePanel::OnStart(const Args& args) {
    // The line and the unit are required. With fewer arguments the window closes before any member
    // is changed.
    if (args.size() < 2) return Close();
    _isAllAttr = false;
    _showModel.Clear();
    _numType = args.Get<NumericalType>(0);
    _subType = args.Get<u16>(1);
    if (args.Has(2)) _isAllAttr = args.Get<bool>(2);
    // ShowPicture and ShowModel put their result into this preview, so it has to be bound to its
    // holder before ShowPanelInfo.
    _showModel = ModelPreview(panel()["ShowModel"]);
    panel().Show("TopGroup/Name", _numType == ShenQiLevel && !_isAllAttr);
    ShowPanelInfo();
}

// GetPower is more than a query here: for a ShenQiLevel view it also writes the name label under
// TopGroup, so leaving the call out would lose that text as well.
void GodCoupleAttributePanel::ShowPanelInfo() {
    ShowAttInfo();
    panel().Text("TopGroup/Attribute/LevelLab", GetLevelStr());
    ShowPower(panel()["TopGroup/FightPowerComponent"], GetPower());
    ShowUnitGroups();
}

void GodCoupleAttributePanel::ShowUnitGroups() {
    const ui::View top = panel()["TopGroup"];
    // The "Attribute" group contains the level label, so for these lines the level disappears with
    // it, whatever GetLevelStr returned.
    const bool hidesName = _isAllAttr || _numType == XianLvStar || _numType == XuanNvLevel ||
                           _numType == XuanNvFeiShengLevel || _numType == MarriageData || _numType == XingJunStarLevel;
    top.Show("Attribute/Type", _numType == PetLevel)
        .Show("PetGroup", _numType == PetLevel)
        .Show("StarGroup", _numType == XianLvLevel)
        .Show("Shape", _numType == ShenQiLevel)
        .Show("Attribute", !hidesName);

    if (_numType == PetLevel) {
        if (const DCMonster* pet = DataConfigFactory::GetMonster(_subType)) {
            // The `level` of a monster row is used as its quality; the growth level is the
            // numerical stored under the unit's id.
            top.Text("PetGroup/PetName", GameHelper::GetQualityText(pet->name, static_cast<EquipQuality>(pet->level)));
            GameHelper::ShowPetQuality(top["PetGroup/PetQuality"], pet->level);
            top.Sprite("Attribute/Type", GameHelper::GetPetTypeResName(pet->subtype));
        }
    }
    if (_numType == XianLvLevel) {
        // The stored star value counts from 0, hence the added one: a value of 0 lights one star,
        // a value of 2 lights indices 0, 1 and 2.
        const u32 lit = MainNumerical(XianLvStar, _subType) + 1;
        ForEachRow(top["StarGroup"], [lit](Row star, int index) {
            GameHelper::EnableControl(Ref<Node>(star), static_cast<u32>(index) < lit);
        });
    }
    if (_numType == TotemLevel) {
        top.Show("TotemName", true);
        if (const DCUiConfig* totem = DataConfigFactory::GetUiConfig(kTotemNames, _subType)) {
            top.Text("TotemName", totem->name);
        }
    }
    if (_numType == MarriageData) {
        // The house can grow while the next level exists and its conditions can be met.
        const DCNumericalEx* next = LevelRow(MarriageData, _subType, MainNumerical(MarriageData, _subType) + 1);
        // At the last level `next` is null, the item check is skipped and the maximum label
        // appears.
        const bool canGrow = next && MainPlayer()->itemContainer().CheckItemByList(next->needNumerical, false);
        top.Show("HouseMaxLvLab", !canGrow);
    }
}

// An empty string stands for lines without a level text. A totem at level 0 shows the activation
// text, where a plain stage text would read as stage 0.
std::string GodCoupleAttributePanel::GetLevelStr() const {
    const u32 level = MainNumerical(_numType, _subType);
    switch (_numType) {
        case XianLvLevel:
        case XuanNvLevel:
        case ShenQiLevel:
        case XingJunLevel: return TextOf(CommonText::kStage, level);
        case PetLevel: return TextOf(CommonText::kLevel, level);
        case TotemLevel: return level == 0 ? TextPart(CommonText::kActivation, 0) : TextOf(CommonText::kStage, level);
        default: return {};
    }
}

i64 GodCoupleAttributePanel::GetPower() {
    const u32 level = MainNumerical(_numType, _subType);
    // These views can have power although the numerical under `_subType` is 0: a companion's first
    // star is stored as 0, and fly-up levels are kept per stage. Without the exception they would
    // return 0 below.
    const bool goesOn = _numType == XianLvStar || _numType == XuanNvFeiShengLevel || _numType == XingJunStarLevel;
    // Tested before the level, because the stored total of all pets doesn't depend on this unit's
    // aptitude level.
    if (_numType == PetAptitudeLevel) return MainNumerical(FightPower, PetLevel);
    if (level == 0 && !goesOn) return 0;

    switch (_numType) {
        case XianLvLevel:
            // Level and star power are separate rows and are added. The star row is read at value
            // 0 too, since that already means one star.
            return MonsterManager::Inst().CalculatePetLevelPower(XianLvLevel, _subType, false) +
                   RowPower(XianLvStar, _subType, MainNumerical(XianLvStar, _subType));
        case XianLvStar: return MainNumerical(FightPower, XianLvLevel);
        case PetLevel:
            return MonsterManager::Inst().CalculatePetLevelPower(PetLevel, _subType, false) +
                   MonsterManager::Inst().CalculatePetAptitudePower(_subType);
        case XuanNvLevel: return MainNumerical(FightPower, XuanNvLevel);
        case XuanNvFeiShengLevel: {
            i64 power = 0;
            for (u32 stage = 1; stage <= FlyUpStage(); ++stage) {
                power += RowPower(XuanNvFeiShengLevel, stage, MainNumerical(XuanNvFeiShengLevel, stage));
            }
            return power;
        }
        case TotemLevel: return RowPower(TotemLevel, _subType, level);
        case MarriageData: return GameHelper::CalculateFightPower(MarriageAttrs(_subType));
        case ShenQiLevel: {
            const DCItem* weapon = DataConfigFactory::GetItem(_subType);
            if (!weapon) return 0;
            panel().Text("TopGroup/Name", GameHelper::GetQualityText(weapon->name, weapon->quality));
            return _isAllAttr ? MainNumerical(FightPower, ShenQiLevel) : PlayerManager::Inst().ShenQiAllPower(_subType);
        }
        case XingJunLevel: return PlayerManager::Inst().GetXingJunPower(_subType);
        case XingJunStarLevel: return MainNumerical(FightPower, XingJunLevel);
        default: return 0;
    }
}

void GodCoupleAttributePanel::ShowModel() {
    // An id without a monster row draws nothing and leaves the preview empty.
    const auto showUnit = [this](u32 monsterID, BattleUnitType kind) {
        const DCMonster* monster = DataConfigFactory::GetMonster(monsterID);
        if (!monster) return;
        _showModel.Show(BattleUnitManager::Inst().CreateShowModel(_showModel.holder(), kind, monsterID, monster->shape,
                                                                  ModelType::Max, /*showParticle=*/true));
    };
    switch (_numType) {
        case XianLvLevel:
        case XianLvStar:
        case PetLevel:
        case PetAptitudeLevel: return showUnit(_subType, BattleUnitType::Pet);
        case XingJunLevel:
        case XingJunStarLevel: return showUnit(_subType, BattleUnitType::Monster);
        case XuanNvLevel:
        case XuanNvFeiShengLevel: {
            // A chosen skin of 0 means none was picked, and the constant's default figure is
            // shown.
            const u32 chosen = MainNumerical(ShowSkin, ToNumber(XuanNvLevel));
            return showUnit(chosen != 0 ? chosen : GameConstant::GetValue<u32>(ConstantType::XuanNvID),
                            BattleUnitType::Monster);
        }
        case TotemLevel: return ShowPicture(Format("ImgTuteng{0}", _subType), kTotemScale);
        // The house of the style the couple has, as the hub and the decoration window draw it: one style further on
        // would draw another house, and none at all for the last.
        case MarriageData:
            return ShowPicture(Format("ImgFangwu{0}", MainNumerical(MarriageData, kHouseQuality)), kHouseScale);
        case ShenQiLevel:
            if (const DCItem* weapon = DataConfigFactory::GetItem(_subType)) {
                // The weapon is drawn into a node of the layout and not into the preview, so
                // `_showModel` stays empty for this line.
                ShowTexture(panel()["TopGroup/Shape"], weapon->uiRes, PanelEnum::GodCoupleAttributePanel);
            }
            return;
        default: return;
    }
}

void GodCoupleAttributePanel::ShowPicture(std::string_view name, float scale) {
    const gfx::TexturePtr picture = GameResManager::Inst().LoadTexture(name, PanelEnum::GodCoupleAttributePanel);
    // Checked before the node is created, so a picture that fails to load leaves no empty node
    // under the background.
    if (!picture) return;
    const Ref<Node> shown = Node::Create("Picture", panel().Find<Node>("BottomGroup/GodCoupleBg"));
    const Ref<ui::Texture> texture = shown->Add<ui::Texture>();
    texture->SetTexture(picture);
    texture->SetSize(picture->size());
    shown->SetLocalPosition({0, 0, 0});
    shown->SetLocalScale(scale);
    _showModel.Show(shown);
}

// Each code of the configuration row fills the card with the same index. With two codes, cards 0
// and 1 are filled and the cards from index 2 on are switched off; without a configuration row all
// are off.
void GodCoupleAttributePanel::ShowAttInfo() {
    const DCUiConfig* lines = DataConfigFactory::GetUiConfig(kLineRows, _numType);
    if (lines) panel().Text("BottomGroup/TitleLab", lines->name);
    ShowModel();

    const auto codes = lines ? StringDataParser::Cut(lines->res, ';') : std::vector<std::string>{};
    ForEachRow(panel()["TopGroup/AttrGrid"], [&](Row line, int index) {
        const bool shown = index < Count(codes);
        line->SetActive(shown);
        if (!shown) return;
        line.Text("", PartOf(lines->desc, index));
        ShowLine(line["CurAttrGroup"], StringExtension::ToUInt32(codes[index]), *lines);
    });
    // Must come last, because the table's layout depends on which cards are active and how tall
    // their lines made them.
    panel().Find<ui::Table>("TopGroup/AttrGrid")->Reposition();
}

void GodCoupleAttributePanel::ShowLine(ui::View grid, u32 code, const DCUiConfig& lines) {
    if (code == kEquipLine) {
        const auto first = static_cast<EquipType>(StringExtension::ToUInt32(PartOf(lines.configs, kEquipSlotPart)));
        return FillAttrLines(grid, WornAttrs(first, kEquipSlots));
    }
    if (code == kSkinLine) {
        FillAttrLines(
            grid,
            SkinAttrs(static_cast<ItemSubType>(StringExtension::ToUInt32(PartOf(lines.configs, kSkinItemsPart)))));
    }
    ShowRowLine(grid, static_cast<NumericalType>(code));
}

// The first case that fits the code returns, so the order matters: special lines and sums come
// first, the plain level row at the end takes what is left.
bool GodCoupleAttributePanel::ShowRowLine(ui::View grid, NumericalType code) {
    u32 level = MainNumerical(code, _subType);
    const DCNumericalEx* row = LevelRow(code, _subType, level);
    // A line at level 0 often has no row. The next level's row then serves as a preview, and
    // because `level` itself stays 0, the row is still drawn with the zero option.
    if (!row) row = LevelRow(code, _subType, level + 1);
    // The companions' all-attributes view shows the suit tier of their line.
    if (code == SuitAttr && _numType == XianLvStar) {
        // `level` is replaced together with the row, and before `rowOptions` is built, so the zero
        // option follows the suit tier and not the unit's own value.
        level = MainNumerical(SuitAttr, XianLvLevel);
        row = LevelRow(SuitAttr, ToNumber(XianLvLevel), level);
        if (!row) row = LevelRow(SuitAttr, ToNumber(XianLvLevel), level + 1);
    }
    const AttrLineOptions rowOptions{.isZero = level == 0};
    const DCMonster* unit = DataConfigFactory::GetMonster(_subType);
    const DCMonsterEx* born = unit ? DataConfigExtraFactory::GetMonsterEx(_subType) : nullptr;
    // Adds what the unit is born with to what it has grown. It returns true even if one of the two
    // rows is absent, so no later case is tried.
    const auto showBornWith = [&](const DCNumericalEx* grown) {
        if (born && grown)
            GameHelper::ShowAttr(grid, GameHelper::AddAttr(born->attributes, grown->attributes), rowOptions);
        return true;
    };
    const auto showSum = [&](const AttrMap& sum) {
        FillAttrLines(grid, sum);
        return true;
    };

    // Pets and companions share growth rows by quality: a unit of quality 4 at level 10 reads
    // subtype 4, level 10. Star lords, below, have rows under their own id.
    if (unit && (code == PetLevel || code == XianLvLevel) && !_isAllAttr) {
        return showBornWith(LevelRow(code, unit->level, level));
    }
    if (unit && code == XingJunLevel && !_isAllAttr) return showBornWith(LevelRow(XingJunLevel, _subType, level));
    if (code == AttributeDan) {
        // Row 1 holds the attributes of a single pill, and the count is stored under the viewed
        // line. Five pills give five times that row.
        const DCNumericalEx* pill = LevelRow(AttributeDan, ToNumber(_numType), 1);
        if (pill)
            FillAttrLines(grid, GameHelper::MultiplyAttr(pill->attributes, MainNumerical(AttributeDan, _numType)));
        return pill != nullptr;
    }
    if (code == XianLvLevel && _isAllAttr) {
        return showSum(PlayerManager::Inst().GetAllAdvanceAtt(MonsterType::XianLv, XianLvLevel));
    }
    if (code == XuanNvFeiShengLevel) return showSum(FlyUpAttrs());
    if (code == ShenQiLevel) {
        const DCItem* weapon = DataConfigFactory::GetItem(_subType);
        if (!weapon) return false;
        AttrMap sum;
        AddLevelAttrs(sum, ShenQiLevel, _subType, 1);
        // The level 1 row belongs to the weapon, later rows to its quality. A weapon at level 3
        // sums its own row 1 and the quality's row 3; at levels 0 and 1 only its own row counts.
        if (level >= 2) AddLevelAttrs(sum, ShenQiLevel, ToNumber(weapon->quality), level);
        return showSum(sum);
    }
    // The all-units views of star lords and pets sum the line over every unit, when any has it.
    const auto sumOver = [&](NumericalType view, NumericalType line, MonsterType units, NumericalType unitLine,
                             bool aptitude) {
        // False for another view or line and for an empty sum, so the chain of calls goes on. If
        // no unit has the line, the code falls through to the single-unit cases below.
        if (_numType != view || code != line) return false;
        const AttrMap sum = aptitude ? PlayerManager::Inst().GetAllAptitudeAtt(units, unitLine)
                                     : PlayerManager::Inst().GetAllAdvanceAtt(units, unitLine);
        return !sum.empty() && showSum(sum);
    };
    if (sumOver(XingJunStarLevel, XingJunLevel, MonsterType::XingJun, XingJunLevel, false) ||
        sumOver(XingJunStarLevel, XingJunAptitudeLevel, MonsterType::XingJun, XingJunLevel, true) ||
        sumOver(PetAptitudeLevel, PetLevel, MonsterType::Pet, PetLevel, false) ||
        sumOver(PetAptitudeLevel, PetAptitudeLevel, MonsterType::Pet, PetLevel, true)) {
        return true;
    }
    if (code == PetAptitudeLevel) {
        const DCNumericalEx* first = LevelRow(PetAptitudeLevel, _subType, 1);
        if (!first) return false;
        const ConfigCapital* step = first->needValues.GetCapital();
        // Rebuilds all experience ever put in from the levels passed and the remainder. With a
        // step of 150, level 2 and a remainder of 40 the total is 340, which gives 3 whole units.
        // The 64-bit product can't overflow.
        const u64 total = u64{MainNumerical(PetAptitudeExp, _subType)} + u64{level} * (step ? step->count.value : 0);
        if (total < kAptitudeUnit) {
            GameHelper::ShowAttr(grid, first->attributes, {.isZero = true});
        } else {
            // Clamped before the cast, as a larger quotient would wrap to a small multiplier.
            const auto times = static_cast<u32>(std::min<u64>(total / kAptitudeUnit, UINT32_MAX));
            GameHelper::ShowAttr(grid, GameHelper::MultiplyAttr(first->attributes, times));
        }
        return true;
    }
    // The cases above look up what they need themselves; only those from here on depend on `row`.
    if (!row) return false;
    if (code == MarriageData) return showSum(MarriageAttrs(kHouseLevel));
    if (code == XingJunAptitudeLevel) {
        int index = 0;
        for (const ConfigAttribute* attr : row->attributes.attributes()) {
            if (index == kAptitudeLines) break;
            const auto type = AttributeTypeOf(*attr);
            // At level 0 `row` is the next level's, so its values must be replaced by 0 while its
            // attribute names are kept.
            const u32 value = level == 0 ? 0 : attr->value.value;
            ReuseRow(grid, index++, "AttrItem")
                .Text("", Format("{0}{1}", GameHelper::GetColorText(GameHelper::GetAttrName(type), TextColor::kNeutral),
                                 GameHelper::GetColorText("+" + GameHelper::GetAttrValueString(type, value),
                                                          TextColor::kEnough)));
        }
        // Lines are reused between fills, so those beyond the last attribute must be hidden or
        // they would keep older text.
        HideRowsFrom(grid, index);
        return true;
    }
    GameHelper::ShowAttr(grid, row->attributes, rowOptions);
    return true;
}

}  // namespace ombrix
