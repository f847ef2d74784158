/*
 * Fills the card for equipment and runes, and handles trading a worn piece for a better one.
 * ShowEquipData writes the header and facts, then fills the sections, whose fight powers it adds
 * up, and sizes the card once the texts are in place. For a piece shown in the chat, the soul
 * levels come from the chat record and the total from the item, not from the main player.
 * ExchangeTarget decides whether the exchange is offered, and OnOpenEquipMallPanel checks the
 * conditions again on the click.
 */
#include "game/view/panels/tips/tips_panel.h"

#include "game/player/player_manager.h"
#include "game/types/social_records.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kSectionTitles{222};
constexpr TextId kFacts{224};
constexpr TextId kRuneSlots{226};
constexpr TextId kGrowthSlots{740};

// The parts of the first two.
enum SectionTitle { kBasic, kIntensify, kRefine, kForge, kGem, kAddition, kRedBasic, kInfuse, kSoul };
enum class Fact { Part, Level, Job, Stage, System };

constexpr int kSlotsPerBlock = 10;
/// The heights of the card and of a section, less those of their lines.
constexpr int kCardFrame = 300;
constexpr int kSectionFrame = 70;

// This test and the two below compare positions in EquipType, so they depend on the order of its
// enumerators: red slots start at RedWeapon, and growth slots lie after EquipMax and before
// RedWeapon.
bool IsRed(EquipType slot) {
    return slot >= EquipType::RedWeapon;
}

/// Worn by a mount, a pair of wings and so on, not by the role.
bool IsGrowth(EquipType slot) {
    return slot > EquipType::EquipMax && !IsRed(slot);
}

/// Such a piece has one basic attribute; the others are additional.
bool HasAdditions(EquipType slot) {
    // Growth slots from MingGe1 on are not split and list their attributes together.
    return IsGrowth(slot) && slot < EquipType::MingGe1;
}

std::string PlainLine(const AttributeData& attr) {
    return GameHelper::GetAttrText(attr.type, attr.value);
}

std::string RefinedLine(const AttributeData& attr) {
    // The refined part follows in green, as in "(+12)"; a baptizeValue of 0 adds nothing.
    return PlainLine(attr) + (attr.baptizeValue != 0 ? Format("[00ff00](+{0})[-]", attr.baptizeValue) : "");
}

std::string GrowthLine(const AttributeData& attr) {
    return GameHelper::GetAttrName(attr.type) + "+" + GameHelper::GetAttrValueString(attr.type, attr.value);
}

/// Leaves out the attributes without a value. Every line ends in a break, but for that of the list's last entry.
std::string Lines(std::span<const AttributeData> attrs, std::string (*line)(const AttributeData&)) {
    std::string text;
    for (const AttributeData& attr : attrs) {
        // The last entry is recognised by its address, so an earlier attribute with the same type
        // and value is not mistaken for it. An empty list never enters the loop, so back() is not
        // called on it.
        if (attr.value != 0) text += line(attr) + (&attr != &attrs.back() ? "\n" : "");
    }
    return text;
}

int LinesHeight(ui::View parent) {
    return parent.Find<ui::Label>("Attr")->height();
}

/// A section that adds no fight power stays hidden.
i32 FillSection(ui::View section, int title, std::string_view lines, i32 power) {
    section.Text("AttrType", TextPart(kSectionTitles, title)).Text("Attr", lines).Show("", power != 0);
    // The label must have its text before its height is read. A text 80 high gives a section of
    // 150.
    section.Find<ui::Sprite>("")->SetHeight(LinesHeight(section) + kSectionFrame);
    return power;
}

/// Puts the shown sections one below another; gives their height.
int StackSections(ui::View table) {
    constexpr float kSectionX = -9.5f;
    int height = 0;
    ForEachRow(table, [&](Row section, int) {
        section->SetLocalPosition({kSectionX, -height, 0});
        // A hidden section is given a position but takes no room, so the next one lands in the
        // same place. Heights of 150, hidden and 110 give offsets 0, -150 and -150, and a total of
        // 260.
        if (section->active()) height += section.Find<ui::Sprite>("")->height();
    });
    return height;
}

/// What remains to be paid for `target` when `current` is traded in; nothing unless both name a material.
std::optional<ConfigCapital> Surcharge(const DCExchangeEx& current, const DCExchangeEx& target) {
    const ConfigCapital* paid = current.materials.GetCapital();
    const ConfigCapital* price = target.materials.GetCapital();
    if (!paid || !price) return std::nullopt;
    ConfigCapital rest = *price;
    // The amount paid is capped at the price, so the rest cannot fall below 0: a price of 500 with
    // 300 paid leaves 200, and with 700 paid leaves 0.
    rest.count = price->count.value - std::min(paid->count.value, price->count.value);
    return rest;
}

bool CanWear(u32 itemID) {
    const DCItemEx* item = DataConfigExtraFactory::GetItemEx(itemID);
    // An item without a config row counts as one that cannot be worn.
    return item && MainPlayer()->itemContainer().CheckItemByList(item->needNumerical, /*isPrompt=*/false);
}

bool CanPay(const std::optional<ConfigCapital>& cost) {
    // A missing cost means that no trade is possible, not that it is free.
    return cost && MainPlayer()->itemContainer().CheckItem(&*cost, /*isPrompt=*/false);
}

}  // namespace

void TipsPanel::ShowEquipData() {
    const ui::View card = ShowEquipHeader();
    const ui::View table = card["Table"];
    ShowEquipFacts(card);

    const i64 basic = ShowBasicsqAttr(card);
    // The result is dropped on purpose: ShowBasicsqAttr already gives the power of the whole
    // attribute list, additions included, and adding it again would count them twice.
    ShowAdditionAttr(table["AdditionAttr"]);
    i64 forged = 0;
    // These levels are read from the main player by slot, so they say something about this piece
    // only while the player wears it.
    if (_isWear && !_showData) {
        forged += ShowExtraAttr(table["IntensifyAttr"], NumericalType::IntensifyLevel, kIntensify);
        forged += ShowExtraAttr(table["ForgeAttr"], NumericalType::ForgeLevel, kForge);
        forged += ShowExtraAttr(table["GemAttr"], NumericalType::GemstoneLevel, kGem);
        // Listed, but no part of the total.
        ShowExtraAttr(table["RefineAttr"], NumericalType::RefineLevel, kRefine);
    }
    i64 souls = 0;
    // The two soul sections also suit a piece from the chat, since GrowthLevel then takes their
    // levels from the record.
    if (_isWear || _showData) {
        souls += ShowExtraAttr(table["RedEquipInfuseAttr"], NumericalType::RedEquipInfuseSoul, kInfuse);
        souls += ShowExtraAttr(table["RedEquipSoulAttr"], NumericalType::RedEquipSoul, kSoul);
    }

    const bool isRed = IsRed(_itemData->equipType());
    // A red piece counts its souls, another piece its forging. With basic 1000, forged 250 and
    // souls 400, the total is 1400 for a red piece and 1250 otherwise.
    const i64 total = _showData ? _itemData->fightPower() : basic + (isRed ? souls : forged);
    ShowPower(card, total, isRed ? total : basic);
    // This must follow the sections, because stacking reads which of them are shown and how high
    // they have become.
    ResizeCard(card, LinesHeight(card) + StackSections(table) + kCardFrame);
    ShowEquipButtons(card);
}

void TipsPanel::ShowRuneData() {
    const ui::View card = ShowEquipHeader();
    // Runes borrow the equipment card, so the labels for part and job hold the count and the
    // rune's slot here.
    card.Text("PartName", CountText(_itemData->count()))
        .Text("JobName", TextPart(kFacts, Fact::Part, TextPart(kRuneSlots, _itemData->equipType())))
        .Text("Level", TextPart(kFacts, Fact::Stage, _itemData->level()));
    const i32 power = ShowBasicsqAttr(card);
    ShowPower(card, power, power);
    // A rune fills no sections, so just the attribute label adds to the frame.
    ResizeCard(card, LinesHeight(card) + kCardFrame);
}

ui::View TipsPanel::ShowEquipHeader() const {
    const ui::View card = Card("EquipTipsComponent");
    ShowBanner(card);
    ShowIcon(card["Item"], "Icon");
    return card;
}

void TipsPanel::ShowEquipFacts(ui::View card) const {
    const EquipType slot = _itemData->equipType();
    if (IsGrowth(slot)) {
        // The slots come in blocks of ten, and the last digit picks the name within a block: slot
        // number 23 takes part 3.
        card.Text("PartName", TextPart(kFacts, Fact::Part, TextPart(kGrowthSlots, ToNumber(slot) % kSlotsPerBlock)))
            .Text("JobName", TextPart(kFacts, Fact::System, GameHelper::GetSystemPartName(slot)))
            .Text("Level", TextPart(kFacts, Fact::Stage, _itemData->level()));
    } else {
        card.Text("PartName", TextPart(kFacts, Fact::Part, GameHelper::GetEquipPartName(slot)))
            .Text("JobName", TextPart(kFacts, Fact::Job, GameHelper::GetJobName(_itemData->itemCfg()->job)))
            .Text("Level", TextPart(kFacts, Fact::Level, _itemData->level()));
    }
}

i32 TipsPanel::ShowBasicsqAttr(ui::View card) const {
    const EquipType slot = _itemData->equipType();
    const std::vector<AttributeData>& attrs = _itemData->attrs();
    // The check for an empty list protects front() below.
    const bool firstOnly = HasAdditions(slot) && !attrs.empty();
    card.Text("AttrType", TextPart(kSectionTitles, ToNumber(IsRed(slot) ? kRedBasic : kBasic)))
        .Text("Attr", firstOnly ? PlainLine(attrs.front()) : Lines(attrs, RefinedLine));
    // The power covers the whole list, even when only the first attribute is written.
    return GameHelper::CalculateFightPower(attrs);
}

i32 TipsPanel::ShowAdditionAttr(ui::View section) const {
    // An empty list must stop here, since subspan(1) needs at least one element.
    if (!HasAdditions(_itemData->equipType()) || _itemData->attrs().empty()) return 0;
    const auto additions = std::span(_itemData->attrs()).subspan(1);
    return FillSection(section, kAddition, Lines(additions, PlainLine), GameHelper::CalculateFightPower(additions));
}

i32 TipsPanel::ShowExtraAttr(ui::View section, NumericalType type, int title) const {
    const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(type, _itemData->equipType(), GrowthLevel(type));
    // Without a row for this slot and level the section is left untouched and adds nothing to the
    // total.
    if (!row) return 0;
    std::vector<AttributeData> attrs;
    for (const ConfigAttribute* attr : row->attributes.attributes()) {
        attrs.push_back({.type = AttributeTypeOf(*attr), .value = attr->value});
    }
    return FillSection(section, title, Lines(attrs, GrowthLine), GameHelper::CalculateFightPower(attrs));
}

u32 TipsPanel::GrowthLevel(NumericalType type) const {
    if (!_showData) return MainNumerical(type, _itemData->equipType());
    // The record holds levels for two types, so any type but RedEquipSoul gets the infuse level.
    // ShowEquipData asks for the other types only when there is no record.
    return type == NumericalType::RedEquipSoul ? _showData->soulLevel : _showData->infuseSoul;
}

void TipsPanel::ShowEquipButtons(ui::View card) {
    // Growth and red slots lie beyond EquipMax, so a worn piece of those kinds gets no mall or
    // exchange button.
    const bool wornByRole = _isWear && _itemData->equipType() < EquipType::EquipMax;
    // The target is found once, while the card is filled, and the click handler keeps its own copy
    // of the id.
    const u32 targetID = wornByRole && !_showData ? ExchangeTarget() : 0;
    card.Show("ShowBtn", _isWear)
        .Show("MallBtn", wornByRole)
        .Show("RedEquipBtn", _isWear && IsRed(_itemData->equipType()))
        .Show("ExchangeEquipBtn", targetID != 0)
        .OnClick("ExchangeEquipBtn", this, [this, targetID] { OnOpenEquipMallPanel(targetID); });
}

u32 TipsPanel::ExchangeTarget() const {
    constexpr ExchangeType kKind = ExchangeType::OrangeEquip;
    const DCExchange* exchange = DataConfigFactory::GetExchange(_itemID, kKind);
    // A piece without an exchange row of this kind is left to PlayerManager, which names the
    // target or gives 0.
    if (!exchange) return PlayerManager::Inst().ShowPurpleChangeOrange(*_itemData);

    const DCExchangeEx* target = DataConfigExtraFactory::GetExchangeEx(exchange->referId, kKind);
    // A result of 0 hides the exchange button, so a piece that the player could not wear is not
    // offered.
    if (!target || !CanWear(exchange->referId)) return 0;
    return CanPay(Surcharge(*DataConfigExtraFactory::GetExchangeEx(_itemID, kKind), *target)) ? exchange->referId : 0;
}

void TipsPanel::OnOpenMallPanel() {
    OpenPanel(PanelEnum::EquipMallPanel);
    Close();
}

void TipsPanel::OnOpenAwakePanel() {
    OpenPanel(PanelEnum::GodEquipAwakePanel, {_itemData->equipType()});
    Close();
}

void TipsPanel::OnOpenEquipMallPanel(u32 targetID) {
    constexpr ExchangeType kKind = ExchangeType::OrangeEquip;
    const DCExchangeEx* target = DataConfigExtraFactory::GetExchangeEx(targetID, kKind);
    // Time may have passed since the button was shown, so the conditions are checked again before
    // anything is sent.
    if (!target || !CanWear(targetID)) return;

    const ItemContainer& bags = MainPlayer()->itemContainer();
    // A piece with an exchange row of its own is traded in, and only the difference is charged.
    // Without such a row the full materials of the target must be at hand.
    if (const DCExchangeEx* current = DataConfigExtraFactory::GetExchangeEx(_itemID, kKind)) {
        const std::optional<ConfigCapital> cost = Surcharge(*current, *target);
        // CanPay is false for a missing cost, so the cost is dereferenced only when there is one.
        if (CanPay(cost)) bags.ExchangeItem(targetID, kKind, /*checkEquip=*/true, 1, &*cost);
    } else if (bags.CheckItemByList(target->materials, /*isPrompt=*/false)) {
        bags.ExchangeItem(targetID, kKind, /*checkEquip=*/true, 1);
    }
}

}  // namespace ombrix
