#pragma once

#include <memory>

#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/subtype.h"
#include "game/types/tab_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/panels/events/descent_draw_panels.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;
struct DCItem;
struct DCMonster;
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

/// What the last draw brought, and the same draw again. Opened by the player manager, with no arguments, once the
/// server's batch of prizes is complete; it keeps the draw kind and button of the draw that opened it.
class TreasureRewardPanel final : public OmbrixUIPanel<TreasureRewardPanel> {
public:
    /// The reminder kind of a draw kind, and whether its single draw is free now.
    struct DrawRule {
        IsTipsType tips;
        bool isFree;
    };
    static DrawRule RuleOf(MiscType kind);

private:
    void OnStart(const Args& args) override;

    void OnIsFree();
    void InitBtn();
    void UpdateTreasureReward();
    void UpdateShowPanel();
    void OnTreasure();
    bool IsRepeatFree() const { return _isFree && _subType == TreasureBtnType::Once; }

    MiscType _type{};
    TreasureBtnType _subType = TreasureBtnType::None;
    bool _isFree = false;
    IsTipsType _tipsType{};
};

/// The prizes of a draw pool by quality, one row per quality, on two tabs. Arguments: [ui-config type of the pool,
/// part of the title text, tab, whether it is the sky-god draw].
class TreasurePreviewPanel final : public OmbrixUIPanel<TreasurePreviewPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowPanel();
    void ShowList(Row row, const std::vector<const DCItem*>& items, u32 number);
    void OnChangeTab();
    static void OnOpenTipsPanel(const DCItem* item, const DCMonster* monster);

    u32 _uiType = 0;
    u32 _textID = 0;
    TreasurePreviewTabType _tabType = TreasurePreviewTabType::Normal;
    bool isTianShen = false;
    TabBar<TreasurePreviewTabType> _tabs;
};

}  // namespace ombrix
