#pragma once

#include "game/types/social_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The guild's recent events, newest first: who joined, left, was removed, made deputy or given command.
class TroopsRecordPanel final : public OmbrixUIPanel<TroopsRecordPanel> {
private:
    void OnStart(const Args&) override;
    void OnTroopsRecord(TroopsRecordType type);
    void ShowRecords();
};

}  // namespace ombrix
