#pragma once

#include <memory>

#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/subtype.h"
#include "game/view/panels/events/descent_draw_panels.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;
class RecordData;

/// The treasure hunt: three draw buttons with their costs, the day's free single draw, treasure stars, the lucky-value
/// bar, the first-draw bonus, the recent prizes, the odds and the treasure shop. No arguments.
class TreasurePanel final : public OmbrixUIPanel<TreasurePanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitTreasureBtns();
    void UpdateTreasureShowItems();
    void ShowTreasurePanel();
    void ShowFirstRewards();
    void ShowStars();
    void ShowRecords();
    void ShowTreasureRecords(RecordType type, Subtype subType);
    void AddOneRecord(RecordType type, Subtype subType, const std::shared_ptr<RecordData>& record);
    void OnTreasure(TreasureBtnType kind, const ConfigCapital& cost);
    void OnShowProbability();
    void OnOpenMallPanel();
    void UpdateNumerical(NumericalType type, Subtype subType);
    void UpdateMoney(MoneyType type);

    descent::Records _records{TreasureSubtype::Treasure, TextId{500}};
};

}  // namespace ombrix
