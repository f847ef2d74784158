/*
 * Signs in, opens and closes panels, and waits for states of the screen or the world. Login and
 * Until hand a condition and a time limit to Await, while Open and Close call the UIManager
 * directly, without a touch. Where a panel has just opened or closed, the game is usually stepped
 * through the tween, so that the next command meets a panel at rest.
 */
#include "drive/driver.h"
#include "drive/forms.h"
#include "drive/screen.h"

#include "engine/core/value.h"
#include "game/battle/battle_unit_component.h"
#include "game/player/player_unit.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"

namespace ombrix::drive {
namespace {

constexpr i64 kDefaultLimit = 30'000;
/// Long enough for a panel's opening or closing tween.
constexpr i64 kTweenTime = 400;

Value ParseArgument(const std::string& word) {
    if (word == "true" || word == "false") return word == "true";
    // "-5" becomes a number, while "12a" and an empty word stay text.
    const bool isNumber = word.find_first_not_of("-0123456789") == std::string::npos && !word.empty();
    return isNumber ? Value(ParseNumber(word)) : Value(word);
}

bool IsShownAt(std::string_view path) {
    const Ref<Node> node = TryFindWidget(path);
    return node && ui::IsShown(*node);
}

bool IsOpen(PanelEnum panel) {
    return UIManager::Inst().HasPanelOpened(panel);
}

/// Whether the hero stands in the world with the model of this name under them.
bool IsRiding(std::string_view model) {
    const Ref<PlayerUnit> player = MainPlayer();
    const Ref<Node> mount = player && player->component() ? player->component()->node().FindDescendant(model) : nullptr;
    // The model has to be active along with all its parents, so one that is loaded but switched
    // off does not count.
    return mount && mount->activeInHierarchy();
}

/// Whether the pet that walks with the hero in the world is this monster.
bool IsFollowedBy(i64 monsterID) {
    const Ref<PlayerUnit> player = MainPlayer();
    const Ref<BattleUnit> pet = player ? player->GetFollower(FollType::Pet) : nullptr;
    // Knowing the pet is not enough: its body must exist and be active in the scene.
    return pet && pet->templateID() == monsterID && pet->component() && pet->component()->node().activeInHierarchy();
}

}  // namespace

void Driver::Login(Words) {
    Execute("until open LoginPanel");
    Execute("tap LoginPanel/Panel/BtnLogin");
    Await("the server has answered the login", kDefaultLimit, [] { return !IsOpen(PanelEnum::LoginPanel); });
    // Asked only once the login panel has closed. If no role has to be created, this part is
    // skipped.
    if (IsOpen(PanelEnum::CreateRolePanel)) {
        host().StepFor(kTweenTime);
        Execute("tap CreateRolePanel/Panel/TopGroup/BtnLogin");
    }
    // The main panel may already be open beneath the loading panel, so both are asked.
    Await("the main screen shows", kDefaultLimit,
          [] { return IsOpen(PanelEnum::MainPanel) && !IsOpen(PanelEnum::LoadingPanel); });
    host().StepFor(kTweenTime);
    if (IsOpen(PanelEnum::WelcomePanel)) Execute("tap WelcomePanel/Panel/BtnReward");
}

void Driver::Wait(Words words) {
    // The condition never holds, so only the time can end the wait.
    Pass(ParseNumber(words[0]), [] { return false; });
}

void Driver::Until(Words words) {
    const std::string& state = words[0];
    const std::string& subject = words[1];
    // Index of the optional time limit. "text PATH TEXT 500" has it at 3, since the text takes a
    // word more; "open PANEL 500" has it at 2.
    const size_t limitAt = state == "text" ? 3 : 2;
    if (words.size() < limitAt || words.size() > limitAt + 1) throw Failure("wrong number of words for '{}'", state);

    std::function<bool()> condition;
    if (state == "open" || state == "closed") {
        // The panel is parsed once, before the wait, so a wrong name fails at once. The words are
        // captured by reference, which holds because the condition is used only within this call.
        condition = [&, panel = ParsePanel(subject)] { return IsOpen(panel) == (state == "open"); };
    } else if (state == "shown" || state == "hidden") {
        // A widget that does not exist counts as hidden, so a mistyped path would pass at once.
        // Requiring its parent catches most of that.
        if (state == "hidden") RequireParentOf(subject);
        condition = [&] { return IsShownAt(subject) == (state == "shown"); };
    } else if (state == "text") {
        // The test for being shown comes first, so FindWidget is asked only for a widget that is
        // there.
        condition = [&] { return IsShownAt(subject) && IsLike(ShownText(*FindWidget(subject)), words[2]); };
    } else if (state == "riding") {
        condition = [&] { return IsRiding(subject); };
    } else if (state == "following") {
        condition = [&, monsterID = ParseNumber(subject)] { return IsFollowedBy(monsterID); };
    } else {
        throw Failure("'{}' is not open, closed, shown, hidden, text, riding or following", state);
    }
    Await(fmt::format("{} {}", state, subject), words.size() > limitAt ? ParseNumber(words[limitAt]) : kDefaultLimit,
          condition);
    if (state == "open") host().StepFor(kTweenTime);
}

void Driver::Open(Words words) {
    const PanelEnum panel = ParsePanel(words[0]);
    Args args;
    for (const std::string& word : words.subspan(1)) args.Add(ParseArgument(word));

    UIManager::Inst().OpenPanel(panel, args);
    // Asked without a step in between: the panel has to count as open as soon as OpenPanel
    // returns.
    if (!IsOpen(panel)) throw Failure("{} did not open", words[0]);
    host().StepFor(kTweenTime);
}

void Driver::Close(Words words) {
    const PanelEnum panel = ParsePanel(words[0]);
    if (!IsOpen(panel)) throw Failure("{} is not open", words[0]);
    UIManager::Inst().ClosePanel(panel, true);
    host().StepFor(kTweenTime);
}

}  // namespace ombrix::drive
