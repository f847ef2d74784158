/*
 * Keeps a player's ties to others: the partner, the mentors on offer, the invitations received and
 * the mentor or pupils already taken. Requests and answers to proposals and invitations are passed
 * straight to the message sender without changing the unit, while the other methods maintain the
 * lists and tell the UI through events and prompts. A search for a mentor is held back by a flag
 * that a timer raises again.
 */
#include "engine/event/event_manager.h"
#include "engine/time/timer_manager.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr TextId kSearchedRecently{174};
// Limits the invitations kept, so that the list cannot grow without end.
constexpr size_t kMaxInvitations = 20;

}  // namespace

void PlayerUnit::SetPartnerUpgradeTimes(std::vector<u32> times) {
    _partnerUpgradeTimes = std::move(times);
    Dispatch<EventTypes::UpdateHouseExp>();
}

void PlayerUnit::MarriageProposal(u32 targetID, bool isWife, u8 type) const {
    PlayerMsgSender::MarriageProposal(targetID, isWife, type);
}

void PlayerUnit::ResponseProposal(u32 targetID, bool agree) const {
    PlayerMsgSender::ResponseProposal(targetID, agree);
}

void PlayerUnit::GiveWedding(u32 targetID, u8 type) const {
    PlayerMsgSender::GiveWedding(targetID, type);
}

void PlayerUnit::UpdateMentorDataList(LookForMentorPtr data, bool remove) {
    if (!data) return;
    // The old entry goes in either case, so a removal needs no more from the data than its
    // playerID.
    _mentorDataList.erase(data->playerID);
    if (!remove) _mentorDataList[data->playerID] = data;
}

void PlayerUnit::LookForMentor() {
    if (!_isLookMentor) {
        AddBroadcast(TextOf(kSearchedRecently));
        return;
    }
    // The flag is lowered before the request is sent, and the timer raises it after the configured
    // time; until then a further call only shows the text.
    _isLookMentor = false;
    TimerManager::Inst().AddListener({this, [this] { _isLookMentor = true; }},
                                     GameConstant::GetValue(ConstantType::LookForMentorCoolTime), 1);
    PlayerMsgSender::LookForMentor();
}

void PlayerUnit::AddRecruitNotifyData(RecruitNotifyPtr data) {
    // Compares pointers, not contents, so a second record from the same player still counts as
    // new.
    if (!data || std::ranges::count(_recruitNotifylist, data) != 0) return;

    // Room is made before adding: with 20 invitations held, the oldest at the front goes and the
    // new one becomes the last.
    if (_recruitNotifylist.size() >= kMaxInvitations) _recruitNotifylist.erase(_recruitNotifylist.begin());
    _recruitNotifylist.push_back(std::move(data));
    Dispatch<EventTypes::LookForMentorList>();
}

// A playerID of 0 clears the whole list; any other removes the first invitation from that player,
// if there is one. The prompt is refreshed in each case.
void PlayerUnit::ClearRecruitNotifyList(u32 playerID) {
    const auto first = std::ranges::find(_recruitNotifylist, playerID, &RecruitNotifyData::playerID);
    if (playerID == 0) {
        _recruitNotifylist.clear();
    } else if (first != _recruitNotifylist.end()) {
        _recruitNotifylist.erase(first);
    }
    UpdatePrompt(PromptType::LookMaster);
}

void PlayerUnit::OnRecruitNotify(u32 targetID) const {
    PlayerMsgSender::OnRecruitNotify(targetID);
}

void PlayerUnit::OnResponseRecruit(u32 targetID, bool agree) const {
    PlayerMsgSender::OnResponseRecruit(targetID, agree);
}

// Null stores nothing, so a call with it simply reads the list. It also keeps null out of the
// entries that CleanMentorOrPuilTaskData goes through.
const OrderedMap<u32, MentorOrPupilPtr>& PlayerUnit::SetMentorOrPuilData(const MentorOrPupilPtr& data) {
    if (data) _mentorOrPupilList[data->playerID] = data;
    return _mentorOrPupilList;
}

MentorOrPupilPtr PlayerUnit::GetMentorOrPuilData(MentorAndPupiltype type) const {
    if (type > MentorAndPupiltype::LittlePupil) return nullptr;
    // The numerical stored under the type holds the other player's ID, which the second lookup
    // turns into the record.
    return GetMentorOrPuilData(GetNumerical(NumericalType::MentorAndPupilData, type));
}

void PlayerUnit::CleanMentorOrPuilTaskData() {
    for (const auto& [playerID, relation] : _mentorOrPupilList) {
        // Only the progress is reset; the tasks and the relations themselves stay.
        for (auto& [taskID, task] : relation->tasks) task.value = 0;
    }
}

}  // namespace ombrix
