/*
 * Fills the role tab and leads from it to other growth screens. `ShowRolePanel` loads the page at
 * its first call, binds the buttons once, then refreshes each section from the main player. Links
 * share `Follow`, which checks that the function is open before it leaves this screen. The smaller
 * show methods write into `_rolePanel` without testing it, so the page has to be loaded first.
 */
#include "game/player/open_function_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/view/panels/role/player_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// A button into another growth screen.
struct Link {
    // Path below the role page; the prompt dot is attached to the same node.
    std::string_view button;
    OpenFuncType function;
    PanelEnum panel;
    PromptType dot;
};

// The click handlers keep references to these entries, so the table must outlive the panel, as a
// constant at namespace scope does.
constexpr Link kLinks[]{
    {"TopGroup/ClothesGrid/FashionBtn", OpenFuncType::Fashion, PanelEnum::FashionPanel, PromptType::Fashion},
    {"TopGroup/ClothesGrid/GodClothes", OpenFuncType::GodEquip, PanelEnum::GodEquipPanel, PromptType::GodEquip},
    {"TopGroup/ClothesGrid/TalismanBtn", OpenFuncType::FaBao, PanelEnum::TalismanPanel, PromptType::FaBao},
    {"TopGroup/ScrollView/Grid/MindBtn", OpenFuncType::GodSoul, PanelEnum::GodSoulPanel, PromptType::ShenHun},
    {"TopGroup/ScrollView/Grid/GuardBtn", OpenFuncType::Guarding, PanelEnum::GuardingPanel, PromptType::Guarding},
};
// Kept out of the table because its click goes through `OnOpenJinMaiPanel`.
constexpr Link kMeridianLink{"TopGroup/ScrollView/Grid/TendonsBtn", OpenFuncType::JingMai, PanelEnum::DanmedicinePanel,
                             PromptType::JinMai};

/// The god equipment's panel is told which set is on show, so that it can return to it.
void Follow(const Link& link, EquipType shownSet) {
    // The check comes before the closing, so a function that is still locked leaves the player on
    // the present screen.
    if (!OpenFunction(link.function, /*isBroadcast=*/true)) return;
    // Closing has to come before opening, or the new panel would be closed along with the rest.
    UIManager::Inst().CloseAllPanel();
    OpenPanel(link.panel, link.panel == PanelEnum::GodEquipPanel ? Args{GodEquipTabType::CuiLian, shownSet} : Args{});
}

void RequestLevelUp() {
    MainPlayer()->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::UpgradePlayerLevel);
}

}  // namespace

void PlayerPanel::BuildRolePanel() {
    _rolePanel = LoadPage(panel()["PlayerPanelGroup"], "PlayerPanelComponent");
    // A failed load leaves `_rolePanel` empty, so the next `ShowRolePanel` tries again.
    if (!_rolePanel) return;
    _showModel = ModelPreview(_rolePanel["ModelShow"]);
    _showSpirit = ModelPreview(_rolePanel["ModelShow2"]);
    _rolePanel.OnClick("TopGroup/OneKeyBtnGroup/OneKeyBtn", this, [this] { OnEquip(); })
        .OnClick("TopGroup/PowerGroup/ViewBtn", this, [this] { ShowAttributes(); })
        .OnClick("TopGroup/SuitExpertBtn", this, [this] { ShowSuitTips(); })
        .OnClick("TopGroup/RedEquipBtn", this, [this] { ChangeRedEquip(); })
        .OnClick("BottomGroup/LvUPBtn", RequestLevelUp);
    BindLinks();
}

void PlayerPanel::BindLinks() {
    for (const Link& link : kLinks) {
        // `_redType` is read at the click through `this`, so the link passes on the set shown then
        // and not the one at binding.
        _rolePanel.OnClick(link.button, this, [this, &link] { Follow(link, _redType); });
        AddPromptPoint(link.dot, _rolePanel[link.button], 0, 0);
    }
    _rolePanel.OnClick(kMeridianLink.button, this, [this] { OnOpenJinMaiPanel(); });
    AddPromptPoint(kMeridianLink.dot, _rolePanel[kMeridianLink.button], 0, 0);
}

void PlayerPanel::OnOpenJinMaiPanel() {
    Follow(kMeridianLink, _redType);
}

void PlayerPanel::ShowRolePanel() {
    if (!_rolePanel) BuildRolePanel();
    if (!_rolePanel) return;
    _rolePanel.Text("BottomGroup/LvLab", MainPlayer()->level())
        .Show("TopGroup/RedEquipBtn", OpenFunction(OpenFuncType::GodEquip));
    ShowFightPower();
    _showModel.ShowMainPlayer();
    ShowSpirit();
    ShowRoleExp();
    ShowEquips();
    ShowTitle();
    // The name is built from the number of the sex, so 1 looks for `Player1`. Where the enum has
    // no such name, no voice is played.
    const auto voice = ParseEnum<SoundType>(Format("Player{0}", ToNumber(MainPlayer()->sex())));
    if (voice) SoundManager::Inst().PlayNpcSound(*voice);
}

void PlayerPanel::ShowFightPower() {
    ShowPower(_rolePanel["TopGroup/PowerGroup"], MainPlayer()->fightPower());
}

void PlayerPanel::ShowSpirit() {
    const u32 look = MainPlayer()->GetChosenLook(NumericalType::GuardingLevel);
    const u16 res = PlayerManager::GetShapeResName(UIConfigType::Guarding, look);
    // With no resource for the look, the spirit preview is left as it is.
    if (res != 0) _showSpirit.ShowLook(std::to_string(res), ModelType::Spirits);
}

void PlayerPanel::ShowExpLabel() {
    _rolePanel.Text("BottomGroup/ExpLab", Format("{0}/{1}", GameHelper::GetNumberStrFormat(MainPlayer()->exp()),
                                                 GameHelper::GetNumberStrFormat(_needExp)));
}

void PlayerPanel::ShowRoleExp() {
    // The tab must already be current when `ShowRolePanel` gets here, or `_needExp` and the labels
    // keep their old values.
    if (_tabs.current() != PlayerTabType::Role) return;
    const u32 level = MainPlayer()->level();
    const DCLevelUp* row = DataConfigFactory::GetLevelUp(level + 1);
    // The next level's row holds the price. At the last level there is none, so the level's own
    // row serves: with 80 as the last, 81 is missing and row 80 is used.
    if (!row) row = DataConfigFactory::GetLevelUp(level);
    if (!row) return;

    // `ShowExpLabel` reads `_needExp`, so it has to be set before that call.
    _needExp = row->exp;
    ShowExpLabel();
    const u64 exp = MainPlayer()->exp();
    const bool isRaisedByHand = level >= GameConstant::GetValue(ConstantType::AutoUpgradePlayerMaxLevel);
    // With 1000 needed, 1200 shows the button. At 900 the disabled one appears, but only from the
    // level where automatic raising ends.
    _rolePanel.Show("BottomGroup/LvUPBtn", exp > _needExp)
        .Show("BottomGroup/Disable", exp < _needExp && isRaisedByHand)
        .Text("BottomGroup/LvLab", level);
}

void PlayerPanel::ShowTitle() {
    const DCItem* title = DataConfigFactory::GetItem(MainPlayer()->titleID());
    // Neither a missing title nor one without a shape has a picture, so the node is hidden and its
    // sprite not touched.
    const bool hasPicture = title && !title->shape.empty();
    _rolePanel.Show("TopGroup/TitleShow", hasPicture);
    if (hasPicture) _rolePanel.Sprite("TopGroup/TitleShow", title->shape);
}

}  // namespace ombrix
