/*
 * Runs the choice of a new role from the first random draw to the creation request. `_sex` and
 * `_job` are the shared state: the selection handlers change them, and ShowSelectJob rebuilds the
 * model, the marks and the voice from them. The login button and the countdown both end in
 * OnEnterGame, which checks the name before it sends anything. OnCreate must come first, as it
 * finds the views that the other steps fill.
 */
#include "game/view/panels/startup/create_role_panel.h"

#include "engine/core/random.h"
#include "engine/core/string_extension.h"
#include "game/battle/battle_unit_component.h"
#include "game/net/handlers/login_msg_sender.h"
#include "game/player/player_manager.h"
#include "game/scene/sound_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kNameIsEmpty{1};
constexpr TextId kNameIsRude{6};
constexpr TextId kCreatedIn{7};

constexpr i32 kShortestName = 2;
constexpr i32 kLongestName = 6;
constexpr u32 kAutoCreateSeconds = 15;
constexpr i32 kMalePercent = 51;
constexpr u16 kMaleWeapon = 1001;
constexpr u16 kFemaleWeapon = 1002;

/// The text that says what is wrong with a name, if anything is.
std::optional<TextId> FindNameFault(const std::string& name) {
    // Trimmed first, so a name of nothing but spaces counts as empty.
    if (StringExtension::Trim(name).empty()) return kNameIsEmpty;
    // The filtered text is searched for a star, so a star typed by the player is refused too if
    // the filter lets it through.
    if (GameHelper::DetectionBadlWords(name).find('*') != std::string::npos) return kNameIsRude;
    if (!GameHelper::MeetNameLength(name, kShortestName, kLongestName)) return CommonText::kNameLength;
    return std::nullopt;
}

}  // namespace

void CreateRolePanel::Describe(ClassBuilder<CreateRolePanel> type) {
    IOmbrixUIPanel::Describe(type);
    type.Handler("OnSelectJob", &CreateRolePanel::OnSelectJob);
}

void CreateRolePanel::OnCreate() {
    _topGroup = view("Panel/TopGroup");
    _nameInput = _topGroup.Find<ui::TextInput>("NameGroup/Label");
    _showModel = ModelPreview(view("Panel/ShowModel"));
}

void CreateRolePanel::OnStart(const Args&) {
    OnClick("Panel/TopGroup/BtnLeft", &CreateRolePanel::OnSelectLeft);
    OnClick("Panel/TopGroup/BtnRight", &CreateRolePanel::OnSelectRight);
    OnClick("Panel/TopGroup/BtnLogin", &CreateRolePanel::OnEnterGame);
    OnClick("Panel/TopGroup/NameGroup/BtnRandom", &CreateRolePanel::OnRandomName);
    InitJobBtns();

    // A draw of 50 gives a male role, a draw of 51 a female one.
    _sex = OmbrixRandom::Range(0, 100) < kMalePercent ? SexType::Male : SexType::Female;
    // Must follow the draw of the sex, because the random name depends on it.
    OnRandomName();
    ShowSelectJob();

    _autoTime = kAutoCreateSeconds;
    _timer = Every(1000, &CreateRolePanel::UpdateTime);
    // This direct call already takes one off: the label starts at 14, and the fourteenth tick of
    // the timer reaches 0 and creates the role.
    UpdateTime();
}

void CreateRolePanel::Destroy() {
    _showModel.Clear();
    SoundManager::Inst().ClearNPCSound();
}

void CreateRolePanel::InitJobBtns() {
    ForEachRow(_topGroup["SexGroup"], [this](Row button, int sex) {
        // The row index is cast to the sex, so the buttons must stand in the order of the enum's
        // values.
        button.OnClick(this, [this, sex] { OnSelectSex(static_cast<SexType>(sex)); });
    });
}

void CreateRolePanel::ShowSelectJob() {
    constexpr i32 kChosen = PlayerUnit::kChosenLook;
    const bool isMale = _sex == SexType::Male;

    _player.SetSex(_sex);
    _player.SetJob(_job);
    const Ref<Node> model =
        _showModel.Show(_player.CreateShowModel(_showModel.holder(), _job, _sex, kChosen, kChosen, kChosen, 0));
    // The weapon goes onto the finished model, and is skipped when no model was made.
    if (model) model->Get<BattleUnitComponent>()->EquipWeapon(isMale ? kMaleWeapon : kFemaleWeapon);

    ForEachRow(_topGroup["SexGroup"], [this](Row button, int sex) { button.Show("Select", sex == ToNumber(_sex)); });
    SoundManager::Inst().ClearNPCSound();
    SoundManager::Inst().PlayNpcSound(isMale ? SoundType::Player1 : SoundType::Player0);
}

void CreateRolePanel::UpdateTime() {
    if (--_autoTime > 0) {
        _topGroup.Text("AutoTime", TextOf(kCreatedIn, _autoTime));
        return;
    }
    // `_autoTime` is unsigned, and a further tick after 0 would wrap it to a huge number. With the
    // timer gone, a name that is refused now waits for the player to press the button.
    CancelTimer(_timer);
    OnEnterGame();
}

void CreateRolePanel::OnRandomName() {
    if (_nameInput) _nameInput->SetValue(GameHelper::GetRandomName(_job, _sex));
}

void CreateRolePanel::OnSelectSex(SexType sex) {
    // `std::exchange` returns the old value, so choosing the current sex again rebuilds nothing.
    // The name field is left as it is.
    if (std::exchange(_sex, sex) != sex) ShowSelectJob();
}

void CreateRolePanel::OnSelectJob(JobType job) {
    if (std::exchange(_job, job) != job) ShowSelectJob();
}

void CreateRolePanel::OnEnterGame() {
    if (!_nameInput) return;
    const std::string name = _nameInput->value();
    if (const auto fault = FindNameFault(name)) return AddBroadcast(TextOf(*fault));
    // Without account data no request is sent.
    if (const auto& account = PlayerManager::Inst().GetAccountData()) {
        LoginMsgSender::CreatePlayer(account->accountID, name, _job, _sex);
    }
}

}  // namespace ombrix
