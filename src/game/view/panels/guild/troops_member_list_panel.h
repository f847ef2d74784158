#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/types/item_enums.h"
#include "game/types/social_enums.h"
#include "game/types/social_records.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class DisplayPlayer;

/// The members of the player's guild, by fight power or by contribution, and the way out of the guild.
class TroopsMemberListPanel final : public OmbrixUIPanel<TroopsMemberListPanel> {
private:
    void OnStart(const Args&) override;
    void OnTroopsEvent(TroopsEventEnum event);
    /// Fills the rows there are, adds what is missing and hides the rest.
    void ShowMembers();
    /// Also what the list calls for a row that scrolls round to another member.
    void FillRow(Row row, const std::shared_ptr<TroopsMemberData>& member);
    void OnSort(TroopsMemberSortEnum sortType);
    void OnExit();

    TroopsMemberSortEnum _sortType = TroopsMemberSortEnum::FightPower;
    std::vector<std::shared_ptr<TroopsMemberData>> _memberList;  // as last drawn
};

/// One member's card, with the character, and what an officer may do with that member. Arguments: the
/// `TroopsMemberData`.
class TroopsMemberMsgPanel final : public OmbrixUIPanel<TroopsMemberMsgPanel> {
private:
    void OnStart(const Args& args) override;
    void OnQueryPlayer(const std::shared_ptr<DisplayPlayer>& player);
    void OnChat();
    void OnFollow();
    void OnChangeJob();
    void OnKick();
    void OnOpenMonthCard();
    void OnOpenVip();

    std::shared_ptr<const TroopsMemberData> _memberData;
    std::optional<ChatTargetData> _targetData;  // once the member's card has come
    ModelPreview _showModel;
};

/// Donating items to the guild for contribution, a number of times a day, with the ways to the guild's dungeons and
/// station.
class TroopsContributionPanel final : public OmbrixUIPanel<TroopsContributionPanel> {
private:
    void OnStart(const Args&) override;
    void ShowDonations();
    void UpdateItem(ItemUpdateType type, u32 sn);
    void OnDonate(u32 kind);
};

}  // namespace ombrix
