/*
 * Draws a pet's aptitude training and sends its steps, singly or in automatic mode. CapRow holds
 * the highest stage, LineRow the price, the experience per level and the attributes; both are
 * fixed rows, so each step costs the same. OnUpgradeStep checks the limit and the bag and then
 * only sends a request. The result returns through UpdateNumerical, which redraws on the server's
 * notice and lets the automatic mode go on when the experience changes. OnStart has to set _petID
 * first, as the rest reads it.
 */
#include "game/view/panels/pets/pet_qualification_panel.h"

#include "game/player/player_unit.h"
#include "game/view/panels/pets/pet_name.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kAutoLabels{131};  // off; on
/// Aptitude points grant the attributes once for each whole hundred.
constexpr u64 kPointsPerGrant = 100;

constexpr AttrLineOptions kAttrLines{.isZero = false, .color = {}, .size = 22, .showZero = true, .alignCenter = false};

}  // namespace

void PetQualificationPanel::Describe(ClassBuilder<PetQualificationPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnUpgarde", &PetQualificationPanel::OnUpgarde)
        .Handler("OnAutoUpgrade", &PetQualificationPanel::OnAutoUpgrade);
}

void PetQualificationPanel::OnStart(const Args& args) {
    // Without a pet nothing is drawn or listened to, and _petID stays 0, which OnUpgradeStep
    // refuses.
    if (!args.Has(0)) return;
    _petID = args.Get<u16>(0);
    // Steps here are paid from held items alone, and the switch is shared with the pet panel, so
    // it is turned off on opening.
    auto_buy::SwitchOff();
    ShowAutoLabel(false);
    ShowPetInfo();
    ShowMaterial();
    Listen<EventTypes::UpdateNumerical>(&PetQualificationPanel::UpdateNumerical);
}

// The 1 is a fixed key and not the pet's level, which is compared with this row's stage elsewhere.
const DCNumerical* PetQualificationPanel::CapRow() const {
    return DataConfigFactory::GetNumerical(PetAptitudeLevel, _petID, 1);
}

const DCNumericalEx* PetQualificationPanel::LineRow() const {
    return DataConfigExtraFactory::GetNumericalEx(PetAptitudeLevel, _petID, 1);
}

void PetQualificationPanel::ShowPetInfo() {
    const DCMonster* pet = DataConfigFactory::GetMonster(_petID);
    if (!pet) return;
    _showModel.Clear();
    _showModel = ModelPreview(panel()["ModelShow"]);
    _showModel.ShowMonster(_petID);

    const ui::View top = panel()["TopGroup"];
    top.Sprite("Type", GameHelper::GetPetTypeResName(pet->subtype));
    ShowPetName(top["PetName"], top["PetQuality"], _petID);
}

void PetQualificationPanel::ShowMaterial() {
    const DCNumerical* cap = CapRow();
    const DCNumericalEx* line = LineRow();
    if (!cap || !line) return;
    const u32 exp = MainNumerical(PetAptitudeExp, _petID);
    const u32 level = MainNumerical(PetAptitudeLevel, _petID);
    const u32 step = FirstCount(line->needValues);

    const ui::View top = panel()["TopGroup"];
    top.Show("MaterialGroup", level < cap->stage).Show("MaxLvLab", level >= cap->stage);
    ForEachRow(top["StarsGrid"], [level](Row star, int index) {
        GameHelper::EnableControl(star.node(), level >= static_cast<u32>(index));
    });

    // The experience counts only within the current level, so finished levels are added back. With
    // 50 per level, level 3 and 20 experience the sum is 170, which makes one grant. The level is
    // widened first so that the product cannot overflow 32 bits.
    const u64 points = exp + u64{level} * step;
    i64 power = 0;
    // Below one hundred points nothing is granted yet: the attributes are still listed, but as
    // zeros, and the power stays 0.
    if (points < kPointsPerGrant) {
        AttrLineOptions zeros = kAttrLines;
        zeros.isZero = true;
        GameHelper::ShowAttr(top["AttrGroup"], line->attributes, zeros);
    } else {
        const AttrMap granted =
            GameHelper::MultiplyAttr(line->attributes, static_cast<u32>(std::min<u64>(points / kPointsPerGrant, UINT32_MAX)));
        GameHelper::ShowAttr(top["AttrGroup"], granted, kAttrLines);
        power = GameHelper::CalculateFightPower(granted);
    }
    ShowPower(top["FightPowerComponent"], power);

    const ui::View materials = top["MaterialGroup"];
    ShowExpBar(materials["Progress"], materials["ProgressLab"], exp, step);
    if (step == 0) materials.Progress("Progress", 1);  // a line without experience is always full

    const ConfigCapital* material = line->materials.GetCapital();
    if (!material) return;
    GameHelper::ShowItemData(materials["IconItem"], *material, {.isShowName = false, .isShowCount = false});
    if (!DataConfigFactory::GetItem(material->id)) return;
    const std::string name = GameHelper::GetItemName(material->id, 0, CapitalType::Item, /*needColor=*/true);
    materials.Text("ItemName", TextOf(CommonText::kMaterialNeed, name, u32{material->count}));
    // The text is made by a function, which keeps the item's id by value and needs nothing else of
    // this call.
    FollowHoldings(materials["ItemCount"], [id = material->id] { return TextOf(CommonText::kOwned, HeldCount(id)); });
}

void PetQualificationPanel::ShowAutoLabel(bool on) {
    panel().Text("TopGroup/MaterialGroup/BtnAutoUpgrade/Label", TextPart(kAutoLabels, on));
}

// The bag is checked last and with a prompt, so a player short of material is told, while a pet at
// its limit brings up no message about items. For the same reason this does not suit drawing.
bool PetQualificationPanel::CheckCanUpgrade() const {
    const DCNumerical* cap = CapRow();
    const DCNumericalEx* line = LineRow();
    return cap && line && MainNumerical(PetAptitudeLevel, _petID) < cap->stage &&
           MainPlayer()->itemContainer().CheckItemByList(line->materials, /*isPrompt=*/true);
}

// Nothing on the panel changes here; the new values are drawn once the server has answered.
bool PetQualificationPanel::OnUpgradeStep() {
    if (_petID == 0 || !CheckCanUpgrade()) return false;
    MainPlayer()->UpdateNumerical(PetAptitudeLevel, _petID, 0);
    return true;
}

void PetQualificationPanel::UpdateNumerical(NumericalType type, u32 subType) {
    // Only the server's notice that a step is done redraws; each of its values alone would draw half a step.
    if (type == ClientUseUpdate && subType == ToNumber(PetAptitudeLevel)) ShowMaterial();
    // The experience is matched to this pet, so a change to another one does not set off a step.
    if (type == PetAptitudeExp && subType == _petID) _autoUpgrade.Continue();
}

}  // namespace ombrix
