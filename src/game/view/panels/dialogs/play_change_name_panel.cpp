/*
 * Offers a rename and sends it with its means of payment. `OnStart` decides between card and
 * diamonds and shows the cost; `ChangeName` follows that decision, even if the bags have changed
 * since.
 */
#include "game/view/panels/dialogs/play_change_name_panel.h"

#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kCannotPay{334};
constexpr u32 kRenameCard = 60103;
/// In place of a card's serial number.
constexpr u32 kPayInDiamonds = 0;

}  // namespace

void PlayChangeNamePanel::Describe(ClassBuilder<PlayChangeNamePanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("ChangeName", &PlayChangeNamePanel::ChangeName);
}

void PlayChangeNamePanel::OnStart(const Args&) {
    const DCItem* card = DataConfigFactory::GetItem(kRenameCard);
    if (!card) return;
    _isHave = GameHelper::GetMaterialCount(kRenameCard, 0, CapitalType::Item) > 0;
    _priceCount = GameConstant::GetValue(ConstantType::ChangeNamePrice);

    const std::string diamond = GameHelper::GetUIConfigRes(CapitalType::Money, MoneyType::Diamond, 0);
    panel().Sprite("NeedCapitalIcon", _isHave ? card->icon : diamond).Text("NeedCapitalLab", _isHave ? 1 : _priceCount);
    SoundManager::Inst().PlayNpcSound(SoundType::ChangeName);
}

void PlayChangeNamePanel::ChangeName() {
    const Ref<PlayerUnit> player = MainPlayer();
    const std::string name = Find<ui::TextInput>("Panel/RoleName")->value();
    // Checked before either way of paying, so a name that fails sends no request.
    if (!player || !CheckNewName(name, CommonText::kNameLength)) return;

    const ItemContainer& bags = player->itemContainer();
    if (_isHave) {
        // The card is looked up again because the request needs its serial number; if it has gone
        // since the panel opened, nothing is sent.
        if (const ItemPtr card = bags.GetItemByID(kRenameCard)) bags.UseChangeNameCard(name, card->sn());
    } else if (player->GetMoney(MoneyType::Diamond) >= _priceCount) {
        // Having exactly the price is enough. The 0 passed as serial number marks a payment
        // without a card.
        bags.UseChangeNameCard(name, kPayInDiamonds);
    } else {
        AddBroadcast(TextOf(kCannotPay));
    }
}

}  // namespace ombrix
