/*
 * Shows the worn god piece of the selected slot with its refining bars, or the exchange offer when
 * the slot is empty, and works out whether a piece can be awakened. ShowCuilianEquip chooses
 * between the two once InitCuilianPanel has loaded the page. For a worn piece
 * UpdateEquipBaptizeAttr draws the bars and, while some attribute is below its cap, has
 * ShowCuilianMaterial draw the costs. The panel keeps those costs, and both re-roll buttons do
 * nothing until they have been found.
 */
#include "game/player/player_unit.h"
#include "game/social/prompts/god_equip_prompts.h"
#include "game/view/panels/deity/god_equip_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/text_styles.h"

namespace ombrix {
namespace {

// The lookups and the exchange request share this type, so the recipe on show is the one asked
// for.
constexpr ExchangeType kExchange = ExchangeType::RedEquip;
// The same index in both arrays makes a pair: the bar with the kept value and the bar that
// previews the pending re-roll.
constexpr std::array kBars{"AttributeSlider1", "AttributeSlider2"};
constexpr std::array kRefineBars{"BaptizeSlider1", "BaptizeSlider2"};

/// What the piece is worth towards the next one.
u32 RefundOf(const ItemData* piece) {
    // A missing piece, row or decompose entry yields 0, so the result can be subtracted without a
    // test.
    const DCItemEx* row = piece ? DataConfigExtraFactory::GetItemEx(piece->id()) : nullptr;
    const ConfigCapital* refund = row ? row->decomposeCapitals.GetCapital() : nullptr;
    return refund ? refund->count.value : 0;
}

float Share(i64 value, u32 cap) {
    // A cap of 0 gives an empty bar instead of a division by zero. The value is signed because a
    // pending loss can be part of it; 30 of a cap of 120 gives 0.25.
    return cap != 0 ? static_cast<float>(value) / static_cast<float>(cap) : 0.f;
}

/// A worn piece is worth its attributes with what refining has kept on them; a re-roll still pending adds nothing.
i32 WornPower(const ItemData& piece) {
    // The sums are made in 64 bits and narrowed only at the end, so adding them up cannot wrap. An
    // attribute of 500 with 40 kept from refining is rated as 540.
    i64 power = 0;
    for (const AttributeData& attr : piece.attrs())
        power += GameHelper::CalculateFightPower(attr.type, SaturateCast<u32>(u64{attr.value} + attr.baptizeValue));
    return SaturateCast<i32>(power);
}

/// The pending result of the last re-roll, which may be a loss.
std::string PendingText(i32 pending) {
    // Only a gain needs its sign added, since a loss prints its own: 12 becomes +12 and -5 stays
    // -5.
    return pending > 0 ? Format("+{0}", pending) : std::to_string(pending);
}

}  // namespace

// The price of the piece with id next after the worn one is counted as part payment; a null worn
// piece leaves the full price. The result is empty when there is no recipe or the recipe has no
// material.
std::optional<ConfigCapital> AwakeNeed(u32 next, const ItemData* worn) {
    const DCExchangeEx* recipe = DataConfigExtraFactory::GetExchangeEx(next, kExchange);
    const ConfigCapital* material = recipe ? recipe->materials.GetCapital() : nullptr;
    if (!material) return std::nullopt;
    ConfigCapital need = *material;
    // The subtraction is signed because a refund above the price would wrap in u32: a price of 100
    // with a refund of 30 leaves 70, and with a refund of 130 it leaves 0.
    need.count = static_cast<u32>(std::max<i64>(i64{material->count.value} - RefundOf(worn), 0));
    return need;
}

// True when the player's level and holdings both suffice for the next piece. A gap in the config
// on the way answers false, so a piece with no successor gets no prompt.
bool AwakePrompt(const ItemData* piece) {
    if (!piece) return false;
    // The row under the worn piece's id names the successor in referId, while the materials are
    // listed in the recipe under the successor's own id.
    const DCExchange* link = DataConfigFactory::GetExchange(piece->id(), kExchange);
    if (!link || !DataConfigFactory::GetItem(link->referId)) return false;
    const DCExchangeEx* recipe = DataConfigExtraFactory::GetExchangeEx(link->referId, kExchange);
    const DCItemEx* next = DataConfigExtraFactory::GetItemEx(link->referId);
    if (!recipe || !next) return false;
    const ConfigCapital* level = next->needNumerical.GetCapital();
    // The test of the recipe's material also covers the dereference of need below, because
    // AwakeNeed returns nothing only when that material is missing. A piece without a decompose
    // entry gets no prompt, although AwakeNeed alone would just count its refund as 0.
    if (!level || !recipe->materials.GetCapital() || !piece->itemCfgEx() ||
        !piece->itemCfgEx()->decomposeCapitals.GetCapital()) {
        return false;
    }
    if (MainPlayer()->level() < level->count.value) return false;
    const std::optional<ConfigCapital> need = AwakeNeed(link->referId, piece);
    return MainPlayer()->itemContainer().CheckItem(&*need, /*isPrompt=*/false);
}

void GodEquipPanel::InitCuilianPanel() {
    if (_cuilianPanel) return;
    _cuilianPanel = LoadPage(panel()["QuenchingPanelGroup"], "QuenchingPanelComponent");
    _cuilianPanel.OnClick("UpgradeMsgGroup/Upgrade", this, [this] { OnCuilian(); })
        .OnClick("UpgradeMsgGroup/AdvancedUpgrade", this, [this] { OnHighCuilian(); })
        .OnClick("UpgradeMsgGroup/Save", this, [this] { OnSaveCuilian(); })
        .OnClick("ExchangeGroup/ExchangeBtn", this, [this] { OnExchange(); })
        .OnClick("YellowBtn", this, [this] { OnOpenAwakePanel(); })
        .OnClick("LinkLabel", this, [this] { OnOpenResolve(); });
}

void GodEquipPanel::ShowCuilianEquip() {
    const ItemPtr piece = SelectedPiece();
    const bool worn = piece != nullptr;
    // The groups are switched before anything is looked up, so an early return below still leaves
    // the right layout for a worn or an empty slot.
    _cuilianPanel.Show("UpgradeMsgGroup", worn).Show("YellowBtn", worn).Show("ExchangeGroup", !worn).Hide("MaxLabel");
    for (const char* bar : kBars) _cuilianPanel.Show(bar, worn);
    for (const char* bar : kRefineBars) _cuilianPanel.Show(bar, worn);
    _cuilianPanel.Show("YellowBtn/Prompt", AwakePrompt(piece.get()));
    // This check runs on the next frame and so reads the container as it stands then.
    NextFrame(
        [this] { _cuilianPanel.Show("LinkLabel/Prompt", !MainPlayer()->itemContainer().GetRedEquipDic().empty()); });

    if (worn) {
        _showItemID = piece->id();
        UpdateEquipBaptizeAttr();
    } else {
        // The id stands in for the missing piece. It stays in _showItemID, which is what
        // OnExchange sends.
        _showItemID = prompt::InitialGodEquipPiece(_selectType);
        if (!DataConfigFactory::GetExchange(_showItemID, kExchange)) return;
        const DCExchangeEx* recipe = DataConfigExtraFactory::GetExchangeEx(_showItemID, kExchange);
        const ConfigCapital* material = recipe ? recipe->materials.GetCapital() : nullptr;
        if (!material) return;
        const ui::View exchange = _cuilianPanel["ExchangeGroup"];
        exchange.Sprite("IconItem/ItemIcon", GameHelper::GetItemIcon(material->id, 0, CapitalType::Item, true))
            .Text("NeedCapital/Label", Format("*{0}", material->count.value))
            .Text("HaveCapital/Label", MainPlayer()->itemContainer().GetItemCount(material->id));
        GameHelper::SetOutputLink(exchange.Find<ui::Label>("Source/LinkLabel"), material->id);
    }

    const DCItemEx* shown = DataConfigExtraFactory::GetItemEx(_showItemID);
    if (!DataConfigFactory::GetItem(_showItemID) || !shown) return;
    ShowCurrentRedEquip(_showItemID);
    // A worn piece without attributes of its own and a piece that is only on offer are both rated
    // by their config attributes.
    ShowPower(_cuilianPanel["FightPowerComponent"],
              worn && !piece->attrs().empty() ? WornPower(*piece) : GameHelper::CalculateFightPower(shown->attributes));
    GameHelper::ShowAttr(_cuilianPanel["AttrGrid"], shown->attributes,
                         {.isZero = false, .size = 22, .showZero = true, .alignCenter = true});
}

void GodEquipPanel::UpdateEquipBaptizeAttr() {
    const ItemPtr piece = SelectedPiece();
    if (!piece) return;
    const DCDynamic* limits = DataConfigFactory::GetDynamic(DynamicDataType::RedEquipRefinementLimit, piece->id());
    if (!limits) return;
    // The caps are matched to the piece's attributes by position, so the config text has to list
    // them in the same order as the piece.
    const OmbrixDataFunc caps = OmbrixDataFunc::FromText(limits->firstCapitals, ConfigType::Attr);
    if (caps.empty()) return;

    // Becomes false at the first attribute below its cap. An attribute without a limit is skipped
    // and does not hold back the maximum mark.
    bool allCapped = true;
    std::array drawn{false, false};
    const std::vector<AttributeData>& attrs = piece->attrs();
    for (int index = 0; index < Count(attrs); ++index) {
        const ConfigAttribute* limit = caps.GetAttribute(index);
        if (!limit) continue;
        const AttributeData& attr = attrs[index];
        const u32 cap = limit->value.value;
        // Two pairs of bars: the first attribute has its own, every later one shares the second.
        const int pair = index == 0 ? 0 : 1;
        const ui::View bar = _cuilianPanel[kBars[pair]];
        bar.Text("Attribute", Format("{0}+{1}", GameHelper::GetAttrName(attr.type),
                                     GameHelper::GetAttrValueString(attr.type, attr.value, true)))
            .Progress("", Share(attr.baptizeValue, cap))
            .Text("QuenchingAttr", attr.baptizeValue != 0 ? Format("(+{0})", attr.baptizeValue) : "");
        const i32 pending = attr.baptizeTempValue;
        // Cleared first because it is written again only for a pending value; otherwise the number
        // would stay after the re-roll had been kept.
        bar.Text("TempAttr", "");
        if (pending != 0) {
            GameHelper::SetTextColor(bar.Find<ui::Label>("TempAttr"),
                                     pending > 0 ? TextColor::kEnough : TextColor::kLacking, PendingText(pending));
        }
        // Previews what keeping the re-roll would give: with 40 kept, -15 pending and a cap of 100
        // this bar shows 0.25 and the other 0.4. Widening to i64 lets a loss be subtracted without
        // wrapping.
        _cuilianPanel.Progress(kRefineBars[pair], Share(i64{attr.baptizeValue} + attr.baptizeTempValue, cap));
        allCapped = allCapped && attr.baptizeValue >= cap;
        drawn[pair] = true;
    }
    // A pair that no attribute of this piece reaches would still show the values of the piece drawn before.
    for (size_t pair = 0; pair < drawn.size(); ++pair)
        _cuilianPanel.Show(kBars[pair], drawn[pair]).Show(kRefineBars[pair], drawn[pair]);
    _cuilianPanel.Show("UpgradeMsgGroup", !allCapped).Show("MaxLabel", allCapped);
    if (!allCapped) ShowCuilianMaterial();
    // Keeping a re-roll changes what the piece is worth.
    if (!piece->attrs().empty()) ShowPower(_cuilianPanel["FightPowerComponent"], WornPower(*piece));
}

void GodEquipPanel::ShowCuilianMaterial() {
    // The config is read until both costs are known. The icons are set only along with that
    // lookup, while the counts further down are set on each call.
    if (!_cuilianMaterial || !_cuilianHighMaterial) {
        const DCDynamicEx* costs =
            DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::GodEquip);
        if (!costs) return;
        _cuilianMaterial = costs->firstCapitals.GetCapital();
        _cuilianHighMaterial = costs->secondCapitals.GetCapital();
        const auto showIcon = [this](std::string_view path, const ConfigCapital* material) {
            if (material) _cuilianPanel.Sprite(path, GameHelper::GetItemIcon(material->id, 0, CapitalType::Item, true));
        };
        showIcon("UpgradeMsgGroup/MaterialGroup/Icon", _cuilianMaterial);
        showIcon("UpgradeMsgGroup/HightMaterialGroup/Icon", _cuilianHighMaterial);
    }
    // One of either is spent at a time, whatever the row says.
    const auto showCount = [this](std::string_view path, const ConfigCapital* material) {
        if (!material) return;
        // The id is captured by value, so the text callback does not depend on the material
        // pointer.
        FollowHoldings(_cuilianPanel[path], [id = material->id] { return Format("{0}/{1}", HeldCount(id), 1); });
    };
    showCount("UpgradeMsgGroup/MaterialGroup/CapitalNum", _cuilianMaterial);
    showCount("UpgradeMsgGroup/HightMaterialGroup/CapitalNum", _cuilianHighMaterial);
}

void GodEquipPanel::OnCuilian() {
    // The cost is null until ShowCuilianMaterial has found it. The check has its prompt on, and
    // the re-roll is requested only if it passes.
    if (!_cuilianMaterial || !MainPlayer()->itemContainer().CheckItem(_cuilianMaterial, /*isPrompt=*/true)) return;
    MainPlayer()->itemContainer().Refinemet(RefinementType::RedEquip, _selectType, /*isHigh=*/false, /*save=*/false);
}

void GodEquipPanel::OnHighCuilian() {
    if (!_cuilianHighMaterial || !MainPlayer()->itemContainer().CheckItem(_cuilianHighMaterial, /*isPrompt=*/true)) {
        return;
    }
    MainPlayer()->itemContainer().Refinemet(RefinementType::RedEquip, _selectType, /*isHigh=*/true, /*save=*/false);
}

void GodEquipPanel::OnSaveCuilian() {
    // Keeping a result goes through the same call as a re-roll, told apart by save; it costs
    // nothing here, so no material is checked.
    MainPlayer()->itemContainer().Refinemet(RefinementType::RedEquip, _selectType, /*isHigh=*/false, /*save=*/true);
}

void GodEquipPanel::OnExchange() {
    if (_showItemID == 0) return;
    // The piece's level condition is tested here; the exchange's own materials are the server's to test.
    MainPlayer()->itemContainer().ExchangeItem(_showItemID, kExchange, /*checkEquip=*/true, 1, nullptr);
}

void GodEquipPanel::OnOpenAwakePanel() {
    OpenPanel(PanelEnum::GodEquipAwakePanel, {_selectType});
}

void GodEquipPanel::OnOpenResolve() {
    OpenPanel(PanelEnum::EquipResolvePanel, {EquipQuality::Red});
}

}  // namespace ombrix
