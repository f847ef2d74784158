/*
 * Fills the divine weapon tab: a list of weapon rows and a detail area for the chosen one.
 * InitGodEquipPanel loads the page, binds its buttons and builds the rows once; ShowGodWeaponPanel
 * then refreshes levels, tints and dots and ends in ShowSelectWeapon, which draws the detail from
 * `_selectWeaponID`. Rows are found again by position, so each walk over the weapon list must skip
 * the same ids. The upgrade button only sends a request and draws nothing itself.
 */
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/prompts/divine_weapon_prompts.h"
#include "game/view/panels/deity/divine_weapon.h"
#include "game/view/panels/deity/god_soul_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kOfferingLevel{220};
constexpr TextId kAllPower{221};

/// A weapon's first level has its row under the weapon's id, the later ones under its quality.
const DCNumericalEx* WeaponLevelRow(const DCItem& weapon, u32 level) {
    // Level 0 also takes the first key. For a weapon of quality 5, level 1 is looked up as (weapon
    // id, 1) and level 2 as (5, 2), so weapons of one quality share their rows from level 2 on.
    return DataConfigExtraFactory::GetNumericalEx(ShenQiLevel, level <= 1 ? weapon.id : ToNumber(weapon.quality),
                                                  level);
}

}  // namespace

// Returns at once when the page is loaded, so the handlers are bound once and the current choice
// survives later shows. It must run before ShowGodWeaponPanel, which expects one row per weapon in
// the grid.
void GodSoulPanel::InitGodEquipPanel() {
    if (_godEquipPanel) return;
    _godEquipPanel = LoadPage(panel()["GodEquipPanelGroup"], "ShenQiPanelComponent");
    // The handlers read `_selectWeaponID` when clicked, not when bound, so one binding serves
    // whichever weapon is chosen by then.
    _godEquipPanel.OnClick("PowerGroup/ViewBtn", this, [this] {
        OpenPanel(PanelEnum::GodCoupleAttributePanel, {_numType, static_cast<u16>(_selectWeaponID)});
    });
    _godEquipPanel.OnClick("AdditionIcon", this, [this] {
        OpenPanel(PanelEnum::GodCoupleAttributePanel, {_numType, static_cast<u16>(_selectWeaponID), true});
    });
    _godEquipPanel.OnClick("BtnsGroup/YuanPoBtn", this, [this] { OpenForWeapon(PanelEnum::ShenQiYuanHunPanel); })
        .OnClick("BtnsGroup/GodYuanBtn", this,
                 [this] {
                     // The tab comes first and the weapon second, the order in which
                     // ShenQiShenYuanPanel::OnStart reads them.
                     OpenPanel(PanelEnum::ShenQiShenYuanPanel,
                               {GodYuanTabType::GodYuan, static_cast<u16>(_selectWeaponID)});
                 })
        .OnClick("BtnsGroup/JueXingBtn", this, [this] { OpenForWeapon(PanelEnum::ShenQiJueXingPanel); })
        .OnClick("UpgradeGroup/JiLingImg", this, [this] { OpenForWeapon(PanelEnum::ShenQiJiLingPanel); })
        .OnClick("ActiveGroup/BtnActive", this, [this] { OnUpgradeShenqi(); })
        .OnClick("UpgradeGroup/MaterialGroup/BtnUpgrade", this, [this] { OnUpgradeShenqi(); })
        .OnClick("GodEquipGroup/QiLingBtn", this, [this] { OnShowQiLingTips(); });

    const ui::View grid = _godEquipPanel["GodEquipItemGroup/ScrollView/Grid"];
    ClearRows(grid);
    for (const u32 id : MainPlayer()->GetAllItemDatas(ItemType::Item, ItemSubType::ShenQi)) {
        const DCItem* weapon = WeaponItem(id);
        // An id without a weapon row gets no row in the grid. Of three ids whose second is
        // unknown, the third therefore sits at child 1, and the later walks advance their index in
        // the same way.
        if (!weapon) continue;
        const Row row = AddRow(grid, "GodEquipItem");
        row.Sprite("", GameHelper::GetQualityRes(weapon->quality))
            .Sprite("Icon", weapon->icon)
            .Text("NameLab", GameHelper::GetQualityText(weapon->name, weapon->quality))
            .Hide("Select");
        // 0 means that nothing is chosen yet, so the first weapon with a row becomes the choice
        // and carries the mark.
        if (_selectWeaponID == 0) {
            _selectWeaponID = id;
            _selectWeaponItem = row;
            row.Show("Select");
        }
        row.OnClick(this, [this, row, id] { OnSelectGodWeapon(row, id); });
    }
}

void GodSoulPanel::OpenForWeapon(PanelEnum panel) const {
    OpenPanel(panel, {static_cast<u16>(_selectWeaponID)});
}

// Needs the rows made by InitGodEquipPanel: it pairs the nth listed weapon with the nth child of
// the grid.
void GodSoulPanel::ShowGodWeaponPanel() {
    const ui::View grid = _godEquipPanel["GodEquipItemGroup/ScrollView/Grid"];
    const std::vector<u32>& weapons = MainPlayer()->GetAllItemDatas(ItemType::Item, ItemSubType::ShenQi);
    int active = 0;
    int index = 0;
    for (const u32 id : weapons) {
        if (!WeaponItem(id)) continue;
        const Row row = grid.Child(index++);
        // Level 0 is a weapon not yet activated: its icon is greyed, its stage label is emptied
        // and it is left out of the active count.
        const u32 level = MainNumerical(ShenQiLevel, id);
        row.Tint("Icon", GameHelper::GetEnableColor(level > 0)).Grey("Icon", level == 0);
        row.Text("StageLab", level > 0 ? Format("{0}j", level) : "");
        if (level > 0) ++active;
    }
    // Read under subtype 0 instead of a weapon's id, so this label does not follow the choice.
    _godEquipPanel.Text("GodEquipGroup/StageLab", TextOf(CommonText::kStage, MainNumerical(ShenQiLevel, 0)))
        .Text("ActiveCount", TextOf(CommonText::kLooksActivated, active));
    index = 0;
    // The index starts over for a second walk with the same skips. The row is handed over, which
    // spares UpdateItemRedPoint its own search.
    for (const u32 id : weapons) {
        if (WeaponItem(id)) UpdateItemRedPoint(grid.Child(index++), id);
    }
    ShowSelectWeapon();
}

// A click on the weapon already chosen changes nothing. Otherwise the old row loses its mark
// before the new one is stored, and the id is set before ShowSelectWeapon, which reads it.
void GodSoulPanel::OnSelectGodWeapon(Row row, u32 weaponID) {
    if (weaponID == _selectWeaponID) return;
    if (_selectWeaponItem) _selectWeaponItem.Hide("Select");
    _selectWeaponItem = row;
    _selectWeaponID = weaponID;
    row.Show("Select");
    ShowSelectWeapon();
}

const DCNumericalEx* GodSoulPanel::NextLevelRow() const {
    const DCItem* weapon = WeaponItem(_selectWeaponID);
    // Level 0 asks for row 1 and level 3 for row 4. The result is also null when the chosen id has
    // no weapon row, so callers test it before use.
    return weapon ? WeaponLevelRow(*weapon, MainNumerical(ShenQiLevel, _selectWeaponID) + 1) : nullptr;
}

void GodSoulPanel::ShowSelectWeapon() {
    const DCItem* weapon = WeaponItem(_selectWeaponID);
    if (!weapon) return;
    // Power, picture and name are drawn ahead of the early return below, so they follow the choice
    // even when the weapon has no activation row.
    ShowShenQiPower();
    const ui::View page = _godEquipPanel;
    ShowTexture(page["GodEquipGroup/Shape"], weapon->uiRes, PanelEnum::GodSoulPanel);
    page.Text("GodEquipGroup/Name", GameHelper::GetQualityText(weapon->name, weapon->quality));

    const u32 level = MainNumerical(ShenQiLevel, _selectWeaponID);
    const bool active = level > 0;
    page.Show("PowerGroup/ViewBtn", active);
    const DCNumericalEx* next = NextLevelRow();
    // Past this line an inactive weapon surely has a `next`, which the activation part at the end
    // uses without a test.
    if (!active && !next) return;

    page.Show("GodEquipGroup/Level", active)
        .Show("AdditionIcon", active)
        .Show("UpgradeGroup", active)
        .Show("BtnsGroup", active)
        .Show("GodEquipGroup/WeiJIHuo", !active)
        .Show("ActiveGroup", !active);
    if (active) {
        page.Text("GodEquipGroup/Level/LevelLab", level);
        ShowWeaponButtons();
        // An active weapon at its last level has no next row: the material group gives way to the
        // MaxLevel mark.
        page.Show("UpgradeGroup/MaterialGroup", next != nullptr).Show("UpgradeGroup/MaxLevel", !next);
        if (const ConfigCapital* material = next ? next->materials.GetCapital() : nullptr) {
            page.Sprite("UpgradeGroup/MaterialGroup/ItemIcon",
                        GameHelper::GetItemIcon(material->id, 0, CapitalType::Item, true))
                .Text("UpgradeGroup/MaterialGroup/ItemIcon/Label",
                      GameHelper::GetMaterialStr(material->count.value, material->id, 0, CapitalType::Item));
        }
        return;
    }
    const ConfigCapital* material = next->materials.GetCapital();
    if (!material) return;
    const ui::View activate = page["ActiveGroup"];
    GameHelper::ShowItemData(activate["IconItem"], *material, {.isShowCount = false});
    // The name carries the amount needed, while ItemCount shows the amount held.
    activate
        .Text("ItemName",
              Format("[{0}]{1}*{2}", TextColor::kNeutral,
                     GameHelper::GetItemName(material->id, 0, CapitalType::Item, true), material->count.value))
        .Text("ItemCount", MainPlayer()->itemContainer().GetItemCount(material->id));
    GameHelper::SetOutputLink(activate.Find<ui::Label>("LinkLabel"), material->id);
}

void GodSoulPanel::ShowWeaponButtons() const {
    const u32 id = _selectWeaponID;
    _godEquipPanel.Text("UpgradeGroup/JiLingImg/SkillName", TextOf(kOfferingLevel, MainNumerical(ShenQiJiLing, id)))
        .Show("UpgradeGroup/JiLingImg/RedPoint", prompt::ShenQiJiLing(id))
        .Show("BtnsGroup/JueXingBtn/RedPoint", prompt::ShenQiAwake(id))
        .Show("BtnsGroup/YuanPoBtn/RedPoint", prompt::ShenQiYuanHun(id));
    ShowSourceDot();
}

void GodSoulPanel::ShowSourceDot() const {
    if (!_godEquipPanel) return;
    const u32 id = _selectWeaponID;
    // The button leads to a panel with two tabs, each with a prompt of its own, so either one
    // lights the dot.
    _godEquipPanel.Show("BtnsGroup/GodYuanBtn/RedPoint", prompt::ShenYuan(id) || prompt::LianShen(id));
}

void GodSoulPanel::OnUpgradeShenqi() {
    // At the last level there is no row and nothing is sent. The materials tested are those of the
    // level to be reached.
    const DCNumericalEx* next = NextLevelRow();
    // The same request activates a weapon and raises it.
    if (!next || !MainPlayer()->itemContainer().CheckItemByList(next->materials, /*isPrompt=*/true)) return;
    MainPlayer()->UpdateNumerical(ShenQiLevel, _selectWeaponID, 0);
}

void GodSoulPanel::ShowShenQiPower() {
    _godEquipPanel.Text("Power", TextOf(kAllPower, MainNumerical(FightPower, ToNumber(ShenQiLevel))));
    const DCItem* weapon = WeaponItem(_selectWeaponID);
    if (!weapon) return;
    const u32 level = MainNumerical(ShenQiLevel, _selectWeaponID);
    // Without a row for the current level the power shown is 0, and PlayerManager is not asked.
    const bool hasRow = WeaponLevelRow(*weapon, level) != nullptr;
    ShowPower(_godEquipPanel["PowerGroup"], hasRow ? PlayerManager::Inst().ShenQiAllPower(_selectWeaponID) : 0);
}

void GodSoulPanel::OnShowQiLingTips() {
    OpenQiLingTips(panel()["QiLingTipsGroup"], _qilingTipsPanel);
}

void GodSoulPanel::UpdateItemRedPoint(Row row, u32 weaponID) const {
    // A caller that knows only the id passes an empty row. It is then found by walking the list,
    // with the index advancing only on ids that have a row in the grid.
    if (!row) {
        const ui::View grid = _godEquipPanel["GodEquipItemGroup/ScrollView/Grid"];
        int index = 0;
        for (const u32 id : MainPlayer()->GetAllItemDatas(ItemType::Item, ItemSubType::ShenQi)) {
            if (!WeaponItem(id)) continue;
            if (id == weaponID) row = grid.Child(index);
            ++index;
        }
        // An id that is not in the list leaves the row empty, and there is no dot to set.
        if (!row) return;
    }
    row.Show("RedPoint", prompt::ShenQiItem(weaponID));
}

}  // namespace ombrix
