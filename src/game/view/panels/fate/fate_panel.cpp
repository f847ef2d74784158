/*
 * Holds the frame of a panel with two tabs and passes events on to the page they concern. A page
 * is loaded when its tab is first shown and is drawn again on each later visit; in between, the
 * handlers refresh only what an event may have changed. Since a page may still be empty when an
 * event arrives, the handlers or the methods they call look at the page or the current tab first.
 * The selected slot also decides which group of slots is on show.
 */
#include "game/view/panels/fate/fate_panel.h"

#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/player/record_data.h"
#include "game/social/prompts/fate_prompts.h"
#include "game/view/panels/fate/fate_stones.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kRules{4008};

}  // namespace

void FatePanel::OnStart(const Args& args) {
    _selectFateType = EquipType::MingGe1;
    // Any argument but Rebellious, or none at all, opens the first tab.
    const FateTabType tab =
        args.Get(0, FateTabType::Fate) == FateTabType::Rebellious ? FateTabType::Rebellious : FateTabType::Fate;

    const ui::View toggles = panel()["TogglesGroup"];
    _tabs.SetGuard([](FateTabType wanted) { return CheckOpenFunc(wanted, /*broadcast=*/true); });
    _tabs.Bind(toggles, tab, [this] { ShowTab(); });
    OnClick("Panel/RuleTipsBtn", &FatePanel::OnShowRuleTips);
    // Filled once here; ShowFatePanel reads the list later for the mark on the switch button,
    // while the golden group is on show.
    CommonMingGe();
    ShowTab();

    AddPromptPoint(PromptType::MingGeTab, toggles.Child(0), 0, 0);
    Listen<EventTypes::UpdateMingGeLevel>(&FatePanel::UpdateMingGeLevel);
    Listen<EventTypes::UpdateEquipItem>(&FatePanel::UpdateEquipItem);
    Listen<EventTypes::UpdateNumerical>(&FatePanel::UpdateNumerical);
    Listen<EventTypes::UpdateItem>(&FatePanel::UpdateItem);
    Listen<EventTypes::QueryRecord>(&FatePanel::QueryRecord);
    Listen<EventTypes::AddRecord>(&FatePanel::AddRecord);
}

void FatePanel::Destroy() {
    // The player may already be gone when the panel closes. Emptying the list keeps these prizes
    // from showing again at the next opening.
    if (const Ref<PlayerUnit> player = MainPlayer()) player->itemContainer().ClearTwistedFateList();
}

bool FatePanel::CheckOpenFunc(FateTabType tab, bool broadcast) {
    return tab != FateTabType::Rebellious || OpenFunction(OpenFuncType::NiMing, broadcast);
}

void FatePanel::ShowTab() {
    const bool isDrawing = _tabs.current() == FateTabType::Rebellious;
    panel().Show("FatePanelGroup", !isDrawing).Show("RebelliousPanelGroup", isDrawing).Show("RuleTipsBtn", isDrawing);
    if (isDrawing) {
        // Called on each visit to the tab, but it returns at once when the page is already loaded.
        InitRebelliousPanel();
        ShowNiMingPanel();
    } else {
        InitFatePanel();
        ShowFatePanel();
    }
}

void FatePanel::OnGetMingGe() {
    _tabs.Select(FateTabType::Rebellious);
}

void FatePanel::OnShowRuleTips() {
    if (_tabs.current() == FateTabType::Rebellious) OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(kRules)});
}

void FatePanel::UpdateMingGeLevel(EquipType) {
    if (_tabs.current() == FateTabType::Fate) ShowFatePanel();
}

void FatePanel::UpdateEquipItem(EquipType slot, bool) {
    // No test of the tab is needed: ShowFatePanel returns if its page was never loaded, and
    // otherwise brings it up to date even while it is hidden.
    if (slot == _selectFateType) ShowFatePanel();
}

void FatePanel::UpdateNumerical(NumericalType type, Subtype subtype) {
    using enum NumericalType;
    if ((type == MingGeIntensifyExp || type == MingGeIntensifyLevel) && _fatePanel) {
        _fatePanel.Show("IntensifyBtn/Prompt", prompt::FateIntensify());
    }
    // The power may come after the change that it follows from, such as a stone set in a slot.
    if (type == FightPower && subtype == fate::kPowerSubtype && _fatePanel) ShowFatePower();
    if (_tabs.current() == FateTabType::Fate && _fatePanel) {
        const EquipType first = IsGoldenShown() ? EquipType::YellowMingGe1 : EquipType::MingGe1;
        ForEachRow(ShownGroup(), [&](Row slot, int index) {
            const EquipType shown = SlotOf(first, index);
            // Here the subtype is compared with the slot's number, whatever the numerical type.
            // The stars are drawn from the level read at that moment, so an extra redraw changes
            // nothing.
            if (ToNumber(shown) == subtype) fate::ShowStars(slot["Stars"], fate::IntensifyLevelOf(shown));
        });
    }

    // The server's word that a draw or the primal flame is done.
    if (type != ClientUseUpdate || subtype != ToNumber(MingGeTwistedFate)) return;
    if (_tabs.current() != FateTabType::Rebellious || !_rebelliousPanel) return;
    constexpr TextId kCounters{215};
    const u32 drawn = MainNumerical(MingGeTwistedFate, 100);
    const u32 toSure = MainNumerical(MingGeTwistedFate, 101);
    // Both counters must be above 0, otherwise the label keeps its former text. The text takes the
    // one still to go first and the one already drawn second.
    if (drawn != 0 && toSure != 0) _rebelliousPanel.Text("CostDesc", TextOf(kCounters, toSure, drawn));
    ShowStages();
    // The stage may have moved, and with it the price.
    ShowDrawCost();
    ShowIncomes();
}

void FatePanel::UpdateItem(ItemUpdateType kind, u32 sn) {
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    // The item is looked up by its serial number, so one that the container no longer finds
    // redraws nothing here.
    if (!item) return;
    if (item->type() == ItemType::Item && item->subType() == 0) {
        // A material: only its count has changed.
        if (kind != ItemUpdateType::RemoveType && _fatePanel) ShowSelectFate();
    } else if (item->type() == ItemType::MingGe) {
        // A stone gained or changed may alter which stones can go into a slot, so the whole page
        // is redrawn and that list rebuilt with it.
        ShowFatePanel();
    }
}

void FatePanel::QueryRecord(RecordType type, Subtype) {
    if (type == RecordType::TwistedFate && _tabs.current() == FateTabType::Rebellious) ShowRecords();
}

void FatePanel::AddRecord(RecordType type, Subtype, const std::shared_ptr<RecordData>& record) {
    if (type != RecordType::TwistedFate || _tabs.current() != FateTabType::Rebellious || !record) return;
    AddTwistedRecord(*record);
    constexpr int kRowsInView = 4;
    const ui::View records = _rebelliousPanel["Records"];
    // Up to four rows leave the view where it is; from the fifth on, each new record scrolls the
    // log to its end.
    if (records["Grid"]->childCount() > kRowsInView) records.Find<ui::ScrollView>("")->SetScrollFraction(0, 1);
}

}  // namespace ombrix
