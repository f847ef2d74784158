// The star page and the immortal arms page: the chosen star lord's next step on each track, shared by all star lords.
#include "game/player/player_unit.h"
#include "game/view/panels/companions/xing_jun_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr u16 kSharedRows = 0;
/// A star row begins with three attributes that its page leaves out; their names stand in where a row has fewer.
constexpr int kHiddenStarAttrs = 3;
constexpr std::array kHiddenStarNames{AttributeType::HPGrowth, AttributeType::IgnoreDefGrowth,
                                      AttributeType::IgnoreDefReduceGrowth};
constexpr Vec3 kStarCurrentWithNext{-139, -41, 0};
constexpr Vec3 kStarCurrentAlone{0, -41, 0};
constexpr Vec3 kXianQiCurrentWithNext{-142, 0, 0};
constexpr Vec3 kXianQiCurrentAlone{0, 0, 0};
// The star cost stands on a dark plate, in the colours made for it.
constexpr std::string_view kStarCostPattern = "[{0}]{1}[-][F0E814]/{2}[-]";
constexpr std::string_view kStarCostShort = TextColor::kLacking;
constexpr std::string_view kStarCostEnough = TextColor::kStarEnough;

const DCNumerical* StarStep(u32 level) {
    return DataConfigFactory::GetNumerical(XingJunStarLevel, kSharedRows, level);
}
const DCNumericalEx* SharedRow(NumericalType type, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(type, kSharedRows, level);
}

std::string AttrLine(const ConfigAttribute* attr, bool valueZero) {
    return GameHelper::GetAttrText(attr, AttrSignType::Plus, valueZero, "", "", true);
}

}  // namespace

void SendLordStep(NumericalType type, u16 lordID, u16 rowSubtype) {
    if (!DataConfigFactory::GetMonster(lordID)) return;
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(type, rowSubtype, MainNumerical(type, lordID) + 1);
    if (!next || !MainPlayer()->itemContainer().CheckItemByList(next->materials, true)) return;
    MainPlayer()->UpdateNumerical(type, lordID, 0);
}

void ShowLevelCost(ui::View group, const DCNumericalEx& level) {
    const ConfigCapital* cost = level.materials.GetCapital();
    if (!cost) return;
    group.Sprite("NeedCapitalIcon", GameHelper::GetItemIcon(cost->id, 0, CapitalType::Item, true));
    FollowHoldings(group["NeedCapitalLab"], [material = *cost] {
        return GameHelper::GetMaterialStr(material.count.value, material.id, 0, CapitalType::Item);
    });
}

void ShowAttrLines(ui::View grid, const DCNumericalEx& level, int first, bool valueZero) {
    const auto attrs = level.attributes.attributes();
    ForEachRow(grid, [&](Row line, int index) {
        const bool has = HasIndex(attrs, first + index);
        line.Show("", has);
        if (has) line.Text("", AttrLine(attrs[first + index], valueZero));
    });
}

// The star page

void XingJunPanel::ShowUpgradeStarPanel() {
    const u16 id = _petList.selected();
    if (!IsActivated(id)) return ShowTab();
    if (!_upgradeStarPanel) {
        _upgradeStarPanel = LoadPage(panel()["TopGroup/UpgradeStarGroup"], "XingJunUpgradeStarPanelComponent");
        _upgradeStarPanel.OnClick("MaterialGroup/UpgradeBtn", this, [this] { OnUpgradeStar(); });
    }
    if (!DataConfigFactory::GetMonster(id)) return;
    const ui::View page = _upgradeStarPanel;

    // A step before a star has stage 0; the markers then count towards the first level that reaches one.
    const u32 star = MainNumerical(XingJunStarLevel, id);
    const DCNumerical* cur = StarStep(star);
    const u32 stars = cur ? cur->stage : 0;
    u32 stage = stars;
    u32 target = star + 1;
    if (const DCNumerical* next = StarStep(star + 1)) {
        stage = next->stage;
        if (stage == 0) {
            while (const DCNumerical* step = StarStep(target)) {
                if (step->stage != 0) break;
                ++target;
            }
        }
    }
    ForEachRow(page["StarGroup"], [&](Row mark, int index) {
        GameHelper::EnableControl(mark.Find<ui::Graphic>(""), std::cmp_less(index, stars));
    });

    const DCNumericalEx* curEx = SharedRow(XingJunStarLevel, star);
    const DCNumericalEx* targetEx = SharedRow(XingJunStarLevel, target);
    if (!curEx && !targetEx) return;
    page.Show("NextAttr", targetEx != nullptr).Show("MaterialGroup", targetEx != nullptr).Show("MaxLevel", !targetEx);
    page["CurrentAttr"]->SetLocalPosition(targetEx ? kStarCurrentWithNext : kStarCurrentAlone);

    const auto curAttrs = (curEx ? curEx : targetEx)->attributes.attributes();
    ForEachRow(page["CurrentAttr"], [&](Row line, int index) {
        if (HasIndex(curAttrs, index + kHiddenStarAttrs)) {
            line.Text("", AttrLine(curAttrs[index + kHiddenStarAttrs], star == 0));
        } else if (HasIndex(kHiddenStarNames, index)) {
            line.Text("", Format("{0} +0", GameHelper::GetAttrName(kHiddenStarNames[index])));
        }
    });
    if (targetEx) ShowAttrLines(page["NextAttr/NextAttrGrid"], *targetEx, kHiddenStarAttrs, false);

    // The markers of the star being climbed: those of the levels reached, or all once the last star is complete.
    const std::vector<u32>& steps = MainPlayer()->GetNumericalList(XingJunStarLevel, kSharedRows, stage);
    ForEachRow(page["ActiveItemGroup"], [&](Row marker, int index) {
        bool isLit = false;
        if (HasIndex(steps, index)) {
            isLit = stage != 0 ? (star != 0 && star < steps.front()) || star >= steps[index] : star + 1 >= steps[index];
        }
        GameHelper::EnableControl(marker.Find<ui::Graphic>(""), isLit);
    });

    const DCNumericalEx* costRow = SharedRow(XingJunStarLevel, star + 1);
    if (const ConfigCapital* cost = costRow ? costRow->materials.GetCapital() : nullptr) {
        const u32 owned = MainPlayer()->itemContainer().GetItemCount(cost->id);
        page.Sprite("MaterialGroup/NeedCapitalIcon", GameHelper::GetItemIcon(cost->id, 0, CapitalType::Item, true))
            .Text("MaterialGroup/NeedCount",
                  Format(kStarCostPattern, owned < cost->count.value ? kStarCostShort : kStarCostEnough, owned,
                         cost->count.value));
    }
    // What the stars give, none before the first: the star lord's own power stands on its level page.
    ShowPower(panel()["TopGroup/FightPowerComponent"], PowerOf(curEx));
}

void XingJunPanel::OnUpgradeStar() {
    SendLordStep(XingJunStarLevel, _petList.selected(), kSharedRows);
}

// The immortal arms page

void XingJunPanel::ShowXianQiPanel() {
    const u16 id = _petList.selected();
    if (!IsActivated(id)) return ShowTab();
    if (!_xianQiPanel) {
        _xianQiPanel = LoadPage(panel()["TopGroup/XianQiGroup"], "XingJunXianQiPanelComponent");
        _xianQiPanel.OnClick("MaterialGroup/UpgradeBtn", this, [this] { OnUpgradeXianQi(); });
    }
    if (!DataConfigFactory::GetMonster(id)) return;
    const ui::View page = _xianQiPanel;

    const u32 level = MainNumerical(XingJunXianQiLevel, id);
    page.Text("LevelGroup/Level", level);
    const DCNumericalEx* cur = SharedRow(XingJunXianQiLevel, level);
    const DCNumericalEx* next = SharedRow(XingJunXianQiLevel, level + 1);
    if (!cur && !next) return;
    // At the last level there is no cost to show, as on the star page.
    page.Show("NextAttrGroup", next != nullptr).Show("MaterialGroup", next != nullptr).Show("MaxLevel", !next);
    page["CurAttrGroup"]->SetLocalPosition(next ? kXianQiCurrentWithNext : kXianQiCurrentAlone);

    ShowAttrLines(page["CurAttrGroup/AttrGrid"], cur ? *cur : *next, 0, level == 0);
    if (next) {
        ShowAttrLines(page["NextAttrGroup/AttrGrid"], *next, 0, false);
        ShowLevelCost(page["MaterialGroup"], *next);
    }
    // What the arms give, none before the first forge.
    ShowPower(panel()["TopGroup/FightPowerComponent"], PowerOf(cur));
}

void XingJunPanel::OnUpgradeXianQi() {
    SendLordStep(XingJunXianQiLevel, _petList.selected(), kSharedRows);
}

}  // namespace ombrix
