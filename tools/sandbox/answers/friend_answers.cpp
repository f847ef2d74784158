// Contact lists, gifts and other players' profiles.

#include <algorithm>
#include <map>
#include <vector>

#include "game/data/game_constant.h"

#include "game/net/messages/friend_messages.h"
#include "game/net/messages/social_messages.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

// The day's gifts, under `FriendCorrelation`.
constexpr Subtype kGiftsCollectedToday = 0;
constexpr Subtype kGiftsGivenToday = 1;
/// The Friendship points of each gift collected, which the Friendship shop takes.
constexpr u32 kFriendshipPerGift = 10;

// The game state behind every friend answer: for each list type, the ids of its players with the
// state of their gift. Names, levels and the rest are not kept here but read from the `Person`
// whenever an entry is sent.
struct Contacts {
    std::map<FriendType, std::map<u32, FriendGiveType>> lists;
};

// Creates an empty list the first time a type is asked for, so callers need no check. The
// reference is to the stored list itself: assigning or erasing through it changes what later
// requests see.
std::map<u32, FriendGiveType>& ListOf(Game& game, FriendType type) {
    return game.role().State<Contacts>().lists[type];
}

/// The sample world gives a player one immortal rank for every ten levels.
u8 RankOf(const Person& person) {
    constexpr u16 kLevelsPerRank = 10;
    constexpr u16 kHighestRank = 25;
    // Integer division drops the remainder: level 87 gives rank 8, levels below 10 give 0, and
    // from level 250 on the rank stays at 25.
    return static_cast<u8>(std::min<u16>(person.level / kLevelsPerRank, kHighestRank));
}

// Joins the two sources of an entry: `gift` comes from the role's own list, everything else from
// the person, with the offline time worked out against the game's clock at the moment of sending.
StFriendData EntryOf(const Game& game, const Person& person, FriendGiveType gift) {
    return {.id = person.id,
            .job = person.job,
            .name = person.name,
            .level = person.level,
            .vipLv = person.vipLevel,
            .troopsName = person.troopsName,
            .power = person.fightPower,
            .xianweiLevel = RankOf(person),
            .onlineStatus = person.online(),
            .giveStatus = gift,
            .offlineTime = person.OfflineTime(game.now()),
            .sex = person.sex};
}

void Suggest(Game& game) {
    // These are positions in `People()`, not player ids. None of them is among the players
    // `Befriend` follows, so nobody is both suggested and followed at the start.
    for (const size_t index : {1, 8, 10})
        ListOf(game, FriendType::Recommend)[People()[index].id] = FriendGiveType::NoGive;
}

// Assigns whole lists, replacing whatever they held before.
void Befriend(Game& game) {
    using enum FriendGiveType;
    const auto id = [](size_t index) { return People()[index].id; };
    // Eight followed make two pages; of the followers, two are not followed back.
    ListOf(game, FriendType::Attention) = {{id(0), Give},    {id(2), Give}, {id(3), Give}, {id(4), HasGive},
                                           {id(5), Give},    {id(6), Give}, {id(7), Give}, {id(9), HasGive}};
    ListOf(game, FriendType::Fans) = {{id(3), CanGet}, {id(5), HasGet}, {id(8), NoGive}, {id(1), CanGet}};
    ListOf(game, FriendType::Black) = {{id(11), NoGive}};
    // The gifts already given and collected today are counted as the day's, as the buttons show them.
    const auto count = [&](FriendType type, FriendGiveType done) {
        return std::ranges::count_if(ListOf(game, type), [done](const auto& entry) { return entry.second == done; });
    };
    // Two followed players, at positions 4 and 9, stand at HasGive, so 2 gifts are given; one
    // follower, at position 5, stands at HasGet, so 1 is collected. `PassGifts` goes on from these
    // numbers, so they must match the lists.
    game.role().SetNumerical(NumericalType::FriendCorrelation, kGiftsGivenToday, count(FriendType::Attention, HasGive));
    game.role().SetNumerical(NumericalType::FriendCorrelation, kGiftsCollectedToday, count(FriendType::Fans, HasGet));
}

// Sends the list even when it is empty, so a search always gets a reply. Each id must be one that
// `FindPerson` knows, since the result is dereferenced unchecked; the lists are filled only with
// ids taken from a `Person`.
void SendList(Game& game, FriendType type) {
    S2CSyncFriendListMsg list{.listType = type};
    for (const auto& [id, gift] : ListOf(game, type)) list.friends.push_back(EntryOf(game, *FindPerson(id), gift));
    game.Send(std::move(list));
}

// Leaves out the suggested players, which go out only when the client searches for that list.
void SendOwnLists(Game& game) {
    for (const FriendType type : {FriendType::Attention, FriendType::Fans, FriendType::Black}) {
        if (!ListOf(game, type).empty()) SendList(game, type);
    }
}

/// A new day: gifts can be given again, and the followers who gave yesterday give again.
void StartTheDay(Game& game) {
    for (auto& [id, gift] : ListOf(game, FriendType::Attention)) {
        if (gift == FriendGiveType::HasGive) gift = FriendGiveType::Give;
    }
    for (auto& [id, gift] : ListOf(game, FriendType::Fans)) {
        // A follower's gift not yet collected stays CanGet and does not pile up, and a follower at
        // NoGive still has nothing to collect.
        if (gift == FriendGiveType::HasGet) gift = FriendGiveType::CanGet;
    }
    SendOwnLists(game);
}

void AddOne(Game& game, const Person& person, FriendType type) {
    ListOf(game, FriendType::Recommend).erase(person.id);
    // `try_emplace` keeps an entry that is already there, so adding a followed player again does
    // not turn HasGive back into Give. The message then carries the state that was kept.
    const auto entry = ListOf(game, type).try_emplace(person.id, FriendGiveType::Give).first;
    game.Send(S2CAddFriendMsg{EntryOf(game, person, entry->second), type});
}

/// Player 0 on the followed list stands for every suggested player.
void Add(Game& game, const C2SAddFriendMsg& request) {
    if (request.playerID == 0 && request.listType == FriendType::Attention) {
        std::vector<u32> suggested;
        // The ids are copied first because `AddOne` erases each player from the suggested list,
        // which would invalidate the iterator of a loop running over it.
        for (const auto& [id, gift] : ListOf(game, FriendType::Recommend)) suggested.push_back(id);
        for (const u32 id : suggested) AddOne(game, *FindPerson(id), FriendType::Attention);
        return;
    }
    // An id that belongs to nobody changes no list and gets no reply.
    if (const Person* person = FindPerson(request.playerID)) AddOne(game, *person, request.listType);
}

void Remove(Game& game, const C2SDeleteFriendMsg& request) {
    // Erasing an id that is not on the list does nothing, and the reply is sent all the same.
    ListOf(game, request.listType).erase(request.playerID);
    game.Send(S2CDeleteFriendMsg{request.playerID, request.listType});
}

/// Moves gifts on from one state to the next: one player's, or with id 0 everybody's, as far as the day's count
/// `counter` allows; the number moved.
u32 PassGifts(Game& game, FriendType type, u32 playerID, FriendGiveType from, FriendGiveType to, Subtype counter,
              ConstantType cap) {
    const u64 done = game.role().GetNumerical(NumericalType::FriendCorrelation, counter);
    const u64 most = GameConstant::GetValue(cap);
    S2CUpdateGiveStatusMsg update{.listType = type, .state = to};
    for (auto& [id, gift] : ListOf(game, type)) {
        // `done` is the count before this request and the ids gathered so far are added to it, so
        // the cap holds within one request too. With a cap of 5 and 3 done, the two lowest
        // matching ids move and the others keep their state.
        if (gift != from || (playerID != 0 && playerID != id) || done + update.playerIDs.size() >= most) continue;
        gift = to;
        update.playerIDs.push_back(id);
    }
    // Taken before `update` is moved into `Send`, after which its ids can no longer be counted.
    const auto moved = static_cast<u32>(update.playerIDs.size());
    // With nothing moved, the counter stays as it is and no message goes out; callers can take 0
    // as nothing to reward.
    if (moved == 0) return 0;
    game.AddNumerical(NumericalType::FriendCorrelation, counter, moved);
    game.Send(std::move(update));
    return moved;
}

void SendProfile(Game& game, const C2SQueryPlayerMsg& request) {
    const auto send = [&](const Person& person) {
        // Either the id or the name is enough to match, so one handler serves both kinds of query.
        // Each match sends its own reply, and no match sends none.
        if (person.id != request.playerID && person.name != request.name) return;
        game.Send(S2CQueryPlayerMsg{request.queryKey,
                                    {.id = person.id,
                                     .serverID = Game::kServerID,
                                     .name = person.name,
                                     .troopsName = person.troopsName,
                                     .job = person.job,
                                     .sex = person.sex,
                                     .vipLevel = person.vipLevel,
                                     .level = person.level,
                                     .fightPower = person.fightPower}});
    };
    for (const Person& person : People()) send(person);
    // The player's own role is checked apart from `People()`, through a `Person` built from its
    // current state.
    send(PersonOf(game.role()));
}

void SendPresence(Game& game, const C2SPlayerGameSatusMsg& request) {
    const Person* person = FindPerson(request.playerID);
    // A player `FindPerson` does not know is reported as offline; the null check must come before
    // the call to `online()`.
    game.Send(S2CPlayerGameSatusMsg{request.playerID, person && person->online()});
}

}  // namespace

void AddFriendAnswers(Answers& answers) {
    answers.OnBirth(Suggest);
    answers.OnVeteran(Befriend);
    answers.OnEnter(SendOwnLists);
    answers.OnNewDay(StartTheDay);
    answers.On<C2SSearchFriendMsg>(
        [](Game& game, const C2SSearchFriendMsg& request) { SendList(game, request.listType); });
    answers.On<C2SAddFriendMsg>(Add);
    answers.On<C2SDeleteFriendMsg>(Remove);
    answers.On<C2SGiveGiftMsg>([](Game& game, const C2SGiveGiftMsg& request) {
        // Giving only moves the state and the day's count; nothing is paid or received for it
        // here, so the number moved is ignored.
        PassGifts(game, FriendType::Attention, request.playerID, FriendGiveType::Give, FriendGiveType::HasGive,
                  kGiftsGivenToday, ConstantType::MaxGiveCount);
    });
    answers.On<C2SGetGiftMsg>([](Game& game, const C2SGetGiftMsg& request) {
        const u32 collected = PassGifts(game, FriendType::Fans, request.playerID, FriendGiveType::CanGet,
                                        FriendGiveType::HasGet, kGiftsCollectedToday, ConstantType::MaxGetCount);
        if (collected == 0) return;
        // Pays once for the whole request, by the number of gifts that really moved: three
        // collected together give 30 points, and gifts held back by the day's cap give none.
        GiveAmount(game,
                   {.type = CapitalType::Money,
                    .subType = ToNumber(MoneyType::FriendMoney),
                    .count = collected * kFriendshipPerGift},
                   TriggerType::None);
    });
    answers.On<C2SQueryPlayerMsg>(SendProfile);
    answers.On<C2SPlayerGameSatusMsg>(SendPresence);
}

}  // namespace ombrix::sandbox
