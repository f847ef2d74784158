/*
 * Turns the server's result codes into notices for the player. A handler lists the codes it
 * explains as `Notice` rows and gives them to `Explain`, which shows the text of the matching row
 * or does nothing. Login differs, as its code goes unfiltered to `LoginManager`, and scene errors
 * can also raise an event or write to the log.
 */
#include "game/net/handlers/error_msg_recver.h"

#include "engine/core/debug.h"
#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/net/login_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

/// The text, or the part of a text, that explains a result code.
template <class Result>
struct Notice {
    Result code;
    TextId text;
    // Some texts hold several messages. A number picks one of them, counted from 0; empty stands
    // for the whole text.
    std::optional<int> part = {};
};

// `Result` is deduced from `code` alone, since the nested braces of the rows take no part in
// deduction. The rows are then built for that enum, so a code of another family does not compile.
template <class Result>
void Explain(Result code, std::initializer_list<Notice<Result>> notices) {
    // The search stops at the first match, so if a code were listed twice, only its first row
    // would count.
    const auto notice = std::ranges::find(notices, code, &Notice<Result>::code);
    // A handler drops a code simply by leaving it out of its list.
    if (notice == notices.end()) return;
    // The test is whether a part is present, not whether it is nonzero, so part 0 works. In the
    // troops list, `LimitLevel` shows part 0 of text 750, while `SameName` has no part and shows
    // all of text 756.
    AddBroadcast(notice->part ? TextPart(notice->text, *notice->part) : TextOf(notice->text));
}

// The texts that serve several codes.
constexpr TextId kCannotAfford{91};
constexpr TextId kMarriageRefusals{138};  // its first part, "not online", suits any family
// The mentor list uses parts 0 to 4 of this text.
constexpr TextId kMentorRefusals{161};
constexpr TextId kTeamFull{631};
// Of this text and the next two, the lists below use parts 0 and 1, so the order of the parts in
// the table matters.
constexpr TextId kDonationRefusals{766};
constexpr TextId kGuildShortages{767};
constexpr TextId kFriendRefusals{769};
// The scene and team families share this text, the next one and `kTeamFull`, so the player reads
// the same words whichever family reports the refusal.
constexpr TextId kNoSuchTeam{823};
constexpr TextId kAlreadyInTeam{824};

/// Refusals that point at a mistake in the client or the tables, and so concern the developers only.
bool IsWorthLogging(SceneResult code) {
    using enum SceneResult;
    // The range includes both ends and depends on the numeric order of the enum: a code inserted
    // between `SystemMax` and `NoBirthTrap` is logged without a change here.
    return (code >= SystemMax && code <= NoBirthTrap) || code == BeGather || code == ObectError || code == Dead;
}

}  // namespace

void ErrorMsgRecver::OnLoginErrorMsg(const S2CLoginErrorMsg& msg) {
    LoginManager::Inst().OnLoginResult(msg.errorCode);
}

void ErrorMsgRecver::OnFriendErrorMsg(const S2CFriendErrorMsg& msg) {
    using enum FriendResult;
    // `using enum` stays inside each function because families reuse names: `TeamFull` and
    // `LevelLimit`, for example, each occur in two of them.
    Explain(msg.errorCode, {{PlayerNotExist, kFriendRefusals, 0}, {NotMe, kFriendRefusals, 1}});
}

void ErrorMsgRecver::OnBattleErrorMsg(const S2CBattleErrorMsg& msg) {
    using enum BattleResult;
    Explain(msg.errorCode, {
                               {Cooling, TextId{886}},
                               {ObjectDead, TextId{887}},
                               {TargetInBattle, TextId{885}},
                               {HasAssist, TextId{916}},
                           });
}

void ErrorMsgRecver::OnTroopsErrorMsg(const S2CTroopsErrorMsg& msg) {
    using enum TroopsResult;
    // Refusals that other families have too borrow their texts: `MoneyNotEnough` shows what the
    // skill and marriage lists show for a lack of funds.
    Explain(msg.errorCode, {
                               {SameName, TextId{756}},
                               {ToopsIDError, TextId{757}},
                               {FullMember, TextId{758}},
                               {FullList, TextId{759}},
                               {MoneyNotEnough, kCannotAfford},
                               {PrivilegeNotEnough, TextId{760}},
                               {ForbiddenJoin, TextId{761}},
                               {LimitLevel, TextId{750}, 0},
                               {Offline, kMarriageRefusals, 0},
                               {MaxCount, TextId{763}},
                               {Frequency, TextId{764}},
                               {VIPNotEnough, TextId{317}},
                               {NotCommander, TextId{765}},
                               {DonateNotEnough, kDonationRefusals, 0},
                               {DonateCapitals, kDonationRefusals, 1},
                               {TroopsCapitalNotEnough, kGuildShortages, 0},
                               {TroopsDataEmpty, kGuildShortages, 1},
                               {NotTroopsMember, TextId{768}},
                           });
}

void ErrorMsgRecver::OnChangeNameErrorMsg(const S2CChangeNameErrorMsg& msg) {
    using enum ChangeNameResult;
    Explain(msg.errorCode, {{PlayerNameRepeat, TextId{878}}, {TroopsNameRepeat, TextId{905}}});
}

void ErrorMsgRecver::OnSceneErrorMsg(const S2CSceneErrorMsg& msg) {
    using enum SceneResult;
    // `InterruptGather` has no row in the list below, so the player gets no notice of it; the
    // event is how listeners learn of the interruption.
    if (msg.errorCode == InterruptGather) Dispatch<EventTypes::Gather>(0u);
    // Logging does not replace the notice: a logged code would still be shown if it had a row.
    if (IsWorthLogging(msg.errorCode)) OmbrixDebug::Log(EnumName(msg.errorCode));
    Explain(msg.errorCode, {
                               {BeLooted, TextId{802}},
                               {FightPowerLimit, TextId{632}},
                               {TeamFull, kTeamFull},
                               {TeamNotExist, kNoSuchTeam},
                               {InTeam, kAlreadyInTeam},
                           });
}

void ErrorMsgRecver::OnSkillErrorMsg(const S2CSkillErrorMsg& msg) {
    using enum SkillResult;
    Explain(msg.errorCode, {{NeedLevel, TextId{4}}, {CapitalNotEnough, kCannotAfford}, {LevelLimit, TextId{3}}});
}

void ErrorMsgRecver::OnMarriageErrorMsg(const S2CMarriageErrorMsg& msg) {
    using enum MarriageResult;
    // Every row but `NoMoney` takes its own part of one text, 0 to 5, so reordering the parts of
    // that text would mix up the messages.
    Explain(msg.errorCode, {
                               {PlayerOffline, kMarriageRefusals, 0},
                               {NoAttention, kMarriageRefusals, 1},
                               {HasSendPropose, kMarriageRefusals, 2},
                               {Married, kMarriageRefusals, 3},
                               {TargetMarried, kMarriageRefusals, 4},
                               {NoMoney, kCannotAfford},
                               {TodayMarriageCount, kMarriageRefusals, 5},
                           });
}

void ErrorMsgRecver::OnMentorAndPupilErrorMsg(const S2CMentorAndPupilErrorMsg& msg) {
    using enum MentorAndPupilResult;
    // Part numbers do not follow row positions. The offline case comes from the marriage text, so
    // the second row, `HasSend`, is part 0 of the mentor text.
    Explain(msg.errorCode, {
                               {PlayerOffline, kMarriageRefusals, 0},
                               {HasSend, kMentorRefusals, 0},
                               {HasMentor, kMentorRefusals, 1},
                               {TargetHasMentor, kMentorRefusals, 2},
                               {PupilFull, kMentorRefusals, 3},
                               {TargetPupilFull, kMentorRefusals, 4},
                           });
}

void ErrorMsgRecver::OnTeamErrorMsg(const S2CTeamErrorMsg& msg) {
    using enum TeamResult;
    Explain(msg.errorCode, {
                               {InBattle, TextId{814}},
                               {TimeLimit, TextId{898}},
                               {LevelLimit, TextId{899}},
                               {TeamFull, kTeamFull},
                               {TeamNotExist, kNoSuchTeam},
                               {InTeam, kAlreadyInTeam},
                           });
}

}  // namespace ombrix
