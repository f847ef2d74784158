// The title and the text of each kind of system mail.

#include <algorithm>

#include "engine/core/string_extension.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/mail_manager.h"
#include "game/social/stage_name.h"
#include "game/view/ui/game_helper.h"

namespace ombrix {
namespace {

constexpr TextId kKingReward{610};
constexpr TextId kFirstClear{682};
constexpr TextId kFieldBossKilled{746};
constexpr TextId kNoMentor{807};
constexpr TextId kNewMentor{808};
constexpr TextId kFactionResult{903};
constexpr TextId kAssistReward{912};
constexpr TextId kTournamentOut{924};
constexpr TextId kTournamentQualified{925};
constexpr TextId kTournamentRounds{985};

// First key of the UI rows that KingRewardText reads; the grade is the second.
constexpr u16 kKingGradeRows = 131;
constexpr u32 kLastQualifyingPlace = 16;

// ---- What a mail fills into its text. ----

u32 Number(const MailData& mail) {
    return mail.value;
}

/// For places that the server counts from 0.
u32 Place(const MailData& mail) {
    return mail.value + 1;
}

// Stored text is returned as it is, without Format, so braces in it are left alone.
std::string StoredTitle(const MailData& mail) {
    return mail.title;
}

std::string Stored(const MailData& mail) {
    return mail.content;
}

std::string ItemName(const MailData& mail) {
    return GameHelper::GetItemName(mail.value, 0, CapitalType::Item, true);
}

// Ignores the mail and reads the player's present rank, so the wording follows the rank at the
// time the mail is shown.
u32 ImmortalRank(const MailData&) {
    return MainNumerical(NumericalType::PlayerXianWei);
}

std::string Round(const MailData& mail) {
    return TextPart(kTournamentRounds, mail.value);
}

// A boss's mail names its scene rule as type << 16 | index.
SceneRuleType BossRuleType(const MailData& mail) {
    // A value of 327683 is 5 * 65536 + 3, which gives type 5 here and index 3 in BossRuleIndex.
    return static_cast<SceneRuleType>(mail.value >> 16);
}

u8 BossRuleIndex(const MailData& mail) {
    // The cast keeps the lowest eight bits and drops both the type and anything in bits 8 to 15.
    return static_cast<u8>(mail.value);
}

// Gives nothing when no rule matches the type and index, and leaves it to each caller to choose
// what to show instead.
std::optional<u32> BossLevel(const MailData& mail) {
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(BossRuleType(mail), BossRuleIndex(mail));
    if (!rule) return std::nullopt;
    return GameHelper::GetLevel(rule->needNumerical);
}

// ---- The regular wordings: a text or a part of one, with what is filled into it. ----

template <u32 id, auto... fill>
std::string Text([[maybe_unused]] const MailData& mail) {
    // Each fill is a function named in the template arguments. The pack calls them all on the same
    // mail and passes the results in the order written: Text<933, ItemName> puts the item's name
    // into text 933. With no fills the mail goes unused.
    return Format(TextOf(TextId{id}), fill(mail)...);
}

// Parts count from 0, and many mails keep their title and body as two parts of one text, as 829
// does with parts 0 and 1.
template <u32 id, int part, auto... fill>
std::string Part([[maybe_unused]] const MailData& mail) {
    return Format(TextPart(TextId{id}, part), fill(mail)...);
}

/// The part that the mail's value picks.
template <u32 id>
std::string PartByValue(const MailData& mail) {
    return Format(TextPart(TextId{id}, mail.value));
}

// A missing scene rule gives an empty string, so a title or text made here can be blank.
template <u32 id>
std::string WithBossLevel(const MailData& mail) {
    const auto level = BossLevel(mail);
    return level ? TextOf(TextId{id}, *level) : "";
}

// ---- The irregular ones. ----

/// The text is the server's, so it is no format: any brace but those of {0} stays as it is.
std::string ActivityText(const MailData& mail) {
    return StringExtension::ReplaceAll(mail.content, "{0}", std::to_string(mail.value));
}

std::string MentorTitle(const MailData& mail) {
    // Empty content means that there is no mentor; otherwise it fills the new mentor's text.
    // MentorText must make the same choice, so that part 0 as title and part 1 as body come from
    // one text.
    return TextPart(mail.content.empty() ? kNoMentor : kNewMentor, 0);
}

std::string MentorText(const MailData& mail) {
    return mail.content.empty() ? TextPart(kNoMentor, 1) : TextPart(kNewMentor, 1, mail.content);
}

/// A comma between two names becomes "、"; any other is dropped.
std::string JoinNames(std::string_view names) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != ',') {
            joined += names[i];
        } else if (i > 0 && i + 1 < names.size() && names[i - 1] != ',' && names[i + 1] != ',') {
            joined += "、";
        }
    }
    return joined;
}

/// The value holds the ordeal's scene rule: its type in the second byte, its index in the first.
std::string FirstClearText(const MailData& mail) {
    // The layout differs from that of a boss's mail: 1283 is 5 * 256 + 3, so the type is 5 and the
    // index 3. Without a rule the stored content is shown alone.
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(mail.value >> 8 & 0xff, mail.value & 0xff);
    return rule ? TextOf(kFirstClear, JoinNames(mail.content), rule->chapter, rule->section) : mail.content;
}

std::string FieldBossText(const MailData& mail) {
    const auto level = BossLevel(mail);
    const BossPtr boss = SceneManager::Inst().GetBossData(BossRuleType(mail), BossRuleIndex(mail));
    // Without a level or boss data the text is empty; a boss whose monster row is missing falls
    // back to the stored content.
    if (!level || !boss) return {};
    const DCMonster* monster = DataConfigFactory::GetMonster(boss->monsterID);
    return monster ? TextOf(kFieldBossKilled, monster->name, *level) : mail.content;
}

std::string FactionResultText(const MailData& mail) {
    const bool won = mail.value == 1;
    // Part 0 of this text is the mail's title, so the results start at 1: a value of 1 picks part
    // 1, and every other value part 2.
    return TextPart(kFactionResult, won ? 1 : 2);
}

std::string KingRewardText(const MailData& mail) {
    // The value is turned into a grade first, and the grade's row supplies the name for the text.
    // A grade without a row leaves the body empty.
    const u32 grade = GameHelper::GetKingChampionshipStage(mail.value, false);
    const DCUiConfig* row = DataConfigFactory::GetUiConfig(kKingGradeRows, grade);
    return row ? TextPart(kKingReward, 0, row->name) : "";
}

std::string AssistRewardText(const MailData& mail) {
    // The value names a stage and the content fills the first place in the text. A stage without a
    // name leaves the body empty.
    const auto stage = StageName(mail.value);
    return stage ? TextOf(kAssistReward, mail.content, *stage) : "";
}

std::string TournamentScoreText(const MailData& mail) {
    // The limit is included: 16 takes the qualifying text and 17 the other. Both have the value
    // filled in.
    return TextOf(mail.value <= kLastQualifyingPlace ? kTournamentQualified : kTournamentOut, mail.value);
}

// The regular templates and the irregular functions share one signature, so that plain function
// pointers to either can stand in the same table.
struct Wording {
    TriggerType trigger;
    std::string (*title)(const MailData&);
    std::string (*content)(const MailData&);
};

// Fallback for triggers without a row: the title and the content appear just as stored.
constexpr Wording kAsSent{TriggerType::None, StoredTitle, Stored};

// One row for each trigger, with its title first and its body second. The search stops at the
// first match, so a second row for a trigger would never be used; otherwise the order has no
// effect. Each function must read the mail's value the way that trigger fills it: Place adds 1 to
// a count from 0, Number shows it unchanged.
constexpr Wording kWordings[] = {
    {TriggerType::LimitTimeOver, Text<932>, Text<933, ItemName>},
    {TriggerType::MonthCard, PartByValue<850>, PartByValue<850>},
    {TriggerType::HonourCard, PartByValue<851>, PartByValue<851>},
    {TriggerType::DynTask, StoredTitle, ActivityText},
    {TriggerType::ArenaRankList, Text<929>, Text<931, Number>},
    {TriggerType::ProposalBeRepulse, Part<829, 0>, Part<829, 1, Stored>},
    {TriggerType::Divorce, Part<144, 0>, Part<144, 1>},
    {TriggerType::Wedding, Text<831>, Text<146, Stored>},
    {TriggerType::Apprenticeship, MentorTitle, MentorText},
    {TriggerType::PupilTask, Text<793>, Text<794, Stored>},
    {TriggerType::AllPeopleBossKilled, WithBossLevel<742>, WithBossLevel<743>},
    {TriggerType::Answer, Text<432>, Text<433, Place>},
    {TriggerType::CloudNineRankReward, Text<620>, Text<623, Place>},
    {TriggerType::CloudNineTaskReward, Text<622>, Text<624>},
    {TriggerType::DragonDamageRankReward, Part<611, 1>, Part<612, 0, Number>},
    {TriggerType::TroopsBattleScore, Part<611, 0>, Part<612, 1, Number>},
    {TriggerType::TroopsBossDamageRank, Part<613, 0>, Part<614, 0>},
    {TriggerType::TroopsBossBossKilled, Part<613, 2>, Part<614, 2>},
    {TriggerType::TroopsBossShield, Part<613, 3>, Part<614, 3>},
    {TriggerType::TroopsBossAuction, Part<613, 1>, Part<614, 1, Stored>},
    {TriggerType::CrossBossDamageRank, Part<616, 1>, Part<617, 1, Number>},
    {TriggerType::CrossBossBossKilled, Part<616, 2>, Part<617, 2>},
    {TriggerType::CrossBossShield, Part<616, 3>, Part<617, 3>},
    {TriggerType::CrossBossJoinReward, Part<616, 0>, Part<617, 0>},
    {TriggerType::BetOn, Text<678>, PartByValue<677>},
    {TriggerType::BaShiYiNanFrist, Text<681>, FirstClearText},
    {TriggerType::CrossBossRank, Part<730, 0>, Part<731, 0, Place>},
    {TriggerType::CrossBossJoin, Part<730, 1>, Part<730, 1>},
    {TriggerType::AllPeopleBossJoin, WithBossLevel<742>, WithBossLevel<744>},
    {TriggerType::FieldBoss, Text<745>, FieldBossText},
    {TriggerType::PlayerXianWei, Text<773>, Text<774, ImmortalRank>},
    {TriggerType::PlayerXianWeiTargat, Text<777>, Text<778, ImmortalRank>},
    {TriggerType::EquipBagFull, Text<786>, Text<787, Stored>},
    {TriggerType::HouseQuality, Part<844, 0>, Stored},
    {TriggerType::XianMoDaZhanRank, Part<902, 0>, Part<902, 1, Number>},
    {TriggerType::XianMoDaZhanWeekRank, Part<917, 0>, Part<917, 1, Number>},
    {TriggerType::TroopsKick, Part<901, 0>, Part<901, 1>},
    {TriggerType::XianMoDaZhanCampReward, Part<903, 0>, FactionResultText},
    {TriggerType::XianMoDaZhanTaskReward, Part<904, 0>, Part<904, 1>},
    {TriggerType::WangZheWeekReward, Part<609, 0>, KingRewardText},
    {TriggerType::WangZheWeekRewardEx, Part<609, 1>, Part<610, 1, Place>},
    {TriggerType::AssistBattleReward, Text<913>, AssistRewardText},
    {TriggerType::XianDaoHuiScoreReward, Text<923>, TournamentScoreText},
    {TriggerType::XianDaoHuiSucceed, Part<926, 0>, Part<927, 0, Round>},
    {TriggerType::XianDaoHuiFail, Part<926, 1>, Part<927, 1, Round>},
};

const Wording& WordingOf(const MailData& mail) {
    const Wording* wording = std::ranges::find(kWordings, mail.trigger, &Wording::trigger);
    // The reference stays valid after the return, because both the table and the fallback have
    // static storage.
    return wording != std::end(kWordings) ? *wording : kAsSent;
}

}  // namespace

// Title and content are looked up separately, but the same trigger leads both to the same row.
// Nothing is cached, so a text is built anew on each call.
std::string MailManager::GetTitle(const MailData& mail) const {
    return WordingOf(mail).title(mail);
}

std::string MailManager::GetContent(const MailData& mail) const {
    return WordingOf(mail).content(mail);
}

}  // namespace ombrix
