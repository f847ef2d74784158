/*
 * Raises one weapon's source on the first tab and refines its attributes on the second. Both tabs
 * work on `_weaponID` and on the same ShenQiShenYuan level, which also picks the attributes the
 * second tab names. Each page is loaded when first shown, always before the method that fills it.
 * The buttons send requests only; the three listeners redraw whatever the answer touches, and the
 * dots on the tabs are kept apart from the pages.
 */
#include "game/view/panels/deity/shen_qi_shen_yuan_panel.h"

#include "game/player/player_unit.h"
#include "game/social/prompts/divine_weapon_prompts.h"
#include "game/view/panels/deity/divine_weapon.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/text_styles.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kAddition{232};
constexpr TextId kStageUpLabels{233};
constexpr TextId kTitles{3022};
/// The addition is named after the first characters of the weapon's name.
constexpr size_t kNameHead = 3;

constexpr LevelAttrStyle kSourceStyle{.attrColor = TextColor::kNeutral, .valueColor = TextColor::kEnough};

float Share(i64 value, u32 cap) {
    // A cap of 0 gives an empty bar and no division by zero. The value is signed because a pending
    // loss can take it below 0; 30 of 120 gives 0.25.
    return cap != 0 ? static_cast<float>(value) / static_cast<float>(cap) : 0.f;
}

/// The first characters of a name, counted as characters and not as bytes.
std::string NameHead(std::string_view name) {
    size_t end = 0;
    for (size_t count = 0; end < name.size() && count < kNameHead; ++count) {
        // Takes the character's first byte; the loop then takes its UTF-8 continuation bytes,
        // those whose top two bits are 10. A name of four three-byte characters is cut at byte 9,
        // "abcd" becomes "abc", and a shorter name is kept whole.
        ++end;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(name.substr(0, end));
}

}  // namespace

void ShenQiShenYuanPanel::OnStart(const Args& args) {
    const auto tab = args.Get(0, GodYuanTabType::GodYuan);
    // The weapon is optional; without it `_weaponID` keeps the value it had.
    if (args.Has(1)) _weaponID = args.Get<u16>(1);
    const ui::View toggles = panel()["TogglesGroup"];
    _shenYuanPrompt = toggles.Child(0)["RedPoint"];
    _lianShenPrompt = toggles.Child(1)["RedPoint"];
    _tabs.Bind(toggles, tab, [this] { ShowTab(); });
    // ShowTab does not touch the dots, so both are set here once and afterwards by the listeners.
    ShowShenYuanDot();
    ShowLianShenDot();
    ShowTab();
    Listen<EventTypes::UpdateNumerical>(&ShenQiShenYuanPanel::UpdateNumerical);
    Listen<EventTypes::UpdateLianShenBaptizeAttr>(&ShenQiShenYuanPanel::UpdateLianShenBaptizeAttr);
    Listen<EventTypes::UpdateItem>(&ShenQiShenYuanPanel::UpdateItem);
}

void ShenQiShenYuanPanel::ShowTab() {
    const GodYuanTabType tab = _tabs.current();
    _tabs.ShowPage(panel(), {"GodYuanPanelGroup", "LianGodPanelGroup"});
    if (tab == GodYuanTabType::LianGod) {
        InitLianGodPanel();
        ShowLianShenPanel();
    } else {
        InitShenYuanPanel();
        // The picture depends on the weapon alone, so it is set when the tab is shown and not on
        // every change of level.
        if (const DCItem* weapon = WeaponItem(_weaponID))
            ShowTexture(_shenYuanPanel["Shape"], weapon->uiRes, PanelEnum::ShenQiShenYuanPanel);
        ShowShengYuanAttr();
    }
    panel().Text("TitleLab", TextPart(kTitles, tab));
}

void ShenQiShenYuanPanel::InitShenYuanPanel() {
    // Loads the page and binds its button once; a second pass would do both again.
    if (_shenYuanPanel) return;
    _shenYuanPanel = LoadPage(panel()["GodYuanPanelGroup"], "ShenYuanComponent");
    _shenYuanPanel.OnClick("MaterialGroup/UpgradeBtn", this, [this] { OnJuShen(); });
}

void ShenQiShenYuanPanel::ShowShengYuanAttr() {
    const DCItem* weapon = WeaponItem(_weaponID);
    if (!weapon) return;
    const u32 level = MainNumerical(ShenQiShenYuan, _weaponID);
    const DCNumerical* nextStep = QualityPlainRow(ShenQiShenYuan, *weapon, level + 1);
    const u32 stage = WorkingStage(ShenQiShenYuan, *weapon, level);
    // A next row with a chapter is a breakthrough to be made, not an ordinary step. The stage
    // itself is then marked in place of a step, and the button takes its other label.
    const bool breakthrough = nextStep && nextStep->chapter != 0;

    const std::vector<u32>& steps = MainPlayer()->GetNumericalList(ShenQiShenYuan, weapon->quality, stage);
    ForEachRow(_shenYuanPanel["SkillGroup"], [&](Row step, int index) {
        // Rows past the stage's steps are left as they are.
        if (index >= Count(steps)) return;
        const u32 stepLevel = steps[index];
        // Steps already reached show the stage being worked on, the others the one before. With
        // steps at levels 21, 22 and 23 in stage 3 and the weapon at level 22, the first two read
        // "+3", and the third is marked as next unless it is a breakthrough.
        step.Text("LvLab", Format("+{0}", level >= stepLevel ? stage : StagesBefore(stage)))
            .Show("Select", nextStep && !breakthrough && stepLevel == level + 1);
    });
    _shenYuanPanel.Text("LevelGroup/Level", StagesBefore(stage))
        .Show("LevelGroup/Select", breakthrough)
        .Text("MaterialGroup/UpgradeBtn/Label", TextPart(kStageUpLabels, breakthrough ? 1 : 0));

    const DCNumericalEx* current = QualityRow(ShenQiShenYuan, *weapon, level);
    const DCNumericalEx* next = QualityRow(ShenQiShenYuan, *weapon, level + 1);
    // At the last level `next` is null, and `current` can be null before the first. Past this line
    // at least one of them is set, which the choice of `shown` below relies on.
    if (!current && !next) return;
    ShowPower(_shenYuanPanel["FightPowerComponent"], PowerOf(current));
    _shenYuanPanel.Show("MaterialGroup", next != nullptr)
        .Show("NextAttrGroup", next != nullptr)
        .Show("MaxLab", !next);

    const ui::View nextGrid = _shenYuanPanel["NextAttrGroup/AttrGrid"];
    ForEachRow(_shenYuanPanel["CurAttrGroup"], [&](Row line, int index) {
        line.Text("", CurrentAttrText(current, next, index, level, kSourceStyle));
        // The two grids are paired by index. Without a next level the right-hand group is hidden
        // and its texts are not written.
        if (next) nextGrid.Child(index).Text("", NextAttrText(next, index, kSourceStyle));
    });
    // Laid out again only after the texts are set.
    if (const Ref<ui::Table> table = _shenYuanPanel.Find<ui::Table>("CurAttrGroup")) table->Reposition();

    // The addition to the weapon's own attributes is the last entry of the list shown.
    const OmbrixDataFunc& shown = (current ? current : next)->attributes;
    // The last entry counts only when its type is ShenQiIncrease; otherwise the label reads "0%".
    const ConfigAttribute* last = shown.GetAttribute(Count(shown.attributes()) - 1);
    const std::string addition =
        last && AttributeTypeOf(*last) == AttributeType::ShenQiIncrease
            ? GameHelper::GetAttrValueString(AttributeType::ShenQiIncrease, last->value.value, true)
            : "0%";
    _shenYuanPanel.Text("DescImg/DescLab", TextOf(kAddition, NameHead(weapon->name), addition));

    if (const ConfigCapital* material = next ? next->materials.GetCapital() : nullptr) {
        _shenYuanPanel
            .Sprite("MaterialGroup/MaterialIcon", GameHelper::GetItemIcon(material->id, 0, CapitalType::Item, true));
        // The cost is copied into the closure, which works the text out anew from the holdings and
        // so does not depend on the local `material` pointer.
        FollowHoldings(_shenYuanPanel["MaterialGroup/MaterialCount"], [cost = *material] {
            return GameHelper::GetMaterialStr(cost.count.value, cost.id, 0, CapitalType::Item);
        });
    }
}

void ShenQiShenYuanPanel::OnJuShen() {
    RaiseQualityLine(ShenQiShenYuan, _weaponID);
}

void ShenQiShenYuanPanel::InitLianGodPanel() {
    if (_lianShenPanel) return;
    _lianShenPanel = LoadPage(panel()["LianGodPanelGroup"], "LianShenPanelComponent");
    _lianShenPanel.OnClick("UpgradeMsgGroup/Upgrade", this, [this] { OnLianShen(); })
        .OnClick("UpgradeMsgGroup/AdvancedUpgrade", this, [this] { OnHighLianShen(); })
        .OnClick("UpgradeMsgGroup/Save", this, [this] { OnSave(); });
}

void ShenQiShenYuanPanel::ShowLianShenPanel() {
    const DCItem* weapon = WeaponItem(_weaponID);
    if (!weapon) return;
    ShowTexture(_lianShenPanel["Shape"], weapon->uiRes, PanelEnum::ShenQiShenYuanPanel);
    const u32 level = MainNumerical(ShenQiShenYuan, _weaponID);
    const DCNumericalEx* row = QualityRow(ShenQiShenYuan, *weapon, level);
    // Without a row for the current level, as may be at level 0, the next level's row tells which
    // attributes to list.
    if (!row) row = QualityRow(ShenQiShenYuan, *weapon, level + 1);
    if (!row) return;

    const ui::View partners = _lianShenPanel["BaptizeGroup"];
    // The bars and their partners stand in two groups and are paired by index. Pairs beyond the
    // row's attributes are hidden together.
    ForEachRow(_lianShenPanel["AttributesGroup"], [&](Row bar, int index) {
        const ConfigAttribute* attr = row->attributes.GetAttribute(index);
        const ui::View partner = partners.Child(index);
        bar.Show("", attr != nullptr);
        if (partner) partner.Show("", attr != nullptr);
        if (!attr) return;
        // ShowLianShenAttr fills only bars that have a limit, so the partner is emptied here
        // first.
        if (partner) partner.Progress("", 0);
        bar.Text("Attribute", GameHelper::GetAttrText(attr, AttrSignType::Plus, level == 0));
        // The kept value follows the attribute's text.
        const Ref<ui::Label> name = bar.Find<ui::Label>("Attribute");
        const Ref<Node> kept = bar["BaptizeAttr"].node();
        if (name && kept) {
            // Done after the text is set, since the width depends on it. A label at x 40 that is
            // 90 wide puts the kept value at x 130; its y and z stay.
            const Vec3 at = name->node().localPosition();
            kept->SetLocalPosition({at.x + static_cast<float>(name->width()), kept->localPosition().y,
                                    kept->localPosition().z});
        }
    });
    ShowLianShenAttr();
}

void ShenQiShenYuanPanel::ShowLianShenAttr() {
    const DCDynamic* limits = DataConfigFactory::GetDynamic(DynamicDataType::ShenQiRefinement, 1);
    if (!limits) return;
    const OmbrixDataFunc caps = OmbrixDataFunc::FromText(limits->firstCapitals, ConfigType::Attr);
    // Without limits the loop below would never clear `allCapped`, and the page would claim to be
    // at its maximum.
    if (caps.empty()) return;

    i64 power = 0;
    bool allCapped = true;
    const std::vector<AttributeData>& refined = MainPlayer()->GetLianShenBaptizeAttr(_weaponID);
    const ui::View partners = _lianShenPanel["BaptizeGroup"];
    ForEachRow(_lianShenPanel["AttributesGroup"], [&](Row bar, int index) {
        const ConfigAttribute* limit = caps.GetAttribute(index);
        if (!limit) return;
        u32 kept = 0;
        i32 pending = 0;
        // A weapon refined little or not at all may have fewer entries than there are limits; the
        // missing ones count as 0 kept and 0 pending.
        if (index < Count(refined)) {
            kept = refined[index].baptizeValue;
            pending = refined[index].baptizeTempValue;
            // Only kept values count towards the power; a pending one does not until it is saved.
            if (kept > 0) power += GameHelper::CalculateFightPower(refined[index].type, kept);
        }
        bar.Text("BaptizeAttr", Format("[009500](+{0})[-]", kept)).Text("TempAttr", "");
        // The text was cleared just above, so a pending value of 0 shows nothing. 12 reads "+12",
        // and -5 brings its own sign.
        if (pending != 0) {
            GameHelper::SetTextColor(bar.Find<ui::Label>("TempAttr"),
                                     pending > 0 ? TextColor::kEnough : TextColor::kLacking,
                                     pending > 0 ? Format("+{0}", pending) : std::to_string(pending));
        }
        const u32 cap = limit->value.value;
        bar.Progress("", Share(kept, cap));
        // The bar shows what is kept, its partner what saving would leave: 40 kept, -10 pending
        // and a cap of 100 give 0.4 and 0.3. The sum is made in 64 bits because an unsigned 5 plus
        // -10 would wrap to a huge number.
        if (const ui::View partner = partners.Child(index)) partner.Progress("", Share(i64{kept} + pending, cap));
        // One attribute below its limit is enough to keep refining open.
        allCapped = allCapped && kept >= cap;
    });
    ShowPower(_lianShenPanel["FightPowerComponent"], power);
    _lianShenPanel.Show("MaxLabel", allCapped).Show("UpgradeMsgGroup", !allCapped);
    if (!allCapped) ShowLianShenMaterial();
}

void ShenQiShenYuanPanel::ShowLianShenMaterial() {
    // The two costs are looked up until both are found and then kept, so the icons are set once
    // and later calls refresh only the counts.
    if (!_lsMaterial || !_lsHighMaterial) {
        const DCDynamicEx* costs =
            DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::LianShen);
        if (!costs) return;
        _lsMaterial = costs->firstCapitals.GetCapital();
        _lsHighMaterial = costs->secondCapitals.GetCapital();
        if (!_lsMaterial || !_lsHighMaterial) return;
        _lianShenPanel
            .Sprite("UpgradeMsgGroup/MaterialGroup/Icon",
                    GameHelper::GetItemIcon(_lsMaterial->id, 0, CapitalType::Item, true))
            .Sprite("UpgradeMsgGroup/HightMaterialGroup/Icon",
                    GameHelper::GetItemIcon(_lsHighMaterial->id, 0, CapitalType::Item, true));
    }
    // One item is spent at a time, whatever the row says.
    for (const auto& [path, material] : {std::pair{"UpgradeMsgGroup/MaterialGroup/CapitalNum", _lsMaterial},
                                         std::pair{"UpgradeMsgGroup/HightMaterialGroup/CapitalNum", _lsHighMaterial}}) {
        // The id is copied because the closure outlives this pass of the loop.
        FollowHoldings(_lianShenPanel[path],
                       [id = material->id] { return GameHelper::GetMaterialStr(1, id, 0, CapitalType::Item); });
    }
}

void ShenQiShenYuanPanel::OnLianShen() {
    Refine(_lsMaterial, /*isHigh=*/false);
}

void ShenQiShenYuanPanel::OnHighLianShen() {
    Refine(_lsHighMaterial, /*isHigh=*/true);
}

void ShenQiShenYuanPanel::Refine(const ConfigCapital* material, bool isHigh) const {
    const ItemContainer& bags = MainPlayer()->itemContainer();
    // The material stays null until ShowLianShenMaterial has found the costs, and nothing is sent
    // before that.
    if (!material || !bags.CheckItem(material, /*isPrompt=*/true)) return;
    bags.Refinemet(RefinementType::Artifact, _weaponID, isHigh, /*save=*/false);
}

void ShenQiShenYuanPanel::OnSave() {
    // The same request as in Refine but with `save` set; no material is tested for it.
    MainPlayer()->itemContainer().Refinemet(RefinementType::Artifact, _weaponID, /*isHigh=*/false, /*save=*/true);
}

void ShenQiShenYuanPanel::ShowShenYuanDot() const {
    if (_shenYuanPrompt) _shenYuanPrompt.Show("", prompt::ShenYuan(_weaponID));
}

void ShenQiShenYuanPanel::ShowLianShenDot() const {
    if (_lianShenPrompt) _lianShenPrompt.Show("", prompt::LianShen(_weaponID));
}

void ShenQiShenYuanPanel::UpdateNumerical(NumericalType type, u32 subType) {
    // The change comes as ClientUseUpdate with the line's number as its subtype, so the weapon is
    // not named. On the other tab nothing is redrawn, as ShowTab refills this page on return.
    if (type != ClientUseUpdate || subType != ToNumber(ShenQiShenYuan) || _tabs.current() != GodYuanTabType::GodYuan)
        return;
    ShowShengYuanAttr();
    ShowShenYuanDot();
}

void ShenQiShenYuanPanel::UpdateLianShenBaptizeAttr(u16 weaponID) {
    if (weaponID != _weaponID) return;
    // The page is redrawn only while on show, when it is sure to be loaded; the dot is refreshed
    // on either tab.
    if (_tabs.current() == GodYuanTabType::LianGod) ShowLianShenAttr();
    ShowLianShenDot();
}

void ShenQiShenYuanPanel::UpdateItem(ItemUpdateType type, u32 sn) {
    // Held counts change on either tab; the source view and its dot do not depend on them.
    if (type != ItemUpdateType::RemoveType) {
        // A removal skips this lookup and refreshes whatever the item was. Other changes count
        // only when the item in the bag is one of the two refining materials.
        const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn, ItemContainerType::ItemBag);
        if (!item || !_lsMaterial || !_lsHighMaterial) return;
        if (item->id() != _lsMaterial->id && item->id() != _lsHighMaterial->id) return;
    }
    // The page may not be loaded yet, for instance after a removal while only the first tab has
    // been shown; the dot needs no page.
    if (_lianShenPanel) ShowLianShenMaterial();
    ShowLianShenDot();
}

}  // namespace ombrix
