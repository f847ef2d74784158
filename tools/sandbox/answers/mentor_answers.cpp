// Mentors and apprentices: the veteran teaches one apprentice, is invited by a mentor, and sees who seeks one.

#include <algorithm>

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/relation_messages.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"
#include "sandbox/role.h"

namespace ombrix::sandbox {
namespace {

using enum MentorAndPupiltype;

constexpr u32 kSecondsPerDay = 86'400;
/// Breaking a bond keeps a player from new ones for this long.
constexpr u32 kPunishment = 3'600;

// The cast: Lian invites the veteran, Kai is the veteran's apprentice, Rui and Mo seek a mentor.
constexpr size_t kInvitingMentor = 0;
constexpr size_t kApprentice = 8;
constexpr size_t kSeekers[]{10, 11};

/// How far the sample apprentice has come with the day's tasks; a task of growing to a level counts theirs.
constexpr std::pair<u16, u8> kApprenticeProgress[]{{32680, 0}, {32681, 12}, {32682, 10}};

u8 ProgressOf(const Person& person, u16 taskID, u8 value) {
    const DCTaskEx* task = DataConfigExtraFactory::GetTaskEx(taskID);
    if (!task || task->targets.empty()) return value;
    const u32 target = task->targets.begin()->first;
    const bool isLevel = target >> 24 == ToNumber(TaskTargetType::Level);
    return isLevel ? static_cast<u8>(std::min<u32>(person.level, UINT8_MAX)) : value;  // the record's width
}

u32 Relation(Game& game, MentorAndPupiltype subtype) {
    return static_cast<u32>(game.role().GetNumerical(NumericalType::MentorAndPupilData, subtype));
}

void SetRelation(Game& game, MentorAndPupiltype subtype, u32 value) {
    game.SetNumerical(NumericalType::MentorAndPupilData, subtype, value);
}

void Teach(Game& game) {
    Role& role = game.role();
    role.SetNumerical(NumericalType::MentorAndPupilData, BigPupil, People()[kApprentice].id);
    role.SetNumerical(NumericalType::MentorAndPupilData, BigPupilTime, game.now() - kSecondsPerDay);
}

void SendSeekersAndOffers(Game& game) {
    if (!game.isVeteran() || Relation(game, MentorID) != 0) return;
    S2CLookForMentorListMsg seekers;
    for (const size_t index : kSeekers) seekers.datas.push_back({People()[index].id, People()[index].name, People()[index].level});
    const Person self = PersonOf(game.role());
    seekers.datas.push_back({self.id, self.name, self.level});  // the veteran seeks one as well
    game.Send(std::move(seekers));
    const Person& mentor = People()[kInvitingMentor];
    game.Send(S2CRecruitNotifyMsg{mentor.id, mentor.name, mentor.level});
}

void SendCard(Game& game, MentorAndPupiltype relation) {
    const Person* person = FindPerson(Relation(game, relation));
    if (!person) return;
    S2CMentorOrPupilDataMsg card{.playerID = person->id,
                                 .name = person->name,
                                 .job = person->job,
                                 .sex = person->sex,
                                 .level = person->level};
    if (relation != MentorID) {
        for (const auto& [taskID, value] : kApprenticeProgress)
            card.tasks.push_back({taskID, ProgressOf(*person, taskID, value)});
    }
    game.Send(std::move(card));
}

void Respond(Game& game, const C2SResponseRecruitMsg& request) {
    if (!request.agree || Relation(game, MentorID) != 0 || !FindPerson(request.targetID)) return;
    if (game.now() < Relation(game, PunitiveTime)) return;
    SetRelation(game, MentorTime, game.now());
    SetRelation(game, TheWorkMask, Relation(game, TheWorkMask) | 1);  // a new mentor passes power at once
    SetRelation(game, MentorID, request.targetID);
}

/// A seeker takes the invitation at once, into the first free place.
void Invite(Game& game, const C2SRecruitNotifyMsg& request) {
    const Person* seeker = FindPerson(request.targetID);
    const DCNumericalEx* cost =
        DataConfigExtraFactory::GetNumericalEx(ToNumber(NumericalType::MentorAndPupilData), ToNumber(MentorID), 0);
    if (!seeker || !cost) return;
    const MentorAndPupiltype place = Relation(game, BigPupil) == 0 ? BigPupil : LittlePupil;
    if (Relation(game, place) != 0 || !Pay(game, cost->materials, TriggerType::None)) return;
    SetRelation(game, place == BigPupil ? BigPupilTime : LittlePupilTime, game.now());
    SetRelation(game, place, seeker->id);
    game.Send(S2CUpdateLookForMentorMsg{true, seeker->id, seeker->name, seeker->level});
}

void Seek(Game& game, const C2SLookForMentorMsg&) {
    const Person self = PersonOf(game.role());
    game.Send(S2CUpdateLookForMentorMsg{false, self.id, self.name, self.level});
}

/// The mentor's power of the day, once it has been passed: the experience that the mentor's card shows, the teaching
/// row's of the player's level.
void ReceivePower(Game& game) {
    if ((Relation(game, TheWorkMask) & 1) == 0 || (Relation(game, AcceptWorkMask) & 1) != 0) return;
    SetRelation(game, AcceptWorkMask, Relation(game, AcceptWorkMask) | 1);
    if (const DCDynamicEx* teaching = DynamicRow(DynamicDataType::MentorTeachData, game.role().player.level))
        Grant(game, teaching->secondCapitals, TriggerType::None);
}

void Mentoring(Game& game, const C2SUpdateNumericalMsg& request) {
    const auto subtype = static_cast<MentorAndPupiltype>(request.subtype);
    switch (subtype) {
        case MentorID:
        case BigPupil:
        case LittlePupil:
            return SendCard(game, subtype);  // never an update of the id, which would ask again
        case TheWorkMask: {
            const u32 bit = request.value == Relation(game, BigPupil)      ? 2
                            : request.value == Relation(game, LittlePupil) ? 4
                                                                           : 0;
            if (bit != 0) SetRelation(game, TheWorkMask, Relation(game, TheWorkMask) | bit);
            return;
        }
        case AcceptWorkMask:
            return ReceivePower(game);
        case CancelRelationship:
            for (const MentorAndPupiltype place : {MentorID, BigPupil, LittlePupil}) {
                if (request.value == 0 || Relation(game, place) != request.value) continue;
                SetRelation(game, PunitiveTime, game.now() + kPunishment);
                SetRelation(game, place, 0);
            }
            return;
        case LowApprenticeship:
        case HighApprenticeship: {
            const DCNumericalEx* row =
                DataConfigExtraFactory::GetNumericalEx(ToNumber(NumericalType::MentorAndPupilData), request.subtype, 0);
            if (!row || request.value == 0 || request.value != Relation(game, MentorID)) return;
            if (!Pay(game, row->materials, TriggerType::None)) return;
            Grant(game, row->incomes, TriggerType::None);
            SetRelation(game, MentorID, 0);
            return;
        }
        default:
            return;
    }
}

}  // namespace

void AddMentorAnswers(Answers& answers) {
    answers.OnVeteran(Teach);
    answers.OnEnter(SendSeekersAndOffers);
    answers.On<C2SResponseRecruitMsg>(Respond);
    answers.On<C2SRecruitNotifyMsg>(Invite);
    answers.On<C2SLookForMentorMsg>(Seek);
    answers.OnNumerical(NumericalType::MentorAndPupilData, Mentoring);
}

}  // namespace ombrix::sandbox
