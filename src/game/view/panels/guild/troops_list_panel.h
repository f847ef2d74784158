#pragma once

#include "engine/datacfg/ombrix_data_func.h"
#include "game/types/numerical_enums.h"
#include "game/types/social_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The guilds of the server, in the server's order; a player without a guild applies to one here or founds one.
class TroopsListPanel final : public OmbrixUIPanel<TroopsListPanel> {
private:
    void OnStart(const Args&) override;
    void OnTroopsEvent(TroopsEventEnum event);
    void ShowList();
    void OnOpenCreate();
};

/// Founding a guild: its name and starting level, the price and terms of that level, and the founders' rewards.
class TroopsCreatePanel final : public OmbrixUIPanel<TroopsCreatePanel> {
private:
    void OnStart(const Args&) override;
    void OnTroopsEvent(TroopsEventEnum event);
    void UpdateNumerical(NumericalType type, u32 subType);
    void ShowLevels();
    void ShowFounders();
    void OnCreateTroops();

    u32 _createLevel = 1;
};

/// The guild's applicants, to accept or turn down, and the terms on which applicants join by themselves.
class TroopsApplyListPanel final : public OmbrixUIPanel<TroopsApplyListPanel> {
private:
    void OnStart(const Args&) override;
    void OnTroopsEvent(TroopsEventEnum event);
    void ShowApplicants();
    void OnAnswer(u32 playerID, bool agree);
    void OnToggleAuto();
    void OnSaveTerms();

    bool _autoAgree = false;
};

/// The preset notices, of which an officer chooses the guild's.
class TroopSelectNoticePanel final : public OmbrixUIPanel<TroopSelectNoticePanel> {
private:
    void OnStart(const Args&) override;
    void OnConfirm();

    int _selectItem = -1;  // the notice chosen; none before the list is drawn
};

/// Renaming the guild for a fixed price.
class TroopsChangeNamePanel final : public OmbrixUIPanel<TroopsChangeNamePanel> {
private:
    void OnStart(const Args&) override;
    void OnConfirm();

    OmbrixDataFunc _priceList;
};

}  // namespace ombrix
