/*
 * Runs a tabbed panel for the god soul and the god weapons, and redraws it when numericals or
 * items change. OnStart binds the tabs and draws the requested one before it registers for the
 * events. ShowTab sets _numType along with the page, and both the level-up and the tips take their
 * level from it. The god soul page stays loaded once it has been opened, while the tips page is
 * built on opening and removed on closing.
 */
#include "game/view/panels/deity/god_soul_panel.h"

#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/social/prompt_manager.h"
#include "game/social/prompts/divine_weapon_prompts.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kSoulBlowPower{95};
/// What one point of soul blow is worth in power, as the tips say.
constexpr double kSoulBlowWorth = 2.5;

// The god soul has a single track, so the subtype is fixed at 0 and only the level selects the
// row. Null for level + 1 means that the maximum is reached.
const DCNumericalEx* GodSoulRow(u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(GodSoul, 0, level);
}

}  // namespace

void GodSoulPanel::OnStart(const Args& args) {
    panel().Hide("TipsGroup").Hide("QiLingTipsGroup");
    const ui::View toggles = panel()["ScrollView/TogglesGroup"];
    // The tab asked for is shown even where a tap could not reach it.
    _tabs.Bind(toggles, args.Get(0, GodSoulTabType::GodSoul), [this] { ShowTab(); });
    _tabs.SetGuard(&GodSoulPanel::CheckOpenFunc);
    ShowTab();

    AddPromptPoint(PromptType::ShenHunTab, toggles.Child(0), 0, 0);
    AddPromptPoint(PromptType::ShenQiTab, toggles.Child(1), 0, 0);
    Listen<EventTypes::UpdateItem>(&GodSoulPanel::UpdateItem);
    Listen<EventTypes::UpdateNumerical>(&GodSoulPanel::UpdateNumerical);
}

void GodSoulPanel::OnClosePanel() {
    Close();
    OpenPanel(PanelEnum::PlayerPanel);
}

bool GodSoulPanel::CheckOpenFunc(GodSoulTabType tab) {
    // Only the GodEquip tab is gated. The short circuit keeps OpenFunction, which is asked to
    // broadcast, from being called for the other tabs.
    return tab != GodSoulTabType::GodEquip || OpenFunction(OpenFuncType::Artifact, /*isBroadcast=*/true);
}

void GodSoulPanel::ShowTab() {
    _tabs.ShowPage(panel(),
                   {"GodSoulPanelGroup", "GodEquipPanelGroup", "SiXiangJieZhiPanelGroup", "ShengLingPanelGroup"});
    switch (_tabs.current()) {
        case GodSoulTabType::GodSoul:
            // Has to change with the tab, because OnUpLevel sends this type with its request.
            _numType = GodSoul;
            InitGodSoulPanel();
            ShowGodSoulPanel();
            break;
        case GodSoulTabType::GodEquip:
            _numType = ShenQiLevel;
            InitGodEquipPanel();
            ShowGodWeaponPanel();
            break;
        case GodSoulTabType::SiXiangJieZhi:
        case GodSoulTabType::ShengLing: break;
    }
}

void GodSoulPanel::InitGodSoulPanel() {
    if (_godSoulPanel) return;
    _godSoulPanel = LoadPage(panel()["GodSoulPanelGroup"], "GodSoulPanelComponent");
    _godSoulPanel.OnClick("TopGroup/ActivateBtn", this, [this] { OnUpLevel(); })
        .OnClick("TopGroup/SkillItem", this, [this] { InstTips(); })
        .OnClick("TopGroup/HuanHuaBtn", this, [this] { OnOpenShapeSkin(); });
    // The preview is bound to a view of the loaded page, so it can be made only after the load.
    // ShowGodSoulPanel uses both and must come later.
    _showModel = ModelPreview(_godSoulPanel["ModelShow"]);
}

void GodSoulPanel::ShowGodSoulPanel() {
    const u32 level = MainNumerical(GodSoul);
    const ui::View top = _godSoulPanel["TopGroup"];
    top.Text("GodSoulLvImg/LvLab", TextOf(CommonText::kLevel, level))
        .Text("SkillItem/SkillLv", TextOf(CommonText::kLevel, level));
    const DCNumericalEx* current = GodSoulRow(level);
    const DCNumericalEx* next = GodSoulRow(level + 1);
    // The upgrade controls and the maximum mark exclude each other. They are set before the return
    // below, so they are right even when neither row exists.
    top.Show("NeedMaterial", next != nullptr).Show("ActivateBtn", next != nullptr).Show("MaxLv", !next);
    if (!current && !next) return;

    ShowPower(top["FightPowerComponent"], PowerOf(current));
    if (const ConfigCapital* material = next ? next->materials.GetCapital() : nullptr) {
        top.Sprite("NeedMaterial/MaterialIcon", GameHelper::GetItemIcon(*material, true));
        // The id and the price are captured by value, so the callback can build the text without
        // the config row: 3 held for a price of 5 reads 3/5.
        FollowHoldings(top["NeedMaterial/MaterialCount"], [id = material->id, need = material->count.value] {
            return Format("{0}/{1}", HeldCount(id), need);
        });
    }
    top.Show("HuanHuaBtn/RedPoint", PromptManager::Inst().GetPromptVisible(PromptType::ShenHunShape));
    _showModel.ShowMainPlayer();
}

void GodSoulPanel::OnUpLevel() {
    // The row comes from the GodSoul table whatever _numType says. That agrees because the button
    // is on the god soul page, where ShowTab has set the type to GodSoul.
    const DCNumericalEx* next = GodSoulRow(MainNumerical(_numType) + 1);
    // The materials are checked with the prompt on, and the request is sent only when there is a
    // next level and the check passes.
    if (!next || !MainPlayer()->itemContainer().CheckItemByList(next->materials, /*isPrompt=*/true)) return;
    MainPlayer()->UpdateNumerical(_numType, 0, 0);
}

void GodSoulPanel::OnOpenShapeSkin() {
    Close();
    // This panel has just been closed, so it is named as the one to return to before the skin
    // panel opens.
    UIManager::Inst().SetNeedReturnPanel(PanelEnum::ShapeSkinPanel, PanelEnum::GodSoulPanel);
    OpenPanel(PanelEnum::ShapeSkinPanel, {GodSoulSkin});
}

void GodSoulPanel::InstTips() {
    // A page still held means that the tips are open, so a second tap is ignored. OnCloseTips
    // empties the handle, and the next tap loads a new page with current values.
    if (_tipPanel) return;
    _tipPanel = LoadPage(panel()["TipsGroup"], "GodSoulTipsComponent");
    _tipPanel.OnClick("CloseMask", this, [this] { OnCloseTips(); });
    OnTipsPanel();
}

void GodSoulPanel::OnTipsPanel() {
    panel().Show("TipsGroup");
    const u32 level = MainNumerical(_numType);
    const bool hasNext = GodSoulRow(level + 1) != nullptr;
    _tipPanel.Show("NextLevelGroup", hasNext)
        .Show("MaxLevelGroup", !hasNext)
        .Text("ActiveStage", TextOf(CommonText::kLevel, level));
    if (!GodSoulRow(level) && !hasNext) return;
    ShowTipsAttr(_tipPanel["CurLevelGroup/CurAttrGroup"], level);
    // At the last level this finds no row and writes nothing; the group around it has been hidden
    // above.
    ShowTipsAttr(_tipPanel["NextLevelGroup/NextAttrGroup"], level + 1);
    _tipPanel.Text("PowerGroup/DescLab", TextOf(kSoulBlowPower, kSoulBlowWorth));
}

void GodSoulPanel::ShowTipsAttr(ui::View grid, u32 level) const {
    const DCNumericalEx* row = GodSoulRow(level);
    if (!row) return;
    // Only the soul blow and its ward are the god soul's own; the rest shows in the power.
    int line = 0;
    // The walk ends at the first index without an attribute. The line counter moves only for
    // attributes that are written, so matches at indexes 2 and 5 land in children 0 and 1 without
    // a gap.
    for (int index = 0; const ConfigAttribute* attr = row->attributes.GetAttribute(index); ++index) {
        const auto type = AttributeTypeOf(*attr);
        if (type != AttributeType::SoulBlowDamage && type != AttributeType::SoulBlowDamageReduce) continue;
        const ui::View label = grid.Child(line++);
        // When the grid has no label left, further matches are dropped.
        if (!label) return;
        label.Text("", Format("{0}+{1}", GameHelper::GetAttrName(type), attr->value.value));
    }
}

void GodSoulPanel::OnCloseTips() {
    panel().Hide("TipsGroup");
    ClearRows(panel()["TipsGroup"]);
    // The rows have just been cleared, so the handle must go too; otherwise InstTips would take
    // the tips for open and never show them again.
    _tipPanel = {};
}

void GodSoulPanel::UpdateNumerical(NumericalType type, u32 subType) {
    const bool onWeapons = _tabs.current() == GodSoulTabType::GodEquip;
    // For the weapon growth types below, subType is compared with the weapon id, so a change to a
    // weapon that is not selected redraws nothing.
    const bool selected = onWeapons && subType == _selectWeaponID;
    switch (type) {
        case FightPower:
            if (onWeapons) ShowShenQiPower();
            break;
        // Here subType carries the number of a numerical type and not a weapon id, hence a test of
        // its own.
        case ClientUseUpdate:
            if (onWeapons && subType == ToNumber(ShenQiLevel)) ShowGodWeaponPanel();
            break;
        case GodSoul:
            // The test is on the loaded page and not on the current tab, so the page is kept up to
            // date even while another tab is in front. Before its first load there is nothing to
            // draw.
            if (_godSoulPanel) ShowGodSoulPanel();
            break;
        case ShenQiLevel:
            if (_godEquipPanel) ShowGodWeaponPanel();
            break;
        // These types share one reaction: the buttons and the red point of the selected weapon are
        // refreshed, not the whole page.
        case ShenQiJiLing:
        case ShenQiAwaken:
        case ShenQiShenYuan:
        case ShenQiNingHun:
        case ShenQiTianHun:
        case ShenQiDiHun:
        case ShenQiMingHun:
            if (!selected) return;
            ShowWeaponButtons();
            UpdateItemRedPoint(_selectWeaponItem, _selectWeaponID);
            break;
        default: break;
    }
}

void GodSoulPanel::UpdateItem(ItemUpdateType type, u32 sn) {
    if (_tabs.current() != GodSoulTabType::GodEquip) return;
    // A removal skips the item lookup and refreshes the dot whatever was removed. Other changes
    // count only if the item in the bag is one of the two LianShen materials.
    if (type != ItemUpdateType::RemoveType) {
        const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn, ItemContainerType::ItemBag);
        const DCDynamicEx* costs =
            DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::LianShen);
        if (!item || !costs) return;
        const ConfigCapital* normal = costs->firstCapitals.GetCapital();
        const ConfigCapital* high = costs->secondCapitals.GetCapital();
        // Returns only when the item matches neither cost, and a missing cost counts as no match.
        // With costs 11 and 12, item 12 goes on to the refresh and item 13 stops here.
        if ((!normal || normal->id != item->id()) && (!high || high->id != item->id())) return;
    }
    ShowSourceDot();
}

}  // namespace ombrix
