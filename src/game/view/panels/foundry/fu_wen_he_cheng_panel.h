#pragma once

#include "game/view/ui/rows.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Combines runes into higher ones. The nine kinds form an accordion, in which one kind's runes are listed at a time.
class FuWenHeChengPanel final : public OmbrixUIPanel<FuWenHeChengPanel> {
public:
    static void Describe(ClassBuilder<FuWenHeChengPanel> type);

private:
    void OnStart(const Args&) override;
    void OnClosePanel() override;

    ui::View page() const { return view("Panel/HechengPanelComponent"); }
    Row EntryOf(u32 kind) const;

    void InitFuwenTab();
    /// Opens the chosen kind's list at its first rune.
    void ShowFuwenSubType();
    void InitSubType(u32 kind);
    void OnSelectFuwen(u32 runeID);
    void ShowFuwen();
    void ShowPoint();

    void OneExchange() { Exchange(1); }
    /// A count of 0 leaves it to the server to make as many as it can.
    void OnAllExchange() { Exchange(0); }
    void Exchange(u32 count);
    void ExchangeSuccess();

    TabBar<u32> _kinds;  // by item subtype
    Row _lastTab;        // the entry whose list is open
    u32 _curFuwenID = 0;
};

}  // namespace ombrix
