/*
 * Fills the cards for plain items, for usable ones and for those that stand for a look. On the
 * usable card the buttons and the typed text go through ShowUseCount, which keeps the count within
 * limits and stores it for OnUseItem to send. ShowShapeTips names the look and has ShowModel place
 * a model in the card according to the subtype.
 */
#include "game/view/panels/tips/tips_panel.h"

#include "engine/core/string_extension.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/panel_kit.h"
#include "host/render/figure.h"

namespace ombrix {
namespace {

constexpr TextId kUnlocksLook{128};
constexpr TextId kLookKinds{129};
// The part of kNextCaptions that labels the use button for flowers.
constexpr int kGiveFlowers = 2;
constexpr TextId kNoSpouse{838};
/// The request carries the count in 16 bits.
constexpr i64 kMostPerUse = 65'535;

u32 SpouseID() {
    return MainNumerical(NumericalType::MarriageData, MarriageSubtype::MarriagePartnerID);
}

void Place(Node& anchor, Vec3 position, float scale, float turn) {
    anchor.SetLocalPosition(position);
    anchor.SetLocalScale(scale);
    anchor.SetLocalEulerAngles({0, turn, 0});
}

/// A weapon needs a hand to hold it, so it is given to a figure that is not drawn.
void ShowWeapon(Ref<Node> anchor, const DCItem& item) {
    Place(*anchor, {-100, -50, 0}, 0.5f, -60);
    const Ref<Node> model =
        MainPlayer()->CreateShowModel(anchor, JobType::RenZu, SexType::Female, item.id, 0, PlayerUnit::kChosenLook, 0);
    if (!model) return;
    const Ref<Node> hand = model->FindDescendant("WeaponBone");
    for (const auto& part : model->GetAllInChildren<gfx::CutoutRenderer>()) {
        // Parts outside the hand's bone are switched off, which leaves the weapon. If the bone is
        // not found, all parts are switched off.
        part->SetEnabled(hand && part->node().IsWithin(*hand));
    }
}

void ShowModel(Ref<Node> anchor, const DCItem& item) {
    constexpr i32 kChosen = PlayerUnit::kChosenLook;
    ModelPreview preview(anchor);
    switch (item.subType) {
        case ItemSubType::Mount: preview.ShowLook(item.shape, ModelType::Mounts); break;
        case ItemSubType::Wing:
            Place(*anchor, {0, 0, 0}, anchor->localScale().x, 0);
            preview.ShowLook(item.shape, ModelType::Wings);
            break;
        case ItemSubType::GodWeapon: ShowWeapon(anchor, item); break;
        case ItemSubType::Guarding:
            // Only position and scale are replaced here; the turn set on the anchor is kept.
            Place(*anchor, {0, -50, 0}, 0.6f, anchor->localEulerAngles().y);
            preview.ShowLook(item.shape, ModelType::Spirits);
            break;
        case ItemSubType::Fashion:
            Place(*anchor, {0, -100, 0}, 0.6f, 0);
            MainPlayer()->CreateShowModel(anchor, MainPlayer()->job(), MainPlayer()->sex(), kChosen, kChosen, item.id,
                                          0);
            break;
        // For the remaining subtypes the shape text is a monster's id in digits.
        default: preview.ShowMonster(StringExtension::ToUInt32(item.shape));
    }
}

}  // namespace

void TipsPanel::ShowItemData(ui::View card) const {
    ShowIcon(card["IconItem"], "ItemIcon");
    card.Text("Title", ColoredName())
        .Text("ItemCount", CountText(_count))
        .Text("DescLab", WithLineBreaks(_itemData->itemCfg()->desc));
}

void TipsPanel::ShowUseItemData() {
    const ui::View card = Card("UseItemTipsComponent");
    ShowItemData(card);
    // The field must be stored before ShowUseCount runs, because that method writes the count into
    // it.
    _countLab = card.Find<ui::TextInput>("SelectCountComponent/Label");
    _countLab->SetOnChange(this, [this] { OnChange(); });
    // Flowers are not used up from this card, so they skip the count and get a button that leads
    // to the giving panel.
    if (_itemData->subType() != ItemSubType::Flower) return ShowUseCount(1);

    card.Hide("SelectCountComponent").Text("UseBtn/Label", TextPart(CommonText::kNextCaptions, kGiveFlowers));
    // The panel for giving flowers will want to show the spouse.
    if (!MainPlayer()->marriageTargetPlayer()) {
        MainPlayer()->UpdateNumerical(NumericalType::MarriageData, MarriageSubtype::MarriagePartnerID, SpouseID());
    }
}

void TipsPanel::ShowUseCount(i64 count) {
    const i64 held = GameHelper::GetMaterialCount(_itemID, 0, CapitalType::Item);
    // The upper limits apply first and the lower one last, so the result is at least 1. With 20
    // held, 50 becomes 20 and 0 becomes 1; with none held the count is still 1.
    _selectUseCount = std::max<i64>(1, std::min({count, held, kMostPerUse}));
    _countLab->SetValue(std::to_string(_selectUseCount));
}

void TipsPanel::OnAddMax() {
    // Asking for the largest request lets the limits in ShowUseCount pick the amount held: with
    // 120 held this gives 120.
    ShowUseCount(kMostPerUse);
}

void TipsPanel::OnChange() {
    // Typed text passes the same limits, and the corrected number is written back into the field.
    ShowUseCount(StringExtension::ToInt64(_countLab->value()));
}

void TipsPanel::OnUseItem() {
    if (_itemData->subType() == ItemSubType::ChangeNameCard) {
        OpenPanel(PanelEnum::PlayChangeNamePanel);
    } else if (_itemData->subType() != ItemSubType::Flower) {
        // When UseItem reports failure the panel stays open with the chosen count; the other paths
        // end by closing it.
        if (!MainPlayer()->itemContainer().UseItem(_itemData->sn(), _selectUseCount)) return;
    } else if (SpouseID() == 0) {
        AddBroadcast(TextOf(kNoSpouse));
    } else {
        OpenPanel(PanelEnum::GiveFlowersPanel);
    }
    Close();
}

void TipsPanel::ShowShapeTips() {
    const ui::View card = Card("ShapeTipsComponent");
    const DCItem& item = *_itemData->itemCfg();
    const DCMonster* monster = DataConfigFactory::GetMonster(StringExtension::ToUInt32(item.shape));
    // The shape is tried as a monster's id, and a match lends its name to the look. Fashion keeps
    // the item's own name even if its shape happens to match a monster.
    const std::string& lookName = monster && item.subType != ItemSubType::Fashion ? monster->name : item.name;

    ShowIcon(card["TopGroup/IconItem"], "ItemIcon");
    card["TopGroup"]
        .Text("Title", ColoredName())
        .Text("ItemName", ColoredName())
        .Text("ItemCount", TextOf(kUnlocksLook, TextPart(kLookKinds, item.subType), lookName))
        .Text("DescLab", "[FF850E]" + WithLineBreaks(item.desc));
    // An item without a shape gets the texts but no model.
    if (!item.shape.empty()) ShowModel(card["ModelShow"], item);
}

}  // namespace ombrix
