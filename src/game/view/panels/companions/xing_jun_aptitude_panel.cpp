// A star lord's three further tracks: its own aptitude, and the awakening and origin veins whose rows all star lords
// share.
#include "game/player/player_unit.h"
#include "game/social/prompts/star_lord_prompts.h"
#include "game/view/panels/companions/xing_jun_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/checked_rows.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;
using Tab = XingJunAptitudeTabType;

// Row subtype for the awakening and origin tracks only; the lord's level on them is still read
// under its own id. A lord with id 7 at level 2 finds its next step in row (0, 3), not (7, 3).
constexpr u16 kSharedRows = 0;
constexpr TextId kYuanMaiLevel{517};
constexpr TextId kTitles{3042};  // by tab
// Indexed by tab value and by the child order of the toggles, so the entries, the enum and the
// toggles have to keep one order. UpdateNumerical checks its index against kTracks alone, so this
// array must be at least as long.
constexpr std::array kTabDots{PromptType::XingJunZiZhiTab, PromptType::XingJunJueWuTab, PromptType::XingJunYuanMaiTab};
constexpr std::array kTracks{XingJunAptitudeLevel, XingJunJueWuLevel, XingJunYuanMaiLevel};
constexpr std::string_view kAttrColor = TextColor::kNeutral;
constexpr std::string_view kValueColor = TextColor::kEnough;
/// The points of the origin veins come in threes; the group that names the next point's gain stands over it.
constexpr u32 kPointsPerRound = 3;
// The index is (level + 1) % kPointsPerRound: level 0 takes entry 1 at x -126, level 1 entry 2 at
// x -5, level 2 entry 0 at x 121, and level 3 starts again at entry 1.
constexpr std::array kNextPointPlaces{Vec3{121, 63, 0}, Vec3{-126, 63, 0}, Vec3{-5, 63, 0}};  // by the next point

/// Entry i of the level goes to row i of the first table while it has rows, then on into the second; the rows left
/// over are hidden.
void ShowAttrTables(ui::View first, ui::View second, const DCNumericalEx& level, bool valueZero, bool percentSymbol) {
    const auto attrs = level.attributes.attributes();
    const int firstRows = first->childCount();
    const auto fill = [&](Row line, int index) {
        const bool has = HasIndex(attrs, index);
        line.Show("", has);
        if (has) {
            line.Text("", GameHelper::GetAttrText(attrs[index], AttrSignType::Plus, valueZero, kAttrColor, kValueColor,
                                                  percentSymbol));
        }
    };
    ForEachRow(first, fill);
    // The offset carries on where the first table stopped. With four rows there and six
    // attributes, row 0 of the second table shows entry 4, row 1 entry 5, and its later rows are
    // hidden.
    ForEachRow(second, [&](Row line, int index) { fill(line, index + firstRows); });
}

/// Marker i is lit once the level reaches the i-th level of the stage; those past the stage's levels are hidden.
void ShowMarkers(ui::View grid, const std::vector<u32>& levels, u32 reached) {
    ForEachRow(grid, [&](Row marker, int index) {
        marker.Show("", HasIndex(levels, index));
        if (HasIndex(levels, index)) GameHelper::EnableControl(marker.Find<ui::Graphic>(""), reached >= levels[index]);
    });
}

}  // namespace

void XingJunAptitudePanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _monsterID = args.Get<u16>(0);
    // Set before the toggles are bound and checked: if checking the row calls back with this same
    // tab, OnChangeTab ignores it and the first draw is left to ShowTab below.
    _tabType = Tab::Aptitude;
    const ui::View toggles = panel()["TogglesGroup"];
    BindTabRows<Tab>(toggles, this, [this](Tab tab) { OnChangeTab(tab); });
    CheckBoundRow(toggles, Tab{});
    ShowTab();
    for (int index = 0; index < static_cast<int>(kTabDots.size()); ++index) {
        AddPromptPoint(kTabDots[index], toggles.Child(index), 0, 0);
    }
    panel().OnClick("TipsGroup/CloseMask", this, [this] { panel().Hide("TipsGroup"); });
    Listen<EventTypes::UpdateNumerical>(&XingJunAptitudePanel::UpdateNumerical);
}

void XingJunAptitudePanel::Destroy() {
    _model.Clear();
}

void XingJunAptitudePanel::OnChangeTab(Tab tab) {
    if (tab == _tabType) return;
    _tabType = tab;
    ShowTab();
}

// The page method must run before ShowModel, because the Page() call inside it loads the view in
// which the model's holder is looked up. Drawing afresh at a tab change also brings in steps that
// UpdateNumerical passed over while another tab was chosen.
void XingJunAptitudePanel::ShowTab() {
    panel()
        .Show("XingJunAptitudeGroup", _tabType == Tab::Aptitude)
        .Show("XingJunAwakeGroup", _tabType == Tab::Awake)
        .Show("XingJunYuanMaiGroup", _tabType == Tab::YuanMai);
    switch (_tabType) {
        case Tab::Aptitude:
            ShowAptitudePanel();
            ShowModel(_aptitudePanel.Optional("ModelShow"));
            break;
        case Tab::Awake:
            ShowAwakePanel();
            ShowModel(_awakePanel.Optional("ModelShow"));
            break;
        case Tab::YuanMai: ShowYuanMaiPanel(); break;
        default: break;
    }
    panel().Text("TitleLab", TextPart(kTitles, _tabType));
}

void XingJunAptitudePanel::ShowModel(ui::View holder) {
    if (!holder) return;
    // Cleared before the lookup, so a lord without a monster row leaves the holder empty instead
    // of showing the former model.
    _model.Clear();
    if (!DataConfigFactory::GetMonster(_monsterID)) return;
    _model = ModelPreview(holder);
    _model.ShowMonster(_monsterID);
}

ui::View XingJunAptitudePanel::Page() {
    switch (_tabType) {
        case Tab::Aptitude:
            if (!_aptitudePanel) {
                _aptitudePanel = LoadPage(panel()["XingJunAptitudeGroup"], "XingJunAptitudePanelComponent");
                // Bound in the load branch, so a redraw does not bind the button again; the lord's
                // id is read at the click. Aptitude rows belong to the lord itself, hence its id
                // twice, where the other two tracks pass kSharedRows.
                _aptitudePanel.OnClick("TopGroup/MaterialGroup/UpgradeBtn", this,
                                       [this] { SendLordStep(XingJunAptitudeLevel, _monsterID, _monsterID); });
                _aptitudePanel.OnClick("TopGroup/PromptBtn", this, [this] { panel().Show("TipsGroup"); });
            }
            return _aptitudePanel;
        case Tab::Awake:
            if (!_awakePanel) {
                _awakePanel = LoadPage(panel()["XingJunAwakeGroup"], "XingJunAwakePanelComponent");
                _awakePanel.OnClick("TopGroup/MaterialGroup/AwakeBtn", this,
                                    [this] { SendLordStep(XingJunJueWuLevel, _monsterID, kSharedRows); });
            }
            return _awakePanel;
        default:
            if (!_yuanMaiPanel) {
                _yuanMaiPanel = LoadPage(panel()["XingJunYuanMaiGroup"], "XingJunYuanMaiPanelComponent");
                _yuanMaiPanel.OnClick("MaterialGroup/UpgradeBtn", this,
                                      [this] { SendLordStep(XingJunYuanMaiLevel, _monsterID, kSharedRows); });
            }
            return _yuanMaiPanel;
    }
}

void XingJunAptitudePanel::ShowAptitudePanel() {
    const ui::View top = Page()["TopGroup"];
    if (!DataConfigFactory::GetMonster(_monsterID)) return;
    const u32 level = MainNumerical(XingJunAptitudeLevel, _monsterID);
    top.Text("Level", level);
    const DCNumericalEx* cur = DataConfigExtraFactory::GetNumericalEx(XingJunAptitudeLevel, _monsterID, level);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(XingJunAptitudeLevel, _monsterID, level + 1);
    const DCNumerical* nextStep = DataConfigFactory::GetNumerical(XingJunAptitudeLevel, _monsterID, level + 1);
    // The markers belong to the stage being climbed, which is the next level's: if the current
    // level ends stage 2 and the next opens stage 3, those of stage 3 are shown.
    const u32 stage = nextStep ? nextStep->stage : 1;
    if (!cur && !next) return;
    top.Show("MaterialGroup", next != nullptr).Show("MaxLevel", next == nullptr);
    // Where level 0 has no row of its own, the next level's row supplies the attributes, and
    // `level == 0` passes valueZero so that they are not presented as already gained.
    ShowAttrTables(top["AptitudeAttrGrid"], top["GrowAttrGrid"], cur ? *cur : *next, level == 0, false);

    if (next) {
        const std::vector<u32>& steps = MainPlayer()->GetNumericalList(XingJunAptitudeLevel, _monsterID, stage);
        if (steps.empty()) return;
        const ui::View group = top["MaterialGroup"];
        ShowMarkers(group["ValueGrid"], steps, level);
        const u32 exp = MainNumerical(XingJunAptitudeExp, _monsterID);
        const u32 need = FirstCount(next->needValues);
        ShowExpBar(group["Slider"], group["SliderValue"], exp, need);
        // A level that asks for no experience has nothing to wait for, so its bar is set full
        // after ShowExpBar.
        if (need == 0) group.Progress("Slider", 1);
        ShowLevelCost(group, *next);
    }
    if (level != 0) ShowPower(top["FightPowerComponent"], PowerOf(cur));
}

void XingJunAptitudePanel::ShowAwakePanel() {
    const ui::View top = Page()["TopGroup"];
    if (!DataConfigFactory::GetMonster(_monsterID)) return;
    const u32 level = MainNumerical(XingJunJueWuLevel, _monsterID);
    const DCNumericalEx* cur = DataConfigExtraFactory::GetNumericalEx(XingJunJueWuLevel, kSharedRows, level);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(XingJunJueWuLevel, kSharedRows, level + 1);
    const DCNumerical* base = DataConfigFactory::GetNumerical(XingJunJueWuLevel, kSharedRows, level);
    // The number shown is the stage of the current row, not the raw level, which counts single
    // steps. Without a row both it and the lit marks are 0.
    top.Text("Level", base ? base->stage : 0);
    const u32 lit = base ? base->chapter : 0;
    if (!cur && !next) return;

    // The first `lit` marks burn: with chapter 3, marks 0, 1 and 2 show "Fire" and mark 3 does
    // not. std::cmp_less compares the int index with the u32 count by value.
    ForEachRow(top["IconGroup"], [&](Row mark, int index) { mark.Show("").Show("Fire", std::cmp_less(index, lit)); });
    top.Show("MaterialGroup", next != nullptr).Show("NextAttrGroup", next != nullptr).Show("MaxLevel", next == nullptr);
    ShowAttrLines(top["CurrentAttrGroup/AttrGrid"], cur ? *cur : *next, 0, level == 0);
    if (next) {
        ShowAttrLines(top["NextAttrGroup/AttrGrid"], *next, 0, false);
        ShowLevelCost(top["MaterialGroup"], *next);
    }
    if (level != 0) ShowPower(top["FightPowerComponent"], PowerOf(cur));
}

void XingJunAptitudePanel::ShowYuanMaiPanel() {
    const ui::View page = Page();
    if (!DataConfigFactory::GetMonster(_monsterID)) return;
    const u32 level = MainNumerical(XingJunYuanMaiLevel, _monsterID);
    const DCNumericalEx* cur = DataConfigExtraFactory::GetNumericalEx(XingJunYuanMaiLevel, kSharedRows, level);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(XingJunYuanMaiLevel, kSharedRows, level + 1);
    const DCNumerical* nextStep = DataConfigFactory::GetNumerical(XingJunYuanMaiLevel, kSharedRows, level + 1);
    // Past the last vein no row gives a stage, and 1 picks the list for the points below. If level
    // 9 is the last and that list is 1, 2, 3, the test 10 >= points[index] lights all three.
    const u32 stage = nextStep ? nextStep->stage : 1;
    page.Text("Level", TextOf(kYuanMaiLevel, level));
    if (!cur && !next) return;
    page.Show("MaterialGroup", next != nullptr).Show("MaxLevel", next == nullptr);
    ShowAttrTables(page["GrowthAttrGrid"], page["AptitudeAttrGrid"], cur ? *cur : *next, level == 0, true);

    // What the next point adds, over that point; past the last vein there is no next point to describe.
    const u32 round = (level + 1) % kPointsPerRound;
    page.Show("AttrGroup", next != nullptr);
    const ui::View nextPoint = page["AttrGroup"];
    nextPoint->SetLocalPosition(kNextPointPlaces[round]);
    const ui::View gains = nextPoint["AttrGrid"];
    if (!cur || !next) {
        ForEachRow(gains, [](Row line, int) { line.Hide(""); });
        if (next) ShowAttrLines(gains, *next, 0, false);
    } else {
        // The gain is next minus current, so 100 now and 120 next reads "+20". The number of gains
        // can differ between levels; hiding the rows after the last one keeps a longer earlier
        // list from showing through.
        const AttrMap gain = GameHelper::SubAttr(next->attributes, cur->attributes);
        int index = 0;
        for (const auto& [type, value] : gain) {
            ReuseRow(gains, index++, "AttrLabel").Text("", Format("{0}+{1}", GameHelper::GetAttrName(type), value));
        }
        HideRowsFrom(gains, index);
    }

    // The points of the round being climbed: lit up to the one that the next level reaches.
    const std::vector<u32>& points = MainPlayer()->GetNumericalList(XingJunYuanMaiLevel, kSharedRows, stage);
    if (points.empty()) return;
    ForEachRow(page["ItemGrid"], [&](Row point, int index) {
        point.Show("", HasIndex(points, index));
        if (!HasIndex(points, index)) return;
        // With points 4, 5, 6 at level 4, the test 5 >= points[index] lights 4 and 5 but not 6. At
        // level 5 the next point is the third of its round, `round` is 0, and the whole list is
        // lit.
        GameHelper::EnableControl(point.Find<ui::Graphic>(""), round == 0 || level + 1 >= points[index]);
    });
    if (next) ShowLevelCost(page["MaterialGroup"], *next);
    if (level != 0) ShowPower(page["FightPowerComponent"], PowerOf(cur));
}

void XingJunAptitudePanel::UpdateNumerical(NumericalType type, u32 subType) {
    // The pages redraw on the notice that follows a step, not on the levels themselves.
    if (type != ClientUseUpdate) return;
    const auto tab = static_cast<size_t>(_tabType);
    // The notice carries the track's number as its subType, not a lord's id. One for another tab's
    // track is dropped, since choosing that tab draws its page anew; HasIndex keeps a tab value
    // outside the array from being used as an index.
    if (!HasIndex(kTracks, tab) || subType != ToNumber(kTracks[tab])) return;
    switch (_tabType) {
        case Tab::Aptitude: ShowAptitudePanel(); break;
        case Tab::Awake: ShowAwakePanel(); break;
        default: ShowYuanMaiPanel(); break;
    }
    prompt::XingJunZiZhi(kTabDots[tab], _monsterID);
}

}  // namespace ombrix
