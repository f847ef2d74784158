/*
 * Lets the player pick a recipe and fill its places with crimson stones; a second panel shows the
 * stone that comes out. `_exchangeID` holds the chosen recipe and `_materialArr` the stone in each
 * place, with 0 for an empty one. ShowMaterial refills the places when the recipe changes or an
 * exchange succeeds, while the overlay replaces one place by hand. OnExchange makes the request
 * once no place is empty, and the ExchangeSuccess event redraws places and prompts. The result
 * panel works from its argument alone and shares the format of the attribute lines.
 */
#include "game/view/panels/fate/fate_exchange_panel.h"

#include <algorithm>

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/fate/fate_stones.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kChoose{206};
constexpr TextId kNeeds{207};
constexpr TextId kFillAllPlaces{213};

/// Figures in the neutral colour, values in that of a bonus.
std::string AttrLine(const ConfigAttribute* attr) {
    return GameHelper::GetAttrText(attr, AttrSignType::Plus, /*valueZero=*/false, TextColor::kNeutral, TextColor::kEnough);
}

// The keys of this map are the numbers that `_materialArr` keeps.
const ItemMap& CrimsonStones() {
    return MainPlayer()->itemContainer().GetMingGes(EquipQuality::Red);
}

}  // namespace

void FateExchangePanel::OnStart(const Args&) {
    _materialArr = {};
    panel().Hide("SelectGroup");
    // Comes first because it can set `_exchangeID`, on which ShowExchange and ShowMaterial depend,
    // and because ShowItemPrompt needs the rows it makes.
    InitExchangeGrid();
    ShowExchange();
    ShowMaterial();
    ShowItemPrompt();
    ForEachRow(panel()["MaterialGroup"], [this](Row place, int index) {
        place.OnClick("BtnSelect", this, [this, index] { OnSelectFateMaterial(index); });
    });
    OnClick("Panel/BtnExchange", &FateExchangePanel::OnExchange);
    Listen<EventTypes::ExchangeSuccess>(&FateExchangePanel::ExchangeSuccess);
}

// Looked up anew at each call, so it follows `_exchangeID`; callers must be ready for null.
const DCExchangeEx* FateExchangePanel::Recipe() const {
    return DataConfigExtraFactory::GetExchangeEx(_exchangeID, ExchangeType::MingGe);
}

void FateExchangePanel::InitExchangeGrid() {
    std::vector<const DCItem*> made;
    for (const DCExchange* recipe : PlayerManager::Inst().GetExchangeList(ExchangeType::MingGe)) {
        if (const DCItem* item = DataConfigFactory::GetItem(recipe->id)) made.push_back(item);
    }
    // A recipe whose stone the item table lacks is left out; only the first in the table starts chosen.
    const auto& all = PlayerManager::Inst().GetExchangeList(ExchangeType::MingGe);
    // With recipes 7, 8 and 9 and no item for 7, `made` begins with 8, the first ids differ, no
    // row starts checked and `_exchangeID` is left as it was.
    const bool firstListed = !all.empty() && !made.empty() && all.front()->id == made.front()->id;
    if (firstListed) _exchangeID = made.front()->id;

    FillRows(panel()["FateItemGroup/Grid"], "FateExchangeItem", made, [this, firstListed](Row row, const DCItem* item, int index) {
        row.Checked("", firstListed && index == 0)
            .Sprite("", GameHelper::GetQualityRes(ToNumber(item->quality)))
            .Sprite("Icon", item->icon)
            .Text("Name", GameHelper::GetQualityText(item->name, item->quality))
            .OnClick(this, [this, id = item->id] { OnSelectExchangeItem(id); });
    });
}

void FateExchangePanel::OnSelectExchangeItem(u16 id) {
    // The exchange stores the new id and returns the old one. A tap on the recipe already chosen
    // thus stops here, which keeps the stones placed by hand; going on would reset them in
    // ShowMaterial.
    if (std::exchange(_exchangeID, id) == id) return;
    ShowExchange();
    ShowMaterial();
}

void FateExchangePanel::ShowExchange() {
    const DCItem* made = DataConfigFactory::GetItem(_exchangeID);
    const DCExchangeEx* recipe = Recipe();
    const ConfigCapital* own = recipe ? recipe->materials.GetCapital() : nullptr;
    if (!made || !own) return;

    const ui::View window = panel();
    window.Text("NeedConditionLab", TextOf(kNeeds, made->name, GameHelper::GetItemName(*own, /*needColor=*/false)))
        .Sprite("ExchangeItem/ItemIcon", made->icon);
    const DCNumericalEx* first = DataConfigExtraFactory::GetNumericalEx(NumericalType::MingGeUpgradeLevel, _exchangeID, 1);
    if (first) {
        const std::vector<const ConfigAttribute*> attrs = first->attributes.attributes();
        // With four attributes this is 3: numbers 0 to 2 go to the grid and number 3 to the
        // special label. With none it is -1, so the lines of the grid are emptied.
        const int basic = static_cast<int>(attrs.size()) - 1;
        // The last is the special one; lines of the grid that this stone does not fill are emptied.
        ForEachRow(window["AttrGrid"], [&](Row line, int index) { line.Text("", index < basic ? AttrLine(attrs[index]) : ""); });
        window.Text("SpecialAttrLabel", attrs.empty() ? "" : AttrLine(attrs.back()));
    }
    // The id is captured by value and no stone is passed, since the item shown does not exist yet;
    // the tips then go by the id.
    window.OnClick("ExchangeItem/ItemIcon", this, [id = _exchangeID] { OnShowItemTips(nullptr, id); });
}

void FateExchangePanel::ShowMaterial() {
    _materialArr = {};
    const DCExchangeEx* recipe = Recipe();
    const ConfigCapital* own = recipe ? recipe->materials.GetCapital() : nullptr;
    if (_exchangeID == 0 || !own) return;

    // Place 0 is kept for the recipe's own stone, and the others take whatever crimson stones come
    // next, further copies of that stone included. If the recipe wants id 5 and the map yields ids
    // 9, 5, 5, the 9 goes to place 1, the first 5 to place 0 and the second 5 to place 2. The
    // search starts at place 1, so another kind cannot take place 0.
    for (const auto& [sn, stone] : CrimsonStones()) {
        if (stone->id() == own->id && _materialArr[0] == 0) {
            _materialArr[0] = sn;
        } else if (const auto empty = std::find(_materialArr.begin() + 1, _materialArr.end(), 0u);
                   empty != _materialArr.end()) {
            *empty = sn;
        }
    }
    ForEachRow(panel()["MaterialGroup"], [&](Row place, int index) {
        // Rows beyond the array are left alone, which keeps the index below in bounds.
        if (index >= kPlaces) return;
        const u32 sn = _materialArr[index];
        // Only place 0 passes an id, so when empty it can show which stone is wanted, while the
        // other empty places show a plain frame.
        ShowMaterialItem(place, sn != 0 ? MainPlayer()->itemContainer().GetItem(sn) : nullptr, index == 0 ? own->id : 0);
    });
}

// Draws one of three states: a stone in place, with its button for choosing another; a wanted but
// missing stone, known by `itemID`, without the button; or an empty frame when there is neither a
// stone nor a known id.
void FateExchangePanel::ShowMaterialItem(Row place, const ItemPtr& stone, u32 itemID) {
    const DCItem* wanted = stone ? stone->itemCfg() : DataConfigFactory::GetItem(itemID);
    const bool hasWanted = stone || (itemID != 0 && wanted);
    place.Sprite("", hasWanted ? GameHelper::GetQualityRes(ToNumber(wanted->quality)) : GameHelper::commonGridRes)
        .Show("ItemIcon", hasWanted)
        .Show("BtnSelect", stone != nullptr);
    if (!hasWanted) return;
    // The recipe's own stone shows greyed while the bag lacks it.
    place.Sprite("ItemIcon", wanted->icon);
    GameHelper::EnableControl(place["ItemIcon"].node(), stone != nullptr);
    // Bound for a missing stone too, so the player can still read about the one the recipe wants.
    place.OnClick("ItemIcon", this, [stone, id = static_cast<u16>(itemID)] { OnShowItemTips(stone, id); });
}

void FateExchangePanel::OnSelectFateMaterial(int place) {
    const ui::View overlay = panel()["SelectGroup"];
    overlay.Show("");
    // The flag's old value is false only at the first opening, so the closing buttons are bound
    // once.
    if (!std::exchange(_hasInitSelectGroup, true)) {
        for (const char* closer : {"MaskBg", "Panel/CloseBtn", "Panel/ReturnBtn"}) {
            overlay.OnClick(closer, this, [this] { OnCloseSelectGroup(); });
        }
    }
    // Zero lets every crimson stone through; place 0 narrows the list to the recipe's own stone.
    u32 wanted = 0;
    if (place == 0) {
        const DCExchangeEx* recipe = Recipe();
        const ConfigCapital* own = recipe ? recipe->materials.GetCapital() : nullptr;
        if (!own) return;
        wanted = own->id;
    }

    std::vector<ItemPtr> stones;
    for (const auto& [sn, stone] : CrimsonStones()) {
        // Stones already in a place are left out, so one stone cannot fill two places.
        const bool placed = std::ranges::find(_materialArr, sn) != _materialArr.end();
        if (!placed && (wanted == 0 || stone->id() == wanted)) stones.push_back(stone);
    }
    FillRows(overlay["Panel/ScrollView/Grid"], "MinggeItem", stones, [this, place](Row row, const ItemPtr& stone) {
        fate::ShowStoneEntry(row, *stone);
        row.Text("YellowBtn/Label", TextOf(kChoose))
            .OnClick("YellowBtn", this, [this, sn = stone->sn(), place] { OnSelect(sn, place); })
            .OnClick("IconItem", this, [stone] { OnShowItemTips(stone, 0); });
    });
    overlay.Show("Panel/NullItemLab", stones.empty());
}

void FateExchangePanel::OnSelect(u32 sn, int place) {
    _materialArr.at(place) = sn;
    // The id can be 0 here because the stone was picked from the list, and a stone in hand takes
    // precedence over the id.
    ShowMaterialItem(panel()["MaterialGroup"].Child(place), MainPlayer()->itemContainer().GetItem(sn), 0);
    OnCloseSelectGroup();
}

void FateExchangePanel::OnCloseSelectGroup() {
    panel().Hide("SelectGroup");
}

void FateExchangePanel::OnShowItemTips(const ItemPtr& stone, u16 itemID) {
    if (!stone && itemID == 0) return;
    // A stone's own id wins; `itemID` serves only when there is no stone.
    OpenPanel(PanelEnum::TipsPanel, {stone ? stone->id() : itemID, stone, 1u, false, TipsType::ItemTips});
}

void FateExchangePanel::ShowItemPrompt() {
    // At least three crimson stones of any kind are needed, the same for each recipe: with two, no
    // prompt shows even if a recipe's own material is held.
    const bool enoughStones = CrimsonStones().size() > 2;
    const std::vector<const DCExchange*>& recipes = PlayerManager::Inst().GetExchangeList(ExchangeType::MingGe);
    int index = 0;
    for (const DCExchange* recipe : recipes) {
        // Must skip the same recipes as InitExchangeGrid, since `index` counts rows and not
        // recipes. If the second of three recipes lacks its item, the third belongs to row 1.
        if (!DataConfigFactory::GetItem(recipe->id)) continue;
        const DCExchangeEx* price = DataConfigExtraFactory::GetExchangeEx(recipe->id, ExchangeType::MingGe);
        const bool ready = price && MainPlayer()->itemContainer().CheckItemByList(price->materials, false);
        Row(panel()["FateItemGroup/Grid"]).Child(index++).Show("Prompt", ready && enoughStones);
    }
}

void FateExchangePanel::OnExchange() {
    if (std::ranges::find(_materialArr, 0u) != _materialArr.end()) {
        AddBroadcast(TextOf(kFillAllPlaces));
        return;
    }
    // The recipe's own stone goes without saying.
    MainPlayer()->itemContainer().ExchangeMingGe(_exchangeID, _materialArr[1], _materialArr[2]);
}

void FateExchangePanel::ExchangeSuccess() {
    // The numbers kept so far may belong to stones that were spent, so the places are filled again
    // from the container.
    ShowMaterial();
    ShowItemPrompt();
}

void FateExchangeResultPanel::OnStart(const Args& args) {
    _itemData = args.Get<ItemPtr>(0);
    // Without a stone there is nothing to show, and the panel closes itself.
    if (!_itemData) {
        ClosePanel(PanelEnum::FateExchangeResultPanel, true);
        return;
    }
    ShowPanelInfo();
}

// Both the attributes and the destinies are written through this method, which gives the two
// groups the same font size.
void FateExchangeResultPanel::ShowLine(NodeRef grid, int index, std::string_view text) {
    constexpr int kFontSize = 26;
    const Row row = ReuseRow(grid, index, "AttrLabel");
    row.Text("", text);
    if (const Ref<ui::Label> label = row.Find<ui::Label>("")) label->SetFontSize(kFontSize);
}

void FateExchangeResultPanel::ShowAttrInfo(const DCNumericalEx& row, NodeRef grid) {
    const std::vector<const ConfigAttribute*> attrs = row.attributes.attributes();
    // Held at 0 or more, so an empty attribute list hides the rows from 0 on instead of passing -1
    // to HideRowsFrom.
    const int basic = std::max(static_cast<int>(attrs.size()) - 1, 0);
    for (int index = 0; index < basic; ++index) ShowLine(grid, index, AttrLine(attrs[index]));
    HideRowsFrom(grid, basic);
}

void FateExchangeResultPanel::ShowPanelInfo() {
    const ui::View top = panel()["TopGroup"];
    const ItemData& stone = *_itemData;
    top.Sprite("IconItem/ItemIcon", stone.itemCfg()->icon)
        .Sprite("IconItem", GameHelper::GetQualityRes(ToNumber(stone.itemCfg()->quality)));
    const DCNumericalEx* first = DataConfigExtraFactory::GetNumericalEx(NumericalType::MingGeUpgradeLevel, stone.id(), 1);
    // Without a row for level 1 the icon is already drawn, but attributes and destinies are left
    // untouched.
    if (!first) return;
    ShowAttrInfo(*first, top["BaseAttr/AttrGroup"]);
    const ConfigAttribute* special = first->attributes.GetAttribute(first->attributes.count() - 1);
    top.Text("SpecialAttr/AttrGroup/Label", special ? AttrLine(special) : "");

    int shown = 0;
    for (const u16 skillID : stone.skills()) {
        // Newly made, the stone has no awakening yet.
        if (const std::optional<fate::Destiny> destiny = fate::DestinyOf(skillID))
            ShowLine(top["DestinyAttr/AttrGroup"], shown++, destiny->Text(destiny->base));
    }
    HideRowsFrom(top["DestinyAttr/AttrGroup"], shown);
}

}  // namespace ombrix
