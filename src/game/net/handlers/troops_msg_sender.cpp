/*
 * Wraps each guild request in its message struct and passes it to the inherited `Send`. No method
 * checks rank, membership or arguments, or changes local guild data; such changes are made by the
 * `TroopsMsgRecver` handlers when the server's messages arrive.
 */
#include "game/net/handlers/troops_msg_sender.h"

#include "game/net/messages/troops_messages.h"

namespace ombrix {

void TroopsMsgSender::CreateTroops(const std::string& name, u8 level) {
    Send(C2STroopsCreateMsg{.name = name, .level = level});
}

void TroopsMsgSender::DismissTroops() {
    Send(C2STroopsDismissMsg{});
}

void TroopsMsgSender::QuitTroops() {
    Send(C2STroopsQuitMsg{});
}

void TroopsMsgSender::TroopsApply(u32 troopsID) {
    Send(C2STroopsApplyMsg{.troopsID = troopsID});
}

void TroopsMsgSender::TroopsCancelApply(u32 troopsID) {
    Send(C2STroopsCancelApplyMsg{.troopsID = troopsID});
}

void TroopsMsgSender::TroopsAddMember(u32 id, u8 agree) {
    Send(C2STroopsAddMemberMsg{.memberID = id, .agree = agree});
}

// True goes out as 1 and false as 0, in the same field that the other overload fills with its
// number unchanged.
void TroopsMsgSender::TroopsAddMember(u32 id, bool agree) {
    Send(C2STroopsAddMemberMsg{.memberID = id, .agree = agree});
}

void TroopsMsgSender::TroopsKickMember(u32 id) {
    Send(C2STroopsKickMemberMsg{.memberID = id});
}

void TroopsMsgSender::TroopsChangeJob(u32 id, TroopsMemberJobEnum job) {
    Send(C2STroopsChangeJobMsg{.memberID = id, .job = job});
}

// For callers that hold the job as a plain number. The cast checks no range, so the number must be
// one that `TroopsMemberJobEnum` has.
void TroopsMsgSender::TroopsChangeJob(u32 id, u8 job) {
    Send(C2STroopsChangeJobMsg{.memberID = id, .job = static_cast<TroopsMemberJobEnum>(job)});
}

void TroopsMsgSender::TroopsModifyNotice(u8 noticeType) {
    Send(C2STroopsModifyNoticeMsg{.type = noticeType});
}

// Also sent by `TroopsMsgRecver::OnTroopsCreateMsg`, with `None` and 0, right after a guild is
// created.
void TroopsMsgSender::TroopsModifyCondition(TroopsJoinCondition condition, u32 limitFight) {
    Send(C2STroopsModifyConditionMsg{.condition = condition, .limitFightPower = limitFight});
}

void TroopsMsgSender::TroopsSearch(const std::string& name) {
    Send(C2STroopsSearchMsg{.name = name});
}

void TroopsMsgSender::TroopsQueryInfo() {
    Send(C2STroopsQueryInfoMsg{});
}

void TroopsMsgSender::TroopsQueryRecord(TroopsRecordType type) {
    Send(C2STroopsQueryRecordMsg{.type = type});
}

void TroopsMsgSender::TroopsQueryList() {
    Send(C2STroopsQueryTroopsListMsg{});
}

void TroopsMsgSender::SendChangeTroopsName(const std::string& name) {
    Send(C2STroopsChangeNameMsg{.name = name});
}

}  // namespace ombrix
