/*
 * Logs a driver into the game, stops what would go on by itself, and then opens, closes and
 * measures panels. Their arguments come from two lists of samples, the core's and the features',
 * which are built from the live game at each call, so the login has to come first. `AllPanels`
 * merges both lists with the registered panel classes. `PanelsWithoutKnownArguments` holds them
 * against a scan of the panels' source text, to find those that read arguments but have no sample.
 */
#include "support/tools/panel_samples.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/datacfg/config_data.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/mail_manager.h"
#include "game/social/mall_manager.h"
#include "game/types/battle_records.h"
#include "game/types/contest_records.h"
#include "game/types/friend_data.h"
#include "game/types/player_records.h"
#include "game/types/relation_records.h"
#include "game/types/remind_data.h"
#include "game/types/social_records.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/ui_manager.h"
#include "game/view/ui/ui_panel.h"
#include "sandbox/people.h"

namespace ombrix {
namespace {

// Ids that the samples refer to. They have to agree with the loaded tables; `kFirstTask`, for one,
// is looked up and dereferenced in `CorePanels`. Where a sample needs another width than `u16`, it
// converts on the spot, as in `u32{kIllustration}`.
constexpr u16 kMaterial = 1001;
constexpr u16 kChoicePack = 1047;
constexpr u16 kPet = 303;
constexpr u16 kFirstTask = 1;
constexpr u16 kMountUnlockTask = 21901;
constexpr u16 kStage = 18;
constexpr int kChatLines = 60;
// The limit that `Close` sets for a panel to finish closing.
constexpr i64 kLongestTween = 1000;

constexpr u16 kCloudWarden = 902;
constexpr u16 kStarOfAges = 951;
constexpr u16 kLotusChild = 921;
constexpr u16 kIllustration = 4104;
constexpr u16 kGuildWarRule = 34;
constexpr u16 kBeastEgg = 1052;
constexpr u16 kFirstTribulation = 1;
constexpr u16 kFirstBoxKind = 1;
constexpr u32 kSkyGodDraw = 120;

/// Two of the sandbox's cast, with the figures that every other window gives them.
const sandbox::Person& Lian() {
    // The pointer is dereferenced as it comes, so this id and the next have to belong to the
    // sandbox's cast.
    return *sandbox::FindPerson(20'001);
}
const sandbox::Person& Bao() {
    return *sandbox::FindPerson(20'002);
}

std::shared_ptr<MatchPlanData> Pairing() {
    // Both players are filled by position. If the fields of their type change places, these values
    // land in the wrong ones, and the compiler objects only where the types no longer convert.
    return std::make_shared<MatchPlanData>(
        MatchPlanData{.groupID = 3,
                      .onePlayer = {Lian().name, 1, Lian().sex, Lian().job, Lian().level, Lian().fightPower},
                      .twoPlayer = {Bao().name, 1, Bao().sex, Bao().job, Bao().level, Bao().fightPower}});
}

std::shared_ptr<const ConfigCapital> Reward(u16 item, u32 count) {
    auto reward = std::make_shared<ConfigCapital>();
    reward->type = CapitalType::Item;
    reward->id = item;
    reward->count = count;
    return reward;
}

FriendPtr Followed() {
    // A new object for each call, so a panel that alters its friend leaves later samples as they
    // were.
    auto friendData = std::make_shared<FriendData>();
    friendData->id = Bao().id;
    friendData->job = Bao().job;
    friendData->sex = Bao().sex;
    friendData->name = Bao().name;
    friendData->level = Bao().level;
    friendData->power = Bao().fightPower;
    return friendData;
}

const TaskList* TasksOf(TaskType type, TaskSubType subType) {
    // Gives the manager's own list and not a copy, or null when there is none. The pointer holds
    // only as long as the manager keeps that list, so the callers here pick a task from it at
    // once.
    TaskManager& tasks = TaskManager::Inst();
    return tasks.HasTaskList(type, subType) ? &tasks.GetTaskList(type, subType) : nullptr;
}

TaskPtr FirstAchievementGoal() {
    const TaskList* goals = TasksOf(TaskType::Achievement, TaskSubType::AchievementTarget);
    // A missing list and an empty one both give null, and the sample for `AchievePanel` then
    // carries a null task.
    return goals && !goals->empty() ? goals->front() : nullptr;
}

/// The money tree's first box still closed, or its last, as the tree shows them.
TaskPtr NextMoneyBox() {
    const TaskList* tasks = TasksOf(TaskType::Daily, TaskSubType::MoneyTree);
    if (!tasks) return nullptr;
    const TaskList& boxes = *tasks;
    // Null entries are passed over. If the rewards of three boxes stand at taken, taken, open, the
    // third comes back; if all are taken, the search runs to the end and the last box does. An
    // empty list gives null, since `back` needs an element.
    const auto closed = std::ranges::find_if(boxes, [](const TaskPtr& box) { return box && !box->reward; });
    return closed != boxes.end() ? *closed : boxes.empty() ? nullptr : boxes.back();
}

/// The first of the veteran's divine weapons, which their window selects first.
u16 FirstWeapon() {
    const std::vector<u32>& weapons = MainPlayer()->GetAllItemDatas(ItemType::Item, ItemSubType::ShenQi);
    // 0 stands for no weapon, as `front` needs an element. The list holds 32-bit ids while the
    // samples pass 16 bits, hence the cast.
    return weapons.empty() ? 0 : static_cast<u16>(weapons.front());
}

/// The panels beyond the core that read arguments, each with those of one place that opens it. A panel that its
/// openers open without arguments is listed too, with none, so that it is known not to need any.
std::vector<PanelSample> FeatureSamples() {
    using enum PanelEnum;
    // The values up to `holder` are read before the list is made, so the samples fit the moment of
    // the call and go stale when the mail, the bag or the tasks change. Without mail the id is 0,
    // and without an item of type `MingGe` the sample for `FateExchangeResultPanel` holds null.
    const auto mails = MailManager::Inst().GetAllMail().Values();
    const u32 mail = mails.empty() ? 0 : mails.front()->mailID;
    const ItemList fates = MainPlayer()->itemContainer().GetItemList(ItemType::MingGe);
    const TaskPtr moneyBox = NextMoneyBox();
    const u16 weapon = FirstWeapon();
    const PlayerHeadData holder{Lian().name, 3, Lian().sex, Lian().job, Lian().level, Lian().fightPower};
    // The type of an argument is part of the sample: `kFirstTribulation` goes to
    // `DisasterOpenRewardPanel` as `u32{1}` and to `DisasterPanel` as a `u16` of 1. Keep the
    // written type when a value changes. Records travel either behind a shared pointer or through
    // `Value::Of`, and that form, too, belongs to the entry.
    return {
        {AchievePanel, {FirstAchievementGoal()}},
        {AdvanceAttrPanel, {NumericalType::MountLevel, 0}},
        {AdvanceRankPanel, {DynTaskType::MountRank}},
        {AdvanceSkillPanel, {NumericalType::MountSkill, 0}},
        {AnswerResultPanel, {3, 880}},
        {AssistTipsPanel,
         {std::make_shared<ShowAssistData>(ShowAssistData{.playerName = Lian().name,
                                                          .showID = kPet,
                                                          .showName = "Bamboo Panda",
                                                          .fightPower = 12'400,
                                                          .showLevel = 40,
                                                          .skills = {60008}})}},
        {AttrDanPanel, {NumericalType::MountLevel}},
        {BossPromptPanel,
         {BossPromptType::BossPrompt, DataConfigFactory::GetSceneRule(SceneRuleType::AllPeopleBoss, 1)}},
        {CloudResultPanel,
         {Value::Of(DefierData{.playerID = Bao().id,
                               .name = Bao().name,
                               .job = Bao().job,
                               .sex = Bao().sex,
                               .fightPower = Bao().fightPower,
                               .serverID = 3,
                               .value = 2})}},
        {CopyMapPanel},
        {CrossBattleResultPanel, {1, 2}},
        {CrossWarCityInfoPanel,
         {Value::Of(
             CrossBattleCityData{.index = 2, .camp = 1, .owerDatas = {holder}, .curHp = 6'000, .maxHp = 10'000})}},
        {CrossWarOccupyPanel,
         {Value::Of(
             CrossBattleCityData{.index = 3, .camp = 2, .owerDatas = {holder}, .curHp = 2'500, .maxHp = 10'000})}},
        {CustomsRankPanel, {RankListType::PassLevel}},
        {DeleteFriendTipsPanel, {Followed()}},
        {DisasterOpenRewardPanel, {u32{kFirstTribulation}}},
        {DisasterPanel, {kFirstTribulation}},
        {DiscountGiftPanel, {DynTaskType::MingGeDiscount}},
        {DragonPalaceTipsPanel, {true}},
        {EscortFightPanel,
         {EscortFightType::Loot, std::make_shared<EscortData>(EscortData{.playerID = Bao().id,
                                                                         .playerName = Bao().name,
                                                                         .troopsName = "Jade Gate",
                                                                         .sex = Bao().sex,
                                                                         .job = Bao().job,
                                                                         .type = 3,
                                                                         .beLootCount = 1,
                                                                         .fightPower = Bao().fightPower})}},
        {FateEquipPanel, {EquipType::MingGe1}},
        {FateExchangeResultPanel, {fates.empty() ? nullptr : fates.front()}},
        {FirstClearancePanel, {TaskType::Achievement, TaskSubType::XingXiuFirstPass}},
        {GameRankRewardPanel, {SceneRuleType::XianDaoHui}},
        {GodCoupleAttributePanel, {NumericalType::XingJunLevel, kStarOfAges}},
        {GodElementPanel, {NumericalType::TianShenElementlevel2, kCloudWarden}},
        {GodEquipAwakePanel, {EquipType::RedWeapon}},
        {GodTalentPanel, {kCloudWarden}},
        {GuardGodSelectPanel, {NumericalType::GuardingCloud1}},
        {GuardUpgradePanel, {NumericalType::GuardingCloud1}},
        {IllustrationUpgradePanel, {u32{kIllustration}}},
        {InvitationCardsPanel,
         {std::make_shared<InvitationCards>(InvitationCards{.marriageID = 7,
                                                            .name1 = Lian().name,
                                                            .job1 = Lian().job,
                                                            .sex1 = Lian().sex,
                                                            .name2 = Bao().name,
                                                            .job2 = Bao().job,
                                                            .sex2 = Bao().sex,
                                                            .type = 2})}},
        {LimitActivityPanel, {LimitActivityType::JiuChongTian}},
        {LuckyWheelPanel, {LuckyWheeelTabType::GodEquip}},
        {LuxuryPayPanel, {LuxuryPayTabType::Investment}},
        {MailContentPanel, {mail}},
        {MallPanel},
        {MarriageProposalPanel,
         {std::make_shared<MarriageProposalData>(MarriageProposalData{.playerID = Bao().id,
                                                                      .job = Bao().job,
                                                                      .sex = Bao().sex,
                                                                      .name = Bao().name,
                                                                      .level = Bao().level,
                                                                      .fightPower = Bao().fightPower,
                                                                      .type = 1})}},
        {MasterTaskMsgPanel},
        {MatchPanel, {CrossMatchType::XianMoDaZhan}},
        {MoneyPackagePanel, {PackageType::SoulBoy}},
        {MysteryMallPanel},
        {PackagePanel, {PackageType::ShenHun}},
        {PayPanel, {true}},  // as the welfare hall opens it, past the first recharge
        {PetCatchPanel, {true, u32{kBeastEgg}}},
        {PetDetailedAttrPanel, {kPet, false}},
        {PetExchangePanel, {ExchangeType::TianShen}},
        {PetQualificationPanel, {kPet}},
        {RedPacketsOpenPanel, {1, Lian().name}},
        {RoleMsgPanel, {true}},
        {SceneTeamPanel, {SceneRuleType{kGuildWarRule}}},
        {ShakeMoneyBoxPanel, {moneyBox}},
        {ShapeSkinPanel, {NumericalType::GodSoulSkin}},
        {ShenQiJiLingPanel, {weapon}},
        {ShenQiJueXingPanel, {weapon}},
        {ShenQiShenYuanPanel, {GodYuanTabType::GodYuan, weapon}},
        {ShenQiTianHunPanel, {NumericalType::ShenQiTianHun, weapon}},
        {ShenQiYuanHunPanel, {weapon}},
        {SingleMallPanel, {MallID::Friend}},
        {SkillBaptizePanel, {kPet}},
        {SpanServerBossSettlePanel,
         {std::make_shared<const CrossBossResultData>(CrossBossResultData{.troopsName = "Jade Gate",
                                                                          .name = Lian().name,
                                                                          .job = Lian().job,
                                                                          .sex = Lian().sex,
                                                                          .rewards = {Reward(kMaterial, 20)}})}},
        {SuitTipsPanel, {NumericalType::RuneMaster}},
        {TreasurePreviewPanel, {kSkyGodDraw, u32{0}, TreasurePreviewTabType::Normal, true}},
        {TroopsMemberMsgPanel,
         {std::make_shared<const TroopsMemberData>(TroopsMemberData{.playerID = Bao().id,
                                                                    .name = Bao().name,
                                                                    .job = Bao().job,
                                                                    .sex = Bao().sex,
                                                                    .fightPower = Bao().fightPower,
                                                                    .contribution = 1'200,
                                                                    .troopsJob = TroopsMemberJobEnum::ViceCommander})}},
        {TroopsWarResultPanel, {"Jade Gate", 3, 1}},
        {XianShanBoxRewardPanel, {u32{kFirstBoxKind}}},
        {XingJunAptitudePanel, {kStarOfAges}},
        {YeWaiBossPanel, {u32{0}}},
        {YuHunEquipPanel, {kLotusChild, u32{0}}},
        {YuHunUpgradePanel, {kLotusChild, u32{0}}},
        {YuanZhengEnemyPanel,
         {Value::Of(ExpeditionEnemyData{.name = Bao().name,
                                        .job = Bao().job,
                                        .sex = Bao().sex,
                                        .level = Bao().level,
                                        .fightPower = Bao().fightPower,
                                        .hpRadio = 80,
                                        .assistList = {{kPet, 40, 100}}})}},
        {YuanZhengZhuFuPanel, {true}},
        {ZhuZhanXiangQingPanel, {kCloudWarden}},
    };
}

/// Whether the body of a start hook reads the arguments named so with no fallback: by index, by count, or whole.
bool ReadsArguments(const std::string& body, const std::string& name) {
    // With the name `args` this finds `args[0]`, `args.empty()`, `args.size()`, `args.Has(`,
    // `args.Get<u32>(0)` and `(args)`. It passes over `args.Get<u32>(0, 5)`, because the closing
    // bracket has to follow the index directly and a second value is a fallback. The name goes
    // into the pattern unescaped, which works because the caller captured it as word characters
    // only.
    const std::regex reads(name + R"((\[|\.empty\(\)|\.size\(\)|\.Has\(|\.Get<[^()]*>\(\d+\))|\()" + name + R"(\))");
    return std::regex_search(body, reads);
}

}  // namespace

QuietGame::QuietGame() {
    // The login comes first because the calls below need a main player and a scene. Stopping the
    // monster timer, the AI and the walking keeps the game from changing under the panels, and the
    // wait at the end lets things already under way run out.
    _driver.Execute("login");
    _driver.Execute("wait 1000");
    SceneManager::Inst().StopRefreshMonsterTimer();
    MainPlayer()->StopAI();
    MainPlayer()->StopMove();
    // A tip is posted every five minutes; in a full chat box it only replaces another.
    for (int line = 0; line < kChatLines; ++line) SceneManager::Inst().AddSystemBroacastTips();
    _driver.Execute("wait 3000");
}

std::vector<PanelSample> QuietGame::CorePanels() {
    using enum PanelEnum;
    const ItemPtr pack = MainPlayer()->itemContainer().GetItemByID(kChoicePack);
    // Points into the loaded tables, so the sample holds only until they are loaded again. The
    // task needs a row there, as the result is dereferenced.
    const OmbrixDataFunc* rewards = &DataConfigExtraFactory::GetTaskEx(kFirstTask)->rewards;
    // `AllPanels` keeps this order and puts the list behind the other panels, so a new entry
    // belongs above the two that close it. A panel listed by its type alone counts as known to
    // need no arguments.
    return {
        {BattleInSettingPanel, {NumericalType::PetLevel, kPet}},
        {BattlePanel},
        {BattleResultPanel, {true, SceneRuleType::PassBossLevel, kStage}},
        {BroadcastPanel},
        {BulletinPanel},
        {BuyPanel, {MallManager::Inst().GetAutoGoodsData(kMaterial)}},
        {CeilingLayerPanel},
        {CreateRolePanel},
        {DropRewardsPanel, {TriggerType::Rapid}},
        {FightInfoPanel, {Pairing(), RecodBetOnType::BetOn, SceneRuleType::XianDaoHui}},
        {FightPowerJumpPanel, {18'245, 18'420}},
        {FunctionNoticePanel, {kMountUnlockTask}},
        {FunctionOpenPanel, {nullptr, NumericalType::MountLevel, ModelType::Mounts, 3, 200}},
        {GameSettingPanel},
        {LoadingPanel},
        {LoginPanel},
        {MainCityPanel},
        {MapPanel},
        {MaterialObtainPanel, {kMaterial}},
        {NetDisconnectPanel},
        {ObtainRewardsPanel},
        {OfflinePanel},
        {PassLevelPanel},
        {PlayChangeNamePanel},
        {ReminderPanel, {Value::Of(RemindData{.type = ReminderType::MapReminderTips, .value = 1})}},
        {RewardPreviewPanel, {0}},
        {RewardShowPanel, {rewards, "Defeat a wave to earn:", kFirstTask}},
        {RuleTipsPanel, {"The arena opens at stage 8."}},
        {ScenePanel},
        {SelectCapitalPanel, {kPet, false, std::make_shared<std::vector<u32>>()}},
        {SelectRewardItemPanel, {kChoicePack, pack}},
        {SelectServerPanel},
        {TipsPanel, {kMaterial}},
        {UpgradeLevelPanel},
        {WelcomePanel},
        // Last, since the others count on these two being open.
        {BattleTrackingPanel},
        {MainPanel},
    };
}

std::vector<PanelSample> QuietGame::AllPanels() {
    std::vector<PanelSample> core = CorePanels();
    const std::vector<PanelSample> features = FeatureSamples();
    std::vector<PanelSample> all;
    // Walks the numbers strictly between `None` and `Max`. Numbers without a registered class are
    // skipped, and so are the core's panels, which would otherwise be listed twice, here and at
    // the end.
    for (auto number = ToNumber(PanelEnum::None) + 1; number < ToNumber(PanelEnum::Max); ++number) {
        const auto type = static_cast<PanelEnum>(number);
        if (!PanelClasses::Find(type) || std::ranges::count(core, type, &PanelSample::type) != 0) continue;
        const auto sample = std::ranges::find(features, type, &PanelSample::type);
        // A registered panel that neither list names still gets an entry, with no arguments.
        all.push_back(sample != features.end() ? *sample : PanelSample{type});
    }
    // Moved only now, since the loop above still searches `core`. Appending it whole leaves
    // `MainPanel` as the very last entry.
    std::ranges::move(core, std::back_inserter(all));
    return all;
}

std::vector<std::string> QuietGame::PanelsWithoutKnownArguments() {
    // Holds names and not enum values, because the scan finds class names in text. `AllPanels`
    // would not do as the source: it makes up an empty sample for a registered panel that has
    // none, which would hide the very gaps sought here.
    std::set<std::string> known;
    for (const PanelSample& sample : CorePanels()) known.emplace(EnumName(sample.type));
    for (const PanelSample& sample : FeatureSamples()) known.emplace(EnumName(sample.type));
    std::vector<std::string> unknown;
    // The scan comes sorted and without repeats, and the copy keeps that order.
    std::ranges::copy_if(PanelsReadingArguments(), std::back_inserter(unknown),
                         [&](const std::string& panel) { return !known.contains(panel); });
    return unknown;
}

std::vector<std::string> QuietGame::PanelsReadingArguments() {
    // A hook is written either in the class's source, `void Class::OnStart(const Args& args) {` up to the closing
    // brace at the line's start, or in its header, inside the class, up to the brace indented once.
    const std::regex outOfClass(R"(void (\w+)::OnStart\(const Args& (\w+)\) \{)");
    // Group 1 is the argument's name here, while in the pattern above it is the class and group 2
    // the name. The four blanks and `override` belong to the pattern, so a hook laid out in
    // another way is not found.
    const std::regex inClass(R"(\n    void OnStart\(const Args& (\w+)\) override \{)");
    // Matches only at the start of a line, so an indented nested class or an `enum class` is not
    // taken for the panel.
    const std::regex className(R"(\nclass (\w+))");
    std::set<std::string> readers;
    // The iterator throws when this folder does not exist, so a moved source tree cannot pass for
    // one in which no panel reads arguments.
    const std::filesystem::path panels = std::filesystem::path(OMBRIX_CONTENT_SOURCES) / "../src/game/view/panels";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(panels)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        // `from` lies just behind the opening brace, and `end` is the closing brace with its
        // indentation and line breaks. Blocks inside the hook close at a deeper indentation and so
        // do not cut the body short. If `end` is not found, the rest of the text counts as the
        // body.
        const auto check = [&](const std::string& panel, const std::string& name, size_t from, std::string_view end) {
            const size_t to = text.find(end, from);
            const std::string body = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
            // A class counts only if `PanelEnum` has its name too; a helper with the same kind of
            // hook is dropped.
            if (ParseEnum<PanelEnum>(panel) && ReadsArguments(body, name)) readers.insert(panel);
        };
        for (std::sregex_iterator hook(text.begin(), text.end(), outOfClass), end; hook != end; ++hook) {
            check((*hook)[1], (*hook)[2], hook->position() + hook->length(), "\n}\n");
        }
        for (std::sregex_iterator hook(text.begin(), text.end(), inClass), end; hook != end; ++hook) {
            // The last class begun before the hook is taken for its owner: with `class Row` and
            // then `class BagPanel` above it, the loop ends on `BagPanel`.
            const std::string before = text.substr(0, hook->position());
            std::string panel;
            for (std::sregex_iterator found(before.begin(), before.end(), className), last; found != last; ++found) {
                panel = (*found)[1];
            }
            check(panel, (*hook)[1], hook->position() + hook->length(), "\n    }\n");
        }
    }
    return {readers.begin(), readers.end()};
}

void QuietGame::Open(const PanelSample& sample) {
    OpenPanel(sample.type, sample.args);
    // Runs a single step, so whatever takes the panel longer than that is still under way on
    // return.
    _driver.host().Step();
}

void QuietGame::Close(PanelEnum type) {
    ClosePanel(type);
    // A panel may stay open for some frames after it is told to close, so the host steps until it
    // is gone or the limit is reached. The outcome is not looked at here; a caller that must know
    // has to ask `HasPanelOpened`. The step after it gives the game one more frame once the wait
    // is over.
    _driver.host().StepUntil([type] { return !HasPanelOpened(type); }, kLongestTween);
    _driver.host().Step();
}

drive::Usage QuietGame::UsageAtRest() {
    // The wait comes before the reading, so that work left over from panels just opened or closed
    // has time to finish and does not count as use at rest.
    _driver.Execute("wait 3000");
    return drive::Usage::Now();
}

}  // namespace ombrix
