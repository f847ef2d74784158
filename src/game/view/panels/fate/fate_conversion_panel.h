#pragma once

#include "game/player/item_data.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Lets two golden stones of different awakening swap it; the server sets the new levels. No arguments.
class FateConversionPanel final : public OmbrixUIPanel<FateConversionPanel> {
private:
    void OnStart(const Args&) override;

    void InitData();
    void ShowPanel();
    void OnShowSelectGroup(bool isLeft);
    void AddSelectItem(const ItemPtr& stone, bool isWear, int index);
    void OnSelect(const ItemPtr& stone);
    void OnCloseSelectGroup();
    void OnConvesion();
    void MinggeConvesionSuccess();

    ItemPtr _curData;
    ItemPtr _conversionData;
    bool _isSelectLeft = true;
};

}  // namespace ombrix
