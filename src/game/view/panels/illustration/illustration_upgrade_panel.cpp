/*
 * Shows one card's present and next level side by side and requests the next level when the player
 * can pay for it. The card's id is the only state kept; the card is looked up again for each
 * redraw and each press, so the level is current. A successful upgrade returns as a numerical
 * event, which redraws the panel.
 */
#include "game/view/panels/illustration/illustration_upgrade_panel.h"

#include "game/player/player_unit.h"
#include "game/types/tab_enums.h"
#include "game/view/panels/illustration/illustration_card.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// Without a row the grid keeps its text, and so do labels beyond the row's last attribute.
void ShowAttr(ui::View grid, const DCNumericalEx* row, bool isZero) {
    if (!row) return;
    ForEachRow(grid, [&](Row label, int index) {
        if (const ConfigAttribute* attribute = row->attributes.GetAttribute(index)) {
            label.Text("", RawAttrText(*attribute, isZero));
        }
    });
}

}  // namespace

void IllustrationUpgradePanel::OnStart(const Args& args) {
    _itemID = args.Get<u32>(0);
    // Without an id there is no card to show, so nothing is wired up and the panel goes straight
    // back to the collection.
    if (_itemID == 0) return OnClosePanel();
    OnClick("Panel/UpgradeGorup/UpgradeBtn", &IllustrationUpgradePanel::OnUpLevel);
    Listen<EventTypes::UpdateNumerical>(&IllustrationUpgradePanel::UpdateNumerical);
    ShowPanelInfo();
}

void IllustrationUpgradePanel::OnClosePanel() {
    Close();
    OpenPanel(PanelEnum::IllustrationPanel, {IllustrationTabType::Resolve});
}

void IllustrationUpgradePanel::ShowPanelInfo() {
    const auto card = IllustrationCard::Find(_itemID);
    if (!card) return;

    const DCNumericalEx* next = card->nextRow();
    // Below level 2 there are no stars to show, so the next row supplies the attribute names and
    // the flag asks for zeros as their values.
    ShowAttr(panel()["CurAttrGrid"], card->hasStars() ? card->starRow() : next, /*isZero=*/!card->hasStars());
    ShowAttr(panel()["NextAttrGrid"], next, /*isZero=*/false);

    // At the top level there is no next row: the two labels for the maximum replace the next
    // attributes and the upgrade group.
    const bool isTop = next == nullptr;
    panel().Show("MaxLab", isTop).Show("MaxLab1", isTop).Show("NextAttrGrid", !isTop).Show("UpgradeGorup", !isTop);
    if (const ConfigCapital* cost = next ? next->materials.GetCapital() : nullptr) {
        // The cost is captured by copy, as the text is made anew whenever the holdings change,
        // after this method has returned.
        FollowHoldings(panel()["UpgradeGorup/NeedCount"], [material = *cost] {
            return GameHelper::GetMaterialStr(material.count, material.id, 0, CapitalType::Item);
        });
    }

    const i64 power = card->hasStars() ? card->power() : card->ownPower();
    const ui::View widget = panel()["IllustrationItem"];
    panel().Text("FightPowerComponent/PowerValue", power);
    IllustrationCard::ShowPower(widget["PowerLab"], power);
    card->ShowFace(widget, card->hasStars(), panelType());
    card->ShowStars(widget);
}

void IllustrationUpgradePanel::UpdateNumerical(NumericalType type, Subtype /*subType*/) {
    // The card's id is not compared, so a change to another card redraws this one as well, with
    // the same result.
    if (type == NumericalType::TuJianStar) ShowPanelInfo();
}

void IllustrationUpgradePanel::OnUpLevel() {
    const auto card = IllustrationCard::Find(_itemID);
    const DCNumericalEx* next = card ? card->nextRow() : nullptr;
    if (!next) return;
    // The requirement is tested before the materials and each test prompts for itself, so a player
    // who lacks both hears of the requirement first.
    if (!MainPlayer()->itemContainer().CheckItemByList(next->needNumerical, /*isPrompt=*/true)) return;
    if (HoldsMaterials(next, /*isPrompt=*/true)) MainPlayer()->UpdateNumerical(NumericalType::TuJianStar, _itemID);
}

}  // namespace ombrix
