/*
 * Shows one card out of several, chosen by the type of the reminder, and carries out what its
 * buttons ask. `OnStart` stores the reminder in `_data` and reveals the matching card. The
 * handlers run later and read `_data` again, so it has to stay set while the panel is open. What
 * `value`, `otherValue` and `msg` mean depends on the type.
 */
#include "game/view/panels/dialogs/reminder_panel.h"

#include "game/player/pet_manager.h"
#include "game/player/pet_unit.h"
#include "game/player/player_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kPetNameLength{331};
constexpr TextId kExpeditionChoices{696};
constexpr TextId kRenameTitles{784};
/// The expedition choice that is offered while the line-up has a free place.
constexpr u32 kLineUpHasRoom = 1;

}  // namespace

void ReminderPanel::Describe(ClassBuilder<ReminderPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnConfirm", &ReminderPanel::OnConfirm)
        .Handler("OnOpenYuanZhengTeamPanel", &ReminderPanel::OnOpenYuanZhengTeamPanel)
        .Handler("OnChangePetName", &ReminderPanel::OnChangePetName);
}

void ReminderPanel::OnStart(const Args& args) {
    _data = args.Get<RemindPtr>(0);
    // Without a reminder there is no card to show, and the handlers would have no data to read.
    if (!_data) return Close();

    switch (_data->type) {
        case ReminderType::OneButton: Card("OneBtnReminderComponent").Text("Desc", _data->msg); break;
        case ReminderType::TwoButton: ShowQuestion(Card("TwoBtnReminderComponent")); break;
        case ReminderType::BaptizaTips: ShowReroll(Card("BaptizeTipsComponent")); break;
        case ReminderType::MapReminderTips: ShowMap(Card("MapReminderComponent")); break;
        case ReminderType::DescribeTips: Card("DescribeComponent").Text("DescLab", _data->msg); break;
        case ReminderType::TreasureProbability: ShowOdds(Card("TreasureProbabilityComponent")); break;
        case ReminderType::GuardLingXiao: ShowGuardIncome(Card("GuardObtainPanelComponent")); break;
        case ReminderType::SceneFightBuff: Card("CrossFightBuffComponent"); break;
        case ReminderType::YuanZhengReminder: ShowExpeditionChoice(Card("YuanZhengReminderComponent")); break;
        case ReminderType::MingGeAttr: ShowFateAttrs(Card("MingGetAttrComponent")); break;
        case ReminderType::PetChangeName: ShowPetRename(Card("PetChangeNameComponent")); break;
    }
}

void ReminderPanel::ShowQuestion(ui::View card) {
    // For a question, `otherValue` names the reminder setting that the toggle switches; `None`
    // means that there is no such setting, and hides the toggle.
    const auto tips = static_cast<IsTipsType>(_data->otherValue);
    card.Show("Toggle", tips != IsTipsType::None)
        .Checked("Toggle", PlayerManager::Inst().GetReminderTipsValue(tips) == 1)
        .OnClick("Toggle", this, [this, tips] { OnChangeTips(tips); });

    const std::vector<std::string>& lines = _data->msgs;
    // The separate lines take precedence over the single message, which is used only when there
    // are none.
    card.Text("Desc", lines.empty() ? _data->msg : TextColor::Tag(TextColor::kNeutral) + lines[0])
        .Text("Desc1", ValueAt(lines, 1))
        .Text("Desc2", ValueAt(lines, 2));
}

void ReminderPanel::ShowExpeditionChoice(ui::View card) {
    // The value does two jobs: it picks the button's text, and at 1 it also shows the prompt on
    // the team button.
    card.Text("Desc", _data->msg)
        .Show("BtnTeam/Prompt", _data->value == kLineUpHasRoom)
        .Text("BtnRebirth/Label", TextPart(kExpeditionChoices, _data->value));
}

void ReminderPanel::ShowPetRename(ui::View card) {
    if (const DCMonster* monster = DataConfigFactory::GetMonster(_data->value)) {
        // The comparison serves as the index: part 0 is the title for a `Pet`, part 1 for other
        // monster types.
        card.Text("TitleLab", TextPart(kRenameTitles, monster->type != MonsterType::Pet));
    }
    card.Find<ui::TextInput>("RoleName")->SetValue(_data->msg);
}

void ReminderPanel::OnConfirm() {
    // The callback runs once this panel has gone, so that it can ask another question.
    if (_data->confirmCallback) {
        // The callback holds its own copy of the pointer instead of `this`, so the reminder and
        // its arguments can still be used after the panel has closed.
        TimerManager::Inst().AddListener([data = _data] { data->confirmCallback(data->args); }, 1, 1);
    }
    Close();
}

void ReminderPanel::OnChangeTips(IsTipsType tips) {
    PlayerManager& players = PlayerManager::Inst();
    // Flips the stored setting: 0 becomes 1, and another value becomes 0. `ShowQuestion` draws the
    // toggle as checked at 1.
    players.SetReminderTips(tips, players.GetReminderTipsValue(tips) == 0 ? 1 : 0);
}

void ReminderPanel::OnOpenYuanZhengTeamPanel() {
    OpenPanel(PanelEnum::YuanZhengTeamPanel);
    Close();
}

void ReminderPanel::OnChangePetName() {
    const Ref<PlayerUnit> player = MainPlayer();
    const std::string name = Find<ui::TextInput>("Panel/PetChangeNameComponent/RoleName")->value();
    if (!player || !CheckNewName(name, kPetNameLength)) return;

    // The reminder's `value` is the id that `ShowPetRename` looked up; the rename calls take it in
    // 16 bits.
    const auto petID = static_cast<u16>(_data->value);
    PlayerManager::Inst().PetChangeNameMsh(petID, name);
    // The new name is applied here at once, without waiting for an answer. The player's record
    // changes first, before the event goes out to listeners.
    player->UpdatePetName(petID, name);
    Dispatch<EventTypes::PetChangeName>(petID, name);
    // The main pet is refreshed whichever pet was renamed. It is given the player, not the name,
    // so this has to follow `UpdatePetName`.
    if (const Ref<PetUnit> pet = PetManager::Inst().GetMainPet()) pet->UpdateName(*player);
    Close();
}

}  // namespace ombrix
