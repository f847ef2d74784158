// Some talk for the veteran to find. The player's own lines are not sent back: the client shows them by itself.

#include "game/net/messages/social_messages.h"
#include "sandbox/game.h"
#include "sandbox/people.h"

namespace ombrix::sandbox {
namespace {

struct Talk {
    bool heard = false;  // a reconnect does not repeat it
};

// Builds one chat line from the speaker's own record and stamps it with the current game time. The
// server ID is the sandbox's own for every speaker, even on the cross-server channel.
void Say(Game& game, const Person& speaker, ChatChannelEnum channel, std::string text) {
    game.Send(S2CSyncChatMsg{{
        .playerID = speaker.id,
        .serverID = Game::kServerID,
        .level = speaker.level,
        .name = speaker.name,
        .troopName = speaker.troopsName,
        .job = speaker.job,
        .sex = speaker.sex,
        .vipLevel = speaker.vipLevel,
        .chatType = channel,
        .info = std::move(text),
        .time = game.now(),
        .fightPower = speaker.fightPower,
    }});
}

void StartTalk(Game& game) {
    // The veteran test comes first, so a role that is not a veteran leaves the flag unset. The
    // exchange sets the flag and returns its old value: false lets the first call through, true
    // stops later ones.
    if (!game.isVeteran() || std::exchange(game.role().State<Talk>().heard, true)) return;
    // Speakers are picked by fixed position, up to index 8, so the list of people must hold at
    // least nine.
    Say(game, People()[0], ChatChannelEnum::WorldChat, "Anyone for the wilderness boss tonight? #e086");
    Say(game, People()[2], ChatChannelEnum::CrossChat, "Greetings from beyond the mountains!");
    Say(game, People()[3], ChatChannelEnum::TroopChat, "Remember to water the peach tree #e098");
    Say(game, People()[8], ChatChannelEnum::WorldChat, "Level 86 and looking for a friendly guild.");
    Say(game, People()[1], ChatChannelEnum::WorldChat,
        "Selling [u][url=ItemID@1003|20]Forging Ore x20[/url][/u], whisper me");
    Say(game, People()[5], ChatChannelEnum::PrivateChat, "Could you help me with a stage later?");
    Say(game, People()[0], ChatChannelEnum::PrivateChat,
        "Thanks for the [u][url=ItemID@1001|5]Whetstone[/url][/u]! #e061 #e097");
}

void AnswerWhisper(Game& game, const C2SPlayerChatMsg& line) {
    const Person* partner = FindPerson(line.targetID);
    // An unknown target gives a null partner, which must be ruled out before online() is called.
    // Lines on other channels get no answer.
    if (line.type == ChatChannelEnum::PrivateChat && partner && partner->online()) {
        Say(game, *partner, ChatChannelEnum::PrivateChat, "Good to hear from you! #e010");
    }
}

}  // namespace

void AddChatAnswers(Answers& answers) {
    answers.OnEnter(StartTalk);
    answers.On<C2SPlayerChatMsg>(AnswerWhisper);
}

}  // namespace ombrix::sandbox
