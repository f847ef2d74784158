// The escort. Four people of the sandbox take turns to send a cart down the road; the role may raid each once.
// The role's own cart travels for the constant's time, is raided twice on the way (held off once, robbed once), and
// arrives with the list of raids; its reward, less what was robbed, is paid when the role claims it. Raids and
// revenges are won outright: the sandbox fights no battle for them.

#include <algorithm>
#include <map>

#include "engine/time/timer_group.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/derived_rows.h"
#include "game/data/game_constant.h"
#include "game/net/messages.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using S = EscortsSubType;

constexpr size_t kCarriers = 4;
constexpr size_t kFirstRobber = 4;  // and the one after
// A turn on the road is this travel time plus the rest below, 420 seconds in all; RunRoad derives
// both the carrier and the arrival time from that sum.
constexpr u32 kCarrierSeconds = 300;
constexpr u32 kRestSeconds = 120;   // between two carriers' carts
// How far along the first cart already is when the road starts: 210 of its 300 seconds are gone,
// so it arrives 90 seconds later.
constexpr u32 kFirstCartDone = 210;
constexpr size_t kRecordsKept = 30;
constexpr u32 kRobbed = 1;
constexpr u32 kWon = 1;

// The part of the escort's state that is not held in the EscortsRelated numericals, which keep the
// grade, the end time and the counts.
struct Escorts {
    // The role's own cart lies here too, under Game::kPlayerID.
    std::map<u32, StEscortData> road;  // by owner
    // Zero until RunRoad first runs and sets it.
    u32 roadStart = 0;
    // The raids on the role's current cart. Their number tells RunOwnCart which raid comes next,
    // so StartEscort has to clear them.
    std::vector<StEscortInfoData> raids;
    std::vector<StRecordData> records;
    u32 robbed = 0;
    // Fixed when the cart sets out, so the reward stays doubled even if the window closes on the
    // way.
    bool isDouble = false;
    bool arrived = false;  // the result waits to be claimed
};

Escorts& EscortsOf(Game& game) {
    return game.role().State<Escorts>();
}

u64 Escort(Game& game, S subtype) {
    return game.role().GetNumerical(NumericalType::EscortsRelated, subtype);
}

void SetEscort(Game& game, S subtype, u64 value) {
    game.SetNumerical(NumericalType::EscortsRelated, subtype, value);
}

u32 TravelSeconds() {
    return GameConstant::GetValue<u32>(ConstantType::EscortsMaxTime);
}

// A window text that does not parse counts as no window, and the reward is then not doubled.
bool InDoubleWindow(Game& game) {
    TimerGroup window;
    return window.Parse(GameConstant::GetStr(ConstantType::EscortDoubleTime)) && window.Contain(game.now());
}

StEscortData CartOf(const Person& person, u8 grade, u32 endTime) {
    return {.playerID = person.id, .name = person.name, .troopName = person.troopsName, .sex = person.sex,
            .job = person.job, .type = grade, .fightPower = person.fightPower, .endTime = endTime};
}

void SendRoad(Game& game) {
    S2CSyncEscortDataMsg list;
    for (const auto& [owner, cart] : EscortsOf(game).road) list.datas.push_back(cart);
    game.Send(std::move(list));
}

/// The carriers take turns: one cart at a time travels the road, and a pause follows each. The first is already
/// under way when the role comes in.
void RunRoad(Game& game) {
    // With 500 seconds elapsed, 500 / 420 gives turn 1 and the remainder 80 is below 300, so the
    // second carrier is on the road and its cart ends at roadStart + 420 + 300.
    Escorts& escorts = EscortsOf(game);
    if (escorts.roadStart == 0) escorts.roadStart = game.now() - kFirstCartDone;
    const u32 elapsed = game.now() - escorts.roadStart;
    const u32 turn = elapsed / (kCarrierSeconds + kRestSeconds);
    const bool onRoad = elapsed % (kCarrierSeconds + kRestSeconds) < kCarrierSeconds;
    const Person& carrier = People()[turn % kCarriers];
    for (auto cart = escorts.road.begin(); cart != escorts.road.end();) {
        // Copied before the erase, which invalidates the iterator, because the message below still
        // needs the id. The role's own cart is passed over here; RunOwnCart removes it on arrival.
        const u32 owner = cart->first;
        if (owner == Game::kPlayerID || (onRoad && owner == carrier.id)) {
            ++cart;
            continue;
        }
        cart = escorts.road.erase(cart);
        game.Send(S2CRemoveEscortDataMsg{.playerID = owner});
    }
    // A cart already on the road must not be built anew: its list of raiders would be lost, and
    // Loot would let the role raid it again.
    if (!onRoad || escorts.road.contains(carrier.id)) return;
    const u32 end = escorts.roadStart + turn * (kCarrierSeconds + kRestSeconds) + kCarrierSeconds;
    escorts.road[carrier.id] = CartOf(carrier, static_cast<u8>(turn % 5 + 1), end);
    SendRoad(game);
}

// Revenge reads these values by position: the robber's id at 0, the grade at 3, the status at 5
// and the loot status at 6. Any change of the order has to be made there too.
StRecordData RaidRecord(const Person& robber, u32 grade, u32 lootStatus, u32 status = 0) {
    return {.names = {robber.name, robber.troopsName},
            .values = {robber.id, ToNumber(robber.job), ToNumber(robber.sex), grade, robber.fightPower, status, lootStatus},
            .rewards = {}};
}

void AddRecord(Game& game, StRecordData record) {
    Escorts& escorts = EscortsOf(game);
    // Stored as a copy first, since the message below moves the record away. Past 30 records the
    // oldest goes, which shifts the index of those that remain by one.
    escorts.records.push_back(record);
    if (escorts.records.size() > kRecordsKept) escorts.records.erase(escorts.records.begin());
    game.Send(S2CAddRecordMsg{.type = RecordType::EscortLoot, .subType = 0, .record = std::move(record)});
}

/// A third of the way, a raid that is held off; two thirds, one that robs. Then the cart arrives.
void RunOwnCart(Game& game) {
    Escorts& escorts = EscortsOf(game);
    const u64 end = Escort(game, S::EndTime);
    if (end == 0 || escorts.arrived) return;
    const auto own = escorts.road.find(Game::kPlayerID);
    const u32 grade = static_cast<u32>(Escort(game, S::Grade));
    // Signed, because an update may come after the end time and the difference is then negative.
    const i64 left = static_cast<i64>(end) - game.now();
    const auto people = People();
    // The number of raids due by now. For a journey of 600 seconds it is none with 401 seconds
    // left, one from 400 and two from 200. The loop below adds those still lacking, so a late
    // update or a QuickComplete that skips ahead brings both at once.
    const size_t raids = left <= 0 ? 2 : left * 3 <= TravelSeconds() ? 2 : left * 3 <= 2 * TravelSeconds() ? 1 : 0;
    while (escorts.raids.size() < raids && kFirstRobber + escorts.raids.size() < people.size()) {
        const Person& robber = people[kFirstRobber + escorts.raids.size()];
        const bool heldOff = escorts.raids.empty();
        escorts.raids.push_back({robber.name, heldOff});
        if (!heldOff) ++escorts.robbed;
        AddRecord(game, RaidRecord(robber, grade, heldOff ? 0 : kRobbed));
        // The cart's own data changes only when it is robbed, so a raid that was held off needs no
        // update of the cart.
        if (own != escorts.road.end() && !heldOff) {
            own->second.lootPlayerIDs.push_back(robber.id);
            game.Send(S2CUpdateEscortDataMsg{.data = own->second});
        }
    }
    if (left > 0) return;
    // Keeps later updates from delivering the cart again. The end time stays set until ClaimReward
    // clears it, which also stops StartEscort from sending another cart before the reward is
    // taken.
    escorts.arrived = true;
    escorts.road.erase(Game::kPlayerID);
    game.Send(S2CRemoveEscortDataMsg{.playerID = Game::kPlayerID});
    game.Send(S2CEscortCompletedMsg{.datas = escorts.raids, .beLootCount = static_cast<u8>(escorts.robbed),
                                    .isDouble = escorts.isDouble});
}

void StartEscort(Game& game, const C2SStartEscortMsg&) {
    Escorts& escorts = EscortsOf(game);
    // A nonzero end time means a cart that is still travelling or one whose reward waits to be
    // claimed.
    if (Escort(game, S::EndTime) != 0 ||
        Escort(game, S::EscortCount) >= GameConstant::GetValue<u32>(ConstantType::EscortsMaxCount)) {
        return;
    }
    const u32 grade = std::max<u32>(1, static_cast<u32>(Escort(game, S::Grade)));
    const u32 end = game.now() + TravelSeconds();
    escorts.raids.clear();
    escorts.robbed = 0;
    escorts.isDouble = InDoubleWindow(game);
    SetEscort(game, S::EndTime, end);
    SetEscort(game, S::EscortCount, Escort(game, S::EscortCount) + 1);
    CountDeed(game, TaskTargetType::Escort);  // the daily tasks that ask for escorts follow
    escorts.road[Game::kPlayerID] = CartOf(PersonOf(game.role()), static_cast<u8>(grade), end);
    SendRoad(game);
}

void ChangeEscort(Game& game, const C2SChangeEscortMsg& request) {
    const u32 top = GameConstant::GetValue<u32>(ConstantType::EscortMaxType);
    const u32 grade = std::max<u32>(1, static_cast<u32>(Escort(game, S::Grade)));
    const DCDynamicEx* costs = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::EscortRefreshMoney), 1);
    // Pay stands last in the condition, so nothing is taken when the grade is already at the top,
    // a cart is out or the price row is lacking.
    if (grade >= top || Escort(game, S::EndTime) != 0 || !costs ||
        !Pay(game, request.aKey ? costs->secondCapitals : costs->firstCapitals, TriggerType::None)) {
        return;
    }
    // With aKey set, the second price takes the cart straight to the top grade; otherwise the
    // first price lifts it by one, such as from 2 to 3.
    SetEscort(game, S::Grade, request.aKey ? top : grade + 1);
}

void QuickComplete(Game& game, const C2SQuickCompleteEscortMsg&) {
    const u64 end = Escort(game, S::EndTime);
    // A cart past its end time is left to the regular update, so nobody pays for a journey that is
    // already over.
    if (end == 0 || EscortsOf(game).arrived || game.now() >= end) return;
    const OmbrixDataFunc price = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::QuickComplete));
    if (!Pay(game, price, TriggerType::None)) return;
    // With the end moved to now, RunOwnCart finds no time left, adds the raids that had not yet
    // happened and delivers the cart within this call.
    SetEscort(game, S::EndTime, game.now());
    RunOwnCart(game);
}

/// The reward, doubled in the double window, less what each robbery took of it; the finest cart loses nothing.
void ClaimReward(Game& game, const C2SGetEscortRewardMsg&) {
    Escorts& escorts = EscortsOf(game);
    if (!escorts.arrived) return;
    const u32 grade = static_cast<u32>(Escort(game, S::Grade));
    const u32 times = escorts.isDouble ? 2 : 1;
    const DCDynamicEx* reward = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::EscortReward), grade);
    const DCDynamicEx* loot = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::EscortLootReward), grade);
    if (reward) {
        // For a reward of 100 and a loot of 20 of the same kind, doubled and robbed once, the role
        // gets 200 - 40 = 160. The gain is a copy, so the subtraction does not touch the list it
        // comes from.
        for (StCapitalData gain : AmountsOf(reward->firstCapitals, times)) {
            if (loot && grade != 5) {
                for (const StCapitalData& taken : AmountsOf(loot->firstCapitals, times * escorts.robbed)) {
                    if (taken.type == gain.type && taken.subType == gain.subType && taken.id == gain.id) {
                        // The smaller of the two is taken off, so a loss larger than the gain ends
                        // at zero and not below it.
                        gain.count -= std::min(gain.count, taken.count);
                    }
                }
            }
            GiveAmount(game, gain, TriggerType::None);
        }
    }
    // Done even without a reward row, or the role could never send another cart. The grade was
    // read above, before it falls back to 1.
    escorts.arrived = false;
    SetEscort(game, S::Grade, 1);
    SetEscort(game, S::EndTime, 0);
}

void Loot(Game& game, const C2SLootEscortMsg& request) {
    Escorts& escorts = EscortsOf(game);
    const auto cart = escorts.road.find(request.playerID);
    // The end time is checked because a cart leaves the road only when RunRoad next runs, and so
    // may still be listed after it has arrived.
    if (cart == escorts.road.end() || request.playerID == Game::kPlayerID || game.now() >= cart->second.endTime ||
        Escort(game, S::LootCount) >= GameConstant::GetValue<u32>(ConstantType::EscortLootMaxCount) ||
        std::ranges::count(cart->second.lootPlayerIDs, Game::kPlayerID) != 0) {
        return;
    }
    SetEscort(game, S::LootCount, Escort(game, S::LootCount) + 1);
    // This entry is what bars a second raid on the same cart. It is made before the reward is
    // looked up, so a raid counts even where no loot row exists.
    cart->second.lootPlayerIDs.push_back(Game::kPlayerID);
    if (const DCDynamicEx* loot =
            DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::EscortLootReward), cart->second.type)) {
        Grant(game, loot->firstCapitals, TriggerType::None);
    }
    game.Send(S2CUpdateEscortDataMsg{.data = cart->second});
}

void Revenge(Game& game, const C2SEscortRevengeMsg& request) {
    Escorts& escorts = EscortsOf(game);
    if (request.index >= escorts.records.size()) return;
    StRecordData& record = escorts.records[request.index];
    constexpr size_t kPlayer = 0, kGrade = 3, kStatus = 5, kLootStatus = 6;
    // The index comes from the client's list, which may be older than this one; comparing the
    // robber's id catches a list that has shifted. Only a robbery that is not yet avenged passes.
    if (record.values.at(kPlayer) != request.playerID || record.values.at(kLootStatus) != kRobbed ||
        record.values.at(kStatus) != 0) {
        return;
    }
    // Set before the reward, so the same record cannot be avenged twice; the whole list then goes
    // back to show the new status.
    record.values[kStatus] = kWon;
    if (const DCDynamicEx* loot =
            DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::EscortLootReward), record.values[kGrade])) {
        Grant(game, loot->firstCapitals, TriggerType::None, 2);
    }
    game.Send(S2CQueryRecordMsg{.type = RecordType::EscortLoot, .subType = 0, .records = escorts.records});
}

}  // namespace

void AddEscortAnswers(Answers& answers) {
    answers.OnBirth([](Game& game) { SetEscort(game, S::Grade, 1); });
    answers.OnVeteran([](Game& game) {
        // Three raids of the past: one to avenge, one avenged, one held off.
        const auto people = People();
        Escorts& escorts = EscortsOf(game);
        // Pushed straight into the list and not through AddRecord, so no message goes out for
        // these raids.
        escorts.records.push_back(RaidRecord(people[2], 3, kRobbed));
        escorts.records.push_back(RaidRecord(people[3], 2, kRobbed, kWon));
        escorts.records.push_back(RaidRecord(people[5], 4, 0));
    });
    answers.OnUpdate([](Game& game) {
        RunRoad(game);
        RunOwnCart(game);
    });
    answers.On<C2SQueryEscortMsg>([](Game& game, const C2SQueryEscortMsg&) { SendRoad(game); });
    answers.On<C2SStartEscortMsg>(StartEscort);
    answers.On<C2SChangeEscortMsg>(ChangeEscort);
    answers.On<C2SQuickCompleteEscortMsg>(QuickComplete);
    answers.On<C2SGetEscortRewardMsg>(ClaimReward);
    answers.On<C2SLootEscortMsg>(Loot);
    answers.On<C2SEscortRevengeMsg>(Revenge);
    answers.On<C2SQueryRecordMsg>([](Game& game, const C2SQueryRecordMsg& request) {
        // Queries for other types of record get no reply from this handler.
        if (request.type != RecordType::EscortLoot) return;
        game.Send(S2CQueryRecordMsg{.type = RecordType::EscortLoot, .subType = 0, .records = EscortsOf(game).records});
    });
}

}  // namespace ombrix::sandbox
