/*
 * Lets the player choose how many attribute pills to use and sends the request. `_bagCount` is the
 * number held, refreshed by the callback that ShowData gives to FollowHoldings, and it bounds the
 * add buttons. `_useCount` is the choice: SetCount writes it to the input field, and OnInput reads
 * it back from there.
 */
#include "game/view/panels/advance/attr_dan_panel.h"

#include "engine/core/string_extension.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kUsed{74};
constexpr TextId kHeld{75};
constexpr TextId kChooseCount{76};

}  // namespace

void AttrDanPanel::Describe(ClassBuilder<AttrDanPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnSubTen", &AttrDanPanel::OnSubTen)
        .Handler("OnSubOne", &AttrDanPanel::OnSubOne)
        .Handler("OnAddOne", &AttrDanPanel::OnAddOne)
        .Handler("OnAddTen", &AttrDanPanel::OnAddTen)
        .Handler("OnUse", &AttrDanPanel::OnUse)
        .Handler("OnOpenTipsPanel", &AttrDanPanel::OnOpenTipsPanel);
}

void AttrDanPanel::OnCreate() {
    // Must be found before OnStart, whose ShowData(true) writes to it through SetCount.
    _countInput = Find<ui::TextInput>("Panel/SelectCountComponent/Label");
    _countInput->SetOnChange(this, [this] { OnInput(); });
}

void AttrDanPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _numType = args.Get<NumericalType>(0);
    ShowData(true);
    Listen<EventTypes::UpdateNumerical>(&AttrDanPanel::UpdateNumerical);
}

void AttrDanPanel::ShowData(bool init) {
    const u32 used = MainNumerical(NumericalType::AttributeDan, _numType);
    panel().Text("ItemCount", TextOf(kUsed, used));
    // Row 1 holds the attributes of a single pill, which are multiplied by the number used: 10
    // attack and 5 pills show 50.
    const DCNumericalEx* pill = DataConfigExtraFactory::GetNumericalEx(NumericalType::AttributeDan, _numType, 1);
    if (!pill) return;
    GameHelper::ShowAttr(panel()["CurAttrGroup"], GameHelper::MultiplyAttr(pill->attributes, used));

    // An id of 0 marks the pill as not yet drawn, so its icon, name and links are filled once.
    if (const ConfigCapital* material = pill->materials.GetCapital(); material && _materialID == 0) {
        _materialID = material->id;
        ShowPill();
    }
    // The held count follows a pill that comes on its own (a drop, a reward), and the count picker's range with it:
    // the two are one value.
    FollowHoldings(panel()["NewItemCount"], [this] {
        _bagCount = _materialID != 0 ? HeldCount(_materialID) : 0;  // id 0 would count the bag's stacks
        return TextOf(kHeld, _bagCount);
    });
    // Comes after FollowHoldings because it reads the count set by that callback. With 3 pills
    // left, a choice of 5 drops to 3 and a choice of 2 stays.
    if (init || _useCount > _bagCount) SetCount(_bagCount);
}

void AttrDanPanel::ShowPill() {
    ShowItemIcon(panel()["IconItem"], _materialID, "Icon");
    panel().Text("ItemName", GameHelper::GetItemName(_materialID, 0, CapitalType::Item, /*needColor=*/false));
    FillOutputLinks(panel()["Grid"], _materialID);
}

void AttrDanPanel::SetCount(u32 count) {
    _useCount = count;
    _countInput->SetValue(std::to_string(count));
}

void AttrDanPanel::Lower(u32 step) {
    // The comparison keeps the unsigned subtraction from wrapping: 25 less 10 gives 15, but 8 less
    // 10 gives 1. A count of 0 or 1 stays.
    if (_useCount > 1) SetCount(_useCount > step ? _useCount - step : 1);
}

void AttrDanPanel::OnAddOne() {
    if (_useCount < _bagCount) SetCount(_useCount + 1);
}

void AttrDanPanel::OnAddTen() {
    // Also brings an oversized typed count back into range: 500 with 20 held becomes 20.
    SetCount(std::min(_useCount + 10, _bagCount));
}

void AttrDanPanel::OnInput() {
    // Sets the field directly, since SetCount would write back into the input being typed in.
    _useCount = StringExtension::ToUInt32(_countInput->value());
}

void AttrDanPanel::OnUse() {
    if (_useCount == 0) return AddBroadcast(TextOf(kChooseCount));
    // With no pill in the bag nothing is sent, even if a count was typed.
    if (!MainPlayer()->itemContainer().GetItemByID(_materialID)) return;
    MainPlayer()->UpdateNumerical(NumericalType::AttributeDan, _numType, _useCount);
}

void AttrDanPanel::OnOpenTipsPanel() {
    OpenPanel(PanelEnum::TipsPanel, {_materialID, nullptr, 1, false});
}

void AttrDanPanel::UpdateNumerical(NumericalType type, u32 subType) {
    // The event carries ClientUseUpdate as its type and the pill numerical as its subtype. Passing
    // false keeps the player's choice where it still fits.
    if (type == NumericalType::ClientUseUpdate && subType == ToNumber(NumericalType::AttributeDan)) ShowData(false);
}

}  // namespace ombrix
