/*
 * Shows the star-lord draw on a page that is loaded into the panel when its tab is first shown.
 * `ShowTab` sets the draw kind and config type in members, then fills buttons, prizes, records and
 * odds from them, so those members must be set before `InitTreasureBtns` runs. Clicks go to the
 * shared draw code. Record and numerical events then update the page, provided it is loaded.
 */
#include "engine/datacfg/ombrix_data_func.h"
#include "game/player/record_data.h"
#include "game/view/panels/events/descent_draw_panels.h"
#include "game/view/panels/events/draw_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr descent::DrawKind kDraw{MiscType::XingJunLinShi, IsTipsType::XingJunLinShi, 0};
constexpr TextId kTitles{3043};

/// The ui-config rows of the star-lord draw: the prizes on offer and the odds.
constexpr u16 kPrizes = 0;
constexpr u16 kOdds = 1;

constexpr std::string_view kGroup = "XingJunGroup";

}  // namespace

void StargentlemanComingPanel::OnStart(const Args&) {
    ShowTab();
    Listen<EventTypes::AddRecord>([this](RecordType type, Subtype subtype, std::shared_ptr<RecordData> record) {
        // The record view is part of the loaded page, which does not exist if another tab is shown
        // or the load failed.
        if (_xingJunPanel) _records.AddOneRecord(*this, _xingJunPanel["RecordView"], type, subtype, record);
    });
    Listen<EventTypes::QueryRecord>([this](RecordType type, Subtype subtype) {
        if (_xingJunPanel) _records.OnQuery(*this, _xingJunPanel["RecordView"], type, subtype);
    });
    Listen<EventTypes::UpdateNumerical>(&StargentlemanComingPanel::UpdateNumerical);
}

void StargentlemanComingPanel::ShowTab() {
    panel().Show(kGroup, _tabType == XingJunComingTabType::XingJun);
    panel().Text("TitleLab", TextPart(kTitles, ToNumber(_tabType)));
    if (_tabType != XingJunComingTabType::XingJun) return;
    _miscType = MiscType::XingJunLinShi;
    _subType = TreasureSubtype::XingJunLinShi;
    _uiconType = 127;
    // A page loaded earlier is kept, so showing the tab again refills it rather than adding a
    // second one.
    if (!_xingJunPanel) _xingJunPanel = LoadPage(panel()[kGroup], "StargentlemanPanelComponent");
    if (!_xingJunPanel) return;

    InitTreasureBtns();
    // Without the prize row the slots are left untouched, and the records and odds below are still
    // set up.
    if (const DCUiConfig* prizes = DataConfigFactory::GetUiConfig(_uiconType, kPrizes)) {
        const OmbrixDataFunc list = OmbrixDataFunc::FromText(prizes->res);
        FillSlots(_xingJunPanel["PrizeGroup"], list.capitals(),
                  [](Row cell, const ConfigCapital* prize) { GameHelper::ShowItemData(cell, *prize); });
    }
    _records.ShowRecord(*this, _xingJunPanel["RecordView"]);
    _xingJunPanel.OnClick("ProbabilityBtn", this, [this] { draws::ShowOdds(_uiconType, kOdds); });
}

void StargentlemanComingPanel::InitTreasureBtns() {
    const bool free = descent::FreeDrawLeft(_miscType);
    ForEachRow(_xingJunPanel["BuyBtnGroup"], [&](Row child, int k) {
        // Only row 1 is the multiple draw; row 0, and any row past 1, is a single draw.
        const TreasureBtnType type = k == 1 ? TreasureBtnType::Multiple : TreasureBtnType::Once;
        const ConfigCapital* cost = descent::DrawCost(_miscType, type);
        if (!cost) return;
        ShowCost(child["Icon"], child["CountLab"], *cost);
        child.OnClick("BuyBtn", this, [type, cost] { descent::Draw(kDraw, type, *cost); });
        // The free draw applies to the first row alone. Its price and its free mark exclude each
        // other, so both are set on each refresh and the price returns once the free draw is used.
        if (k == 0) child.Show("Icon", !free).Show("CountLab", !free).Show("Free", free);
    });
}

void StargentlemanComingPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    // Only the counter of this draw kind can change the free mark, so other numerical updates are
    // ignored.
    if (type == NumericalType::MiscNumerical && subType == _miscType && _xingJunPanel) InitTreasureBtns();
}

}  // namespace ombrix
