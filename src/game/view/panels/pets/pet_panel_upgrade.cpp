// The first tab: the chosen pet's card, its activation, and its levels, one by one or automatically.
#include "game/battle/battle_unit_manager.h"
#include "game/player/guide_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/social/prompts/companion_prompts.h"
#include "game/view/panels/pets/pet_name.h"
#include "game/view/panels/pets/pet_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kTotalPower{123};

/// Beyond this many skills the row of skills scrolls, from its start.
constexpr int kSkillsInView = 5;

// Cells on this tab show no name; a press still brings up the skill's tips.
constexpr SkillCellOptions kSkillCell{.showName = false, .showDesc = false, .isLock = false, .isShowTips = true,
                                      .level = 1, .isBeast = false};

}  // namespace

// Has to run before ShowPetInfo can draw the card, since that method stops while the page is
// empty. The handlers look up the chosen pet at the click, so one binding serves every pet.
void PetPanel::InitUpgradePanel() {
    _upgradePanel = LoadPage(panel()["UpgradePanelGroup"], "PetUpgradePanelComponent");
    const ui::View top = _upgradePanel["TopGroup"];
    const ui::View level = top["LevelMsgGroup"];
    // The tick starts from the switch that auto_buy holds outside the panel, so a choice made
    // earlier shows as soon as the page is loaded.
    level.Show("MaterialGroup/AutoBuy/Select", auto_buy::IsOn());

    top.OnClick("BtnsGroup/AtlasBtn", this, [] { OpenPanel(PanelEnum::PetAtlasPanel); })
        .OnClick("BtnsGroup/LuckBtn", this,
                 [this] {
                     // No member is read after Close, so the handler does not depend on what
                     // closing leaves of the panel.
                     Close();
                     OpenPanel(PanelEnum::PetFatePanel);
                 })
        .OnClick("BtnsGroup/AptitudeBtn", this,
                 [this] { OpenPanel(PanelEnum::PetQualificationPanel, {_selectPetID}); })
        .OnClick("PetGroup/Table/Changname", this, [this] { OnOpenPetChangeName(); })
        .OnClick("PowerGroup/ViewBtn", this,
                 [this] { OpenPanel(PanelEnum::GodCoupleAttributePanel, {_numType, _selectPetID}); })
        .OnClick("InactivatedGroup/BtnActive", this, [this] { OnActive(); });
    level.OnClick("MaterialGroup/BtnUpgarde", this, [this] { OnUpgrade(); })
        .OnClick("MaterialGroup/BtnAuto", this, [this] { OnAutoUpgrade(); })
        .OnClick("MaterialGroup/AutoBuy", this, [] { auto_buy::Toggle(); })
        .OnClick("BtnFight", this, [this] { OnPetFight(); })
        .OnClick("BtnShow", this, [this] { PlayerManager::Inst().ShowAssistUnit(_selectPetID); })
        .OnClick("AdditionIcon", this, [this] {
            OpenPanel(PanelEnum::GodCoupleAttributePanel, {PetAptitudeLevel, _selectPetID, true});
        });
}

// The two page groups are swapped before the checks, so the level page comes to the front even
// when there is no pet to draw. The model is not drawn here: ShowModel does that, and a redraw of
// the card leaves the model standing.
void PetPanel::ShowPetInfo() {
    panel().Show("UpgradePanelGroup").Hide("SkillPanelGroup");
    const DCMonster* pet = SelectedPet();
    if (!pet || !_upgradePanel) return;
    const u32 level = MainNumerical(PetLevel, _selectPetID);
    // Level 0 stands for a pet that is not activated. This one flag picks between LevelMsgGroup
    // and InactivatedGroup, so exactly one of the two is visible.
    const bool owned = level != 0;

    const ui::View top = _upgradePanel["TopGroup"];
    const ui::View card = top["PetGroup"];
    card.Show("Table/Changname", owned)
        .Show("Table/BestPet", MainNumerical(BestPet, _selectPetID) == 1)
        .Show("Table/Sign", pet->sign)
        .Show("Level", owned)
        .Show("WeiJIHuo", !owned)
        .Show("GodPet", pet->level > kGodPetGrade)
        .Sprite("Type", GameHelper::GetPetTypeResName(pet->subtype))
        .Text("Level/LevelLab", TextOf(CommonText::kLevel, level) + "\n");
    ShowPetName(card["Table/Name"], card["Table/PetQuality"], _selectPetID);
    top.Show("PowerGroup/ViewBtn", owned)
        .Show("LevelMsgGroup", owned)
        .Show("BtnsGroup/AptitudeBtn", owned)
        .Show("InactivatedGroup", !owned)
        .Show("BtnsGroup/LuckBtn/Prompt", prompt::YuanFen())
        .Show("BtnsGroup/AptitudeBtn/Prompt", prompt::PetZiZhi(_selectPetID));

    if (owned) {
        // This also draws the price of the next level, because ShowPetUpgrade ends with
        // ShowMaterial.
        ShowPetUpgrade();
    } else {
        ShowPetUnActiveGroup();
    }
    ShowPetPower();
    ShowTotalPower();
    ShowActivatedCount();

    // The cell lies inside LevelMsgGroup, so it is seen only for an owned pet; one that is not
    // activated has its skills drawn by ShowPetUnActiveGroup.
    const DCMonsterEx* extra = DataConfigExtraFactory::GetMonsterEx(_selectPetID);
    if (extra && !extra->skillList.empty()) {
        GameHelper::ShowPetSkillInitiativeItem(top["LevelMsgGroup/Skill"], extra->skillList.front(), kSkillCell);
    }
}

// Builds the model from the pet's shape and replaces the preview that the skill page may have left
// in the same member. The old preview is cleared before the new one is made.
void PetPanel::ShowModel() {
    const DCMonster* pet = SelectedPet();
    if (!pet || !_upgradePanel) return;
    _showModel.Clear();
    const ui::View holder = _upgradePanel["ModelShow"];
    _showModel = ModelPreview(holder);
    _showModel.Show(BattleUnitManager::Inst().CreateShowModel(holder, BattleUnitType::Pet, _selectPetID, pet->shape,
                                                              ModelType::Max, /*showParticle=*/true));
}

// Draws what the activation costs, where its material can be found and which skills the pet
// brings. The material comes from the pet's extra row; without one the group is left as it is.
void PetPanel::ShowPetUnActiveGroup() {
    const DCMonsterEx* extra = DataConfigExtraFactory::GetMonsterEx(_selectPetID);
    const ConfigCapital* material = extra ? extra->materials.GetCapital() : nullptr;
    if (!material) return;

    const ui::View group = _upgradePanel["TopGroup/InactivatedGroup"];
    GameHelper::ShowItemData(group["IconItem"], *material, {.isShowName = false, .isShowCount = false});
    const DCItem* item = DataConfigFactory::GetItem(material->id);
    if (!item) return;
    // Only items in the bag count. With 50 needed, 49 held hides the button and 50 shows it.
    const u32 held = MainPlayer()->itemContainer().GetItemCount(material->id, ItemContainerType::ItemBag);
    const u32 need = material->count;
    group
        .Text("ItemName",
              TextOf(CommonText::kMaterialNeed, GameHelper::GetQualityText(item->name, item->quality), need))
        .Text("ItemCount", TextOf(CommonText::kOwned, held))
        .Show("BtnActive", held >= need);

    // An item without a row of sources is drawn with an empty list, so the slots are still gone
    // through by the same call.
    const DCItemEx* sources = DataConfigExtraFactory::GetItemEx(material->id);
    const std::vector<OutputData> none;
    FillSlots(group["Grid"], sources ? sources->outputs : none, [this](Row link, const OutputData& output) {
        link.Text("", output.desc);
        // The handler runs long after this method has returned, so it keeps its own copy of the
        // entry. An entry with no panel is plain text, and a click on it does nothing.
        link.OnClick(this, [output] {
            if (output.panel != PanelEnum::None) OpenPanel(output.panel, {output.tabIndex});
        });
    });

    const ui::View skills = group["ScrollView/Grid"];
    int shown = 0;
    for (const u32 skill : extra->skillList) {
        // The place is taken before the skill is looked up, so an unknown skill still uses one. Of
        // three skills with the second unknown, cells 0 and 2 are drawn, cell 1 is hidden and
        // shown ends at 3.
        const int index = shown++;
        if (!DataConfigFactory::GetSkill(skill)) {
            // A skill the tables do not know shows nothing, and in no case the skill of the pet chosen before.
            if (index < static_cast<int>(skills->childCount())) skills->Child(index)->SetActive(false);
            continue;
        }
        GameHelper::ShowPetSkillInitiativeItem(ReuseRow(skills, index, "PetSkillInitiativeItem"), skill, kSkillCell);
    }
    // The cells are reused from pet to pet, so those beyond this pet's list still hold skills of a
    // longer one.
    HideRowsFrom(skills, shown);

    // A short row stands in the middle; a long one scrolls, and starts at its first skill.
    const bool scrolls = shown > kSkillsInView;
    // Five skills are centred and six scroll. The count includes skills without a row, as they
    // took a place above.
    skills.Find<ui::Grid>("")->SetAlignment(scrolls ? ui::Pivot::Left : ui::Pivot::Center);
    if (scrolls) group.Find<ui::ScrollView>("ScrollView")->ResetPosition();
    // The layout comes last, once the alignment is chosen and the surplus cells are hidden.
    skills.Find<ui::Grid>("")->Reposition();
}

// The rows are keyed by the pet's grade, which is pet->level, and not by its id: pets of one grade
// share their costs. A pet of grade 2 at level 12 gets the row for grade 2 and level 13; one not
// yet activated gets the row for level 1.
const DCNumericalEx* PetPanel::NextLevelRow() const {
    const DCMonster* pet = SelectedPet();
    if (!pet) return nullptr;
    return DataConfigExtraFactory::GetNumericalEx(PetLevel, pet->level, MainNumerical(PetLevel, _selectPetID) + 1);
}

void PetPanel::ShowMaterial() {
    const DCMonster* pet = SelectedPet();
    if (!pet || !_upgradePanel) return;
    const u32 level = MainNumerical(PetLevel, _selectPetID);
    const DCNumericalEx* current = DataConfigExtraFactory::GetNumericalEx(PetLevel, pet->level, level);
    const DCNumericalEx* next = NextLevelRow();
    // Without a next row the pet counts as being at the top, but only if its present level has a
    // row. With neither, the grade has no line in the table and the group is left alone.
    if (!current && !next) return;

    const ui::View group = _upgradePanel["TopGroup/LevelMsgGroup"];
    group.Show("MaterialGroup", next != nullptr).Show("MaxLevel", next == nullptr);
    if (!next) return;

    const ui::View materials = group["MaterialGroup"];
    // The bar sets the pet's experience against the first of the needed values.
    ShowExpBar(materials["Exp"], materials["Exp/Label"], MainNumerical(PetExp, _selectPetID), FirstCount(next->needValues));
    const ConfigCapital* material = next->materials.GetCapital();
    if (!material) return;
    ShowStepCost(materials["ItemIcon"], materials["ItemIcon/Label"], *material);
    _materialID = material->id;

    // Drawing must not raise a message, so the check is made without a prompt. It looks at held
    // items only, while CanUpgrade asks auto_buy, so an upgrade can be possible with no mark on
    // the buttons.
    const bool held = MainPlayer()->itemContainer().CheckItemByList(next->materials, /*isPrompt=*/false);
    materials.Show("BtnUpgarde/Prompt", held).Show("BtnAuto/Prompt", held);
}

// Adds up to three parts: the level power, the aptitude power of an owned pet and the bonus of the
// best pet. With 1000, 200 and 50 the panel shows 1250. Aptitude is left out for a pet that is not
// owned.
void PetPanel::ShowPetPower() {
    if (!_upgradePanel) return;
    const bool owned = IsOwnedPet(_selectPetID);
    const MonsterManager& monsters = MonsterManager::Inst();
    i64 power = monsters.CalculatePetLevelPower(PetLevel, _selectPetID, /*isShowZeroPower=*/!owned);
    if (owned) power += monsters.CalculatePetAptitudePower(_selectPetID);
    if (MainNumerical(BestPet, _selectPetID) == 1) {
        if (const DCNumericalEx* bonus = DataConfigExtraFactory::GetNumericalEx(BestPet, _selectPetID, 1)) {
            power += GameHelper::CalculateFightPower(bonus->attributes);
        }
    }
    ShowPower(_upgradePanel["TopGroup/PowerGroup"], power);
}

// The figure is stored once under the number of PetLevel and not per pet, so it stays the same
// whichever pet is chosen; only the label that carries it changes. The page must be loaded
// already, which ShowPetInfo has checked.
void PetPanel::ShowTotalPower() {
    const std::string total = TextOf(kTotalPower, MainNumerical(FightPower, ToNumber(PetLevel)));
    const ui::View top = _upgradePanel["TopGroup"];
    if (IsOwnedPet(_selectPetID)) {
        top.Text("LevelMsgGroup/Power", total);
    } else {
        top.Text("InactivatedGroup/PowerNum", total);
    }
}

// Counts over the list of pets, and gives 0 while that list has not been built. Both labels are
// written, as each group has its own and only one group is visible.
void PetPanel::ShowActivatedCount() {
    const auto activated = _petList ? std::ranges::count_if(*_petList, [](const DCMonster* pet) {
        return IsOwnedPet(pet->id);
    })
                                    : 0;
    const std::string count = TextOf(CommonText::kCompanionsActivated, activated);
    _upgradePanel["TopGroup"].Text("InactivatedGroup/ActivateNum", count).Text("LevelMsgGroup/ActiveCount", count);
}

// At the top level there is no next row, so this is false there whatever the player holds.
bool PetPanel::CanUpgrade() const {
    const DCNumericalEx* next = NextLevelRow();
    return next && auto_buy::CanPay(next->materials);
}

// True also covers the cases with nothing to ask: no pet, no further level, or materials that need
// no purchase. It may open a question, so callers test CanUpgrade and IsReminderOff before it.
bool PetPanel::IsTips(NumericalType key) {
    const DCMonster* pet = SelectedPet();
    if (!pet) return true;
    const u32 level = std::max(1u, MainNumerical(PetLevel, _selectPetID));
    const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(PetLevel, pet->level, level + 1);
    if (!row || !auto_buy::IsNeeded(row->materials)) return true;

    // Bound diamonds go first; and where the diamonds do not reach beyond the price, the server decides.
    const u64 price = auto_buy::Price(row->materials);
    const Ref<PlayerUnit> player = MainPlayer();
    // At a price of 100, 100 bound diamonds pass at once. With 40 bound ones, 100 diamonds pass
    // too and the server answers, while 101 bring up the question.
    if (player->GetMoney(MoneyType::BindDiamond) >= price || player->GetMoney(MoneyType::Diamond) <= price) return true;

    // The confirmation sends the request itself, so false keeps the caller from sending a second
    // one. The question is filed under the same key that IsReminderOff reads, as the callers pass
    // _numType.
    Confirm(
        this, TextPart(CommonText::kSpendDiamonds, 0), [this] { SendUpgrade(); }, IsTipsType{ToNumber(key)});
    return false;
}

bool PetPanel::IsReminderOff() const {
    return PlayerManager::Inst().GetReminderTipsValue(IsTipsType{ToNumber(_numType)}) != 0;
}

// The order matters: a level that cannot be paid brings up no question, and a player who switched
// the reminder off never reaches IsTips.
void PetPanel::OnUpgrade() {
    if (CanUpgrade() && (IsReminderOff() || IsTips(_numType))) SendUpgrade();
}

void PetPanel::OnAutoUpgrade() {
    const Ref<PlayerUnit> player = MainPlayer();
    // Pressing the button completes the guide step that points at it; any other step in progress
    // is left alone.
    if (player && player->guideID() == kAutoGuide) GuideManager::Inst().FinishGuide(true, panel()["ReturnBtn"]);
    // The first step may ask about diamonds; the mode then goes on once the player agrees.
    _autoUpgrade.Toggle([this] {
        if (!CanUpgrade()) return false;
        // While the question is open nothing is sent, yet the start still counts as successful.
        // The request then goes out from the confirmation.
        if (IsReminderOff() || IsTips(_numType)) SendUpgrade();
        return true;
    });
}

// Steps after the first ask nothing about diamonds, since the player was asked when the mode
// started. False tells the mode that no request went out, because the pet is at its top level or
// the cost cannot be met.
bool PetPanel::OnAutoUpgradeStep() {
    if (!CanUpgrade()) return false;
    SendUpgrade();
    return true;
}

// The mode can report a change while the page is not loaded, and there is no label to write then.
void PetPanel::ShowAutoLabel(bool on) {
    if (_upgradePanel)
        _upgradePanel.Text("TopGroup/LevelMsgGroup/MaterialGroup/BtnAuto/Label", TextPart(CommonText::kAutoLabels, on));
}

// Activation is the step from level 0 to level 1, so the request is the same as for a level-up.
void PetPanel::OnActive() {
    MainPlayer()->UpdateNumerical(PetLevel, _selectPetID, 0);
}

// Checks nothing itself: whoever calls it has settled the cost and the question about diamonds.
void PetPanel::SendUpgrade() const {
    MainPlayer()->UpdateNumerical(PetLevel, _selectPetID, 0);
}

}  // namespace ombrix
