/*
 * Holds one guild's figures, members and applicants, both lists keyed by player id. Joining and
 * leaving recount the members, and sorted views are copies, so the stored order stays as it is.
 * Changes to a member go through shared objects and are seen by whoever holds that member. Only
 * the removal of an applicant raises an event here.
 */
#include "game/social/troops_data.h"

#include <algorithm>
#include <utility>

#include "engine/event/event_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/player/player_unit.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"

namespace ombrix {

// The level and its two table rows must change together, since callers read the rows without
// passing a level.
void TroopsData::SetLevel(u32 level) {
    _level = level;
    _troopsCfg = DataConfigFactory::GetTroops(level);
    _troopsEx = DataConfigExtraFactory::GetTroopsEx(level);
}

bool TroopsData::isMaxCount() const {
    return _troopsCfg && memberCount > _troopsCfg->memberCount;
}

void TroopsData::JoinTroops(TroopsMemberPtr member) {
    if (!member) return;
    // The id is read first, because the move below leaves `member` empty.
    const u32 playerID = member->playerID;
    _memberList[playerID] = std::move(member);
    // Replaces whatever count was set from outside with the real size of the list.
    memberCount = Count(_memberList);
}

void TroopsData::ExitTroops(u32 playerID) {
    _memberList.erase(playerID);
    memberCount = Count(_memberList);
}

std::vector<TroopsMemberPtr> TroopsData::GetMemberListSort(TroopsMemberSortEnum sortType) const {
    // Members that compare equal keep their order from the list, because the sorts are stable.
    std::vector<TroopsMemberPtr> members = _memberList.Values();
    switch (sortType) {
        case TroopsMemberSortEnum::Career:
            std::ranges::stable_sort(members, std::less{}, &TroopsMemberData::troopsJob);
            break;
        case TroopsMemberSortEnum::FightPower:
            std::ranges::stable_sort(members, std::greater{}, &TroopsMemberData::fightPower);
            break;
        case TroopsMemberSortEnum::Contribution:
            std::ranges::stable_sort(members, std::greater{}, &TroopsMemberData::contribution);
            break;
        case TroopsMemberSortEnum::Level:  // the server does not tell the members' levels
            break;
    }
    return members;
}

TroopsMemberPtr TroopsData::GetCommanderData() const {
    for (const auto& [id, member] : _memberList) {
        if (member->troopsJob == TroopsMemberJobEnum::Commander) return member;
    }
    return nullptr;
}

TroopsMemberPtr TroopsData::GetMainPlayerData() const {
    const Ref<PlayerUnit> player = MainPlayer();
    return player ? GetMemberData(player->id()) : nullptr;
}

TroopsMemberJobEnum TroopsData::GetJob(u32 playerID) const {
    // Id 0 stands for no player and is not looked up.
    const TroopsMemberPtr member = playerID != 0 ? GetMemberData(playerID) : nullptr;
    return member ? member->troopsJob : TroopsMemberJobEnum::Max;
}

void TroopsData::ChangeJob(u32 playerID, TroopsMemberJobEnum job) {
    if (const TroopsMemberPtr member = GetMemberData(playerID)) member->troopsJob = job;
}

u32 TroopsData::UpdataMemeberContribution(u32 playerID, u32 contribution, u32 /*total*/) {
    const TroopsMemberPtr member = GetMemberData(playerID);
    // Stores the new value and returns the difference in one step: from 120 to 150 it returns 30.
    // An unknown member gives 0.
    return member ? contribution - std::exchange(member->contribution, contribution) : 0;
}

void TroopsData::UpdateMemeberName(u32 playerID, std::string name) {
    if (const TroopsMemberPtr member = GetMemberData(playerID)) member->name = std::move(name);
}

void TroopsData::AddApplyList(TroopsApplyPtr data) {
    if (!data) return;
    const u32 playerID = data->playerID;
    // The first application stays, so a repeated one does not replace its data.
    _applyList.try_emplace(playerID, std::move(data));
}

void TroopsData::RemoveApplyList(u32 playerID) {
    // An id that was not in the list causes neither an event nor a refresh of the dot.
    if (!_applyList.erase(playerID)) return;
    Dispatch<EventTypes::TroopsEvent>(TroopsEventEnum::UpdateApplyList);
    UpdatePrompt(PromptType::TroopsHallTab);
}

}  // namespace ombrix
