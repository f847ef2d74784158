#pragma once

#include "engine/core/singleton.h"
#include "game/types/battle_enums.h"

namespace ombrix {

/// Joins and leaves the queue for cross-server matches.
class MatchManager : public OmbrixSingleton<MatchManager> {
public:
    void StartMatch(CrossMatchType type);
    void QuitMatch();
};

}  // namespace ombrix
