/*
 * Lets the player choose how many rows to add to the equipment bag and confirm the purchase with
 * diamonds. Opening and both step handlers go through SetRows, which keeps the chosen count and
 * the two labels in step. Confirming checks the money first and the room second, then passes on
 * the number of rows, not of slots.
 */
#include "game/view/panels/bag/add_bag_panel.h"

#include "game/social/broadcast_manager.h"
#include "game/view/panels/bag/bag_slots.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {

void AddBagPanel::Describe(ClassBuilder<AddBagPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnAddFive", &AddBagPanel::OnAddFive)
        .Handler("OnSubFive", &AddBagPanel::OnSubFive)
        .Handler("OnConfirmBuy", &AddBagPanel::OnConfirmBuy);
}

void AddBagPanel::OnStart(const Args&) {
    _initRow = MainNumerical(NumericalType::PlayerBuyCount, NumericalType::BackpackGridCount);
    SetRows(1);
}

u32 AddBagPanel::buyCount() const {
    return _curRow * bag_slots::kPerRow;
}

u64 AddBagPanel::price() const {
    // With 2 rows bought and 3 chosen, the factors are 3 * (4 + 3 + 1) / 2 = 12, the sum of rows
    // 3, 4 and 5.
    return bag_slots::Price(_initRow, _curRow);
}

void AddBagPanel::SetRows(u32 rows) {
    _curRow = rows;
    panel().Text("MoneyNumLab", price()).Text("BagNumLab", buyCount());
}

void AddBagPanel::OnAddFive() {
    // Reaching the limit exactly already refuses another row, while OnConfirmBuy accepts an exact
    // fit and refuses only what goes beyond it.
    if (bag_slots::Total() + buyCount() >= bag_slots::Limit()) return AddBroadcast(bag_slots::AtLimitText());
    SetRows(_curRow + 1);
}

void AddBagPanel::OnSubFive() {
    // The price factor doubles as the least that can be bought.
    const u32 least = GameConstant::GetValue(ConstantType::BuyBackpackGridCount);
    if (buyCount() <= least) return AddBroadcast(bag_slots::AtLeastText());
    SetRows(_curRow - 1);
}

void AddBagPanel::OnConfirmBuy() {
    if (MainPlayer()->GetMoney(MoneyType::Diamond) < price()) return AddBroadcast(TextOf(CommonText::kLackDiamonds));
    if (bag_slots::Total() + buyCount() > bag_slots::Limit()) return AddBroadcast(bag_slots::AtLimitText());
    MainPlayer()->UpdateNumerical(NumericalType::PlayerBuyCount, NumericalType::BackpackGridCount, _curRow);
    Close();
}

}  // namespace ombrix
