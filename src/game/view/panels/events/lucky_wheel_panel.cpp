/*
 * Runs several prize wheels in one panel by swapping a set of members whenever the tab changes.
 * ShowTab copies the tab's row of kWheels into those members, loads the page if needed and points
 * the widget views at it; the draw buttons, prizes, records and odds then work from the members
 * alone. Two tabs share the totem page, so its content is filled again at each switch. The order
 * of kWheels, of the toggles and of the record lists must follow the numbers of the tab enum.
 */
#include "game/view/panels/events/lucky_wheel_panel.h"

#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/player/record_data.h"
#include "game/scene/sound_manager.h"
#include "game/view/panels/events/draw_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTitles{3041};

/// A wheel's prize pool and odds are these subtypes of its ui-config type.
constexpr u16 kPool = 0;
constexpr u16 kOdds = 1;

// Parents of the two pages; ShowTab shows the one that the tab belongs to.
constexpr std::string_view kEquipGroup = "EquipTreasureGroup";
constexpr std::string_view kTotemGroup = "TotemTreasureGroup";

/// What each tab draws from, and where its page goes.
struct Wheel {
    // Selects the draw buttons and is handed on with each draw.
    MiscType kind;
    TreasureSubtype records;
    IsTipsType tips;
    // The ui-config type under which the prize pool and the odds are looked up.
    u16 uiType;
};

// Indexed by tab number in WheelOf, so a new wheel goes at the position of its tab.
constexpr Wheel kWheels[]{
    {MiscType::GodEquipTreasure, TreasureSubtype::GodEquipTreasure, IsTipsType::GodEquipTreasure, 123},
    {MiscType::TotemTreasure, TreasureSubtype::TotemTreasure, IsTipsType::TotemTreasure, 124},
    {MiscType::AwakenTreasure, TreasureSubtype::AwakenTreasure, IsTipsType::AwakenTreasure, 125},
};

const Wheel* WheelOf(LuckyWheeelTabType tab) {
    // As an unsigned index a negative tab would turn into a huge one, so the single comparison
    // below covers both ends.
    const auto index = static_cast<size_t>(ToNumber(tab));
    return index < std::size(kWheels) ? &kWheels[index] : nullptr;
}

}  // namespace

// This is more than a query: a locked wheel of arms also changes `_tabType`, so the tab must be
// read again after the call. Tabs without a case of their own count as open.
bool LuckyWheelPanel::CheckOpenFunc(LuckyWheeelTabType tab, bool notice) {
    switch (tab) {
        case LuckyWheeelTabType::Totem: return OpenFunction(OpenFuncType::Totem, notice);
        case LuckyWheeelTabType::GodEquip:
            if (OpenFunction(OpenFuncType::GodEquip, notice)) return true;
            _tabType = LuckyWheeelTabType::Totem;
            return false;
        default: return true;
    }
}

void LuckyWheelPanel::OnStart(const Args& args) {
    if (!MainPlayer()) return;
    if (!args.empty()) _tabType = args.Get<LuckyWheeelTabType>(0);
    // A locked tab is hidden; a locked wheel of arms moves the panel to the totems before the later tabs are set.
    std::vector<std::pair<Row, LuckyWheeelTabType>> open;
    // The toggle's position is taken as its tab number. Open toggles are only collected here,
    // because `_tabType` may still change during the loop and the tab bar has to be reset with the
    // settled value before they are added.
    ForEachRow(panel()["TogglesGroup"], [&](Row toggle, int index) {
        const auto tab = static_cast<LuckyWheeelTabType>(index);
        toggle->SetActive(CheckOpenFunc(tab, false));
        if (toggle->active()) open.emplace_back(toggle, tab);
    });
    _tabs.Reset(_tabType, [this] { OnChangeTab(); });
    for (const auto& [toggle, tab] : open) _tabs.Add(toggle, tab);
    // The chosen tab is checked once more, now with notice on. If the totems are locked as well,
    // the panel closes before any page is loaded or any event is listened to.
    if (!CheckOpenFunc(_tabType, true)) {
        OnClosePanel();
        return;
    }
    ShowTab();
    SoundManager::Inst().PlayNpcSound(SoundType::Treasure);
    Listen<EventTypes::AddRecord>(&LuckyWheelPanel::AddOneRecord);
    Listen<EventTypes::QueryRecord>(&LuckyWheelPanel::ShowTreasureRecords);
    Listen<EventTypes::UpdateNumerical>(&LuckyWheelPanel::UpdateNumerical);
}

void LuckyWheelPanel::Destroy() {
    // Ends the voice that OnStart began, which would otherwise be left to outlive the panel.
    SoundManager::Inst().ClearNPCSound();
}

void LuckyWheelPanel::ShowTab() {
    panel().Show(kEquipGroup, _tabType == LuckyWheeelTabType::GodEquip);
    panel().Show(kTotemGroup, _tabType == LuckyWheeelTabType::Totem || _tabType == LuckyWheeelTabType::Awake);
    panel().Text("TitleLab", TextPart(kTitles, _tabType));
    const Wheel* wheel = WheelOf(_tabType);
    // A tab without a wheel leaves the members and widgets of the previous one in place.
    if (!wheel) return;
    _miscType = wheel->kind;
    _subType = wheel->records;
    _tipsType = wheel->tips;
    _uiconType = wheel->uiType;
    ui::View page;
    if (_tabType == LuckyWheeelTabType::GodEquip) {
        InitEquipTreasurePanel();
        page = _equipPage;
    } else {
        InitTotemTreasurePanel();
        page = _totemPage;
    }
    if (!page) return;
    // From here on the views belong to the current page; ShowPanel and the record handlers depend
    // on them.
    _recordScrollView = page["RecordsGroup"];
    _recordGrid = _recordScrollView["Grid"];
    _itemGroup = page["RewardsGroup"];
    _treasureBtnGroup = page["BuyBtns"];
    _btnProbability = page["PreviewBtn"];
    ShowPanel();
}

void LuckyWheelPanel::InitEquipTreasurePanel() {
    // Loaded on the first visit and kept, so coming back to the tab reuses the page.
    if (!_equipPage) _equipPage = LoadPage(panel()[kEquipGroup], "EquipTreasurePanelComponent");
}

void LuckyWheelPanel::InitTotemTreasurePanel() {
    if (!_totemPage) _totemPage = LoadPage(panel()[kTotemGroup], "TotemTreasurePanelComponent");
}

// Relies on ShowTab having set both the wheel's values and the widget views.
void LuckyWheelPanel::ShowPanel() {
    InitTreasureBtns();
    UpdateTreasureShowItems();
    ShowRecords();
    _btnProbability.OnClick(this, [this] { OnShowProbability(); });
}

void LuckyWheelPanel::InitTreasureBtns() {
    draws::InitTreasureBtns(this, _treasureBtnGroup, _miscType,
                            [this](TreasureBtnType kind, const ConfigCapital& cost) { OnTreasure(kind, cost); });
}

void LuckyWheelPanel::UpdateTreasureShowItems() {
    // The totem page shows two wheels in turn, so a cell that this pool does not reach is hidden.
    draws::ShowPrizes(_itemGroup, _uiconType, kPool, draws::SpareCells::Hide);
}

const descent::Records& LuckyWheelPanel::records() const {
    // The remainder keeps the index within the array whatever the tab number: with three lists,
    // tab 1 gives list 1 and a stray 4 would also give list 1.
    return _records[static_cast<size_t>(ToNumber(_tabType)) % _records.size()];
}

void LuckyWheelPanel::ShowRecords() {
    records().ShowRecord(*this, _recordScrollView);
}

void LuckyWheelPanel::ShowTreasureRecords(RecordType type, Subtype subType) {
    // The view is empty until a page has loaded, and record events before that are dropped. The
    // list itself receives the event's type and subtype along with the view.
    if (_recordScrollView) records().OnQuery(*this, _recordScrollView, type, subType);
}

void LuckyWheelPanel::AddOneRecord(RecordType type, Subtype subType, const std::shared_ptr<RecordData>& record) {
    if (_recordScrollView) records().AddOneRecord(*this, _recordScrollView, type, subType, record);
}

void LuckyWheelPanel::OnTreasure(TreasureBtnType kind, const ConfigCapital& cost) {
    // No turn of a wheel is free.
    descent::Draw({_miscType, _tipsType, 0}, kind, cost, false);
}

void LuckyWheelPanel::OnShowProbability() {
    draws::ShowOdds(_uiconType, kOdds);
}

void LuckyWheelPanel::OnChangeTab() {
    // Choosing the tab already shown does nothing, which spares a refill of the page.
    if (_tabs.current() == _tabType) return;
    _tabType = _tabs.current();
    ShowTab();
}

void LuckyWheelPanel::UpdateNumerical(NumericalType, Subtype) {
    // Nothing on the wheel follows a counter: its draws are never free and it keeps no luck.
}

}  // namespace ombrix
