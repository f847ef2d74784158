/*
 * Leads from the choice of a rune kind to the exchange request. ShowFuwenSubType opens the kind's
 * list and selects its first rune; _curFuwenID then decides which recipe is shown and what both
 * exchange buttons ask for. InitFuwenTab must run first, because entries are later found by their
 * position in the table. A successful exchange redraws the rune and the red dots and keeps the
 * selection.
 */
#include "game/view/panels/foundry/fu_wen_he_cheng_panel.h"

#include "game/player/player_unit.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kKindNames{97};

constexpr u32 kFirstKind = ToNumber(EquipType::Rune1);
/// The kinds of runes, each a slot of the meridian page from the first on.
constexpr u32 MAX_COUNT = 9;
constexpr u32 kEndOfKinds = kFirstKind + MAX_COUNT;
// Breaks the build if the enum's range of rune kinds changes length, since the loops and the entry
// positions rely on it.
static_assert(kEndOfKinds == ToNumber(EquipType::RuneMax));

/// The runes of a kind that are made from others: all but those of level 1.
std::vector<const DCItem*> HigherRunes(u32 kind) {
    std::vector<const DCItem*> runes;
    for (const u32 id : MainPlayer()->GetAllItemDatas(ItemType::Rune, kind)) {
        const DCItem* rune = DataConfigFactory::GetItem(id);
        if (rune && rune->level != 1) runes.push_back(rune);
    }
    return runes;
}

// The check gives no prompt, as ShowPoint runs it over many runes just to place dots. A rune
// without a recipe cannot be combined.
bool CanCombine(const DCItem* rune) {
    const DCExchangeEx* recipe = DataConfigExtraFactory::GetExchangeEx(rune->id, ExchangeType::Rune);
    return recipe && MainPlayer()->itemContainer().CheckItemByList(recipe->materials, /*isPrompt=*/false);
}

/// False, and nothing changes, for a rune that the tables lack.
bool ShowRune(ui::View cell, ui::View attributes, u32 runeID) {
    const DCItem* rune = DataConfigFactory::GetItem(runeID);
    const DCItemEx* parsed = DataConfigExtraFactory::GetItemEx(runeID);
    if (!rune || !parsed) return false;
    cell.Sprite("Icon", rune->icon).Text("Level/Count", TextOf(CommonText::kStage, rune->level));
    attributes.Text("", GameHelper::GetAttrText(parsed->attributes));
    return true;
}

}  // namespace

void FuWenHeChengPanel::Describe(ClassBuilder<FuWenHeChengPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OneExchange", &FuWenHeChengPanel::OneExchange)
        .Handler("OnAllExchange", &FuWenHeChengPanel::OnAllExchange);
}

void FuWenHeChengPanel::OnStart(const Args&) {
    InitFuwenTab();
    ShowFuwenSubType();
    Listen<EventTypes::ExchangeSuccess>(&FuWenHeChengPanel::ExchangeSuccess);
}

void FuWenHeChengPanel::OnClosePanel() {
    Close();
    OpenPanel(PanelEnum::DanmedicinePanel, {DanmedicineTabType::FuWen});
}

// InitFuwenTab adds the entries in the order of the kinds, so the kind kFirstKind + 4 is child 4.
Row FuWenHeChengPanel::EntryOf(u32 kind) const {
    return page()["ScrollView/Table"].Child(static_cast<int>(kind - kFirstKind));
}

void FuWenHeChengPanel::InitFuwenTab() {
    _kinds.Reset(kFirstKind, [this] { ShowFuwenSubType(); });
    for (u32 kind = kFirstKind; kind < kEndOfKinds; ++kind) {
        const std::string name = TextPart(kKindNames, kind - kFirstKind);
        const Row entry = AddRow(page()["ScrollView/Table"], "FuwenHechenglPageTab", UIPrefabType::Common);
        entry.Hide("Grid").Text("HechenglPageTab/Label", name).Text("HechenglPageTab/SelectLabel", name);
        _kinds.Add(entry["HechenglPageTab"], kind);
    }
}

void FuWenHeChengPanel::ShowFuwenSubType() {
    // Hiding comes before showing, so choosing the kind that is already open leaves its list open;
    // the other way round it would end up hidden.
    _lastTab.Hide("Grid");
    _lastTab = EntryOf(_kinds.current()).Show("Grid");
    InitSubType(_kinds.current());
    ShowFuwen();
    ShowPoint();
}

void FuWenHeChengPanel::InitSubType(u32 kind) {
    const std::vector<const DCItem*> runes = HigherRunes(kind);
    for (int index = 0; const DCItem* rune : runes) {
        // Reopening a kind fills the rows it already has. Row i stands for rune i of HigherRunes,
        // an order that ShowPoint relies on when it sets the dots in the same grid.
        ReuseRow(EntryOf(kind)["Grid"], index, "FuwenHechengTab", UIPrefabType::Common)
            .Text("Label", rune->name)
            .Text("SelectLab", rune->name)
            .Checked("", index == 0)
            .OnClick(this, [this, rune] { OnSelectFuwen(rune->id); });
        ++index;
    }
    if (!runes.empty()) _curFuwenID = runes.front()->id;
}

void FuWenHeChengPanel::OnSelectFuwen(u32 runeID) {
    // Stores the new id and compares the old one in a single step, so a click on the rune already
    // chosen redraws nothing.
    if (std::exchange(_curFuwenID, runeID) != runeID) ShowFuwen();
}

void FuWenHeChengPanel::ShowFuwen() {
    if (!ShowRune(page()["ExchangeItem"], page()["ExchangeAttr"], _curFuwenID)) return;

    const DCExchangeEx* recipe = DataConfigExtraFactory::GetExchangeEx(_curFuwenID, ExchangeType::Rune);
    const ConfigCapital* material = recipe ? recipe->materials.GetCapital() : nullptr;
    if (!material || !ShowRune(page()["MaterialItem"], page()["MaterialAttr"], material->id)) return;

    // The label calls this again after the method has returned, so id and need are captured as
    // values.
    FollowHoldings(page()["NeedFuwenCount"], [id = material->id, need = u32{material->count.value}] {
        return Format("({0}/{1})", HeldCount(id, ItemContainerType::RuneBag), need);
    });
    GameHelper::SetOutputLink(page().Find<ui::Label>("LinkLabel"), material->id);
}

// A kind gets a dot when at least one of its higher runes can be made; the open list gets its dots
// rune by rune. That list is reached through _lastTab, which ShowFuwenSubType sets beforehand.
void FuWenHeChengPanel::ShowPoint() {
    for (u32 kind = kFirstKind; kind < kEndOfKinds; ++kind) {
        EntryOf(kind).Show("RedPoint", std::ranges::any_of(HigherRunes(kind), CanCombine));
    }
    FillSlots(_lastTab["Grid"], HigherRunes(_kinds.current()),
              [](Row row, const DCItem* rune) { row.Show("RedPoint", CanCombine(rune)); });
}

void FuWenHeChengPanel::Exchange(u32 count) {
    MainPlayer()->itemContainer().ExchangeItem(_curFuwenID, ExchangeType::Rune, /*checkEquip=*/false, count);
}

// An exchange changes which runes are held, so the dots of the kinds are worked out again along
// with the material count.
void FuWenHeChengPanel::ExchangeSuccess() {
    ShowFuwen();
    ShowPoint();
}

}  // namespace ombrix
