#pragma once

#include <string>
#include <vector>

#include "engine/time/timer_manager.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/subtype.h"
#include "game/types/tab_enums.h"
#include "game/types/text_id.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_component.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;
class RecordData;

/// What the two descent draws share: the costs, the free single draw, the draw itself and the list of recent prizes.
namespace descent {

/// The first capital of the draw's dynamic row; null when the row or the capital is missing.
const ConfigCapital* DrawCost(MiscType kind, TreasureBtnType button);
bool FreeDrawLeft(MiscType kind);

struct DrawKind {
    MiscType kind;
    IsTipsType tips;
    i32 unitPart;  // of the draw question's unit text
};

/// A tap on a draw button: free, or paid after the bag check, and for money perhaps after a question. The single
/// draw is free while the kind's counter is 0, unless the screen decides that itself.
void Draw(const DrawKind& draw, TreasureBtnType button, const ConfigCapital& cost);
void Draw(const DrawKind& draw, TreasureBtnType button, const ConfigCapital& cost, bool free);
/// The draw request itself, remembered for the results; no check and no question.
void SendDraw(MiscType kind, TreasureBtnType button);

/// The list of recent prizes of one record subtype, each line written with the text `line`. The grid is the child
/// "Grid" of a scroll view, which goes back to its start a frame after each change.
class Records {
public:
    Records(TreasureSubtype subtype, TextId line) : _subtype(subtype), _line(line) {}

    /// Clears the list and builds it, or asks for it when none is held; the answer builds it in `OnQuery`. An empty
    /// list is asked for once while the panel is open, not again from the redraws that follow.
    void ShowRecord(UIComponent& owner, ui::View scroll) const;
    void AddOneRecord(UIComponent& owner, ui::View scroll, RecordType type, Subtype subtype,
             const std::shared_ptr<RecordData>& record) const;
    void OnQuery(UIComponent& owner, ui::View scroll, RecordType type, Subtype subtype) const;

private:
    bool IsMine(RecordType type, Subtype subtype) const;
    void ShowTreasureRecords(UIComponent& owner, ui::View scroll) const;
    void AddLine(ui::View grid, const RecordData& record) const;
    /// One prize's line; a prize missing from the item table leaves the row as it was loaded.
    void ShowReocrdItem(Row row, const RecordData& record) const;
    static void Rewind(UIComponent& owner, ui::View scroll);

    TreasureSubtype _subtype;
    TextId _line;
    mutable bool _asked = false;
};

}  // namespace descent

/// The sky-god descent draw: three draw buttons, the featured sky gods drifting by, the time to the next free draw,
/// recent prizes, the odds, a preview and the sky-god shop. No arguments.
class SkyGodComingPanel final : public OmbrixUIPanel<SkyGodComingPanel> {
public:
    static void Describe(ClassBuilder<SkyGodComingPanel> type);

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowSkyGodComing();
    void ShowCountdown();
    void ShowSkyGodHead();
    void MoveHeadItem();
    void UpdateNumerical(NumericalType type, Subtype subType);
    void OnOpenYuLan();
    void OnSkyGodMall();

    TimerHandle _timer;
    TimerHandle _timerObj;
    u32 _timerGroupID = 0;
    descent::Records _records{TreasureSubtype::TianShenJiangLin, TextId{504}};
};

/// The star-lord descent draw, in its one tab: the draw buttons, the prizes on offer, recent prizes and the odds. No
/// arguments.
class StargentlemanComingPanel final : public OmbrixUIPanel<StargentlemanComingPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowTab();
    void InitTreasureBtns();
    void UpdateNumerical(NumericalType type, Subtype subType);

    XingJunComingTabType _tabType = XingJunComingTabType::XingJun;
    MiscType _miscType = MiscType::XingJunLinShi;
    TreasureSubtype _subType = TreasureSubtype::XingJunLinShi;
    u16 _uiconType = 127;
    ui::View _xingJunPanel;
    descent::Records _records{TreasureSubtype::XingJunLinShi, TextId{500}};
};

}  // namespace ombrix
