/*
 * Draws leaderboards from the rank list manager's cache and asks for a kind only when its cached
 * list is missing or empty. A tab choice runs ShowTab, which requests, draws whatever is cached
 * and draws the player's own line; the answers come back as events that redraw the part they
 * concern. ShowRank copies the cached list into _list, and the page handlers move _curPage and
 * call ShowRankList over that copy. ShowPlayer puts a place from 1 to 3 on its pedestal, choosing
 * the model by the entry's kind.
 */
#include "game/view/panels/social/ranking_panel.h"

#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/capital_conditions.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/grid.h"

namespace ombrix {
namespace {

using enum RankListType;

constexpr TextId kTabNames{60};        // by kind
constexpr TextId kValueCaptions{918};  // power, level

constexpr RankListType kShownKinds = MingGe;  // the last kind with a tab
constexpr int kRowsPerPage = 8;
constexpr int kNumberLength = 5;
constexpr u32 kLastPedestalPlace = 3;
constexpr u32 kOtherPlacesColor = 4;
constexpr Subtype kWorship = NumericalMaskSubType::WorshipReward;
constexpr float kEffectScale = 150;

/// A holder's scale is its model's size on the screen; the podium is lower than a stage of its own, so that the
/// tabs above it stay clear of the wings.
constexpr float kPodium = 0.7f;
constexpr HolderPose kFigurePose{.scale = 0.4f * kPodium, .yaw = 0};
constexpr HolderPose kCompanionPose{.scale = 0.2f * kPodium, .yaw = 135};
constexpr HolderPose kMountPose{.scale = 0.4f * kPodium, .yaw = 135};
constexpr HolderPose kAperturePose{.scale = 0.3f * kPodium, .yaw = 135};

std::string NumberText(u64 value) {
    return GameHelper::GetNumberStrFormat(value, kNumberLength);
}

/// The row's model, or an empty name: a number that is an item is the item's shape.
std::string ShapeOf(UIConfigType type, u32 id) {
    if (const DCItem* item = DataConfigFactory::GetItem(id)) return item->shape;
    const DCUiConfig* config = DataConfigFactory::GetUiConfig(type, id);
    return config ? config->res : std::string();
}

UIConfigType ApertureConfig(RankListType type) {
    switch (type) {
        case FaZhen: return UIConfigType::FaZhen;
        case TongLing: return UIConfigType::TongLing;
        default: return UIConfigType::HuaNian;
    }
}

OpenFuncType OpenFuncOf(RankListType type) {
    switch (type) {
        case TianShen: return OpenFuncType::TianShen;
        case LingTong:
        case YuLing: return OpenFuncType::LingTong;
        case MingGe: return OpenFuncType::MingGe;
        default: return OpenFuncType::None;
    }
}

// Shows a monster model in the given holder and tells whether there was one. The config check
// comes first, so an unknown id leaves the holder untouched.
bool ShowsCompanion(ModelPreview& preview, u32 monsterID) {
    if (!DataConfigFactory::GetMonster(monsterID)) return false;
    preview.holder()->SetActive(true);
    preview.Place(kCompanionPose);
    preview.ShowMonster(monsterID);
    return true;
}

}  // namespace

void RankingPanel::Describe(ClassBuilder<RankingPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnSelectNextPage", &RankingPanel::OnSelectNextPage)
        .Handler("OnSelectLastPage", &RankingPanel::OnSelectLastPage);
}

// Sets the paging and request fields again, then builds the previews before ShowTab, because
// ShowRank clears and fills them straight away.
void RankingPanel::OnStart(const Args& args) {
    _tabType = args.Get(0, FightPower);
    _area = RankListArea::Server;
    _curPage = 1;
    _totalPage = 50;
    _requestCountOnce = 200;
    _requested.clear();
    for (int slot = 0; slot < kPedestals; ++slot) {
        const ui::View pedestal = Pedestal(slot);
        _showModels[slot] = ModelPreview(pedestal.Optional("Models/ModelShow"));
        _showModels2[slot] = ModelPreview(pedestal.Optional("Models/ModelShow2"));
        _showEffects[slot] = ModelPreview(pedestal.Optional("Models/EffectShow"));
    }

    InitRankTypeBtn();
    // Emptied before ShowTab so that RequestRankList finds no cached list and asks for fresh rows.
    RankListManager::Inst().ClearRankList();
    ShowTab();
    OnClick("Panel/BottomGroup/WorshipBtn", &RankingPanel::OnWorship);

    Listen<EventTypes::UpdateRankList>(&RankingPanel::UpdateRankList);
    Listen<EventTypes::UpdateNumerical>(&RankingPanel::UpdateNumerical);
    Listen<EventTypes::UpdateSelfRankData>(&RankingPanel::UpdateOtherRankData);
}

void RankingPanel::Destroy() {
    for (int slot = 0; slot < kPedestals; ++slot) ClearPedestal(slot);
}

ui::View RankingPanel::Pedestal(int slot) const {
    return panel()["PedestalGroup"].Optional("Pedestal" + std::to_string(slot + 1));
}

// Builds a tab for each kind from 0 to kShownKinds inclusive. Closed kinds keep their row but are
// hidden, so a row's index still equals the kind's number.
void RankingPanel::InitRankTypeBtn() {
    const ui::View grid = panel()["TabScrollView/TabGroup"];
    _tabs.Reset(_tabType, [this] { OnChangeTab(); });
    for (int kind = 0; kind <= ToNumber(kShownKinds); ++kind) {
        const auto type = static_cast<RankListType>(kind);
        const Row tab = ReuseRow(grid, kind, "RankPageTab", UIPrefabType::Common);
        const std::string name = TextPart(kTabNames, kind);
        tab.Text("Label", name).Text("SelectLabel", name).Hide("Prompt");
        tab->SetActive(OpenFunction(type));
        _tabs.Add(tab, type);
    }
    // Laid out again after rows were shown or hidden, and before Reveal, which needs the tab at
    // its final position.
    if (const auto tabs = grid.Find<ui::Grid>("")) tabs->Reposition();
    if (const Row tab = _tabs.button(_tabType); tab && tab->active()) {
        Find<ui::ScrollView>("Panel/TabScrollView")->Reveal(*tab.node());
    }
}

// Open unless proved otherwise: a missing config row or player leaves the tab visible. With a row,
// the tab is hidden as soon as one server-day condition fails; other conditions are passed over.
bool RankingPanel::OpenFunction(RankListType type) {
    const DCOpenFuncEx* row = DataConfigExtraFactory::GetOpenFuncEx(OpenFuncOf(type));
    const Ref<PlayerUnit> player = MainPlayer();
    if (!row || !player) return true;
    // Only the server's age keeps a ranking hidden; the player's own progress does not.
    for (const ConfigCapital* condition : row->needNumerical.capitals()) {
        if (NamesOpenServerDay(*condition) && !player->itemContainer().CheckItem(condition, false)) return false;
    }
    return true;
}

// The request comes first but nothing waits for it: the page shows the cached rows or none, and
// UpdateRankList redraws it when the answer is in.
void RankingPanel::ShowTab() {
    RequestRankList();
    ShowRank();
    ShowOwnInfo();
}

void RankingPanel::RequestRankList() {
    RankListManager& rankings = RankListManager::Inst();
    const RankList* cached = rankings.GetRankList(RankListArea::Server, _tabType);
    if (cached && !cached->empty()) return;
    // Asked for already and not yet answered, or answered with nobody: once per opening.
    if (!_requested.insert(_tabType).second) return;
    rankings.RequestRankListData(RankListArea::Server, _tabType, 0, _requestCountOnce);
    rankings.InquireRankList(RankListArea::Server, _tabType);
}

void RankingPanel::OnChangeTab() {
    _tabType = _tabs.current();
    // A tab chosen at the row's edge is scrolled whole into view.
    if (const Row tab = _tabs.button(_tabType)) Find<ui::ScrollView>("Panel/TabScrollView")->Reveal(*tab.node());
    ShowTab();
}

void RankingPanel::ClearPedestal(int slot) {
    _showModels[slot].Clear();
    _showModels2[slot].Clear();
    _showEffects[slot].Clear();
}

// Redraws the whole kind from the start: empties the pedestals, takes a new copy of the list and
// goes back to page 1. Runs on a tab change and on each answer for the shown kind.
void RankingPanel::ShowRank() {
    for (int slot = 0; slot < kPedestals; ++slot) {
        ClearPedestal(slot);
        if (const ui::View pedestal = Pedestal(slot)) pedestal.Text("Plinth/NameLab", "").Hide("ShapeImg");
    }

    const RankList* list = RankListManager::Inst().GetRankList(RankListArea::Server, _tabType);
    _list = list ? *list : RankList();
    // Null entries go before anything is counted, because the code below dereferences the entries
    // without a test.
    std::erase(_list, nullptr);
    // An empty answer hides the previous kind's rows too, which would otherwise stand under this tab.
    const bool hasEntries = !_list.empty();
    panel().Show("FirstGroup", hasEntries).Show("ListGroup", hasEntries);

    if (hasEntries) {
        const RankListData& first = *_list.front();
        panel()
            .Text("FirstGroup/NameLab", first.name)
            .Text("FirstGroup/LevelLab", TextOf(CommonText::kLevel, first.level))
            .Text("FirstGroup/PowerLab", NumberText(first.fightPower));
        _curPage = 1;
        // The first entry is in the banner and not in the pages, so 200 entries leave 199, and
        // (199 + 7) / 8 gives 25 pages. A list of one leaves 0 and still counts as one page.
        const int rest = static_cast<int>(_list.size()) - 1;
        _totalPage = std::max((rest + kRowsPerPage - 1) / kRowsPerPage, 1);
        // Place 1 is drawn here because the pages start at the second entry; ShowRankList fills
        // the pedestals of places 2 and 3 while drawing page 1.
        ShowPlayer(first);
        ShowRankList();
    }
    ShowWorshipPrompt();
}

void RankingPanel::ShowRankList() {
    if (_list.empty()) return;
    // A page below 1 would make the unsigned product below wrap to a huge index.
    _curPage = std::max(_curPage, 1);
    // The + 1 skips the banner entry. With 12 entries page 2 begins at 9 and ends at 12, so it has
    // three rows; with one entry begin and end are both 1 and the page is empty. Bounding by the
    // size keeps both iterators inside the list.
    const size_t begin = std::min(static_cast<size_t>(_curPage - 1) * kRowsPerPage + 1, _list.size());
    const size_t end = std::min(begin + kRowsPerPage, _list.size());
    const std::span<const RankPtr> page(_list.begin() + begin, _list.begin() + end);

    FillSlots(panel()["ListGroup/Grid"], page, [&](Row row, const RankPtr& entry, int index) {
        // Position in the whole list, from 0. The first row of page 1 has listIndex 1, so with a
        // top place it gets ImgRank2 and colour part 2.
        const size_t listIndex = begin + index;
        const bool top = entry->rankIdx < kLastPedestalPlace + 1;
        row.Show("RankImg", top).Show("RankLab", !top).Text("RankLab", TextOf(CommonText::kPlace, entry->rankIdx));
        if (top) row.Sprite("RankImg", "ImgRank" + std::to_string(listIndex + 1));
        const u32 color = top ? static_cast<u32>(listIndex + 1) : kOtherPlacesColor;
        GameHelper::SetTextColor(row.Find<ui::Label>("Name"), TextPart(CommonText::kRankColors, color), entry->name);
        row.Text("Level", TextOf(CommonText::kLevel, entry->level)).Text("Power", NumberText(entry->fightPower));
        if (top) ShowPlayer(*entry);
    });
    panel().Text("BottomGroup/PageLab", TextOf(CommonText::kOutOf, _curPage, _totalPage));
}

void RankingPanel::OnSelectNextPage() {
    if (_curPage >= _totalPage) return;
    ++_curPage;
    ShowRankList();
}

// Steps one page back; it does not jump to the final page.
void RankingPanel::OnSelectLastPage() {
    if (_curPage <= 1) return;
    --_curPage;
    ShowRankList();
}

// Puts one entry on the pedestal of its place and ignores other places. The entry's type decides
// which of the three holders are used: a dressed figure, a companion, a mount, an aperture with a
// companion, or a flat image with no model at all.
void RankingPanel::ShowPlayer(const RankListData& entry) {
    // Place 0 is nobody's, and would name no slot.
    if (entry.rankIdx < 1 || entry.rankIdx > kLastPedestalPlace) return;
    const int slot = static_cast<int>(entry.rankIdx) - 1;
    const ui::View pedestal = Pedestal(slot);
    ModelPreview& model = _showModels[slot];
    ModelPreview& second = _showModels2[slot];
    ModelPreview& effect = _showEffects[slot];
    if (!pedestal || !model.holder() || !second.holder() || !effect.holder()) return;

    ClearPedestal(slot);
    pedestal.Hide("ShapeImg");
    // Common starting state: only the main holder is on. Cases that need the second or the effect
    // holder switch it on themselves.
    model.holder()->SetActive(true);
    second.holder()->SetActive(false);
    effect.holder()->SetActive(false);

    switch (entry.type) {
        case FightPower:
        case Level:
        case Wing:
        case Guarding:
        case GodWeapon: {
            const Ref<PlayerUnit> player = MainPlayer();
            // Leaves the switch, not the method, so the name is still written on the plinth.
            if (!player) break;
            model.Place(kFigurePose);
            const Ref<Node> figure = model.Show(
                player->CreateShowModel(model.holder(), entry.job, entry.sex, static_cast<i32>(entry.godWeaponID),
                                        static_cast<i32>(entry.wingID), static_cast<i32>(entry.fashionID), 0));
            if (const auto unit = NodeAs<BattleUnitComponent>(figure)) {
                unit->EquipWeapon(PlayerManager::GetShapeResName(UIConfigType::GodWeapon, entry.godWeaponID));
                unit->EquipWing(PlayerManager::GetShapeResName(UIConfigType::Wing, entry.wingID));
            }
            break;
        }
        case Pet:
        case XianLv:
        case XuanNv:
        case TianShen:
        case ShouHun:
        case LingTong:
        case YuLing:
        case MingGe: {
            // Without a known monster there is no model, and the soul effect is not shown either.
            if (!ShowsCompanion(model, entry.extraShapeID)) break;
            // Only ShouHun has the effect, chosen by extraLevel rather than by the shape id.
            const DCUiConfig* soul = entry.type == ShouHun
                                         ? DataConfigFactory::GetUiConfig(UIConfigType::ShouHun, entry.extraLevel)
                                         : nullptr;
            if (soul) {
                effect.holder()->SetActive(true);
                effect.ShowEffect(soul->res, kEffectScale);
            }
            break;
        }
        case Mount:
            model.Place(kMountPose);
            model.Show(BattleUnitManager::Inst().CreateShowModel(
                model.holder(), BattleUnitType::Monster, entry.extraShapeID,
                ShapeOf(UIConfigType::Mount, entry.extraShapeID), ModelType::Mounts, /*showParticle=*/true));
            break;
        case FaZhen:
        case TongLing:
        case HuaNian: {
            model.Place(kAperturePose);
            if (const DCUiConfig* aperture =
                    DataConfigFactory::GetUiConfig(ApertureConfig(entry.type), entry.extraLevel)) {
                model.ShowLook(aperture->res, ModelType::Apertures);
            }
            // The companion goes in the second holder. The result is not needed: that holder was
            // switched off above and stays off for an unknown monster.
            ShowsCompanion(second, entry.extraShapeID);
            break;
        }
        case XianWei:
        case LingQi: {
            model.holder()->SetActive(false);
            // A stage is no item id, even where an item has the same number.
            const UIConfigType config = entry.type == XianWei ? UIConfigType::XianWei : UIConfigType::LingQi;
            const DCUiConfig* stage = DataConfigFactory::GetUiConfig(config, entry.extraLevel);
            const std::string res = stage ? stage->res : std::string();
            pedestal.Show("ShapeImg", !res.empty()).Sprite("ShapeImg", res);
            break;
        }
        default: break;
    }
    GameHelper::SetTextColor(pedestal.Find<ui::Label>("Plinth/NameLab"),
                             TextPart(CommonText::kRankColors, entry.rankIdx), entry.name);
}

// Draws the own line in one of three ways: unranked when the manager's place is 0, in full when
// the own entry is there, and the place alone when it is missing. The Level tab shows the level,
// the others the fight power.
void RankingPanel::ShowOwnInfo() {
    const bool isLevel = _tabType == Level;
    const ui::View own = panel()["BottomGroup"];
    own.Text("CaptionLab", TextPart(kValueCaptions, isLevel ? 1 : 0));

    const RankListManager& rankings = RankListManager::Inst();
    const RankPtr entry = rankings.GetSelfRankData(RankListArea::Server, _tabType);
    if (rankings.GetSelfRankList(RankListArea::Server, _tabType) == 0) {
        std::string value = "0";
        if (entry) value = isLevel ? std::to_string(entry->level) : NumberText(entry->fightPower);
        own.Text("RankLab", TextOf(CommonText::kUnranked)).Text("ValueLab", value);
    } else if (entry) {
        own.Text("RankLab", TextOf(CommonText::kPlace, entry->rankIdx))
            .Text("ValueLab", NumberText(isLevel ? entry->level : entry->fightPower));
    } else {
        // A place without its row: the place alone, rather than the last kind's line.
        own.Text("RankLab", TextOf(CommonText::kPlace, rankings.GetSelfRankList(RankListArea::Server, _tabType)))
            .Text("ValueLab", "0");
    }
}

// Shown while the mask is 0, the same test that lets OnWorship send.
void RankingPanel::ShowWorshipPrompt() {
    panel().Show("BottomGroup/WorshipBtn/Prompt", MainNumerical(NumericalType::NumericalMask, kWorship) == 0);
}

// Only sends the request. The prompt is left alone until UpdateNumerical reports the new mask.
void RankingPanel::OnWorship() {
    if (MainNumerical(NumericalType::NumericalMask, kWorship) != 0) return;
    if (const Ref<PlayerUnit> player = MainPlayer()) player->UpdateNumerical(NumericalType::NumericalMask, kWorship, 0);
}

// An answer for another kind is not drawn; its rows are read from the cache when that tab is
// chosen. One for the shown kind also returns the list to page 1.
void RankingPanel::UpdateRankList(RankListArea, RankListType type) {
    if (type == _tabType) ShowRank();
}

void RankingPanel::UpdateOtherRankData(RankListArea area, RankListType type) {
    if (area == _area && type == _tabType) ShowOwnInfo();
}

void RankingPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type == NumericalType::NumericalMask && subType == kWorship) ShowWorshipPrompt();
}

}  // namespace ombrix
