/*
 * Fills the wardrobe's three tabs. Fashions and titles are handed to `MetamorphoseComponent`, each
 * with its own numerical type, while the suit page is built and drawn here. Choosing a suit
 * redraws both halves of that page: the stage cards with their bonuses, and the member skins with
 * their summed fight power. The suit list has to exist before `ShowSuit` reads its selection, so
 * `ShowTab` builds the page first.
 */
#include "game/view/panels/wardrobe/fashion_panel.h"

#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/view/panels/wardrobe/metamorphose_component.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kMembersNeeded{117};
constexpr std::string_view kInactiveColor = TextColor::kInactive;
constexpr std::string_view kUnreachedColor = TextColor::kLevelUnreached;

/// Shows one skin of a suit and gives its fight power. Unlike other conditions, those of a suit name their numerical in
/// `id`.
i32 ShowMember(Row cell, const ConfigCapital& need) {
    // The condition's `level` is the skin's subtype and its `count` the level required. With level
    // 7 and count 3, the row is that of skin 7 at level 3, and the member counts as activated from
    // level 3 on.
    const auto skinType = static_cast<NumericalType>(need.id);
    const DCNumericalEx* member = DataConfigExtraFactory::GetNumericalEx(skinType, need.level.value, need.count.value);
    // Adds nothing to the suit's power and leaves the cell's contents untouched.
    if (!member) return 0;

    if (const ConfigCapital* item = member->materials.GetCapital()) {
        ShowItemIcon(cell["IconItem"], item->id);
        cell.Text("LinkLabel", Format("[u]{0}[-]", GameHelper::GetItemName(*item, /*needColor=*/false)));
    }
    // Returned whether or not the skin is activated, so the sum is what the full suit's members
    // give, not what the player has now.
    const i32 power = GameHelper::CalculateFightPower(member->attributes);
    const bool isActivated = MainNumerical(skinType, need.level.value) >= need.count.value;
    const std::string_view color = isActivated ? TextColor::kNeutral : kInactiveColor;
    cell.Text("Attr1", GameHelper::GetColorText(TextOf(CommonText::kPowerLine, power), color))
        .Text("ActivLab", GameHelper::GetColorText(TextPart(CommonText::kActivation, isActivated ? 1 : 0), color));
    GameHelper::EnableControl(cell.Find<ui::Graphic>("Sprite"), isActivated);
    return power;
}

void ShowStage(Row card, const DCNumerical& stage, const OmbrixDataFunc& bonus, bool isReached) {
    const std::string_view color = isReached ? TextColor::kNeutral : kUnreachedColor;
    // The power line comes first and the attributes follow, so the grid needs one slot more than
    // there are attributes.
    std::vector lines{
        GameHelper::GetColorText(TextOf(CommonText::kPlayerPower, GameHelper::CalculateFightPower(bonus)), color)};
    for (const ConfigAttribute* attr : bonus.attributes()) {
        lines.push_back(GameHelper::GetAttrText(attr, AttrSignType::Colon, /*valueZero=*/false, color, color));
    }
    card.Sprite("", isReached ? "ImgJihuodiban1" : "ImgJihuodiban")
        .Text("ActivImg", TextOf(kMembersNeeded, stage.chapter));
    FillSlots(card["AttrGrid"], lines, [](Row label, const std::string& line) { label.Text("", line); });
}

}  // namespace

void FashionPanel::OnStart(const Args& args) {
    _tabs.Bind(panel()["TogglesGroup"], args.Get(0, FashionTabType::Fashion), [this] { ShowTab(); });
    // Only the title tab depends on an opened function; the others pass because the left side of
    // the test is already true.
    _tabs.SetGuard(
        [](FashionTabType tab) { return tab != FashionTabType::Title || OpenFunction(OpenFuncType::Title, true); });
    ShowTab();
    AddPromptPoint(PromptType::FashionTab, _tabs.button(FashionTabType::Fashion), 0, 0);
    AddPromptPoint(PromptType::TitleTab, _tabs.button(FashionTabType::Title), 0, 0);
}

// Closing leads back to the player panel instead of just leaving.
void FashionPanel::OnClosePanel() {
    Close();
    OpenPanel(PanelEnum::PlayerPanel);
}

void FashionPanel::Destroy() {
    SoundManager::Inst().ClearNPCSound();
}

void FashionPanel::ShowTab() {
    // Runs on each tab change, so a fashion voice does not go on over another tab.
    SoundManager::Inst().ClearNPCSound();
    _tabs.ShowPage(panel(), {"FashionGroup", "TitleGroup", "SuitPanelGroup"});
    switch (_tabs.current()) {
        case FashionTabType::Fashion:
            MetamorphoseComponent::Show(panel()["FashionGroup"], NumericalType::FashionLevel);
            SoundManager::Inst().PlayNpcSound(SoundType::Fashion);
            break;
        case FashionTabType::Title:
            MetamorphoseComponent::Show(panel()["TitleGroup"], NumericalType::TitleLevel);
            break;
        case FashionTabType::Suit:
            // Built once, on first use; `ShowSuit` runs each time, so levels gained meanwhile show
            // up.
            if (!_suitPanel) InitSkinSuitPanel();
            ShowSuit();
            break;
    }
}

void FashionPanel::InitSkinSuitPanel() {
    // What is kept is the page's "TopGroup", so all later paths start from there.
    _suitPanel = LoadPage(panel()["SuitPanelGroup"], "SkinSuitPanelComponent")["TopGroup"];
    const auto list = _suitPanel.Find<ui::ScrollView>("ScrollView");
    // `list` is captured by value because the handlers outlive this call; a reference to the local
    // would dangle.
    _suitPanel.OnClick("LeftImg", [list] { list->SetScrollFraction(0, 0); }).OnClick("RightImg", [list] {
        list->SetScrollFraction(1, 0);
    });

    _suits.Reset(0, [this] { OnSelectSuit(); });
    // Suits are numbered from 0 without gaps: the loop ends at the first one that lacks a stage 1
    // row. With rows for 0, 1 and 3, suit 3 would not be listed.
    for (u32 suit = 0; const DCNumerical* row = DataConfigFactory::GetNumerical(NumericalType::SkinSuit, suit, 1);
         ++suit) {
        _suits.Add(AddRow(_suitPanel["ScrollView/Grid"], "SuitItem").Text("", row->name), suit);
    }
}

void FashionPanel::ShowSuit() {
    ShowSuitAttr();
    // The members are read from the stage 1 row, whatever stage the player has reached.
    const DCNumericalEx* suit = DataConfigExtraFactory::GetNumericalEx(NumericalType::SkinSuit, _suits.current(), 1);
    if (!suit) return;

    i64 power = 0;
    ForEachRow(_suitPanel["MetamorphoseGroup"], [&](Row cell, int index) {
        const ConfigCapital* need = suit->needNumerical.GetCapital(index);
        // Cells beyond the suit's last member are hidden, as they may still show one of a larger
        // suit.
        cell.Show("", need != nullptr);
        if (need) power += ShowMember(cell, *need);
    });
    ShowPower(_suitPanel["FightPowerComponent"], power);
}

void FashionPanel::ShowSuitAttr() {
    const u32 suit = _suits.current();
    const u32 reached = MainNumerical(NumericalType::SkinSuit, suit);
    const ui::View cards = _suitPanel["ActivItemGroup"];
    // Stages count from 1 and child nodes from 0. The loop ends when the cards run out.
    for (u32 stage = 1; const Row card = cards.Child(stage - 1); ++stage) {
        const DCNumerical* row = DataConfigFactory::GetNumerical(NumericalType::SkinSuit, suit, stage);
        const DCNumericalEx* parsed = DataConfigExtraFactory::GetNumericalEx(NumericalType::SkinSuit, suit, stage);
        if (!row || !parsed) return;
        // A stage counts as reached up to the player's level of the suit: at 2, cards 1 and 2 are
        // lit and card 3 is not.
        ShowStage(card, *row, parsed->tempAttributes, reached >= stage);
    }
}

}  // namespace ombrix
