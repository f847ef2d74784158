// Every window against the sandbox's veteran: each numerical that a window reads is changed as the server changes it,
// with the window open, and the window is then set beside itself opened afresh on the same state. A label that the
// fresh window draws otherwise than the open one did not follow the update.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "game/player/numerical_reads.h"
#include "game/player/player_unit.h"
#include "game/view/ui/ui_manager.h"
#include "host/base/enum.h"
#include "host/ui/inspect.h"
#include "support/engine/hex.h"
#include "drive/screen.h"
#include "game/data/data_config_factory.h"
#include "game/player/task_manager.h"
#include "game/social/mall_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/item_enums.h"
#include "game/types/tab_enums.h"
#include "support/tools/panel_samples.h"

namespace ombrix {
namespace {

using Labels = std::map<std::string, std::string>;

void Walk(const Node& node, const std::string& path, Labels& labels) {
    if (!ui::IsShown(node)) return;
    if (const auto text = ui::PlainText(node); text && !text->empty()) labels[path] = *text;
    int index = 0;
    for (const Ref<Node>& child : node.children()) {
        Walk(*child, fmt::format("{}/{}#{}", path, child->name(), index++), labels);
    }
}

Labels LabelsOf(PanelEnum type) {
    Labels labels;
    if (const auto root = UIManager::Inst().GetPanelObject(type)) Walk(*root, "", labels);
    return labels;
}

/// Closes the window and opens it afresh on the same state.
void Reopen(QuietGame& game, const PanelSample& sample) {
    game.Close(sample.type);
    game.Open(sample);
    game.driver().Execute("wait 300");
}

u32 Key(NumericalType type, u32 subtype) {
    return ToNumber(type) << 16 | subtype;
}

TEST(TotalsFollowTest, EachWindowFollowsTheNumericalsThatItReads) {
    const char* out = std::getenv("OMBRIX_TOTALS_SWEEP");
    if (!out) GTEST_SKIP() << "a sweep that writes its findings to the file that OMBRIX_TOTALS_SWEEP names";
    const char* only = std::getenv("OMBRIX_TOTALS_ONLY");
    // "i/n": the i-th of n shares of the panels, for runs side by side.
    const char* share = std::getenv("OMBRIX_TOTALS_SHARE");
    int shareIndex = 0, shares = 1;
    if (share) std::sscanf(share, "%d/%d", &shareIndex, &shares);
    int panelIndex = 0;
    std::ofstream report(out);
    QuietGame game;
    const auto play = [&](std::string_view line) { game.driver().Execute(line); };
    const auto push = [&](NumericalType type, u32 subtype, u64 value) {
        play("push " + Hex(BuildFrame(S2CUpdateNumericalMsg{.type = type, .subtype = static_cast<u16>(subtype),
                                                             .value = value})));
    };
    std::set<u32> reads;
    std::set<MoneyType> moneyReads;
    std::set<u32> itemReads;
    WatchItemReads([&](u32 itemID) { itemReads.insert(itemID); });
    WatchNumericalReads([&](const PlayerUnit& owner, NumericalType type, u32 subtype) {
        if (&owner == MainPlayer().get()) reads.insert(Key(type, subtype));
    });
    WatchMoneyReads([&](const PlayerUnit& owner, MoneyType type) {
        if (&owner == MainPlayer().get()) moneyReads.insert(type);
    });
    const std::regex steps("(Level|Skin|Star|Grid|Skill|Intensify|Awaken|JiLing|ShenYuan|NingHun|Hun|Exp)$");
    const std::regex clock(R"(\d+:\d\d|\d+[dhms] |\d+[hms]$)");
    for (const PanelSample& sample : QuietGame::AllPanels()) {
        const std::string name{EnumName(sample.type)};
        if (only && name != only) continue;
        if (panelIndex++ % shares != shareIndex) continue;
        SCOPED_TRACE(name);
        const auto reopen = [&] { Reopen(game, sample); };
        reads.clear();
        moneyReads.clear();
        itemReads.clear();
        game.Open(sample);
        play("wait 600");
        if (!HasPanelOpened(sample.type)) continue;
        const std::set<u32> read = reads;
        const std::set<MoneyType> moneys = moneyReads;
        const std::set<u32> items = itemReads;
        // What differs between two fresh openings is not the state's doing.
        const Labels first = LabelsOf(sample.type);
        reopen();
        Labels base = LabelsOf(sample.type);
        std::set<std::string> volatile_;
        for (const auto& [path, text] : base) {
            const auto other = first.find(path);
            if (other == first.end() || other->second != text || std::regex_search(text, clock)) volatile_.insert(path);
        }
        std::map<NumericalType, int> perType;
        report << fmt::format("## {} reads {} numericals, {} moneys, {} items\n", name, read.size(), moneys.size(),
                              items.size());
        // Each change in turn: a numerical or a balance, its value now, the value it is changed to, how to send it.
        struct Change {
            std::string what;
            u64 old, changed;
            std::function<void(u64)> send;
            std::function<u64()> now;
        };
        std::vector<Change> changes;
        for (const u32 key : read) {
            const auto type = static_cast<NumericalType>(key >> 16);
            const u32 subtype = key & 0xffff;
            if (type == NumericalType::ClientSaveValues || type == NumericalType::ClientUseUpdate) continue;
            if (++perType[type] > 3) continue;
            const u32 old = MainNumerical(type, subtype);
            changes.push_back({fmt::format("{}/{}", EnumName(type), subtype), old,
                               type == NumericalType::FightPower ? old + old / 4 + 1000 : old + 1,
                               [&push, type, subtype](u64 value) { push(type, subtype, value); },
                               [type, subtype] { return u64{MainNumerical(type, subtype)}; }});
            // As a step in a window ends: the value, then the signal that the step is over.
            if (type == NumericalType::FightPower) continue;
            // And the step itself, as the window asks for it: the sandbox answers as the server does.
            if (std::regex_search(std::string(EnumName(type)), steps)) {
                changes.push_back({fmt::format("{}/{} asked", EnumName(type), subtype), 0, 1,
                                   [type, subtype](u64 ask) {
                                       if (ask != 0) MainPlayer()->UpdateNumerical(type, subtype, 0);
                                   },
                                   [] { return u64{1}; }});
            }
            changes.push_back({fmt::format("{}/{} +signal", EnumName(type), subtype), old, old + 1u,
                               [&push, type, subtype](u64 value) {
                                   push(type, subtype, value);
                                   push(NumericalType::ClientUseUpdate, ToNumber(type), 0);
                               },
                               [type, subtype] { return u64{MainNumerical(type, subtype)}; }});
        }
        for (const MoneyType money : moneys) {
            const u64 old = MainPlayer()->GetMoney(money);
            changes.push_back({fmt::format("money {}", EnumName(money)), old, old + old / 4 + 1000,
                               [&play, money](u64 value) {
                                   play("push " + Hex(BuildFrame(S2CUpdateMoneyMsg{.type = money, .money = value})));
                               },
                               [money] { return MainPlayer()->GetMoney(money); }});
        }
        // A stack that grows, as a drop of the field's waves makes it grow behind the window.
        int itemsTried = 0;
        for (const u32 item : items) {
            const ItemList stacks = MainPlayer()->itemContainer().GetItemListByID(item);
            if (stacks.empty() || ++itemsTried > 6) continue;
            const u32 sn = stacks.front()->sn();
            const u64 count = stacks.front()->count();
            changes.push_back({fmt::format("item {}", item), count, count + 1,
                               [&play, sn](u64 value) {
                                   play("push " + Hex(BuildFrame(S2CUpdateItemMsg{.type = ItemContainerType::ItemBag,
                                                                                 .sn = sn,
                                                                                 .count = static_cast<u16>(value)})));
                               },
                               [sn] {
                                   const ItemPtr stack = MainPlayer()->itemContainer().GetItem(sn);
                                   return stack ? u64{stack->count()} : 0;
                               }});
        }
        for (const auto& [what, old, changed, send, now] : changes) {
            send(changed);
            play("wait 500");
            if (!HasPanelOpened(sample.type)) {
                report << fmt::format("- {}: the window closed\n", what);
                game.Open(sample);
                play("wait 300");
                base = LabelsOf(sample.type);
                continue;
            }
            const Labels open = LabelsOf(sample.type);
            reopen();
            const bool kept = now() == changed;
            const Labels fresh = LabelsOf(sample.type);
            std::vector<std::string> stale;
            std::vector<std::string> followed;
            for (const auto& [path, text] : fresh) {
                if (volatile_.contains(path)) continue;
                const auto was = base.find(path);
                const auto shown = open.find(path);
                const std::string before = was == base.end() ? "-" : was->second;
                const std::string then = shown == open.end() ? "-" : shown->second;
                if (before == text && then == text) continue;
                if (then == text) {
                    followed.push_back(fmt::format("{} '{}'->'{}'", path, before, text));
                } else {
                    stale.push_back(fmt::format("{} '{}' open '{}' fresh '{}'", path, before, then, text));
                }
            }
            if (!stale.empty() || !followed.empty()) {
                report << fmt::format("- {} {}->{}{}\n", what, old, changed, kept ? "" : " (answered back on opening)");
                for (const auto& line : followed) report << "    follows " << line << "\n";
                for (const auto& line : stale) report << "    STALE " << line << "\n";
            }
            send(old);
            reopen();
            base = LabelsOf(sample.type);
        }
        report.flush();
        game.Close(sample.type);
    }
    WatchNumericalReads({});
    WatchMoneyReads({});
    WatchItemReads({});
}

}  // namespace
}  // namespace ombrix

namespace ombrix {
namespace {

// Where each window names the player: the labels beside the name, to be set against the player's own figures.
TEST(TotalsFollowTest, WhereTheWindowsNameThePlayer) {
    const char* out = std::getenv("OMBRIX_OWN_SWEEP");
    if (!out) GTEST_SKIP() << "a sweep that writes its findings to the file that OMBRIX_OWN_SWEEP names";
    std::ofstream report(out);
    QuietGame game;
    const std::string hero = MainPlayer()->name();
    report << fmt::format("hero {} level {} vip {} power {}\n", hero, MainPlayer()->level(), MainPlayer()->vipLevel(),
                          MainPlayer()->fightPower());
    for (const PanelSample& sample : QuietGame::AllPanels()) {
        game.Open(sample);
        game.driver().Execute("wait 800");
        if (!HasPanelOpened(sample.type)) continue;
        const Labels labels = LabelsOf(sample.type);
        for (const auto& [path, text] : labels) {
            if (text.find(hero) == std::string::npos) continue;
            const std::string parent = path.substr(0, path.rfind('/'));
            report << fmt::format("{} {} '{}'\n", EnumName(sample.type), path, text);
            for (const auto& [other, near] : labels) {
                if (other != path && other.starts_with(parent + "/")) report << fmt::format("    {} '{}'\n", other, near);
            }
        }
        report.flush();
        game.Close(sample.type);
    }
}

}  // namespace
}  // namespace ombrix

namespace ombrix {
namespace {

/// The labels of a window that differ from the same window opened afresh, after an update with the window open, and
/// that the update changes: "path: 'open' against 'fresh'".
class FollowCheck {
public:
    explicit FollowCheck(QuietGame& game) : _game(game) {}

    void Play(std::string_view line) { _game.driver().Execute(line); }
    void PushNumerical(NumericalType type, u32 subtype, u64 value) {
        Play("push " + Hex(BuildFrame(S2CUpdateNumericalMsg{.type = type, .subtype = static_cast<u16>(subtype),
                                                             .value = value})));
    }
    void PushMoney(MoneyType type, u64 value) {
        Play("push " + Hex(BuildFrame(S2CUpdateMoneyMsg{.type = type, .money = value})));
    }

    void Open(const PanelSample& sample) {
        _game.Open(sample);
        Play("wait 600");
    }
    void Reopen(const PanelSample& sample) {
        _game.Close(sample.type);
        Open(sample);
    }

    /// What differs between two openings on the same state is the clock's doing, or the sandbox's.
    std::set<std::string> Unsteady(const PanelSample& sample) {
        const Labels first = LabelsOf(sample.type);
        Reopen(sample);
        std::set<std::string> unsteady;
        for (const auto& [path, text] : LabelsOf(sample.type)) {
            const auto other = first.find(path);
            if (other == first.end() || other->second != text) unsteady.insert(path);
        }
        return unsteady;
    }

    /// Sends the update with the window open, then opens it afresh; the labels that the update changed in the fresh
    /// window and that the open one did not show so. The window is left open afresh.
    std::vector<std::string> Stale(const PanelSample& sample, const std::function<void()>& update,
                                   const std::set<std::string>& unsteady, Labels* changed = nullptr) {
        const Labels before = LabelsOf(sample.type);
        update();
        const Labels open = LabelsOf(sample.type);
        Reopen(sample);
        std::vector<std::string> stale;
        for (const auto& [path, text] : LabelsOf(sample.type)) {
            if (unsteady.contains(path)) continue;
            const auto was = before.find(path);
            const auto shown = open.find(path);
            const std::string then = shown == open.end() ? "" : shown->second;
            if (was != before.end() && was->second == text) continue;
            if (changed) (*changed)[path] = text;
            if (then != text) stale.push_back(fmt::format("{}: '{}' against '{}'", path, then, text));
        }
        return stale;
    }

private:
    QuietGame& _game;
};

/// Where a window keeps a figure as its own rules have it, though the update can change it: the window, the figure and
/// the update, and why no player meets it stale.
struct Kept {
    PanelEnum window;
    std::string_view label;
    std::string_view update;
};
constexpr Kept kKept[] = {
    // Mystery points are earned by nothing on sale in the mystery shop and spent only on the score tab, which follows
    // them.
    {PanelEnum::MysteryMallPanel, "ScoreLab", "money MysteryMall"},
    // The one price a conversion asks is taken by a conversion, whose answer draws the window again.
    {PanelEnum::FateConversionPanel, "NeedCapitalLab", "money Diamond"},
};

bool IsKept(PanelEnum window, const std::string& path, const std::string& update) {
    return std::ranges::any_of(kKept, [&](const Kept& kept) {
        return kept.window == window && update == kept.update &&
               path.find(fmt::format("/{}#", kept.label)) != std::string::npos;
    });
}

// The server sends a power and a balance on their own, whenever they change: each window that shows one follows it.
TEST(TotalsFollowTest, EveryWindowFollowsThePowersAndTheMoneyThatItShows) {
    QuietGame game;
    FollowCheck check(game);
    std::set<u32> powers;
    std::set<MoneyType> moneys;
    WatchNumericalReads([&](const PlayerUnit& owner, NumericalType type, u32 subtype) {
        if (&owner == MainPlayer().get() && type == NumericalType::FightPower) powers.insert(subtype);
    });
    WatchMoneyReads([&](const PlayerUnit& owner, MoneyType type) {
        if (&owner == MainPlayer().get()) moneys.insert(type);
    });
    int followed = 0;
    for (const PanelSample& sample : QuietGame::AllPanels()) {
        SCOPED_TRACE(EnumName(sample.type));
        powers.clear();
        moneys.clear();
        check.Open(sample);
        if (!HasPanelOpened(sample.type)) continue;
        const std::set<u32> readPowers = powers;
        const std::set<MoneyType> readMoneys = moneys;
        const std::set<std::string> unsteady = check.Unsteady(sample);
        const auto expectFollows = [&](const std::string& what, const std::function<void()>& update) {
            Labels changed;
            for (const std::string& stale : check.Stale(sample, update, unsteady, &changed)) {
                if (!IsKept(sample.type, stale.substr(0, stale.find(':')), what)) ADD_FAILURE() << what << ": " << stale;
            }
            followed += static_cast<int>(changed.size());
        };
        for (const u32 line : readPowers) {
            const u32 old = MainNumerical(NumericalType::FightPower, line);
            expectFollows(fmt::format("power {}", line),
                          [&] { check.PushNumerical(NumericalType::FightPower, line, old + old / 4 + 1000); });
            check.PushNumerical(NumericalType::FightPower, line, old);
        }
        for (const MoneyType money : readMoneys) {
            const u64 old = MainPlayer()->GetMoney(money);
            expectFollows(fmt::format("money {}", EnumName(money)),
                          [&] { check.PushMoney(money, old + old / 4 + 1000); });
            check.PushMoney(money, old);
        }
        game.Close(sample.type);
    }
    WatchNumericalReads({});
    WatchMoneyReads({});
    // Some twenty windows show a power or a balance that these updates change.
    EXPECT_GT(followed, 15);
}

/// The item's count raised by three alone, as the server sends it: the first stack of the bag grows, or a new one
/// comes.
std::string RaisedAlone(u32 itemID) {
    const ItemPtr stack = MainPlayer()->itemContainer().GetItemByID(itemID);
    const std::vector<u8> frame =
        stack ? BuildFrame(S2CUpdateItemMsg{.type = ItemContainerType::ItemBag,
                                            .sn = stack->sn(),
                                            .count = static_cast<u16>(stack->count() + 3)})
              : BuildFrame(S2CAddItemMsg{.type = ItemContainerType::ItemBag,
                                         .item = {.sn = 900'000 + itemID, .id = static_cast<u16>(itemID), .count = 3}});
    return "push " + Hex(frame);
}

// The same for the items whose counts a window reads: each is changed alone, as the server changes it, with the
// window open. A count that waits for the step's own update, which comes with a step, is left behind when the items
// come alone (a purchase, a gift, a drop).
TEST(ItemUpdatesTest, EachWindowFollowsTheItemCountsThatItReads) {
    const char* out = std::getenv("OMBRIX_ITEMS_SWEEP");
    if (!out) GTEST_SKIP() << "a sweep that writes its findings to the file that OMBRIX_ITEMS_SWEEP names";
    std::ofstream report(out);
    QuietGame game;
    const auto play = [&](std::string_view line) { game.driver().Execute(line); };
    std::set<u32> reads;
    WatchItemReads([&](u32 itemID) { reads.insert(itemID); });
    const std::regex clock(R"(\d+:\d\d|\d+[dhms] |\d+[hms]$)");
    for (const PanelSample& sample : QuietGame::AllPanels()) {
        const std::string name{EnumName(sample.type)};
        SCOPED_TRACE(name);
        const auto reopen = [&] { Reopen(game, sample); };
        reads.clear();
        game.Open(sample);
        play("wait 600");
        if (!HasPanelOpened(sample.type)) continue;
        const std::set<u32> read = reads;
        const Labels first = LabelsOf(sample.type);
        reopen();
        const Labels base = LabelsOf(sample.type);
        std::set<std::string> changing;
        for (const auto& [path, text] : base) {
            const auto other = first.find(path);
            if (other == first.end() || other->second != text || std::regex_search(text, clock)) changing.insert(path);
        }
        int tried = 0;
        for (const u32 item : read) {
            if (++tried > 6) break;
            play(RaisedAlone(item));
            play("wait 300");
            const Labels shown = LabelsOf(sample.type);
            reopen();
            const Labels fresh = LabelsOf(sample.type);
            for (const auto& [path, text] : fresh) {
                if (changing.contains(path)) continue;
                const auto before = shown.find(path);
                const std::string was = before == shown.end() ? "(none)" : before->second;
                if (was != text) report << fmt::format("STALE {} item {}: {} shows \"{}\", afresh \"{}\"\n", name, item, path, was, text);
            }
        }
        game.Close(sample.type);
    }
    WatchItemReads({});
}

}  // namespace
}  // namespace ombrix

namespace ombrix {
namespace {

using N = NumericalType;

/// A window's totals and counts, and an update that changes them as the server sends it: the answer to the step that
/// the window asks for, or the value that the server sets on its own when a fight, a run or a day has counted.
struct CountCase {
    std::string_view name;
    PanelEnum window;
    std::vector<std::string_view> labels;  // under the window's "Panel"
    std::function<void(FollowCheck&)> update;
    /// What the labels read after the update, for a window that asks for its figures afresh when it opens.
    std::vector<std::string> after{};
    /// The window's arguments, where they are not those of its sample.
    Args args{};
};

/// The step that a window asks for, answered by the sandbox as by the server.
auto Ask(NumericalType type, u32 subtype, u32 value = 0) {
    return [=](FollowCheck& check) {
        MainPlayer()->UpdateNumerical(type, subtype, value);
        check.Play("wait 2000");  // a one-key run shows its steps one by one
    };
}

/// A counter that the server moves by one.
auto Count(NumericalType type, u32 subtype) {
    return [=](FollowCheck& check) { check.PushNumerical(type, subtype, MainNumerical(type, subtype) + 1u); };
}

/// Three of an item that come on their own, as a drop or a reward does.
auto Drop(u32 itemID) {
    return [=](FollowCheck& check) { check.Play(RaisedAlone(itemID)); };
}

/// One step of progress on a task, as the server reports it; the task is named as its window names it.
auto TaskStep(std::string_view name) {
    return [=](FollowCheck& check) {
        const auto rows = DataConfigFactory::GetAllTask();
        const auto row = std::ranges::find_if(rows, [&](const DCTask* task) { return task->name == name; });
        ASSERT_NE(row, rows.end());
        const TaskPtr task = TaskManager::Inst().GetTaskData((*row)->id);
        ASSERT_TRUE(task);
        StTaskData record{.id = task->id()};
        for (const auto& [key, progress] : task->progress()) {
            const u32 value = progress.curValue + 1;
            record.completed = value >= progress.maxValue;
            record.progress.push_back({progress.targetType, static_cast<u8>(progress.targetSubType),
                                       static_cast<u16>(progress.targetID), static_cast<i32>(value)});
        }
        check.Play("push " + Hex(BuildFrame(S2CUpdateTaskMsg{.tasks = {record}})));
    };
}

PanelSample SampleOf(PanelEnum type) {
    for (const PanelSample& sample : QuietGame::AllPanels()) {
        if (sample.type == type) return sample;
    }
    return {type};
}

TEST(TotalsFollowTest, EachTotalAndCountFollowsTheUpdateThatChangesIt) {
    using enum PanelEnum;
    constexpr u32 kFirstPersonalBoss = ToNumber(SceneRuleType::PersonalBoss) << 8 | 1;
    constexpr u32 kLentTitle = 1251;  // the veteran's, for three days
    constexpr u32 kMountPill = 1024;  // the mount's attribute pill
    constexpr u32 kElixir = 1411;     // the first elixir the veteran holds, so the one shown
    const CountCase cases[] = {
        // The growth windows, each after its own step.
        {"a totem's level", TotemPanel,
         {"TotemPanelGroup/TotemPanelComponent/TotemPowerLab/Label",
          "TotemPanelGroup/TotemPanelComponent/FightPowerComponent/PowerValue"},
         Ask(N::TotemLevel, 1)},
        {"a star lord activated", XingJunPanel,
         {"TopGroup/UpgradeGroup/XingJunUpgradePanelComponent/ActiveCount",
          "TopGroup/UpgradeGroup/XingJunUpgradePanelComponent/PowerNum"},
         Ask(N::XingJunLevel, 951)},
        {"a companion activated", GodCouplePanel,
         {"GodCouplePanelGroup/GodCouplePanelComponent/ActiveCount",
          "GodCouplePanelGroup/GodCouplePanelComponent/UpgradeGroup/AdditionIcon/PowerNum"},
         Ask(N::XianLvLevel, 961)},
        {"a companion's star", GodCouplePanel, {"GodCoupleGroup/TopGroup/PowerGroup/PowerValue"},
         Ask(N::XianLvStar, 401)},
        {"an outfit of the saintess activated", SaintessLingZhuangPanel,
         {"BottomGroup/ActiveCountLab", "BottomGroup/AllPowerLab"}, Ask(N::XuanNvSkin, 20011)},
        {"a robe activated", FashionPanel,
         {"FashionGroup/MetamorphoseComponent/TopGroup/ActivLab",
          "FashionGroup/MetamorphoseComponent/TopGroup/FashionPower"},
         Ask(N::FashionLevel, 1242)},
        {"a lent title that ends", FashionPanel,
         {"TitleGroup/MetamorphoseComponent/TopGroup/ActivLab", "TitleGroup/MetamorphoseComponent/TopGroup/FashionPower"},
         [](FollowCheck& check) { check.PushNumerical(N::TitleLevel, kLentTitle, 0); },
         {},
         {FashionTabType::Title}},
        {"a card's star", IllustrationUpgradePanel, {"IllustrationItem/PowerLab", "FightPowerComponent/PowerValue"},
         Ask(N::TuJianStar, 4104)},
        {"a talisman's slot", TalismanPanel, {"FabaoGroup/TopGroup/FightPowerComponent/PowerValue"},
         Ask(N::TalismanGrid, 120)},
        {"a run of the foundry", FoundryPanel, {"FightPowerComponent/PowerValue", "SuitLevel", "SuitLabel"},
         Ask(N::IntensifyLevel, 0)},
        {"a divine weapon's offering", ShenQiJiLingPanel, {"FightPowerComponent/PowerValue", "Level/Num"},
         Ask(N::ShenQiJiLing, 20500)},
        {"a god's talent", GodTalentPanel, {"BottomGroup/FightPowerComponent/PowerValue"},
         Ask(N::TianShenTalentLevel, 902)},
        {"pills used", AttrDanPanel, {"ItemCount", "NewItemCount"}, Ask(N::AttributeDan, 21, 1)},
        // Held counts that stand beside no cost, when the item comes on its own.
        {"pills that drop", AttrDanPanel, {"NewItemCount"}, Drop(kMountPill)},
        {"elixirs that drop", DanmedicinePanel,
         {"DanmedicinePanelGroup/DanmedicinePanelComponent/AttributeList/NotFullLevel/Have/Value"}, Drop(kElixir)},
        // The bag, the shops and the counts of the day.
        {"a row of bag slots bought", BagPanel, {"EquipBagPanelGroup/EquipBagPanelComponent/BagItemNum"},
         Ask(N::PlayerBuyCount, 6, 1)},
        {"an item gone from the bag", BagPanel, {"EquipBagPanelGroup/EquipBagPanelComponent/BagItemNum"},
         [](FollowCheck& check) {
             const ItemList bag = MainPlayer()->itemContainer().GetItemList(ItemContainerType::EquipBag);
             ASSERT_FALSE(bag.empty());
             check.Play("push " + Hex(BuildFrame(S2CRemoveItemMsg{.type = ItemContainerType::EquipBag,
                                                                  .sn = bag.back()->sn()})));
         }},
        {"goods of a feature shop bought", SingleMallPanel, {"ScrollView/Grid/#0/LimitLabel", "MoneyGroup/MaterialNumLab"},
         [](FollowCheck& check) {
             check.Play("tap SingleMallPanel/Panel/ScrollView/Grid/#0/Bg");
             check.Play("until open BuyPanel");
             check.Play("tap BuyPanel/Panel/BuyBtn");
             check.Play("wait 600");
         }},
        // A purchase words the count as the shop's other purchases do, where the list words it shorter.
        {"mystery goods bought", MysteryMallPanel,
         {"MysteryMallPanelGroup/MysteryMallPanelComponent/ScrollView/Grid/#0/LimitLabel"},
         [](FollowCheck& check) {
             check.Play("tap MysteryMallPanel/Panel/MysteryMallPanelGroup/MysteryMallPanelComponent/ScrollView/Grid/#0");
             check.Play("until open BuyPanel");
             check.Play("tap BuyPanel/Panel/BuyBtn");
             check.Play("wait 600");
         },
         {"Bought 1 of 2"}},
        {"a refresh of the mystery shop", MysteryMallPanel,
         {"MysteryMallPanelGroup/MysteryMallPanelComponent/RefreshNeedCount"},
         [](FollowCheck& check) {
             MallManager::Inst().SendRefreshMall(ToNumber(MallID::Mystery));
             check.Play("wait 600");
         }},
        {"a donation to the guild", TroopsContributionPanel, {"ScrollView/Grid/#0/HeldLab"},
         [](FollowCheck& check) {
             check.Play("tap TroopsContributionPanel/Panel/ScrollView/Grid/#0/DonateBtn");
             check.Play("wait 600");
         }},
        {"a donation, in the guild's hall", TroopsPanel, {"HallGroup/TroopsHallPanelComponent/InfoGroup/FundsLab"},
         [](FollowCheck& check) {
             check.Play("open TroopsContributionPanel");
             check.Play("wait 600");
             check.Play("tap TroopsContributionPanel/Panel/ScrollView/Grid/#0/DonateBtn");
             check.Play("wait 600");
             check.Play("close TroopsContributionPanel");
             check.Play("wait 600");
         }},
        {"an achievement's progress", AchievementPanel,
         {"AchievementPanelGroup/AchievementScrollView/Grid/~Reach level 121/AchievementProgress"},
         TaskStep("Reach level 121")},
        {"a level gift's progress", WelfareHallPanel, {"LevelGiftGroup/ScrollView/Grid/~Level 140 gift/Condition"},
         TaskStep("Level 140 gift"), {}, {WelfareTabType::LevelGift}},
        {"a member who leaves the guild", TroopsPanel, {"HallGroup/TroopsHallPanelComponent/InfoGroup/MemberLab"},
         [](FollowCheck& check) {
             const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
             ASSERT_TRUE(guild);
             const auto other = std::ranges::find_if(guild->GetMemberList(), [](const auto& entry) {
                 return entry.first != MainPlayer()->playerID();
             });
             ASSERT_NE(other, guild->GetMemberList().end());
             check.Play("push " + Hex(BuildFrame(S2CTroopsQuitMsg{.memberID = other->first})));
         }},
        {"a coin exchange", ExchangeMoneyPanel, {"LastCount"}, Count(N::MiscNumerical, 5)},
        {"a personal boss fought", BossPanel, {"GeRenBossGroup/GeRenBossComponent/ScrollView/Grid/#0/TopGroup/CountLab"},
         Count(N::RuleEnterCount, kFirstPersonalBoss)},
        {"an escort", EscortPanel, {"EscortGroup/EscortCountLab"}, Count(N::EscortsRelated, 0)},
        {"a raid", EscortPanel, {"EscortGroup/LootCountLab"}, Count(N::EscortsRelated, 1)},
        {"an escort, on the day's activities", ActivityPanel, {"ScrollView/Grid/Escort/Desc"},
         Count(N::EscortsRelated, 0)},
        {"an arena challenge bought", ArenaPanel, {"Groups/ArenaGroup/ArenaPanelComponent/CountLab"},
         Count(N::MiscNumerical, 26)},
        {"a spirit summoned", RecruitspiritPanel, {"OrdinaryDesc"}, Count(N::MiscNumerical, 48)},
        {"a friend's gift sent", FriendPanel, {"CountGroup/LeftLab"}, Count(N::FriendCorrelation, 1)},
        {"a guild shop refresh", TroopsExchangePanel, {"RefreshGroup/CountLab"}, Count(N::MiscNumerical, 72)},
        {"a founder rewarded", TroopsCreatePanel, {"CountLab"}, Count(N::TroopsRelated, 0)},
        {"a day logged in", WelfareHallPanel, {"SginInGroup/EverySignInComponent/SginInDay"},
         Count(N::MiscNumerical, 3)},
        {"a draw's luck", TreasurePanel, {"LuckValue"}, Count(N::MiscNumerical, 47)},
        {"a call for help on a stage", PassLevelPanel, {"TopGroup/PassHelpGorup/CurrenthelpCount"},
         Count(N::MiscNumerical, 1)},
        {"a stage assisted", PassLevelPanel, {"TopGroup/PassHelpGorup/AllowhelpCount"}, Count(N::MiscNumerical, 2)},
        {"diamonds spent in the event", GodBeastComingPanel, {"Consume"}, Count(N::CounsumeMoney, 32)},
        // An event's scores. The window asks the server for them again when it opens, so the update is set beside
        // what it says.
        {"the camps' scores", XianMoFightPanel, {"CampGroup/Left/ScoreLab", "CampGroup/Right/ScoreLab"},
         [](FollowCheck& check) {
             check.Play("push " + Hex(BuildFrame(S2CXianMoCampScoreMsg{.xScore = 120, .mScore = 90})));
         },
         {"120", "90"}},
        {"a point of the city war", AcrossWarScenePanel, {"RankGroup/OwnScoreLab"}, Count(N::MiscNumerical, 96)},
        {"the day's experience", EveryDayExperiencePanel,
         {"ExperiencePanelGroup/ExperiencePanelComponent/ExpSlider/Count"}, Count(N::Experience, 1)},
    };
    QuietGame game;
    FollowCheck check(game);
    const auto read = [](PanelEnum window, const std::vector<std::string_view>& labels) {
        std::vector<std::string> texts;
        for (const std::string_view label : labels) {
            const Ref<Node> node = drive::FindWidget(fmt::format("{}/Panel/{}", EnumName(window), label));
            texts.push_back(ui::PlainText(*node).value_or(""));
        }
        return texts;
    };
    for (const CountCase& one : cases) {
        SCOPED_TRACE(one.name);
        const PanelSample sample = one.args.empty() ? SampleOf(one.window) : PanelSample{one.window, one.args};
        check.Open(sample);
        ASSERT_TRUE(HasPanelOpened(one.window));
        const std::vector<std::string> before = read(one.window, one.labels);
        one.update(check);
        const std::vector<std::string> open = read(one.window, one.labels);
        if (!one.after.empty()) {
            EXPECT_EQ(open, one.after);
            game.Close(one.window);
            continue;
        }
        check.Reopen(sample);
        const std::vector<std::string> fresh = read(one.window, one.labels);
        EXPECT_NE(fresh, before) << "the update changes nothing";
        EXPECT_EQ(open, fresh);
        game.Close(one.window);
    }
}

}  // namespace
}  // namespace ombrix
