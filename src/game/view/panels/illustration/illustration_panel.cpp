/*
 * Shows the card collection by class and the bag of spare cards, as two pages that are loaded when
 * first needed. The main tabs choose the page, and on the collection page they also decide which
 * cards are listed and what a click does. Cards are built afresh for every redraw, so activation
 * and resolving only send a request, and the numerical and decompose events bring the new state to
 * the screen. ShowCollection has to run before any of this, because it binds the tabs and
 * registers the listeners.
 */
#include "game/view/panels/illustration/illustration_panel.h"

#include "game/net/records/common_records.h"
#include "game/player/player_unit.h"
#include "game/view/panels/illustration/illustration_card.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum IllustrationTabType;

constexpr TextId kYield{935};
constexpr TextId kActiveOfTotal{936};

// Turns a tab's position into its class, counting up from YaoShou. The enumerators from there on
// must be consecutive and in the order of the tabs.
TuJianType ClassAt(int index) {
    return static_cast<TuJianType>(ToNumber(TuJianType::YaoShou) + index);
}

// Sums the active cards, each with its own attributes and those of its level. Cards not yet
// activated add nothing, so callers may pass them along.
AttrMap TotalAttributes(const std::vector<IllustrationCard>& cards) {
    AttrMap sums;
    for (const IllustrationCard& card : cards) {
        if (!card.isActive()) continue;
        sums = GameHelper::AddAttr(std::move(sums), card.ownAttributes());
        if (const DCNumericalEx* row = card.starRow()) sums = GameHelper::AddAttr(std::move(sums), row->attributes);
    }
    return sums;
}

ItemList SpareCards() {
    return MainPlayer()->itemContainer().GetItemList(ItemContainerType::TuJianBag);
}

}  // namespace

void IllustrationPanel::OnStart(const Args& args) {
    // Kept for ShowCollection, which selects this tab when it binds the bar.
    _firstTab = args.Get(0, Illustration);
    OnClosePanel();
}

void IllustrationPanel::ShowCollection() {
    // The bar must be bound before ShowTab, which asks it for the current tab. The direct call
    // then draws the first page.
    _tabs.Bind(panel()["TogglesGroup"], _firstTab, [this] { ShowTab(); });
    ShowTab();
    InitRedPoint();
    Listen<EventTypes::UpdateNumerical>(&IllustrationPanel::UpdateNumerical);
    Listen<EventTypes::DecomposeComplete>(&IllustrationPanel::ShowResolvePanel);
}

void IllustrationPanel::InitRedPoint() {
    AddTabPromptPoint(PromptType::TuJianActive, panel()["TogglesGroup/ToggleBtn"]);
    AddTabPromptPoint(PromptType::TuJianStar, panel()["TogglesGroup/ToggleBtn (1)"]);
    AddTabPromptPoint(PromptType::TuJianResolve, panel()["TogglesGroup/ToggleBtn (2)"]);
}

void IllustrationPanel::ShowTab() {
    const bool isBag = _tabs.current() == Resolve;
    panel().Show("IllustrationPanelGroup", !isBag).Show("ResolvePanelGroup", isBag);
    // The page is loaded before it is filled, since the show methods write straight into it.
    if (isBag) {
        InitResolvePanel();
        ShowResolvePanel();
    } else {
        InitIllustrationPanel();
        ShowIllustration();
    }
}

void IllustrationPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    // The event may come while only the bag has been opened, when the collection page does not
    // exist yet.
    if (type != NumericalType::TuJianStar || !_illustrationPanel) return;
    ShowIllustration();
    // The subtype of a star change is the card's id, so just the tab of that card's class needs a
    // new count.
    if (const auto card = IllustrationCard::Find(subType))
        GetTuJianCount(_classTabs.button(card->type()), card->type());
}

void IllustrationPanel::InitIllustrationPanel() {
    // Runs at each change to one of the first two tabs, but loads the page and binds its handlers
    // only once.
    if (_illustrationPanel) return;
    _illustrationPanel = LoadPage(panel()["IllustrationPanelGroup"], "IllustrationPanelComponent");
    const ui::View classTabs = _illustrationPanel["TabsGroup/Grid"];
    ForEachRow(classTabs, [this](Row tab, int index) { GetTuJianCount(tab, ClassAt(index)); });
    _classTabs.Bind(
        classTabs, ClassAt(0), [this] { OnChangeIllustrationTab(); }, ClassAt(0));
    _illustrationPanel.OnClick("AttrGroup/LinkLabel", [this] { SuitAttr(); });
}

void IllustrationPanel::ShowIllustration() {
    const IllustrationTabType tab = _tabs.current();
    _illustrationPanel.Show("AttrGroup", tab == Illustration).Show("UpgradeStarLab", tab == UpgradeStar);
    ShowTapRedPoint();

    std::vector<IllustrationCard> cards = IllustrationCard::OfClass(_classTabs.current());
    if (cards.empty()) return;
    // Active cards come first, as false sorts before true, and the id decides among equals. With 5
    // inactive and 7 and 9 active, the order is 7, 9, 5.
    std::ranges::sort(cards, {}, [](const IllustrationCard& card) { return std::pair(!card.isActive(), card.id()); });
    // Only an activated card can gain stars, so the others leave the list on this tab. The
    // attribute total below stays the same, because they add nothing to it.
    if (tab == UpgradeStar) std::erase_if(cards, std::not_fn(&IllustrationCard::isActive));

    FillRows(_illustrationPanel["IllustrationGroup/Grid"], "IllustrationItem", cards,
             [this](Row row, const IllustrationCard& card) { ShowCard(row, card); });
    GameHelper::ShowAttr(_illustrationPanel["AttrGroup/AllAttrGroup"], TotalAttributes(cards));
}

void IllustrationPanel::ShowCard(Row row, const IllustrationCard& card) {
    card.ShowFace(row, card.isActive(), panelType());
    card.ShowStars(row);
    IllustrationCard::ShowPower(row["PowerLab"], card.power());
    // A missing next row alone is not enough for the mark of a finished card: it must also have
    // stars, so a card at level 0 or 1 can't get it.
    row.Show("YiManXing", card.hasStars() && !card.nextRow())
        .Show("PromptComponent", _tabs.current() == UpgradeStar ? HoldsMaterials(card.nextRow()) : card.CanActivate())
        .Show("UpgradeBtn", card.CanActivate())
        .OnClick("UpgradeBtn", [this, id = card.id()] { OnUpLevel(id); })
        .OnClick([this, row, id = card.id()] { OnSelectItem(row, id); });
}

// Writes how many cards of the class are active, out of how many, and their summed power. Two
// active cards of 100 and 150 among ten read as 2 of 10 with a power of 250.
void IllustrationPanel::GetTuJianCount(Row tab, TuJianType type) {
    const std::vector<IllustrationCard> cards = IllustrationCard::OfClass(type);
    if (cards.empty()) return;
    int active = 0;
    i64 power = 0;
    for (const IllustrationCard& card : cards) {
        if (!card.isActive()) continue;
        ++active;
        power += card.power();
    }
    tab.Text("Value", TextOf(kActiveOfTotal, active, Count(cards)));
    IllustrationCard::ShowPower(tab["Power"], power);
}

void IllustrationPanel::ShowTapRedPoint() {
    // The tab is copied once for the whole pass. With the bag open neither condition holds, so no
    // class is marked.
    const auto needsAttention = [tab = _tabs.current()](const IllustrationCard& card) {
        return (tab == Illustration && card.CanActivate()) || (tab == UpgradeStar && HoldsMaterials(card.starRow()));
    };
    const ui::View classTabs = _illustrationPanel["TabsGroup/Grid"];
    for (int index = 0; index < classTabs->childCount(); ++index) {
        const std::vector<IllustrationCard> cards = IllustrationCard::OfClass(ClassAt(index));
        if (cards.empty()) return;
        classTabs.Child(index).Show("PromptComponent", std::ranges::any_of(cards, needsAttention));
    }
}

void IllustrationPanel::OnSelectItem(Row row, u32 id) {
    // The old frame is hidden before the new one is shown. In the other order, clicking the
    // selected card again would leave it without a frame.
    std::exchange(_selectItem, row).Hide("Select");
    row.Show("Select");
    if (_tabs.current() == Illustration) {
        // On the first tab a click only shows the item's tips and the panel stays; on the star tab
        // it moves on to the upgrade panel and closes this one.
        OpenPanel(PanelEnum::TipsPanel, {id, nullptr, 1u, false});
        return;
    }
    OpenPanel(PanelEnum::IllustrationUpgradePanel, {id});
    OnClosePanel();
}

void IllustrationPanel::OnUpLevel(u32 id) {
    // Only asks for the new level. The listener for numerical changes redraws the card and its
    // class once it has been raised.
    MainPlayer()->UpdateNumerical(NumericalType::TuJianStar, id);
}

void IllustrationPanel::InitResolvePanel() {
    if (_resolvePanel) return;
    _resolvePanel = LoadPage(panel()["ResolvePanelGroup"], "IllustrationResolvePanelComponent");
    _resolvePanel.OnClick("ResolveBtn", [this] { OnResolve(); });
}

void IllustrationPanel::ShowResolvePanel() {
    // DecomposeComplete is listened to from the start, so it can arrive before the bag has been
    // opened.
    if (!_resolvePanel) return;
    const ItemList spares = SpareCards();
    const ui::View grid = _resolvePanel["ScrollView/Grid"].Show("", !spares.empty());
    // Counts one card of each stack, to agree with what OnResolve sends. Stacks of 3 and 1 whose
    // cards yield 20 and 35 give 55, not 95. The rows add to it as they are filled, so the text is
    // written afterwards.
    u64 yield = 0;
    FillRows(grid, "IllustrationItem", spares, [&](Row row, const ItemPtr& spare) {
        IllustrationCard::Find(spare->id())->ShowFace(row, /*isLit=*/true, panelType());
        // The item layout is shared with the collection, so the parts that make no sense for a
        // spare are switched off here.
        row.Hide("PromptComponent").Hide("UpgradeBtn").Text("Level", 0);
        yield += FirstCount(spare->itemCfgEx()->decomposeCapitals);
    });
    _resolvePanel.Text("ObtainLab", TextOf(kYield, yield));
}

/// One card of each stack.
void IllustrationPanel::OnResolve() {
    // A stack of 3 is entered with a count of 1, so two cards remain. An empty bag leads to a call
    // with an empty list.
    std::vector<StUseItem> cards;
    for (const ItemPtr& spare : SpareCards()) cards.push_back({spare->sn(), 1});
    MainPlayer()->itemContainer().DecomposeItem(cards);
}

}  // namespace ombrix
