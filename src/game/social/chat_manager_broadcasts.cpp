// The wording of the server's broadcasts.

#include <algorithm>

#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/scene/scene_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/stage_name.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr TextId kQualityColors{21};
constexpr TextId kStreakEnded{653};
constexpr TextId kRoomInvitation{667};
constexpr TextId kBossFellTo{671};
constexpr TextId kBossFell{672};
constexpr TextId kOrdealInvitation{679};
constexpr TextId kContestTitles{732};
constexpr TextId kFewDraws{733};
constexpr TextId kManyDraws{734};
constexpr TextId kWeddingKinds{834};
constexpr TextId kDrawNames{845};
constexpr TextId kDrawWinnings{846};
constexpr TextId kOfferNames{861};
constexpr TextId kFactionVictory{894};
constexpr TextId kKingGrades{990};

constexpr size_t kManyDrawsFrom = 10;
// Grades below this are not announced, and the parts of kKingGrades are counted from it.
constexpr u32 kFirstAnnouncedKingGrade = 3;

/// The texts for a run of victories, by its length.
constexpr std::pair<i32, TextId> kStreaks[] = {{3, TextId{654}},  {5, TextId{655}},  {8, TextId{656}},
                                               {10, TextId{657}}, {15, TextId{658}}, {20, TextId{659}},
                                               {30, TextId{659}}};

/// A broadcast as the server sent it, with its row.
struct News {
    // These are views of the caller's data, not copies, so a News must not outlive the call that
    // made it.
    const DCBroadcast& row;
    std::span<const std::string> texts;
    std::span<const i32> datas;

    /// The row's own text, filled in.
    std::string Say(const auto&... arguments) const { return Format(TextOf(row.languageId), arguments...); }
    // The index is not checked here. The counts in kWordings guarantee that the texts a wording
    // uses are there.
    std::string Player(size_t index = 0) const { return GameHelper::AddClickName(texts[index]); }
    /// The scene rule of the first two numbers.
    const DCSceneRule* scene() const { return DataConfigFactory::GetSceneRule(datas[0], datas[1]); }
    /// The item of the first number.
    const DCItem* item() const { return DataConfigFactory::GetItem(datas[0]); }
};

void Append(std::string& list, std::string_view separator, const std::string& entry) {
    // Testing the list instead of an index lets callers skip entries without leaving a stray
    // separator.
    if (!list.empty()) list += separator;
    list += entry;
}

std::string PlayerList(const News& news, std::string_view separator) {
    std::string list;
    // Takes whatever number of texts arrived as player names; the count in kWordings is just the
    // least.
    for (size_t i = 0; i < news.texts.size(); ++i) Append(list, separator, news.Player(i));
    return list;
}

std::string ItemLink(const DCItem& item, i32 count) {
    // The caption is coloured by quality, while the link around it carries id and count: item 501
    // with a count of 3 links to ItemID@501|3.
    const std::string caption = GameHelper::GetQualityText(Format("{0}*{1}", item.name, count), item.quality);
    return Format("[u][url=ItemID@{0}|{1}]", item.id, count) + caption + "[/url][/u]";
}

/// The numbers are pairs of item and count.
std::string ItemList(const News& news) {
    std::string list;
    // A last number without a partner is ignored, so five numbers give two items at most. Items
    // without a row are left out.
    for (size_t i = 0; i + 1 < news.datas.size(); i += 2) {
        if (const DCItem* item = DataConfigFactory::GetItem(news.datas[i])) {
            Append(list, ",", ItemLink(*item, news.datas[i + 1]));
        }
    }
    return list;
}

// The simple wordings here fill the row's own text, so broadcast types that share a function still
// read differently.
std::string AboutPlayer(const News& news) {
    return news.Say(news.Player());
}

std::string AboutTwoPlayers(const News& news) {
    return news.Say(news.Player(0), news.Player(1));
}

std::string AboutPlayers(const News& news) {
    return news.Say(PlayerList(news, ","));
}

std::string AboutNothing(const News& news) {
    return news.Say();
}

std::string ItemWon(const News& news) {
    const DCItem* item = news.item();
    // Yellow items are not announced; the empty string means that nothing is shown. The link has a
    // count of 1.
    return item && item->quality != EquipQuality::Yellow ? news.Say(news.Player(), ItemLink(*item, 1)) : "";
}

std::string DrawWinnings(const News& news) {
    // Uses a fixed text instead of the row's own; the row's subtype picks the name of the draw.
    return TextOf(kDrawWinnings, news.Player(), TextPart(kDrawNames, news.row.subtype), ItemList(news));
}

std::string PlayerInScene(const News& news) {
    return news.scene() ? news.Say(news.Player(), news.scene()->name) : "";
}

std::string MonsterAppeared(const News& news) {
    // The monster is the third number, which is why the table asks for three.
    const DCMonster* monster = DataConfigFactory::GetMonster(news.datas[2]);
    return monster ? news.Say(monster->name) : "";
}

std::string Streak(const News& news) {
    for (const auto& [length, text] : kStreaks) {
        // The length must match exactly: a run of 5 is announced, a run of 6 is not. The runs of
        // 20 and 30 share a text and differ by the length filled in.
        if (length == news.datas[0]) return TextOf(text, news.Player(), length);
    }
    return {};
}

std::string StreakEnded(const News& news) {
    return TextOf(kStreakEnded, news.Player(0), news.Player(1), news.datas[0]);
}

std::string RoomInvitation(const News& news) {
    const DCSceneRule* scene = news.scene();
    if (!scene) return {};
    // Both texts take the player and the scene; the type of the scene rule decides between them.
    return TextOf(scene->type == SceneRuleType::BaShiYiNan ? kOrdealInvitation : kRoomInvitation, news.Player(),
                  scene->name);
}

std::string BossFell(const News& news) {
    const DCSceneRule* scene = news.scene();
    if (!scene) return {};
    // An empty name means that no player is credited, and then the text names the scene alone. The
    // text itself must still be sent, or the count in kWordings rejects the broadcast.
    return news.texts[0].empty() ? TextOf(kBossFell, scene->name) : TextOf(kBossFellTo, news.Player(), scene->name);
}

std::string ContestTitle(const News& news) {
    return news.Say(PlayerList(news, "，"), TextPart(kContestTitles, news.datas[0]));
}

std::string Draws(const News& news) {
    // The choice depends on how many numbers came, not on their values: nine give kFewDraws, ten
    // give kManyDraws. The first number is the one shown.
    return TextOf(news.datas.size() >= kManyDrawsFrom ? kManyDraws : kFewDraws, news.Player(), news.datas[0]);
}

std::string ItemMade(const News& news) {
    const DCItem* item = news.item();
    if (!item) return {};
    // The first number is the item and the others are merely counted, so four numbers say 3. The
    // table guarantees at least one, which keeps the subtraction from wrapping.
    return news.Say(news.Player(), news.datas.size() - 1, GameHelper::GetQualityText(item->name, item->quality));
}

std::string SkillsLearnt(const News& news) {
    std::string skills;
    for (const i32 id : news.datas) {
        // Unknown skills are left out. If none is known, the text is still shown with an empty
        // list.
        if (DataConfigFactory::GetSkill(id)) Append(skills, ",", GameHelper::GetSkillColorName(id, 0));
    }
    return news.Say(news.Player(), skills);
}

std::string GuildRecruiting(const News& news) {
    return news.Say(news.Player(), news.datas[0], news.texts[1]);
}

std::string PlayerAndName(const News& news) {
    // The second text goes in as it came, without the click link that AboutTwoPlayers would give
    // it.
    return news.Say(news.Player(), news.texts[1]);
}

std::string SouthGateFell(const News& news) {
    // Wording this broadcast has a side effect: an open fight panel gets its boss data requested
    // anew.
    if (HasPanelOpened(PanelEnum::TroopsFightPanel)) {
        SceneManager::Inst().RequestAllBossData(SceneRuleType::TroopsBattle, 0);
    }
    return AboutPlayer(news);
}

std::string Wedding(const News& news) {
    const i32 kind = news.datas[0];
    // The kind serves twice, as the part of kWeddingKinds and as the quality that colours it.
    return news.Say(news.Player(0), news.Player(1),
                    GameHelper::GetQualityText(TextPart(kWeddingKinds, kind), static_cast<EquipQuality>(kind)));
}

std::string FlowersGiven(const News& news) {
    const DCItem* item = news.item();
    if (!item) return {};
    // The colour opens before the count and closes after the name, so the words between them take it too.
    return news.Say(news.Player(0), news.Player(1),
                    Format("[{0}]{1}", TextPart(kQualityColors, item->quality), news.datas[1]),
                    Format("{0}[-]", item->name));
}

std::string EventNotice(const News& news) {
    constexpr u16 kAnnouncedEvent = 7;
    return news.row.subtype == kAnnouncedEvent ? news.Say() : "";
}

std::string OfferTaken(const News& news) {
    switch (news.row.subtype) {
        // The subkey picks a part of kOfferNames here, but goes into the text as a plain number
        // for 41 and 42. Subtypes not listed show nothing.
        case 12: return news.Say(news.Player(), ItemList(news), TextPart(kOfferNames, news.row.subkey));
        case 15:
        case 33:
        case 100: return news.Say(news.Player(), ItemList(news));
        case 41:
        case 42: return news.Say(news.Player(), news.row.subkey, ItemList(news));
        default: return {};
    }
}

std::string FactionVictory(const News& news) {
    // Part 0 is the sentence, and part 1 or 2 goes into it: a first number of 0 picks part 1, any
    // other picks part 2.
    return TextPart(kFactionVictory, 0, TextPart(kFactionVictory, news.datas[0] != 0 ? 2 : 1));
}

std::string HelpWanted(const News& news) {
    // A number that stands for no stage leaves this empty, and then nothing is shown.
    const auto stage = StageName(news.datas[0]);
    return stage ? news.Say(news.Player(), *stage) : "";
}

std::string HelpGiven(const News& news) {
    const auto stage = StageName(news.datas[0]);
    return stage ? news.Say(news.Player(0), news.Player(1), *stage) : "";
}

std::string KingGradeReached(const News& news) {
    const u32 grade = GameHelper::GetKingChampionshipStage(news.datas[0], true);
    // Has to come before the subtraction, which is unsigned and would wrap for grade 2. Grade 3
    // takes part 0, grade 5 part 2.
    if (grade < kFirstAnnouncedKingGrade) return {};
    return news.Say(news.Player(), TextPart(kKingGrades, grade - kFirstAnnouncedKingGrade));
}

std::string TextAndNumber(const News& news) {
    return news.Say(news.texts[0], news.datas[0]);
}

std::string ServerNotice(const News& news) {
    constexpr u16 kLastNoticeKind = 2;
    // Subtypes 0 to 2 are shown, higher ones are not.
    return news.row.subtype <= kLastNoticeKind ? news.Say(news.texts[0]) : "";
}

/// How one type of broadcast is worded, and how many texts and numbers that takes.
struct Wording {
    u16 type;
    // The least counts, not exact ones. The functions index texts and numbers without checking, so
    // a function that starts to use a further one needs its counts here raised as well.
    size_t texts;
    size_t numbers;
    std::string (*compose)(const News&);
};

// Looked up by type, so the order does not matter. A type without an entry, such as 1009, shows
// nothing.
constexpr Wording kWordings[] = {
    {1001, 1, 0, AboutPlayer},     {1002, 1, 1, ItemWon},         {1003, 1, 0, AboutPlayer},
    {1004, 1, 0, AboutPlayer},     {1005, 1, 2, DrawWinnings},    {1006, 1, 2, PlayerInScene},
    {1007, 0, 3, MonsterAppeared}, {1008, 1, 0, AboutPlayer},     {1010, 1, 1, Streak},
    {1011, 2, 1, StreakEnded},     {1012, 1, 3, RoomInvitation},  {1013, 1, 2, BossFell},
    {1014, 1, 0, AboutPlayer},     {1015, 1, 1, ContestTitle},    {1016, 1, 1, Draws},
    {1017, 1, 1, ItemMade},        {1018, 1, 1, SkillsLearnt},    {1019, 2, 1, GuildRecruiting},
    {1020, 2, 0, PlayerAndName},   {1021, 2, 0, AboutTwoPlayers}, {1022, 1, 0, SouthGateFell},
    {1023, 1, 0, AboutPlayers},    {1024, 0, 0, AboutNothing},    {1025, 1, 0, AboutPlayers},
    {1026, 2, 1, Wedding},         {1027, 2, 2, FlowersGiven},    {1028, 0, 0, EventNotice},
    {1029, 1, 1, OfferTaken},      {1030, 0, 1, FactionVictory},  {1031, 1, 1, HelpWanted},
    {1032, 2, 1, HelpGiven},       {1033, 2, 0, AboutTwoPlayers}, {1034, 1, 1, KingGradeReached},
    {3000, 1, 1, TextAndNumber},   {3001, 1, 0, ServerNotice},
};

}  // namespace

std::string ChatManager::GetSystemMsg(const DCBroadcast& row, std::span<const std::string> texts,
                                      std::span<const i32> datas) {
    const Wording* wording = std::ranges::find(kWordings, row.type, &Wording::type);
    // The test for the end comes first, since the others read the entry found. Type 1027 needs two
    // texts and two numbers; with just one number it gives an empty string and its function is not
    // called.
    if (wording == std::end(kWordings) || texts.size() < wording->texts || datas.size() < wording->numbers) return {};
    return wording->compose({row, texts, datas});
}

}  // namespace ombrix
