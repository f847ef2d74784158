// Battle slots, where the first pet fights beside the hero and the others wait; and showing and renaming a pet.
#include "game/player/player_unit.h"
#include "game/view/panels/pets/pet_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr std::array kSlots{BattleInSetting1, BattleInSetting2, BattleInSetting3, BattleInSetting4};

u32 PetInSlot(int slot) {
    return MainNumerical(kSlots.at(slot - 1), ToNumber(PetLevel));
}

}  // namespace

int PetPanel::SlotOfPet(u16 petID) {
    for (int slot = 1; slot <= static_cast<int>(kSlots.size()); ++slot) {
        if (PetInSlot(slot) == petID) return slot;
    }
    return 0;
}

void PetPanel::ShowPetUpgrade() {
    const int slot = SlotOfPet(_selectPetID);
    // Only the slots before the pet's own count, so a pet in a slot never asks for one.
    const int scanned = slot != 0 ? slot - 1 : static_cast<int>(kSlots.size());
    int occupied = 0;
    for (int index = 1; index <= scanned; ++index) occupied += PetInSlot(index) != 0;

    _upgradePanel["TopGroup/LevelMsgGroup"]
        .Show("BtnFight/Prompt", slot == 0 && occupied < static_cast<int>(kSlots.size()))
        .Text("BtnFight/Label", TextPart(CommonText::kDeployOrWithdraw, slot != 0));
    ShowMaterial();
}

void PetPanel::UpdataPetFight(Row row, u16 petID) {
    const int slot = SlotOfPet(petID);
    row.Show("Status", slot != 0);
    if (slot != 0) row.Sprite("Status", slot == 1 ? "ImgPetChuzhan" : "ImgPetBeizhan");
}

void PetPanel::OnPetFight() {
    if (!IsOwnedPet(_selectPetID)) return;
    if (const int slot = SlotOfPet(_selectPetID)) {
        MainPlayer()->UpdateNumerical(kSlots.at(slot - 1), ToNumber(PetLevel), 0);
    } else {
        OpenPanel(PanelEnum::BattleInSettingPanel, {PetLevel, _selectPetID});
    }
}

void PetPanel::OnOpenPetChangeName() {
    const DCMonster* pet = SelectedPet();
    std::string name = MainPlayer()->GetPetName(_selectPetID);
    if (name.empty() && pet) name = pet->name;
    if (name.empty()) return;
    Remind({.type = ReminderType::PetChangeName, .msg = std::move(name), .value = _selectPetID});
}

}  // namespace ombrix
