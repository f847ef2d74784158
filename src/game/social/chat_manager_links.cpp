// What the links in chat lines do.

#include "engine/core/string_extension.h"
#include "engine/time/timer_manager.h"
#include "game/battle/battle_manager.h"
#include "game/data/battle_rows.h"
#include "game/data/game_constant.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/team_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/tab_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

// The two prefixes mark the paths that OnChatLink handles as text: "ItemID@1001|5" shows item 1001
// with a count of 5. A path with neither prefix is read as a LinkType number.
constexpr std::string_view kItemPrefix = "ItemID@";
constexpr std::string_view kPlayerPrefix = "PlayerID@";
// Follow has no case for these two numbers, so they pass through its switch to ShowOverChat, which
// tells them apart.
constexpr LinkType kShownItemLink{2001};
constexpr LinkType kShownCompanionLink{2002};

constexpr TextId kThatIsYou{49};
constexpr TextId kOfferStates{437};
constexpr int kOfferOver = 3;
constexpr TextId kInGuildAlready{809};
constexpr TextId kApplicationSent{810};
constexpr TextId kNoAssistsLeft{911};
constexpr TextId kCannotAssistYourself{915};
constexpr TextId kStageNotReached{919};

constexpr u32 kRoomPanelDelayMs = 100;
constexpr u32 kLastBeastStage = 10;

/// What becomes of the chat panel once a link has been followed.
enum class Chat { Stays, Closes };

/// The draws that a line may advertise, by its `value`.
enum class Draw : u32 { Treasure, SkyGod, GodBeast, StarLord, SpiritChild, GodEquip, Totem, Peach = 10 };

// Returns Stays so that a handler can give its reason and leave in a single return statement.
Chat Refuse(const std::string& reason) {
    AddBroadcast(reason);
    return Chat::Stays;
}

Chat GoTo(PanelEnum panel, Args args = {}) {
    OpenPanel(panel, std::move(args));
    return Chat::Closes;
}

// While the function is not open, no panel is opened and the chat stays.
Chat GoToIfOpen(OpenFuncType function, PanelEnum panel, Args args = {}) {
    return OpenFunction(function, true) ? GoTo(panel, std::move(args)) : Chat::Stays;
}

/// The path with every `prefix` taken out; nothing when it has none.
std::optional<std::string> Without(std::string_view prefix, std::string_view path) {
    // The prefix counts wherever it stands in the path. A path that is the prefix alone gives an
    // empty string rather than nullopt, so the caller still takes it for that kind of link.
    if (path.find(prefix) == path.npos) return std::nullopt;
    return StringExtension::ReplaceAll(std::string(path), prefix, "");
}

/// The target is "id|count", or the id alone.
void ShowItem(std::string_view target) {
    const size_t bar = target.find('|');
    // The id has to be read before remove_prefix shifts the view. "1001|5|7" gives id 1001 and
    // count 5; a lone "1001" is taken whole, because substr accepts npos as a length, and keeps
    // the count of 1.
    const u32 itemID = StringExtension::ToUInt32(target.substr(0, bar));
    u32 count = 1;
    if (bar != target.npos) {
        target.remove_prefix(bar + 1);
        count = StringExtension::ToUInt32(target.substr(0, target.find('|')));
    }
    OpenPanel(PanelEnum::TipsPanel, {itemID, nullptr, count, false, TipsType::ItemTips});
}

// Uses MainPlayer without a check, so OnChatLink must have found a player before calling this.
void ShowPlayer(const std::string& name) {
    if (name == MainPlayer()->name()) {
        AddBroadcast(TextOf(kThatIsYou));
    } else {
        OpenPanel(PanelEnum::RoleMsgPanel, {false, 0, name});
    }
}

// Membership is tested first, so a player already in a guild gets that notice whether or not the
// guild function is open.
Chat ApplyToGuild(u32 troopsID) {
    if (TroopsManager::Inst().GetMainTroopsData()) return Refuse(TextOf(kInGuildAlready));
    if (!OpenFunction(OpenFuncType::Troops, true)) return Chat::Stays;
    TroopsManager::Inst().SendTroopsApply(troopsID);
    return Chat::Closes;
}

Chat JoinTeam(const ChatData& line) {
    const DCSceneRule* scene = SceneManager::Inst().GetCurSceneRule();
    // Works only from a scene of the same rule type as the line's; elsewhere, or where the scene
    // has no rule, the link does nothing and gives no notice.
    if (!scene || ToNumber(scene->type) != line.ruleType) return Chat::Stays;
    TeamManager::Inst().JoinTeam(scene->type, line.value);
    AddBroadcast(TextOf(kApplicationSent));
    return Chat::Closes;
}

// Rule types other than these three open nothing.
void OpenRoomPanel(SceneRuleType ruleType, u16 ruleIdx) {
    if (ruleType == SceneRuleType::CrossTeamCopymap) OpenPanel(PanelEnum::AcrossPanel, {AcrossTabType::AcrossPass});
    if (ruleType == SceneRuleType::TroopsCopymap) OpenPanel(PanelEnum::TroopsPanel, {TroopsTabType::Pass});
    if (ruleType == SceneRuleType::BaShiYiNan) OpenPanel(PanelEnum::DisasterPanel, {ruleIdx});
}

Chat JoinRoom(const ChatData& line) {
    const auto ruleType = static_cast<SceneRuleType>(line.ruleType);
    const auto ruleIdx = static_cast<u16>(line.ruleIdx);
    if (BattleManager::Inst().JoinTeamRoom(ruleType, ruleIdx, line.value, line.serverID)) {
        // The callback runs after Follow has returned, when the line may be gone, so it captures
        // copies of the two locals and not the line itself. The chat closes whether or not the
        // room was joined.
        TimerManager::Inst().AddListener([=] { OpenRoomPanel(ruleType, ruleIdx); }, kRoomPanelDelayMs, 1);
    }
    return Chat::Closes;
}

Chat OpenDraw(Draw draw) {
    // Has to come before the switch, or it would close the panel that the link opens. It also runs
    // for a draw whose function turns out not to be open.
    UIManager::Inst().CloseAllPanel(false);
    switch (draw) {
        case Draw::Treasure: return GoTo(PanelEnum::TreasurePanel);
        case Draw::SkyGod: return GoToIfOpen(OpenFuncType::TianShen, PanelEnum::SkyGodComingPanel);
        case Draw::GodBeast: return GoToIfOpen(OpenFuncType::ShenShouJiangLin, PanelEnum::TameGodBeastPanel);
        case Draw::StarLord: return GoToIfOpen(OpenFuncType::XingJun, PanelEnum::StargentlemanComingPanel);
        case Draw::SpiritChild: return GoToIfOpen(OpenFuncType::LingTong, PanelEnum::RecruitspiritPanel);
        case Draw::GodEquip:
            return GoToIfOpen(OpenFuncType::GodEquip, PanelEnum::LuckyWheelPanel, {LuckyWheeelTabType::GodEquip});
        case Draw::Totem:
            return GoToIfOpen(OpenFuncType::GodEquip, PanelEnum::LuckyWheelPanel, {LuckyWheeelTabType::Totem});
        case Draw::Peach: return GoTo(PanelEnum::PeachActivationPanel);
    }
    // Reached by values without an enumerator, such as 7, since the list jumps from Totem at 6 to
    // Peach at 10.
    return Chat::Closes;
}

Chat OpenBeastChallenge(SceneRuleType beast, OpenServerTabType tab) {
    // The key packs the rule type above the low byte and the stage into it: a type of 5 would give
    // 5 * 256 + 10 = 1290. The shift binds tighter than the bitwise or.
    const u32 lastStage = ToNumber(beast) << 8 | kLastBeastStage;
    // A zero count of entries into the last stage means the challenge is still to be finished, so
    // its tab opens. Otherwise the notice is shown and the chat closes, unlike in OpenAscend,
    // where it stays.
    if (MainNumerical(NumericalType::RuleEntered, lastStage) == 0) return GoTo(PanelEnum::OpenServerPanel, {tab});
    AddBroadcast(TextPart(kOfferStates, kOfferOver));
    return Chat::Closes;
}

Chat OpenFirstRecharge() {
    // Without a reward the chat closes with no notice.
    const bool onOffer = DynTaskManager::Inst().CheckHavTaskReward(DynTaskType::FirstChargeFive);
    return onOffer ? GoTo(PanelEnum::FirstRechargePanel) : Chat::Closes;
}

Chat OpenAscend() {
    // An empty activity list is what marks the offer as over.
    const bool isOver = DynTaskManager::Inst().InitActivityList(DynTaskType::ShootUpOne, false).empty();
    return isOver ? Refuse(TextPart(kOfferStates, kOfferOver)) : GoTo(PanelEnum::AscendPanel);
}

// The checks run from the line to the player: whose request it is, then the assists used, then the
// stage reached. The first that fails decides the notice, and nothing is updated until all have
// passed.
Chat Assist(const ChatData& line) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (line.id == 0) return Chat::Stays;
    if (line.id == player->id()) return Refuse(TextOf(kCannotAssistYourself));

    const u32 assists = player->GetNumerical(NumericalType::MiscNumerical, MiscType::AssistCount);
    // The limit itself is refused: with a maximum of 3, a count of 2 passes and a count of 3 does
    // not.
    if (assists >= GameConstant::GetValue(ConstantType::AssistMaxCount)) return Refuse(TextOf(kNoAssistsLeft));
    if (player->passLevelID() < line.value) return Refuse(TextOf(kStageNotReached));

    player->UpdateNumerical(NumericalType::MiscNumerical, MiscType::AssistCount, line.id);
    return Chat::Closes;
}

/// Links that leave the chat on screen: what a player shows off, and codes that mean nothing.
void ShowOverChat(LinkType link, const ChatData& line) {
    // A shown item or companion needs the data carried by the line; without it the link does
    // nothing. Any other number just opens the chat panel.
    if (link == kShownItemLink) {
        if (!line.itemData) return;
        OpenPanel(PanelEnum::TipsPanel,
                  {line.itemData->showID, nullptr, 1, false, TipsType::ItemTips, false, line.itemData});
    } else if (link == kShownCompanionLink) {
        if (line.assistData) OpenPanel(PanelEnum::AssistTipsPanel, {line.assistData});
    } else {
        OpenPanel(PanelEnum::ChatPanel);
    }
}

// Each case picks the fields of the line that its handler needs; line.value is a guild id for one
// link, a draw or a required stage for another. A new link type needs a case here, or it ends in
// ShowOverChat.
Chat Follow(LinkType link, const ChatData& line) {
    switch (link) {
        case LinkType::JoinTroops: return ApplyToGuild(line.value);
        case LinkType::JoinTeam: return JoinTeam(line);
        case LinkType::Mentor: return GoTo(PanelEnum::ShiTuPanel);
        case LinkType::JoinRoom: return JoinRoom(line);
        case LinkType::Talisman: return GoTo(PanelEnum::TalismanPanel);
        case LinkType::BaptizeSkill: return GoTo(PanelEnum::PetPanel, {PetTabType::Skill});
        case LinkType::Escort: return GoTo(PanelEnum::EscortPanel);
        case LinkType::TwistedFate: return GoTo(PanelEnum::FatePanel, {FateTabType::Rebellious});
        case LinkType::FieldBoss: return GoTo(PanelEnum::BossPanel, {BossTabType::YeWaiBoss});
        // Draw has a fixed underlying type, so any u32 converts, known or not; OpenDraw copes with
        // the unknown ones.
        case LinkType::Treasure: return OpenDraw(Draw{line.value});
        case LinkType::ChiYanMo: return OpenBeastChallenge(SceneRuleType::ChiYanMoCopymap, OpenServerTabType::ChiYanMo);
        case LinkType::FirstRecharge: return OpenFirstRecharge();
        case LinkType::LuxuryPay: return GoTo(PanelEnum::LuxuryPayPanel);
        case LinkType::MoneyPackage: return GoTo(PanelEnum::MoneyPackagePanel);
        case LinkType::Ascend: return OpenAscend();
        case LinkType::JinChiDaPeng:
            return OpenBeastChallenge(SceneRuleType::JinChiDaPengCopymap, OpenServerTabType::JinChiDaPeng);
        case LinkType::Assist: return Assist(line);
    }
    ShowOverChat(link, line);
    return Chat::Stays;
}

}  // namespace

void ChatManager::OnChatLink(std::string_view urlPath, ChatPtr data, bool /*fromChatPanel*/) {
    if (urlPath.empty()) {
        if (!HasPanelOpened(PanelEnum::ChatPanel)) OpenPanel(PanelEnum::ChatPanel);
        return;
    }
    // Items come before the player check because showing one needs no main player. The chat panel
    // is left open.
    if (const auto item = Without(kItemPrefix, urlPath)) return ShowItem(*item);

    // Everything below may use MainPlayer without testing it again.
    if (!MainPlayer()) return;
    if (const auto name = Without(kPlayerPrefix, urlPath)) return ShowPlayer(*name);

    const LinkType link{StringExtension::ToUInt32(urlPath)};
    // The conditional makes a temporary ChatData, a copy of the line or an empty one, that lives
    // only until this statement ends. Handlers may read it freely but must not keep a reference to
    // it.
    if (Follow(link, data ? *data : ChatData{}) == Chat::Closes) ClosePanel(PanelEnum::ChatPanel);
}

}  // namespace ombrix
