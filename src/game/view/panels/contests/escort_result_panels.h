#pragma once

#include <memory>

#include "game/types/contest_records.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class EscortLootRecordData;

/// Asks before a raid on a cart on the road, or before a revenge on a raider of the history, and shows what it wins.
/// Arguments: `Loot` and the `EscortData`; or `Revenge`, the record's place in the history and the record.
class EscortFightPanel final : public OmbrixUIPanel<EscortFightPanel> {
public:
    static void Describe(ClassBuilder<EscortFightPanel> type);

    void OnRevenge();

private:
    void OnStart(const Args& args) override;

    void ShowLootData();
    void ShowRevengeData();
    void ShowOpponent(std::string_view name, u32 fightPower, SexType sex, JobType job, std::string_view guild,
                      u32 grade, u32 times);

    EscortFightType _fightType = EscortFightType::Loot;
    int _index = 0;
    std::shared_ptr<EscortLootRecordData> _recordData;
    std::shared_ptr<EscortData> _escortData;
};

/// The player's cart has arrived: its grade, its reward less what the raids took, and each raid with its outcome.
/// It closes once the reward is claimed.
class EscortRewardPanel final : public OmbrixUIPanel<EscortRewardPanel> {
public:
    static void Describe(ClassBuilder<EscortRewardPanel> type);

    void OnGetReward();

private:
    void OnStart(const Args& args) override;

    void ShowEscortCompletePanel();
};

}  // namespace ombrix
