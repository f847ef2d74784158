/*
 * Runs three windows of the city war: a city to occupy or attack, a city the player holds, and the
 * war's result. Each city window keeps its own copy of the city it was opened with; messages
 * change that copy first and the window is then redrawn from it, while news of other cities is
 * dropped. Attacking and leaving change no city data here: they only write the occupy number
 * through the player, and the windows wait to be told of the outcome.
 */
#include "engine/time/ombrix_time.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/mail_manager.h"
#include "game/view/panels/contests/city_war_panels.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kWarPlace{708};
constexpr TextId kOccupyTitles{709};  // the capital; any other city
constexpr TextId kAttackCaptions{711};  // attack; occupy
constexpr TextId kCityPays{712};
constexpr TextId kNobodyHolds{713};
constexpr TextId kHeldTitles{714};  // the capital; any other city
constexpr TextId kHeldScore{715};
constexpr TextId kHeldFor{716};
constexpr TextId kRecordLine{717};

/// A city holds at most this many of its camp.
constexpr size_t kMaxHolders = 3;
constexpr u8 kCapital = 0;
constexpr u32 kTick = 1000;
constexpr std::string_view kDefaultHead = "ImgChongwuTouxiang";

constexpr std::string_view kPlayers = "PlayerGroup";

/// What holding the city pays a minute: the capital pays the most.
std::optional<u32> ScorePerMinute(u8 city) {
    const DCDynamic* scores = DataConfigFactory::GetDynamic(ToNumber(DynamicDataType::CrossBattleRewardDatas), 1);
    // No value rather than 0, so that a caller can leave its text or rate untouched when the data
    // row is absent.
    if (!scores) return std::nullopt;
    return city == kCapital ? scores->maxValue : scores->minValue;
}

u32 OwnCamp() {
    return MainNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleCamp);
}

/// The holders' rows, and the city's health, as both city panels show them.
void ShowCityPlayers(ui::View window, const CrossBattleCityData& city) {
    // Camp 0 means that nobody holds the city, and then each row says so. Otherwise the rows are
    // filled in holder order and the rest become free places: with 1 holder and 3 rows, rows 1 and
    // 2 show the add icon.
    ForEachRow(window[kPlayers], [&](Row row, int i) {
        row.Show("Info", city.camp != 0);
        if (city.camp == 0) {
            row.Text("Name", TextOf(kNobodyHolds)).Sprite("HeadIcon", kDefaultHead).Hide("AddIcon");
            return;
        }
        // The camp's icon and name are shown again explicitly, because the same row may have been
        // drawn as a free place before, which hides them.
        if (i < Count(city.owerDatas)) {
            const PlayerHeadData& holder = city.owerDatas[i];
            row.Text("Name", holder.name)
                .Sprite("HeadIcon", GameHelper::GetHeadIconRes(holder.sex, holder.job))
                .Hide("AddIcon")
                .Show("Info/CampIcon")
                .Sprite("Info/CampIcon", GameHelper::GetCrossBattleCampRes(city.camp, false))
                .Show("Info/CampLab")
                .Text("Info/CampLab", TextPart(CommonText::kCampNames, city.camp));
        } else {
            // A free place of the holders' camp.
            row.Text("Name", "").Sprite("HeadIcon", kDefaultHead).Show("AddIcon").Hide("Info/CampIcon").Hide("Info/CampLab");
        }
    });
    // A city without a maximum gets an empty bar instead of a division by zero. The division is
    // done in double, as whole numbers would give 0 for anything below full health: 250 of 1000
    // gives 0.25.
    const float share = city.maxHp == 0 ? 0.0f : static_cast<float>(static_cast<double>(city.curHp) / city.maxHp);
    window.Progress("HpGroup/HpSlider", share).Text("HpGroup/HpSlider/Value", Format("{0}/{1}", city.curHp, city.maxHp));
}

// Returns a copy, so the panel's later changes do not reach the object that was passed in. A null
// pointer gives no city.
std::optional<CrossBattleCityData> CityOf(const Args& args) {
    const auto city = args.Get<std::shared_ptr<CrossBattleCityData>>(0);
    return city ? std::optional(*city) : std::nullopt;
}

/// "2019-6-10 9:05:03 ", as the records show when an attack was made.
std::string RecordTime(u32 time) {
    const OmbrixDate at = OmbrixTime::GetDate(time);
    return Format("{0}-{1}-{2} {3}:{4}:{5} ", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

}  // namespace

// A city of another camp, or a free one

void CrossWarOccupyPanel::OnStart(const Args& args) {
    _cityData = CityOf(args);
    if (!_cityData) return;
    ShowCityInfo();
    OnClick("Panel/AttackBtn", &CrossWarOccupyPanel::OnAttackCity);
    Listen<EventTypes::UpdateOccupyPlayer>(&CrossWarOccupyPanel::UpdateOccupyPlayer);
    Listen<EventTypes::SyncCrossBattleCityInfo>(&CrossWarOccupyPanel::SyncCityCamp);
}

// Needs _cityData to be set, which both callers check. A city of the own camp with 2 holders
// offers the button as "occupy"; with 3 the button gives way to the full notice. A city of another
// camp, or a free one, can be attacked whatever its number of holders.
void CrossWarOccupyPanel::ShowCityInfo() {
    const CrossBattleCityData& city = *_cityData;
    const bool isOwnCamp = city.camp == OwnCamp();
    const ui::View window = panel();
    window.Text("TitleLab", TextPart(kOccupyTitles, city.index != kCapital))
        .Text("AttackBtn", TextPart(kAttackCaptions, isOwnCamp))
        .Show("FullDesc", isOwnCamp && city.owerDatas.size() >= kMaxHolders)
        .Show("AttackBtn", !isOwnCamp || city.owerDatas.size() < kMaxHolders);
    if (const auto score = ScorePerMinute(city.index)) window.Text("DescLab", TextOf(kCityPays, *score));
    ShowCityPlayers(window, city);
}

void CrossWarOccupyPanel::UpdateOccupyPlayer(const std::vector<PlayerHeadData>& owners, u8 city, u64 curHp, u64 maxHp) {
    if (!_cityData || city != _cityData->index) return;
    _cityData->owerDatas = owners;
    _cityData->curHp = curHp;
    _cityData->maxHp = maxHp;
    ShowCityPlayers(panel(), *_cityData);
    // The camp is taken from the city list the client already has, in case that list came before
    // this message.
    SyncCityCamp(SceneManager::Inst().GetCrossBattleCityInfoList());
}

void CrossWarOccupyPanel::SyncCityCamp(const std::vector<CrossBattleCityInfo>& list) {
    // The holders' message names no camp: a free city just taken keeps camp 0 until the city list tells its new
    // camp, and would go on saying that nobody holds it. Whichever of the two comes last draws the city as it is.
    if (!_cityData) return;
    const auto city = std::ranges::find(list, _cityData->index, &CrossBattleCityInfo::number);
    // An unchanged camp ends here, so the regular city lists do not redraw the window each time.
    if (city == list.end() || city->camp == _cityData->camp) return;
    _cityData->camp = city->camp;
    ShowCityInfo();
}

void CrossWarOccupyPanel::OnAttackCity() {
    // The server decides whether this occupies or attacks, and tells of it through the city's holders.
    if (const Ref<PlayerUnit> player = MainPlayer(); player && _cityData) {
        player->UpdateNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleOccupyNumber, _cityData->index);
    }
}

// The city that the player holds

void CrossWarCityInfoPanel::OnStart(const Args& args) {
    _cityData = CityOf(args);
    ShowCityInfo();
    OnClick("Panel/LeaveBtn", &CrossWarCityInfoPanel::OnExit);
    Listen<EventTypes::UpdateOccupyPlayer>(&CrossWarCityInfoPanel::UpdateOccupyPlayer);
    Listen<EventTypes::AddOccupyRecord>(&CrossWarCityInfoPanel::AddOccupyRecord);
}

void CrossWarCityInfoPanel::Destroy() {
    // The tick calls back into this panel, so it must not outlive it.
    CancelTimer(_timerObj);
}

void CrossWarCityInfoPanel::ShowCityInfo() {
    if (!_cityData) return;
    const CrossBattleCityData& city = *_cityData;
    const ui::View window = panel();
    window.Text("TitleLab", TextPart(kHeldTitles, city.index != kCapital));
    // The rate has to be set before UpdateCityTime, which multiplies by it. Without a data row it
    // stays as it was, 0 at first.
    if (const auto score = ScorePerMinute(city.index)) _scorePetMin = *score;
    UpdateCityTime();
    // The timer is made once, even if the city is shown again; a second one would update the same
    // texts twice a tick.
    if (!_timerObj) _timerObj = Every(kTick, &CrossWarCityInfoPanel::UpdateCityTime);
    ShowCityPlayers(window, city);
    ShowCityRecords();
}

void CrossWarCityInfoPanel::UpdateCityTime() {
    const u32 since = MainNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleOccupyTime);
    // A start time of 0 means there is no holding to count from, and the texts stay as they are.
    if (!_cityData || since == 0) return;
    // Signed: a holding that the server dates a moment ahead of this clock has lasted no time yet.
    const i64 held = std::max<i64>(i64{OmbrixTime::timestamp()} - since, 0);
    // Only full minutes earn: 150 seconds at a rate of 5 count as 2 minutes and show 10. The
    // product is taken in 64 bits, so a long holding at a high rate does not wrap.
    panel()
        .Text("TimeLab", TextOf(kHeldFor, held))
        .Text("ScoreLab", TextOf(kHeldScore, u64{_scorePetMin} * static_cast<u64>(held / 60), _scorePetMin));
}

// Rebuilds the whole list, clearing it first so that no record appears twice. Reads _cityData
// unchecked, so it may be called only after a check such as the one in ShowCityInfo.
void CrossWarCityInfoPanel::ShowCityRecords() {
    ClearRows(panel()["ScrollView/Grid"]);
    for (const CrossBattleRecordData& record : _cityData->records) AddRecordItem(record);
}

void CrossWarCityInfoPanel::AddRecordItem(const CrossBattleRecordData& record) {
    const Row line = AddRow(panel()["ScrollView/Grid"], "AttackDefenseRecordsLab");
    if (!line) return;
    line.Text("", TextOf(kRecordLine, RecordTime(record.time), TextPart(CommonText::kCampNames, record.camp),
                         JoinNames(record.attackerName), record.rounds));
}

void CrossWarCityInfoPanel::UpdateOccupyPlayer(const std::vector<PlayerHeadData>& owners, u8 city, u64 curHp,
                                               u64 maxHp) {
    if (!_cityData || city != _cityData->index) return;
    // The holders are replaced as a whole, not merged, so `owners` must be the full list. The camp
    // is left alone.
    _cityData->owerDatas = owners;
    _cityData->curHp = curHp;
    _cityData->maxHp = maxHp;
    ShowCityPlayers(panel(), *_cityData);
}

void CrossWarCityInfoPanel::AddOccupyRecord(const CrossBattleRecordData& record, u8 city, u64 curHp, u64 maxHp) {
    if (!_cityData || city != _cityData->index) return;
    _cityData->curHp = curHp;
    _cityData->maxHp = maxHp;
    // The record goes both into the copy and into the grid as a single new row, which spares
    // rebuilding the list and keeps the two alike.
    _cityData->records.push_back(record);
    ShowCityPlayers(panel(), *_cityData);
    AddRecordItem(record);
}

// Writing kNoCity gives the city up. The window closes even when there is no player to write it
// for.
void CrossWarCityInfoPanel::OnExit() {
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        player->UpdateNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleOccupyNumber, kNoCity);
    }
    Close();
}

// The war's result

void CrossBattleResultPanel::OnStart(const Args& args) {
    // Both the camp and the place are needed; with fewer arguments the window closes before
    // drawing anything.
    if (args.size() < 2) return Close();
    _camp = args[0].As<u32>();
    _rankIdx = args[1].As<u32>();
    ShowPanelInfo();
}

void CrossBattleResultPanel::ShowPanelInfo() {
    const ui::View window = panel();
    window.Text("NameLab", TextPart(CommonText::kCampNames, _camp))
        .Text("RankLab", TextOf(kWarPlace, _rankIdx))
        .Sprite("FlagSprite", GameHelper::GetCrossBattleCampRes(_camp, true));
    // Copies the rewards out of a mail, passing over empty entries. A mail that is not there gives
    // an empty list, so the other mail's rewards are still shown.
    const auto attachments = [](TriggerType trigger) {
        std::vector<ConfigCapital> list;
        if (const MailPtr mail = MailManager::Inst().GetMailData(trigger)) {
            for (const auto& capital : mail->attachList) {
                if (capital) list.push_back(*capital);
            }
        }
        return list;
    };
    // The rewards come in two mails, one for joining and one for the rank, and are combined into
    // one list for the grid.
    const std::vector<ConfigCapital> rewards = GameHelper::CombineMailRewards(
        attachments(TriggerType::CrossBossJoin), attachments(TriggerType::CrossBossRank));
    GameHelper::ShowCapitalData(window["RewardsGroup/Grid"], std::span<const ConfigCapital>(rewards),
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true});
}

}  // namespace ombrix
