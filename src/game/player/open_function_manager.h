#pragma once

#include <map>
#include <vector>

#include "engine/core/singleton.h"
#include "game/types/panel_enum.h"
#include "game/types/player_enums.h"

namespace ombrix {

/// Says which of the game's functions the main player has unlocked. A function without a table row is open.
class OpenFunctionManager : public OmbrixSingleton<OpenFunctionManager> {
public:
    /// With `isBroadcast`, a locked function floats its refusal.
    bool OpenFunction(OpenFuncType funcType, bool isBroadcast = false) const;
    /// The same for the function that guards a panel; true for a panel that nothing guards.
    bool PanelOpened(PanelEnum panel, bool broadcast) const;

    /// The functions whose conditions name exactly this role level, or this day of the server's life.
    const std::vector<OpenFuncType>& GetLeveOpenFuncList(u32 level);
    const std::vector<OpenFuncType>& GetOpenDayFuncList(u32 day);
    /// Builds the indexes behind those two, which otherwise happens on first use.
    void Init();

private:
    bool _isIndexed = false;
    std::map<u32, std::vector<OpenFuncType>> _levelOpenDic;
    std::map<u32, std::vector<OpenFuncType>> _crossDayOpenDic;
};

/// Short form of the call that is made everywhere.
inline bool OpenFunction(OpenFuncType funcType, bool isBroadcast = false) {
    return OpenFunctionManager::Inst().OpenFunction(funcType, isBroadcast);
}

}  // namespace ombrix
