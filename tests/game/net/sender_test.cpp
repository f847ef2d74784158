/*
 * Calls the static senders and compares the bytes that reach a fake link with frames written out
 * in hex. A frame starts with its whole length, high byte first, followed by two bytes that name
 * the message; the numbers in the body go low byte first. A string is preceded by four times its
 * length, so "ab" is 08 61 62.
 */
#include <gmock/gmock.h>

#include "game/net/handlers/battle_msg_sender.h"
#include "game/net/handlers/friend_msg_sender.h"
#include "game/net/handlers/login_msg_sender.h"
#include "game/net/handlers/match_msg_sender.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/net/handlers/scene_msg_sender.h"
#include "game/net/handlers/troops_msg_sender.h"
#include "support/game/fake_link.h"

// Passes only if exactly one frame has gone out since the last take, so a stray earlier frame
// fails it too. Running the hex through FromHex and Hex evens out blanks and letter case. It
// expands to two statements and needs a link in scope.
#define EXPECT_SENDS(call, hex) \
    call;                       \
    EXPECT_THAT(link.TakeSent(), testing::ElementsAre(Hex(FromHex(hex)))) << #call

namespace ombrix {
namespace {

class Sender : public testing::Test {
protected:
    // Appears as 21 in the expected frames.
    static constexpr SceneRuleType kRule{33};

    FakeLink link;
};

TEST_F(Sender, LoginPutsTheSessionFirstAndNeedsAnAccount) {
    // Without an account nothing may be sent: a frame from here would show up in the next check.
    // An empty account does go out, as a single 00.
    LoginMsgSender::PlayerLogin(PlatformType::None, std::nullopt, "s", "g");
    EXPECT_SENDS(LoginMsgSender::PlayerLogin(PlatformType::None, "", "s", "g"), "000A 0100 00 0473 00 0467");
    EXPECT_SENDS(LoginMsgSender::CreatePlayer(7, "ab", JobType::MoZu, SexType::Male),
                 "000D 0101 07000000 086162 03 01");
}

TEST_F(Sender, FieldsGoInWireOrderNotArgumentOrder) {
    using P = PlayerMsgSender;
    // The third argument, 3, goes first in two bytes, then the type, then 2 in four bytes.
    EXPECT_SENDS(P::EquipItem(EquipType{1}, 2, 3), "000B 0411 0300 01 02000000");
    EXPECT_SENDS(P::ExchangeItem(1, ExchangeType::Rune, true, 4), "000A 040E 02 0100 0400 01");
    EXPECT_SENDS(P::QueryPlayer(7, "a", QueryPlayerType::QueryTroopsPlayer), "000B 0414 02 07000000 0461");
    EXPECT_SENDS(P::SendChatMassege("a", ChatChannelEnum::PrivateChat, ChatInfoType::JoinRoom, kRule, 5, 6),
                 "000F 0401 04 0461 02 21 0500 06000000");
    // Here true goes out as 00.
    EXPECT_SENDS(P::SendShowItemMsg(9, true), "0009 0438 00 09000000");
    EXPECT_SENDS(P::SendBetOn(kRule, 4, true, 2), "0008 0434 21 04 01 02");
    EXPECT_SENDS(FriendMsgSender::SendAddFriend(FriendType::Black, 7), "0009 0900 07000000 02");
}

TEST_F(Sender, WideArgumentsAreCut) {
    using P = PlayerMsgSender;
    EXPECT_SENDS(P::SendMail(MailOperateType::ReadMail, (u64{1} << 32) + 9), "0009 0406 02 09000000");
    // 0x165 is cut to 0x65 but still fills two bytes, and 0x10002 keeps only its low 16 bits, 2.
    EXPECT_SENDS(P::QueryRecord(RecordType{0x165}, 0x10002), "0008 0413 6500 0200");
    EXPECT_SENDS(P::UpdateNumerical(NumericalType::ClientSaveValues, ClientSaveType::GuideID, 5),
                 "000B 0404 12 0400 05000000");
    EXPECT_SENDS(P::DynTaskBuy(DynTaskType{2}, 0x101, 3), "0009 0418 0200 01 0300");
}

TEST_F(Sender, ListsCarryTheirOwnLength) {
    using P = PlayerMsgSender;
    EXPECT_SENDS(P::SmeltItem({}), "0006 0410 0000");
    EXPECT_SENDS(P::DecomposeItem({{5, 3}}), "000C 040F 0100 05000000 0300");
    EXPECT_SENDS(P::SendUpgradeXingJun(1, 5, {{2, 3}}), "000D 0431 0100 01 02000000 0300");
    EXPECT_SENDS(P::SendXuanNvEquipCompound({7}, 5), "0009 042C 01 07000000");
    // The count has one byte, so 256 entries wrap to 0 and no entry follows.
    EXPECT_SENDS(P::SendSetSkillSort(std::vector<u16>(256)), "0005 0423 00");
}

TEST_F(Sender, LongPathIsCutToWhatItsCountCanHold) {
    EXPECT_SENDS(SceneMsgSender::SendMove(1, {{1, -2}}), "0011 0702 01000000 01 0000803F 000000C0");

    // A plain cut of 300 to one byte would give 44; the path is shortened to 255 points instead,
    // so count and contents agree.
    SceneMsgSender::SendMove(1, std::vector<Vec2>(300));
    EXPECT_EQ(link.Take<C2SMoveMsg>().at(0).moveList.size(), 255u);
}

TEST_F(Sender, BattleMatchAndGuildRequests) {
    EXPECT_SENDS(BattleMsgSender::RequestArenaObject(kRule), "0006 0502 21 00");
    // The last argument, 99, does not appear in the frame.
    EXPECT_SENDS(BattleMsgSender::SendJoinTeamRoom(kRule, 1, 2, 99), "000B 0505 21 0100 02000000");
    EXPECT_SENDS(BattleMsgSender::RequestDamageRank(kRule, 3), "0007 0706 21 0300");
    EXPECT_SENDS(MatchMsgSender::SendQuitMatch(), "0004 0801");
    EXPECT_SENDS(TroopsMsgSender::TroopsAddMember(7, true), "0009 0605 07000000 01");
    EXPECT_SENDS(TroopsMsgSender::TroopsModifyCondition(TroopsJoinCondition::AutoAcceptFightPowerFit, 2),
                 "0009 0609 01 02000000");
}

}  // namespace
}  // namespace ombrix
