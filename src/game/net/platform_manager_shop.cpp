/*
 * Handles real-money orders and gift codes through the account web service. `BuyProduct` places an
 * order, and a granted reply is reshaped and handed to the SDK on mobile. Once the store has
 * charged, `BuyProductComp` has `Pay` report the product that `_curBuyProductID` still remembers.
 * Replies are judged by their `result` number, read in one place by `ResultOf`.
 */
#include "game/net/platform_manager.h"

#include "engine/core/format.h"
#include "engine/platform/ombrix_platform.h"
#include "game/data/derived_rows.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/remind_data.h"
#include "game/view/ui/panel_parts.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

/// The "result" of an order or a gift code.
enum class ShopResult : i32 {
    // Success is 1 here, whereas the login and release note replies use 0 for it.
    Granted = 1,
    CodeTaken = 107,
    KindRedeemed = 1008,
    GiftRedeemed = 1009,
    CodeUsedUp = 1010,
};

ShopResult ResultOf(const OmbrixJson& reply) {
    // A result that can not be read as a number becomes 0, which is no named value and so counts
    // as a failure. Other unnamed numbers are kept too, since the enum's fixed i32 type can hold
    // them; `ShowPayError` prints them.
    return ShopResult{reply["result"].TryScalar<i32>().value_or(0)};
}

// Takes the first diamond cost and does not add up several. Costs of other kinds are passed over,
// and without a diamond cost the price is 0.
u64 DiamondPrice(const OmbrixDataFunc& costs) {
    for (const ConfigCapital* cost : costs.capitals()) {
        if (cost->type == CapitalType::Money && MoneyTypeOf(*cost) == MoneyType::Diamond) return cost->count.value;
    }
    return 0;
}

/// The confirmed order, with each value of the kind that the SDK insists on.
OmbrixJson ToSdkPayment(const OmbrixJson& order) {
    OmbrixJson payment = OmbrixJson::Object();
    // The first argument only selects `T`; its value is not used. A value that can not be read as
    // `T` becomes zero, so the key is set in any case.
    const auto copyAs = [&]<class T>(T, std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) payment.Set(key, order[key].TryScalar<T>().value_or(T{}));
    };
    // For values that go on with whatever JSON type the order gave them.
    const auto copy = [&](std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) payment.Set(key, order[key]);
    };
    copyAs(i32{}, {"serverID"});
    copy({"serverName"});
    copyAs(i32{}, {"playerID"});
    copy({"productID", "productName", "productDesc", "currencyType", "gameURL", "extraParams", "playerName"});
    copyAs(i32{}, {"playerLevel", "vipLevel"});
    copyAs(double{}, {"amount", "price"});
    copyAs(i32{}, {"count", "time"});
    return payment;
}

void OnOrderReply(const OmbrixJson& reply) {
    // Away from mobile a granted order ends here, without a call to the SDK.
    if (ResultOf(reply) == ShopResult::Granted && OmbrixPlatform::isMobile()) OmbrixPlatform::Pay(ToSdkPayment(reply));
}

void ShowPayError(ShopResult result) {
    if (HasPanelOpened(PanelEnum::ReminderPanel)) ClosePanel(PanelEnum::ReminderPanel);
    Remind({.msg = Format("(errno:{0})", ToNumber(result))});
}

void OnGiftCodeReply(const OmbrixJson& reply) {
    // A granted code shows nothing, as the gift comes from the game server. 107 and 1010 share one
    // notice, 1008 and 1009 another, and everything else, including the 0 of an unreadable result,
    // is shown as an invalid code.
    switch (ResultOf(reply)) {
        case ShopResult::Granted: return;
        case ShopResult::CodeTaken:
        case ShopResult::CodeUsedUp: return AddBroadcast("该兑换码已经被使用");
        case ShopResult::KindRedeemed:
        case ShopResult::GiftRedeemed: return AddBroadcast("您已经兑换过此种礼包");
        default: return AddBroadcast("您输入的激活码无效");
    }
}

}  // namespace

void PlatformManager::BuyProduct(DynTaskType type, Subtype subType) {
    // The switch matters only in a published build; elsewhere orders go through without it.
    if (OmbrixPlatform::isPublish() && !_openPay) return AddBroadcast("充值暂未开放");

    const DynTaskPtr activity = DynTaskManager::Inst().GetDynTask(type, subType);
    const auto parsed = DynTaskManager::Inst().GetDynTaskEx(type, subType);
    // `front` on an empty list is undefined, so the list is tested before its first product.
    if (!activity || !parsed || parsed->products.empty() || parsed->products.front().empty()) return;
    // Kept for `BuyProductComp`, which gets only a receipt. The next order overwrites it, so one
    // purchase has to finish before another begins.
    _curBuyProductID = parsed->products.front();

    const auto& account = PlayerManager::Inst().GetAccountData();
    const Ref<PlayerUnit> player = MainPlayer();
    if (!account || !player) return;

    const PurchaseOrder order{
        .serverID = account->serverID,
        .playerID = player->playerID(),
        .playerName = player->name(),
        .playerLevel = player->level(),
        .vipLevel = player->vipLevel(),
        .productID = _curBuyProductID,
        .productName = activity->name,
        .productDesc = activity->desc,
        .payMoney = DiamondPrice(parsed->needCapitals),
        .troopsName = TroopsManager::Inst().GetTroopsName(player->troopsID()),
    };
    // `Post` drops failed requests, so an order that does not get through shows no notice.
    Post(OmbrixWebApi::Pay, _forms.PayOrder(order), OnOrderReply);
}

void PlatformManager::BuyProductComp(const std::string& receipt) {
    Pay(_curBuyProductID, receipt, PayCallback);
}

// The web service asks the store itself, so the form has no place for the receipt.
void PlatformManager::Pay(const std::string& productID, const std::string&, PayResultCallback callback) {
    const auto& account = PlayerManager::Inst().GetAccountData();
    const Ref<PlayerUnit> player = MainPlayer();
    // Returning here sends nothing and does not call `callback`.
    if (!account || !player) return;

    const auto form = _forms.PayReceipt(account->serverID, account->userName, player->playerID(), productID);
    PostForText(OmbrixWebApi::Pay, form, [callback = std::move(callback)](bool success, const std::string& text) {
        const auto reply = success ? OmbrixJson::Parse(text) : std::nullopt;
        const bool paid = reply && ResultOf(*reply) == ShopResult::Granted;
        // The notice needs a reply that was understood: a result of 7 shows "(errno:7)". A failed
        // request shows nothing, but the callback still hears `false`.
        if (reply && !paid) ShowPayError(ResultOf(*reply));
        // `paid` is the only real information; product and receipt are passed empty, so a callback
        // can not tell from them which purchase it was.
        if (callback) callback(paid, "", "");
    });
}

void PlatformManager::CDKey(const std::string& code) {
    const auto& account = PlayerManager::Inst().GetAccountData();
    const Ref<PlayerUnit> player = MainPlayer();
    if (!account || !player) return;
    Post(OmbrixWebApi::CDKey, _forms.CDKey(account->serverID, player->playerID(), code), OnGiftCodeReply);
}

}  // namespace ombrix
