/*
 * Fills the cards for talismans, MingGe stones, TuJian cards and pets from the item and the config
 * tables. Each layout opens its card and writes the texts first. The talisman, MingGe and TuJian
 * layouts then resize the card, because its height depends on the labels and rows just filled. For
 * a talisman _count is the slot: it selects the slot level behind the bonus and is the slot that
 * OnWear puts the piece in.
 */
#include "game/view/panels/tips/tips_panel.h"

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/types/social_records.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kGrade{159};
constexpr TextId kMadeBy{160};
constexpr TextId kStoneQuality{227};
constexpr TextId kPetPower{231};
constexpr TextId kKindIsWorn{754};
constexpr TextId kCardFacts{987};
constexpr TextId kCardClasses{988};

// The position of an entry picks the part of the kCardFacts text, so the order here must match
// that text.
enum class CardFact { Class, Stars, Power };

std::string TalismanLines(const AttrMap& attrs) {
    std::string text;
    for (const auto& [type, value] : attrs) {
        // The break goes before each line but the first, so the text has no empty last line to add
        // to the label's height.
        if (!text.empty()) text += '\n';
        text += GameHelper::GetAttrName(type) + "  +" + GameHelper::GetAttrValueString(type, value);
    }
    return text;
}

bool IsKindWornElsewhere(const ItemData& talisman, EquipType slot) {
    for (const EquipType other : {EquipType::FaBao1, EquipType::FaBao2, EquipType::FaBao3, EquipType::FaBao4}) {
        const ItemPtr worn = MainPlayer()->GetEquip(other);
        // The target slot is left out, so a talisman may replace one of its own kind there. The
        // same kind in one of the other slots blocks it.
        if (other != slot && worn && worn->equipType() == talisman.equipType()) return true;
    }
    return false;
}

/// Unlike the usual links to a source, these leave the open windows as they are.
void ShowSource(Row line, const OutputData& source) {
    line.Find<ui::Label>("")->SetAlignment(ui::Pivot::Left);
    line.Text("", source.desc.empty() ? TextOf(CommonText::kNoSource) : Format("[u]{0}[-]", source.desc));
    // A source without a text or a panel gets no click handler and stays a mere line of text.
    if (source.desc.empty() || source.panel == PanelEnum::None) return;
    // The source is captured by value because the handler outlives the list that ShowPetFateData
    // loops over.
    line.OnClick([source] { OpenPanel(source.panel, {source.tabIndex}); });
}

}  // namespace

void TipsPanel::ShowTalismanData() {
    constexpr int kFrameHeight = 300;
    constexpr int kButtonsHeight = 90;
    constexpr u16 kTalismanFrames = 108;

    const ui::View card = Card("TalismanComponent");
    const DCItem& row = *_itemData->itemCfg();
    ShowBanner(card);
    card.Sprite("Item/Quality", GameHelper::GetUIConfigRes(kTalismanFrames, 0, _itemData->quality()))
        .Sprite("Item/Icon", row.icon);
    const std::optional<AttrMap> attrs = TalismanAttrs();
    // Without attributes, as in a closed slot, the card keeps its banner and icon but gets no
    // power, skills or buttons.
    if (!attrs) return;

    const i32 power = GameHelper::CalculateFightPower(*attrs);
    ShowPower(card, power, power);
    card.Text("QualityLabel", TextOf(kGrade, TextPart(CommonText::kTalismanGrades, row.quality)))
        .Text("MakeName", TextOf(kMadeBy, _showData ? _showData->playerName : MainPlayer()->name()))
        .Text("Attr", TalismanLines(*attrs));

    // The label and the skill list must be filled before their heights are read. With an attribute
    // text 60 high and two skills whose texts are 20 high, this is 300 + 60 + 2 * (20 + 64) = 528,
    // and 618 with the buttons.
    int height = kFrameHeight + card.Find<ui::Label>("Attr")->height() + ShowTalismanSkills(card["Skills"]);
    if (ShowTalismanButtons(card["BtnGroup"])) height += kButtonsHeight;
    ResizeCard(card, height);
}

/// A worn talisman gains a bonus for each level of its slot above the first. In a closed slot it has no effect at all.
std::optional<AttrMap> TipsPanel::TalismanAttrs() const {
    AttrMap bonus;
    if (_isWear) {
        const u32 slotLevel = MainNumerical(NumericalType::TalismanGrid, _count);
        // No value at all is returned for a closed slot, which differs from an empty map: the
        // caller stops filling the card. A slot without a config row is treated the same way.
        if (slotLevel == 0 || !DataConfigFactory::GetNumerical(NumericalType::TalismanGrid, _count, 0)) return {};
        const DCNumericalEx* step = DataConfigExtraFactory::GetNumericalEx(
            NumericalType::Talisman, _itemData->equipType(), _itemData->quality());
        // Level 1 gives no bonus and level 4 gives the step three times. The level - 1 is taken
        // only above 1, so it cannot drop below 1 here.
        if (step && slotLevel > 1) bonus = GameHelper::MultiplyAttr(step->attributes, slotLevel - 1);
    }
    // A talisman that is not worn arrives here with an empty bonus and so lists just its own
    // attributes.
    return GameHelper::AddAttr(std::move(bonus), _itemData->itemCfgEx()->attributes);
}

int TipsPanel::ShowTalismanSkills(ui::View list) const {
    constexpr int kSkillFrame = 64;
    int height = 0;
    for (const u16 skillID : _itemData->skills()) {
        const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
        // An unknown skill gets no row and adds no height, so the list and the card stay in step.
        if (!skill) continue;
        const Row row = AddRow(list, "TalismanSkillItem")
                            .Text("SkillName", GameHelper::GetQualityText(skill->name, skill->quality))
                            .Text("Affect", GameHelper::GetQualityText(skill->desc, skill->quality));
        height += row.Find<ui::Label>("Affect")->height() + kSkillFrame;
    }
    return height;
}

bool TipsPanel::ShowTalismanButtons(ui::View buttons) const {
    constexpr float kBesideWear = -90;
    // A talisman shown in the chat is not the player's own, even if it has an sn, so it gets
    // neither button.
    const bool isOwn = _itemData->sn() != 0 && !_showData;
    const bool canWear = isOwn && _isCanWear && !_isWear;
    buttons.Show("BtnDisplay", isOwn).Show("BtnWear", canWear);
    // Next to the wear button the display button moves 90 to the left; alone it sits at 0.
    buttons["BtnDisplay"]->SetLocalX(canWear ? kBesideWear : 0);
    return isOwn;
}

void TipsPanel::OnWear() {
    // A count of 0 means that the panel was opened without a target slot.
    if (_count == 0) return;
    const auto slot = static_cast<EquipType>(_count);
    if (IsKindWornElsewhere(*_itemData, slot)) {
        AddBroadcast(TextOf(kKindIsWorn));
        return Close();
    }
    // The panel is not closed here. UpdateEquipItem does that once the equipment has changed.
    MainPlayer()->itemContainer().EquipItem(slot, _itemData->sn());
}

void TipsPanel::ShowMingGeData() {
    constexpr int kFrameHeight = 281;
    constexpr int kLineHeight = 40;

    const ui::View card = Card("MingGeTipsComponent");
    const ItemData& stone = *_itemData;
    ShowIcon(card["Item"], "Icon");
    card.Text("Name", GameHelper::GetQualityText(Format("{0}Lv.{1}", stone.name(), stone.level()), stone.quality()))
        .Text("Count", CountText(stone.count()))
        .Text("AttrType", TextOf(kStoneQuality, TextPart(CommonText::kQualityNames, stone.quality())));
    const DCNumericalEx* row =
        DataConfigExtraFactory::GetNumericalEx(NumericalType::MingGeUpgradeLevel, stone.id(), stone.level());
    // Without a row for this id and level the card keeps its name, count and quality, and its size
    // is left alone.
    if (!row) return;

    const i32 power = GameHelper::CalculateFightPower(row->attributes);
    ShowPower(card, power, power);
    const std::vector<const ConfigAttribute*> attrs = row->attributes.attributes();
    FillRows(card["AttrGroup"], "MingGeAttr", attrs, [](Row line, const ConfigAttribute* attr) {
        const AttributeType type = AttributeTypeOf(*attr);
        const std::string value = GameHelper::GetAttrValueString(type, attr->value);
        line.Text("", GameHelper::GetColorText(Format("{0} +{1}", GameHelper::GetAttrName(type), value), TextColor::kBonus));
    });
    // Room for one line is kept even when the list is empty: no attributes give 281 + 40 = 321,
    // three give 281 + 120 = 401.
    ResizeCard(card, kFrameHeight + kLineHeight * std::max(1, Count(attrs)));
}

void TipsPanel::ShowTuJianData() {
    const ui::View card = Card("IllustrationTipsComponent");
    const DCItem& row = *_itemData->itemCfg();
    const std::string name = GameHelper::GetQualityText(row.name, row.quality);
    card.Text("Name", name)
        .Text("TypeLab", TextPart(kCardFacts, CardFact::Class, TextPart(kCardClasses, row.subType)))
        .Text("StarLevel", TextPart(kCardFacts, CardFact::Stars, 0))
        .Text("Power", TextOf(CommonText::kRowPower, 0));

    const ui::View picture = card["IllustrationItem"];
    ShowTexture(picture, row.uiRes, panelType());
    picture.Text("Name", name)
        .Text("TypeLab", TextPart(CommonText::kClassNames, row.subType))
        .Text("Level", "0")
        .Text("PowerLab", TextPart(kCardFacts, CardFact::Power, 0));
    ShowTuJianAttrs(card);
}

void TipsPanel::ShowTuJianAttrs(ui::View card) const {
    constexpr int kLineHeight = 55;
    constexpr int kFrameHeight = 264;
    constexpr int kFewestLines = 3;  // each list has room for so many

    const ui::View ordinary = card["OrdinaryAttr/AttrGroup"];
    const ui::View upgrade = card["UpgradeAttr/AttrGroup"];
    GameHelper::ShowAttr(ordinary, _itemData->itemCfgEx()->attributes, {.color = TextColor::kWhite});
    const u32 stars = MainNumerical(NumericalType::TuJianStar, _itemID);
    const EquipQuality quality = _itemData->itemCfg()->quality;
    // With 0 stars the row for star 1 is looked up instead, and isZero tells ShowAttr that this
    // level has not been reached.
    if (const auto* row =
            DataConfigExtraFactory::GetNumericalEx(NumericalType::TuJianStar, quality, std::max(1u, stars))) {
        GameHelper::ShowAttr(upgrade, row->attributes, {.isZero = stars == 0, .color = TextColor::kWhite});
    }

    // Both lists must be filled by now, since their child counts set the position and the size.
    // Four ordinary lines move the second section to -220. With two upgrade lines beside them the
    // card counts 4 + 3 lines and becomes 264 + 385 = 649 high.
    card["UpgradeAttr"]->SetLocalY(static_cast<float>(-kLineHeight * ordinary->childCount()));
    const int lines = std::max(kFewestLines, ordinary->childCount()) + std::max(kFewestLines, upgrade->childCount());
    ResizeCard(card, kFrameHeight + kLineHeight * lines);
}

void TipsPanel::ShowPetFateData() {
    const ui::View card = Card("PetFateTipsComponent");
    const DCMonster* pet = DataConfigFactory::GetMonster(_itemID);
    const DCMonsterEx* petEx = DataConfigExtraFactory::GetMonsterEx(_itemID);
    if (!pet || !petEx) return;

    // For these monsters the level field holds the quality, which colours the name and picks the
    // frame.
    const auto quality = static_cast<EquipQuality>(pet->level);
    const i32 power = GameHelper::CalculateFightPower(petEx->attributes);
    card.Text("Name", GameHelper::GetQualityText(pet->name, quality))
        .Sprite("IconItem", GameHelper::GetQualityRes(quality))
        .Sprite("IconItem/ItemIcon", pet->icon)
        .Text("Power", TextOf(kPetPower, power));

    // The list is copied so that an entry can be added without touching the config. The blank
    // entry has no text, so ShowSource writes the line for a missing source.
    std::vector<OutputData> sources = _itemData->itemCfgEx()->outputs;
    if (sources.empty()) sources.emplace_back();
    for (const OutputData& source : sources) {
        ShowSource(AddRow(card["LinkGroup"], "LinkLabel", UIPrefabType::Common), source);
    }
}

}  // namespace ombrix
