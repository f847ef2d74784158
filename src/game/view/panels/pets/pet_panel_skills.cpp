// The skill page, with the skills that re-rolls have kept; and the spirit pages, which the growth widget draws.
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/view/panels/advance/advance_component.h"
#include "game/view/panels/pets/pet_name.h"
#include "game/view/panels/pets/pet_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

// The skill page writes the skill's name under each cell, and the level page's cells leave it out.
constexpr SkillCellOptions kSkillCell{.showName = true, .showDesc = false, .isLock = false, .isShowTips = true,
                                      .level = 1, .isBeast = false};

}  // namespace

// Runs once, when ShowPetSkillPanel first finds the page empty. The handlers read _selectPetID at
// the click and not here, so they need no new binding when another pet is chosen.
void PetPanel::InitSkillPanel() {
    _skillPanel = LoadPage(panel()["SkillPanelGroup"], "PetSkillPanelComponent");
    _skillPanel["TopGroup"]
        .OnClick("DetailedBtn", this,
                 [this] { Remind({.type = ReminderType::BaptizaTips, .value = _selectPetID}); })
        .OnClick("JiPetLink", this, [this] { OpenPanel(PanelEnum::PetDetailedAttrPanel, {_selectPetID, true}); })
        .OnClick("YellowBtn", this, [this] { OpenPanel(PanelEnum::SkillBaptizePanel, {_selectPetID}); });
}

// The page is loaded before anything is drawn, as all later steps write into it. The power comes
// first because it needs no table row; the card, the skills and the model need both rows of the
// pet and are left out when one is missing.
void PetPanel::ShowPetSkillPanel() {
    if (!_skillPanel) InitSkillPanel();
    panel().Hide("UpgradePanelGroup").Show("SkillPanelGroup");

    const MonsterManager& monsters = MonsterManager::Inst();
    const i64 power = IsOwnedPet(_selectPetID) ? monsters.CalculatePetLevelPower(PetLevel, _selectPetID, false) +
                                                     monsters.CalculatePetAptitudePower(_selectPetID)
                                               : 0;
    ShowPower(_skillPanel["TopGroup/PowerGroup"], power);

    const DCMonster* pet = SelectedPet();
    const DCMonsterEx* extra = DataConfigExtraFactory::GetMonsterEx(_selectPetID);
    if (!pet || !extra) return;

    const ui::View card = _skillPanel["TopGroup/PetGroup"];
    // Grade 3 is still an ordinary pet; grade 4 is the first that gets the link and the title.
    const bool isGodPet = pet->level > kGodPetGrade;
    _skillPanel.Show("TopGroup/JiPetLink", isGodPet);
    card.Show("Table/Sign", pet->sign)
        .Show("Table/BestPet", MainNumerical(BestPet, _selectPetID) == 1)
        .Show("PetTitle", isGodPet)
        .Sprite("Type", GameHelper::GetPetTypeResName(pet->subtype));
    ShowPetName(card["Table/PetName"], card["Table/PetQuality"], _selectPetID);

    // Only the first skill of the list is drawn here. The check keeps front() from being called on
    // an empty list, which would be undefined behaviour.
    if (!extra->skillList.empty()) {
        const u32 skill = extra->skillList.front();
        GameHelper::ShowPetSkillInitiativeItem(card["PetSkillInitiativeItem"], skill, kSkillCell);
        if (const DCSkill* row = DataConfigFactory::GetSkill(skill)) card.Text("SkillDesc", row->desc);
    }
    ShowBatpizeSkill();
    ShowBaptizeCount();

    // The level page puts its model into the same member through ShowModel, so one preview exists
    // at a time and drawing this page takes over from the other.
    _showModel.Clear();
    _showModel = ModelPreview(_skillPanel["ModelShow"]);
    _showModel.ShowMonster(_selectPetID);
}

void PetPanel::ShowBatpizeSkill() {
    // The page stays empty until ShowPetSkillPanel has run, so an earlier call has nothing to draw
    // into.
    if (!_skillPanel) return;
    const std::vector<u16>& kept = MainPlayer()->GetBaptizeSkill(_selectPetID).skillList;
    const int count = static_cast<int>(kept.size());
    ForEachRow(_skillPanel["TopGroup/PetSkillMsg/SkillGrid"], [&](Row slot, int index) {
        // Kept skills fill the slots from the start. With 3 kept, slots 0 to 2 show a name and
        // slots from 3 on show the lock and are left at that.
        slot.Show("Lock", index >= count).Hide("Type").Show("SkillName", index < count);
        if (index >= count) return;
        if (DataConfigFactory::GetSkill(kept[index])) {
            GameHelper::ShowPetSkillInitiativeItem(slot, kept[index], kSkillCell);
        } else {
            // A skill the tables do not know yet: an empty cell rather than the one another pet kept.
            slot.Sprite("Icon", "").Text("SkillName", "");
            // Binding an empty set replaces the parameters left in the cell by the skill it showed
            // before.
            OmbrixParamBinder::BindParams(slot, {});
        }
    });
}

// The number of re-rolls is turned into stars by GetXilianStars, and the stars light from the
// left: a result of 3 enables indexes 0, 1 and 2. The index is signed and the star count is not,
// so cmp_less compares them by value without a conversion.
void PetPanel::ShowBaptizeCount() {
    if (!_skillPanel) return;
    const u32 stars =
        GameHelper::GetXilianStars(MainNumerical(AssistSkillsWashCount, _selectPetID), BapitzeStarType::Pet);
    ForEachRow(_skillPanel["TopGroup/StarsGrid"],
               [stars](Row star, int index) { GameHelper::EnableControl(star.node(), std::cmp_less(index, stars)); });
}

// Two of these tabs are drawn by AdvanceComponent for the numerical they train, and the other two
// load a page of their own. Any other tab falls through to the default and changes nothing.
void PetPanel::ShowSpiritPage(PetTabType tab) {
    switch (tab) {
        case PetTabType::Tongling:
            _tonglingPanel = AdvanceComponent::Show(panel()["PsychicPanelGroup"], TongLingLevel)->node();
            break;
        case PetTabType::Shouhun:
            _shouhunPanel = AdvanceComponent::Show(panel()["BeastsoulPanelGroup"], ShouHunLevel)->node();
            break;
        case PetTabType::WuXing:
            _petWuXingPanel = LoadPage(panel()["PetWuXingGroup"], "PetWuXingPanelComponent");
            break;
        case PetTabType::ZhanWen:
            _zhenwenPanel = LoadPage(panel()["PetZhanWenPanelGroup"], "PetZhanWenPanelComponent");
            break;
        default: break;
    }
}

}  // namespace ombrix
