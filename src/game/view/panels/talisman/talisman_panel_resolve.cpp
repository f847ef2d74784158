/*
 * Lets the player choose qualities, shows what the matching talismans yield and sends them off to
 * be decomposed. _resolveSelectDic links the steps: the buttons change it, and both the count and
 * the request read it. DecomposeComplete then lists the bag anew.
 */
#include "game/view/panels/talisman/talisman_panel.h"

#include "game/net/records/common_records.h"
#include "game/player/player_unit.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {

void TalismanPanel::InitFenjiePanel() {
    if (_resolvePage) return;
    _resolvePage = LoadPage(panel()["ResolvePanelGroup"], "TalismanResolvePanelComponent");
    ForEachRow(_resolvePage["QualityGroup"], [this](Row button, int index) {
        // The position of a button is its quality value, so the buttons must stand in the order of
        // EquipQuality.
        const auto quality = static_cast<EquipQuality>(index);
        button.Hide("Select").OnClick([this, button, quality] { OnChangeQuality(button, quality); });
    });
    _resolvePage.OnClick("ResolveMsgGroup/BtnResolve", [this] { OnResolve(); });
}

void TalismanPanel::ShowResolvePanel() {
    _resolvePage.Show("ScrollView/Grid", !BagTalismans().empty());
    ListBag(_resolvePage);
    ShowResolveCount();
}

/// Locked talismans count here, although they will be left out.
void TalismanPanel::ShowResolveCount() {
    u64 yield = 0;
    for (const ItemPtr& talisman : BagTalismans()) {
        if (!_resolveSelectDic.contains(talisman->quality())) continue;
        // Adds the first count of each talisman: yields of 30 and 50 show as 80.
        yield += FirstCount(talisman->itemCfgEx()->decomposeCapitals);
    }
    _resolvePage.Text("ResolveMsgGroup/Count", yield);
}

void TalismanPanel::OnChangeQuality(Row button, EquipQuality quality) {
    // Insertion fails for a quality already chosen, and that second click removes it.
    const bool isChosen = _resolveSelectDic.insert(quality).second;
    if (!isChosen) _resolveSelectDic.erase(quality);
    button.Show("Select", isChosen);
    ShowResolveCount();
}

void TalismanPanel::OnResolve() {
    constexpr u16 kWholeStack = 0;
    std::vector<StUseItem> chosen;
    for (const ItemPtr& talisman : BagTalismans()) {
        // Locks are read at this moment, so one set after the choice still keeps its talisman.
        if (talisman->hasLock() || !_resolveSelectDic.contains(talisman->quality())) continue;
        chosen.push_back({talisman->sn(), kWholeStack});
    }
    MainPlayer()->itemContainer().DecomposeItem(chosen);
}

}  // namespace ombrix
