// Server messages and records against literal bytes: a round trip alone cannot catch a wrong field list.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "game/net/records/player_records.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

/// The message is written as `hex`, and reading `hex` uses every byte and loses nothing.
template <MessageRecord T>
void ExpectFrame(const T& message, std::string_view hex) {
    // The expected text goes through FromHex and Hex as well, so the spaces that group a literal
    // into fields do not count: both sides end up in the one layout that Hex prints.
    const std::string expected = Hex(FromHex(hex));
    EXPECT_EQ(Hex(BuildFrame(message)), expected);

    ByteArray frame(FromHex(hex));
    // The header has to be read first, as it leaves the frame at its body, where ReadMessage
    // starts. In "0004 0102" the whole frame is header, and its length of 4 counts the length
    // bytes too.
    OmbrixNetHeader().Read(frame);
    // The message read back is compared by the bytes it builds, so the records need no equality
    // operator here.
    EXPECT_EQ(Hex(BuildFrame(ReadMessage<T>(frame))), expected);
    EXPECT_FALSE(frame.hasError());
    // A field missing from the reading side would leave bytes over.
    EXPECT_EQ(frame.bytesAvailable(), 0);
}

TEST(Wire, LoginAndSync) {
    ExpectFrame(S2CKickPlayerMsg{}, "0004 0102");
    // The numbers count upwards, so two swapped fields of one width show up. A string is led by
    // four times its length: 04 for one character here, and likewise 08 for the two bytes of the
    // array in the next message.
    ExpectFrame(S2CPlayerLoginMsg{"s", 1, AdultType::Nonage, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, true, false, true,
                                  LoginResult::NeedCreatePlayer},
                "002E 0100 0473 01000000 02 03000000 04000000 05000000 06000000 07000000 08000000 09000000"
                "0A 0B 0C 01 00 01 13");
    // Counts differ in width: one byte for the list of containers, two for the items inside each,
    // so an empty container still ends in 0000.
    ExpectFrame(S2CPlayerDataMsg{ByteArray(FromHex("AA BB")), {{ItemContainerType::RuneBag, {}}}},
                "000B 0101 08AABB 01 04 0000");
    ExpectFrame(S2CSyncSysBroadcastMsg{1012, 2, 3, {"a", ""}, {-1}},
                "0015 0203 F403 0200 03000000 02 0461 00 01 FFFFFFFF");
    ExpectFrame(S2CLoginErrorMsg{LoginResult::PlayerNameRepeat, 1, {7}}, "000C 0300 19 01 0100 07000000");
}

TEST(Wire, Items) {
    ExpectFrame(
        S2CAddItemMsg{TriggerType::Drop, ItemContainerType::ItemBag, {.sn = 10, .id = 1001, .level = 1, .count = 5}},
        "001D 0401 03 02 0A000000 E903 0100 00 0500 00000000 00000000 00 00 0000");
    // With one entry in each list, the awakenLevel behind them proves that both lists end at the
    // right byte. Minus five is FBFFFFFF, signed and lowest byte first.
    ExpectFrame(S2CAddItemMsg{.item = {.attrs = {{AttributeType{2}, 150, 0, -5}}, .skills = {9}, .awakenLevel = 3}},
                "002C 0401 00 00 00000000 0000 0000 00 0000 00000000 00000000"
                "01 02 96000000 00000000 FBFFFFFF 01 0900 0300");
    // Two to the fortieth does not fit 32 bits: a money field written too narrow would come out as
    // zero.
    ExpectFrame(S2CUpdateMoneyMsg{TriggerType::Pay, MoneyType::BindDiamond, u64{1} << 40},
                "000E 0405 01 02 0000000000010000");
}

TEST(Wire, BattleRoundsNestFourDeep) {
    const StAttachEffectData effect{AttachEffectType::SuckBlood, 1, true, 2, 3, 4};
    const StAttackData hit{5, false, 6, 7, AttachEffectType::Crit, {effect}};
    const StBattleRoundsData round{.curRounds = 1, .datas = {{8, 9, {hit}}}};
    // The battle result stands behind all four nested lists, so a count or an element of the wrong
    // size at any depth moves the last byte, 02.
    ExpectFrame(S2CSyncRoundDataMsg{{round}, BattleResultType::Failure},
                "002D 0501 01  01 00 01  08 0900 01  05 00 06000000 0700000000000000 01 01"
                "0F 01 01 02000000 03 0400000000000000  02");
}

TEST(Wire, BossOwnerStandsBetweenTheCountAndItsList) {
    const StPlayerHeadData owner{"o", 5, SexType::Male, JobType::MoZu, 6, 7, 8};
    const StBossData boss{1, 2, 3, 4, {owner}, 9, 10, 11, 12, {{"k", 13, 14}}, 15, 16, 17, 18};
    // The count of owners, 0100, is written before the field of value 4 and the owner itself after
    // it, though the struct holds the 4 ahead of the whole list.
    ExpectFrame(S2CBossDataMsg{SceneRuleType{6}, {boss}},
                "0052 0707 06 01  0100 02000000 0300 0100 04000000  046F 05000000 01 03 0600 07000000 08"
                "0900000000000000 0A00000000000000 0B000000 0C000000"
                "01 046B 0D00000000000000 0E000000  0F 10 1100 12000000");
}

TEST(Wire, FieldsBehindAList) {
    ExpectFrame(S2CUpdateGiveStatusMsg{{1, 2}, FriendType::Fans, FriendGiveType::HasGet},
                "000F 0904 02 01000000 02000000 01 03");
    ExpectFrame(S2CBaptizeSkillMsg{1, {2}, {3, 4}, 5, true}, "0010 042A 0100 01 0200 02 0300 0400 05 01");
    ExpectFrame(S2CSyncAnswerRankMsg{{{"a", 1}}, 2, 3}, "000D 043E 0100 0461 0100 02 0300");
    // The two lists that are not set still take one zero byte each ahead of curHp.
    ExpectFrame(S2CSyncOccupyInfoMsg{.index = 1, .camp = 2, .curHp = 3, .maxHp = 4},
                "0018 044E 01 02 00 00 0300000000000000 0400000000000000");
    ExpectFrame(S2CRankListIndexMsg{RankListArea::Server, RankListType::Pet, -1, {1, 2, 3, "a", {"b"}, {4}}},
                "0020 0412 03 02 FFFFFFFF 01000000 02000000 03000000 0461 01 0462 01 04000000");
}

TEST(Wire, PlayerRecord) {
    const StPlayer player{.id = 1,
                          .name = "a",
                          .level = 2,
                          .money = {3},
                          .numericals = {{NumericalType::ClientSaveValues, 4, 5}},
                          .partnerUpgradeTimes = {6},
                          .yuHunDatas = {{.monsterID = 7, .index = 8, .level = 9}},
                          .expeditionAskHp = 100,
                          .petNames = {{10, "b"}}};
    ByteArray bytes;
    WriteFields(bytes, player);
    // Fields left at their defaults show as zeros, which fixes their widths and places too. The
    // counts are again of two widths: 01 before the money, 0100 before the numericals.
    EXPECT_EQ(Hex(bytes), Hex(FromHex("01000000 00000000 00000000 0461 00 00 0200 0000000000000000 00000000 00"
                                      "01 0300000000000000  00000000 00000000 00000000  0100 12 0400 05000000"
                                      "00 00 00000000 00000000 00 00 00 00 00 00 00  0100 06000000  00"
                                      "01 0700 08 0000000000000000000000000000000000000000000000 09"
                                      "00 00 64 00  01 0A00 0462")));
}

TEST(Wire, ActivityBlockOfLengthZeroTakesTheRestOfTheBody) {
    std::vector<StDynTaskData> sent{{.subtype = 1, .name = "a"}, {.subtype = 2, .desc = "b"}};
    ByteArray body(FromHex("01 00"));
    // Moved to the end, the position makes the block follow its zero length instead of overwriting
    // 01 00.
    body.SetPosition(body.length());
    body.WriteBytes(CompressFields(ToEnd(sent)));
    body.SetPosition(0);

    std::vector<StDynTaskData> read;
    ASSERT_TRUE(UnCompressFields(ReadMessage<S2CDynTaskDataMsg>(body).datas, ToEnd(read)));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].desc, "b");

    ByteArray empty(FromHex("01 00"));
    // Nothing follows the zero length, yet unpacking succeeds and clears the two records that
    // `read` still holds from above.
    EXPECT_TRUE(UnCompressFields(ReadMessage<S2CDynTaskDataMsg>(empty).datas, ToEnd(read)));
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(empty.hasError());
}

}  // namespace
}  // namespace ombrix
