/*
 * Shows pets on two tabs, each page loaded when its tab is first opened. The catalogue is built
 * once, a block for each group that has pets, and a click opens the detail panel. The god pet page
 * keeps a filtered list in `_petList` and the current choice in `_selectPetID`; rows, clicks and
 * the detail area all read that choice. InitShenchongPanel must run before ShowPetInfo, as it
 * loads the page and makes the first selection.
 */
#include "game/view/panels/pets/pet_atlas_panel.h"

#include "game/scene/monster_manager.h"
#include "game/view/panels/pets/pet_name.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/checked_rows.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/recycling_list.h"

namespace ombrix {
namespace {

using Tab = PetAtlasTabType;

constexpr TextId kTitles{3010};  // one part per tab
constexpr TextId kFoundIn{132};
constexpr TextId kGroupNames{133};  // one part per group
/// The groups that the catalogue shows.
constexpr u32 kGroups = 10;

constexpr SkillCellOptions kSkillCell{.showName = true, .showDesc = false, .isLock = false, .isShowTips = true,
                                      .level = 1, .isBeast = false};

std::string GroupLine(u32 group) {
    return TextOf(kFoundIn, TextPart(kGroupNames, group));
}

/// The group of the item that calls the pet: null without one.
const DCItem* ActivationItemOf(u16 petID) {
    // The path runs from the pet's extra row to its first material and on to that item's row; a
    // gap at any step gives null.
    const DCMonsterEx* extra = DataConfigExtraFactory::GetMonsterEx(petID);
    const ConfigCapital* first = extra ? extra->materials.GetCapital() : nullptr;
    return first ? DataConfigFactory::GetItem(first->id) : nullptr;
}

}  // namespace

void PetAtlasPanel::OnStart(const Args& args) {
    _tabs.Bind(panel()["TogglesGroup"], args.Get(0, Tab::TuJian), [this] { ShowTab(); });
    ShowTab();
}

void PetAtlasPanel::Destroy() {
    _showModel.Clear();
}

void PetAtlasPanel::ShowTab() {
    const Tab tab = _tabs.current();
    panel().Show("PetAtlasGroup", tab == Tab::TuJian).Show("GodPetGroup", tab == Tab::ShenChong);
    // The god pet details are drawn again whenever this tab is shown, while the catalogue, which
    // depends on no selection, is left as it was built.
    if (tab == Tab::ShenChong) {
        if (!_shenchongPanel) InitShenchongPanel();
        ShowPetInfo();
    } else if (!_tujianPanel) {
        InitTujianPanel();
    }
    panel().Text("TitleLab", TextPart(kTitles, tab));
}

void PetAtlasPanel::InitTujianPanel() {
    _tujianPanel = LoadPage(panel()["PetAtlasGroup"], "PetAtlasPanelComponent");
    const ui::View table = _tujianPanel["ScrollView/Table"];
    ClearRows(table);
    for (u32 group = 0; group < kGroups; ++group) {
        const auto& pets = MonsterManager::Inst().GetPetAtlasList(group);
        // A group without pets gets no block, and so no heading above an empty grid.
        if (pets.empty()) continue;
        const Row block = AddRow(table, "PetAtlasSubItem");
        block.Text("LinkLabel", Format("[u]{0}[-]", GroupLine(group))).Text("OutputLabel", GroupLine(group));
        const ui::View grid = block["PetItemGroup"];
        ClearRows(grid);
        for (const DCMonster* pet : pets) {
            const Row cell = AddRow(grid, "PetIconItem");
            // A pet's `level` serves as its quality grade, for the frame as well as for the colour
            // of the name.
            cell.Sprite("", GameHelper::GetQualityRes(pet->level))
                .Sprite("Icon", pet->icon)
                .Text("PetName", GameHelper::GetQualityText(pet->name, EquipQuality{static_cast<u8>(pet->level)}));
            // The click handler outlives the loop, so it holds a copy of the number.
            const u16 petID = pet->id;
            OmbrixParamBinder::BindParams(cell, {petID});
            // The second argument, false, asks PetDetailedAttrPanel for the ordinary sheet and not
            // the best-quality one.
            cell.OnClick(this, [petID] { OpenPanel(PanelEnum::PetDetailedAttrPanel, {petID, false}); });
        }
        // Each grid is arranged before the table around it, so that the table meets blocks whose
        // cells are already in place.
        if (const Ref<ui::Grid> layout = grid.Find<ui::Grid>("")) layout->Reposition();
    }
    if (const Ref<ui::Table> layout = table.Find<ui::Table>("")) layout->Reposition();
}

void PetAtlasPanel::InitShenchongPanel() {
    _shenchongPanel = LoadPage(panel()["GodPetGroup"], "GodPetPanelComponent");
    _petList.clear();
    for (const DCMonster* pet : MonsterManager::Inst().GetMonsterListByType(MonsterType::Pet)) {
        // The comparison is strict: with the limit at 3, a pet of grade 3 stays out and one of
        // grade 4 is listed.
        if (pet->level > kGodPetGrade) _petList.push_back(pet);
    }
    const ui::View grid = _shenchongPanel["TopGroup/PetItemGroup/ScrollView/Grid"];
    ClearRows(grid);
    if (_petList.empty()) return;
    // Zero means that nothing is selected yet. The choice is made before the rows are filled, as
    // ShowPetItem compares against it to check the right row.
    if (_selectPetID == 0) _selectPetID = _petList.front()->id;
    for (const DCMonster* pet : _petList) ShowPetItem(AddRow(grid, "PetItem"), pet->id);

    const Ref<ui::RecyclingList> list = grid.Find<ui::RecyclingList>("");
    list->SetCount(static_cast<int>(_petList.size()));
    // The list reuses its rows for other indices, so a row is filled anew from `_petList`. The
    // range check drops indices that have no pet.
    list->SetOnFillItem(this, [this](Ref<Node> row, int, int index) {
        if (index >= 0 && index < static_cast<int>(_petList.size())) ShowPetItem(row, _petList[index]->id);
    });
}

void PetAtlasPanel::ShowPetItem(Row row, u16 petID) {
    const DCMonster* pet = DataConfigFactory::GetMonster(petID);
    if (!pet) return;
    // The kind's own name: the atlas is not about the player's pets.
    row.Text("PetName", GameHelper::GetQualityText(pet->name, EquipQuality{static_cast<u8>(pet->level)}))
        .Sprite("Icon", pet->icon)
        .Sprite("", GameHelper::GetQualityRes(pet->level))
        .Checked("", petID == _selectPetID);
    // The bound ID is what OnSelectPet finds the row by. It is set on each fill, together with the
    // click, because a reused row may have stood for another pet.
    OmbrixParamBinder::BindParams(row, {petID});
    row.OnClick(this, [this, petID] { OnSelectPet(petID); });
}

void PetAtlasPanel::OnSelectPet(u16 petID) {
    if (petID == _selectPetID) return;
    // Stored before anything is redrawn, since rows filled later by scrolling and ShowPetInfo both
    // read it.
    _selectPetID = petID;
    // The row is looked up by its bound ID and not by position, because reused rows don't stay
    // with one index.
    CheckBoundRow(_shenchongPanel["TopGroup/PetItemGroup/ScrollView/Grid"], petID);
    ShowPetInfo();
}

void PetAtlasPanel::ShowPetInfo() {
    const ui::View top = _shenchongPanel["TopGroup"];
    if (const Ref<ui::ScrollView> skills = top.Find<ui::ScrollView>("PetSkillMsg/SkillScrollView")) {
        skills->ResetPosition();
    }
    const DCMonster* pet = DataConfigFactory::GetMonster(_selectPetID);
    const DCMonsterEx* extra = DataConfigExtraFactory::GetMonsterEx(_selectPetID);
    // Without both rows the details on screen are left alone; just the skill list has been
    // scrolled back.
    if (!pet || !extra) return;

    // The former model is cleared before a new preview takes over the same node.
    _showModel.Clear();
    _showModel = ModelPreview(_shenchongPanel["ModelShow"]);
    _showModel.ShowMonster(_selectPetID);

    // The pet's own attributes: its level and aptitude do not count here.
    top.Text("PowerGroup/PowerValue", Format("z{0}", GameHelper::CalculateFightPower(extra->attributes)));
    GameHelper::ShowAttr(top["PetSkillMsg/Msg/AttrGrid"], extra->attributes,
                         {.isZero = false, .size = 22, .showZero = true, .alignCenter = false});

    const ui::View card = top["PetGroup"];
    ShowPetName(card["PetName"], card["PetQuality"], _selectPetID);
    card.Sprite("Type", GameHelper::GetPetTypeResName(pet->subtype));
    if (const DCItem* item = ActivationItemOf(_selectPetID)) {
        // The item's group picks from the same names as the catalogue's blocks.
        top.Text("PetSkillMsg/Msg/LinkLabel", Format("[u]{0}[-]", GroupLine(item->groupType)));
    }

    const ui::View grid = top["PetSkillMsg/SkillScrollView/Grid"];
    ClearRows(grid);
    // The first skill goes on the card with its description, the others into the grid. Position
    // decides, not success: with skills A, B and C, B goes to the grid even if A has no row.
    for (size_t index = 0; index < extra->skillList.size(); ++index) {
        const u32 skill = extra->skillList[index];
        const DCSkill* row = DataConfigFactory::GetSkill(skill);
        if (!row) continue;
        if (index == 0) {
            GameHelper::ShowPetSkillInitiativeItem(card["PetSkillInitiativeItem"], skill, kSkillCell);
            card.Text("SkillDesc", row->desc);
            continue;
        }
        const Row cell = AddRow(grid, "PetSkillInitiativeItem");
        GameHelper::ShowPetSkillInitiativeItem(cell, skill, kSkillCell);
        OmbrixParamBinder::BindParams(cell, {skill});
        cell.OnClick(this, [skill] {
            OpenPanel(PanelEnum::TipsPanel, {skill, Value(), u32{0}, false, TipsType::SkillTips});
        });
    }
    // The grid is arranged once, after the last cell has been added.
    if (const Ref<ui::Grid> layout = grid.Find<ui::Grid>("")) layout->Reposition();
}

}  // namespace ombrix
