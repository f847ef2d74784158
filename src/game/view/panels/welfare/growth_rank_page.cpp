/*
 * Draws one ranking from the run of activities that share its type: subtype 1 is the top tier and
 * also holds the entries of the ranked players, and the subtypes after it are the lower places.
 * `Init` sets the type and calls `ShowPanelInfo`, which starts the countdown, shows the leader's
 * look and lays out one row for each further tier. What kind of look the leader gets comes from
 * `FindGrowthRanking`. Rows and previews are reused from one ranking to the next, so surplus rows
 * are hidden and the previews cleared before a new look.
 */
#include "game/view/panels/welfare/growth_rank_page.h"

#include "engine/core/string_extension.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/types/social_records.h"
#include "game/view/panels/welfare/gift_package_parts.h"
#include "game/view/panels/welfare/growth_rank_types.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/grid.h"

namespace ombrix {
namespace {

using enum GrowthLookKind;

constexpr TextId kNobody{480};
constexpr std::string_view kNeutral = TextColor::kNeutral;
constexpr Subtype kTopTier = 1;  // also the holder of the ranking
/// Places 2 and 3 show their holder; from the fourth on a row leads to the whole list.
constexpr Subtype kLastNamedPlace = 3;
constexpr float kEffectScale = 150;

/// A holder's scale is its model's size on the screen; the leader stands on a stage below the name plate.
constexpr float kStage = 0.6f;
// Each scale is a share of the stage's: 0.4 * 0.6 gives 0.24 here, and the second model below
// comes to 0.12.
constexpr HolderPose kMountPose{.scale = 0.4f * kStage, .yaw = 135};
constexpr HolderPose kSpiritPose{.scale = 0.6f * kStage, .yaw = 135};
constexpr HolderPose kFigurePose{.scale = 0.4f * kStage, .yaw = 0};
constexpr HolderPose kAperturePose{.scale = 0.3f * kStage, .yaw = 135};
constexpr HolderPose kMonsterPose{.scale = 0.3f * kStage, .yaw = 135};
constexpr HolderPose kSecondPose{.scale = 0.2f * kStage, .yaw = 135};

/// The model of a look: the shape of the item of that id, else the resource of the look's row, else nothing.
std::string GetShapeResName(UIConfigType kind, u32 id) {
    if (const DCItem* item = DataConfigFactory::GetItem(id)) return item->shape;
    const DCUiConfig* look = DataConfigFactory::GetUiConfig(kind, id);
    return look ? look->res : std::string();
}

// A shape id of 0 means that none is set, and the level then serves as the id: shape 0 with level
// 12 gives 12, shape 3005 with level 12 gives 3005.
u32 LookOf(const RankListData& entry) {
    return entry.extraShapeID != 0 ? entry.extraShapeID : entry.extraLevel;
}

std::string NameOf(const RankListData* entry) {
    if (!entry) return GameHelper::GetColorText(TextOf(kNobody), kNeutral);
    return TextColor::Tag(kNeutral) + entry->name;
}

std::string RankText(const DynTaskData& tier) {
    return PackageTextPart(tier.desc, 0).value_or(std::string());
}

// Serves both the top group and the rows of the list, which keep their reward grid and their
// special item under different paths.
void ShowRewards(Row row, std::string_view grid, std::string_view special, const DynTaskData& tier) {
    GameHelper::ShowCapitalData(row[grid], tier.taskEx->rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true,
                                 .isShowMaterial = false});
    if (const ConfigCapital* extra = tier.taskEx->extraRewards.GetCapital()) {
        GameHelper::ShowItemData(row[special], *extra, {.isShowName = false, .isShowCount = true, .isShowTips = true});
    }
}

}  // namespace

OMBRIX_COMPONENT(AdvanceRankComponent);

void AdvanceRankComponent::Init(DynTaskType type) {
    _dynTaskType = type;
    // Set up once: a fresh preview would forget the leader on show and leave it standing beside the next.
    if (!_showModel.holder()) {
        // The three previews are made together, so the first one's holder tells whether all of
        // them are set up.
        _showModel = ModelPreview(view("ModelShow"));
        _showModel2 = ModelPreview(view("ModelShow2"));
        _showEffect = ModelPreview(view("EffectShow"));
    }
    // This is the one ranking whose look in the table is `MonsterWithEffect`, the only look that
    // fills this preview.
    view().Show("EffectShow", type == DynTaskType::ShouHunRank);
    ShowPanelInfo();
}

void AdvanceRankComponent::Destroy() {
    _timerObj.Stop();
    _showModel.Clear();
    _showModel2.Clear();
    _showEffect.Clear();
}

void AdvanceRankComponent::ShowPanelInfo() {
    const DynTaskManager& activities = DynTaskManager::Inst();
    // Nothing can be drawn without this activity, because the entries of all places are read from
    // it and not from each place's own activity.
    const DynTaskPtr holder = activities.GetDynTask(_dynTaskType, kTopTier);
    if (!holder) return;
    UpdateDayTime();
    if (const auto leader = holder->GetRankListData(0)) ShowModel(*leader);
    view().Text("TopGroup/CurrentLevel", GetCurLeve());

    const ui::View grid = view("TopGroup/ScrollView/Grid");
    int built = 0;
    // Null until a tier has been drawn, so the first one is never taken for a repeat.
    const std::string* lastDesc = nullptr;
    DynTaskPtr tier;
    for (u32 subtype = kTopTier; subtype < GameConstant::MAX_DYN_TASK_SUBTYPE; ++subtype) {
        tier = activities.GetDynTask(_dynTaskType, subtype);
        // Subtypes are expected without gaps: the first one missing ends the list.
        if (!tier) break;
        // Places that share a text, as 4-10 does, are one tier, shown by its first.
        if (lastDesc && tier->desc == *lastDesc) continue;
        // Only neighbours are compared. If subtypes 4 to 10 share a text, 4 is drawn and 5 to 10
        // are skipped, which leaves three rows below the top: 2, 3 and 4-10.
        lastDesc = &tier->desc;
        // Entries count from 0 and subtypes from 1, so place 4 reads entry 3. A place that nobody
        // holds gives null, which the drawing methods accept.
        const auto entry = holder->GetRankListData(static_cast<i32>(subtype) - 1);
        if (subtype == kTopTier) {
            ShowTopTier(*tier, entry.get());
        } else {
            // `built` counts rows and not places: place 2 fills row 0, and skipped places leave no
            // hole.
            const Row row = ReuseRow(grid, built++, "AdvanceRankItem");
            ShowTier(row, *tier, entry.get());
            // The button carries the activity, so a reused row opens the ranking it was last bound
            // to.
            OmbrixParamBinder::BindParams(row["RankInfo/ViewRankBtn"], {holder});
        }
    }
    // Rows beyond this ranking's tiers would show another ranking's rewards and names.
    HideRowsFrom(grid, built, Unbind("RankInfo/ViewRankBtn"));
    // Comes last, when it is settled which rows are visible.
    if (const auto layout = grid.Find<ui::Grid>("")) layout->Reposition();
}

// With no holder the name falls back to the placeholder and the power reads "z0". The tier's
// `icon` is caption text here, not the name of a picture.
void AdvanceRankComponent::ShowTopTier(const DynTaskData& tier, const RankListData* entry) {
    const ui::View top = view("TopGroup");
    ShowRewards(top, "RewardsInfo/BasicReward", "RewardsInfo/OptimalReward/IconItem", tier);
    top.Sprite("RewardsInfo/OptimalReward/TitleNameImg", "")
        .Text("RewardsInfo/OptimalLab", tier.icon)
        .Text("Name", NameOf(entry))
        .Text("FightPowerComponent/PowerValue", "z" + std::to_string(entry ? entry->fightPower : 0))
        .Text("RankLab", RankText(tier));
}

// Place 3 still shows its holder, place 4 shows the button to the list. Both blocks are set on
// every call, because a reused row may have served the other kind of place before.
void AdvanceRankComponent::ShowTier(Row row, const DynTaskData& tier, const RankListData* entry) {
    ShowRewards(row, "BasicReward", "RankRewardItem", tier);
    const std::string rank = RankText(tier);
    row.Show("RankInfo", tier.subtype > kLastNamedPlace)
        .Show("RoleInfo", tier.subtype <= kLastNamedPlace)
        .Text("RankInfo/RankLab", rank)
        .Text("RoleInfo/RankLab", rank)
        .Text("RankTitleLab", tier.icon)
        .Text("RoleInfo/Name", NameOf(entry))
        .Text("RoleInfo/Power",
              entry ? TextColor::Tag(kNeutral) + TextOf(CommonText::kCardPower, entry->fightPower) : std::string());
    row.OnClick("RankInfo/ViewRankBtn", this, [](Ref<Node> button) { OnOpenAdvanceRankPanel(button); });
}

// Clears the old look before the ranking is checked, so a type missing from the table leaves an
// empty stage and not the previous leader.
void AdvanceRankComponent::ShowModel(const RankListData& entry) {
    const GrowthRanking* ranking = FindGrowthRanking(_dynTaskType);
    view().Hide("TopGroup/ShapeImg");
    _showModel.Clear();
    _showModel2.Clear();
    _showEffect.Clear();
    if (!ranking) return;
    // A shape picture hides the model's holder and shows the second; each look sets them again.
    view().Show("ModelShow", ranking->look != ShapePicture)
        .Show("ModelShow2", ranking->look == Aperture || ranking->look == ShapePicture);

    BattleUnitManager& units = BattleUnitManager::Inst();
    // Used by the first four looks only. The aperture and picture looks read the level directly,
    // because there the shape id names the monster of the second model.
    const u32 look = LookOf(entry);
    switch (ranking->look) {
        case Mount:
        case Spirit: {
            const bool mount = ranking->look == Mount;
            _showModel.Place(mount ? kMountPose : kSpiritPose);
            _showModel.Show(units.CreateShowModel(
                _showModel.holder(), BattleUnitType::Monster, entry.mountID,
                GetShapeResName(mount ? UIConfigType::Mount : UIConfigType::Guarding, look),
                mount ? ModelType::Mounts : ModelType::Spirits, /*showParticle=*/true));
            break;
        }
        case Weapon:
        case Wing: {
            const Ref<PlayerUnit> player = MainPlayer();
            if (!player) break;
            _showModel.Place(kFigurePose);
            // The local player only builds the figure; job and sex come from the entry, so it
            // looks like the leader and not like the viewer.
            const Ref<Node> figure = _showModel.Show(player->CreateShowModel(_showModel.holder(), entry.job, entry.sex,
                                                                             -1, -1, -1, 0));
            const auto unit = NodeAs<BattleUnitComponent>(figure);
            if (!unit) break;
            const bool weapon = ranking->look == Weapon;
            // Equipping takes a number, so the look's resource name is read as one.
            const u16 id = StringExtension::ToUInt16(
                GetShapeResName(weapon ? UIConfigType::GodWeapon : UIConfigType::Wing, look));
            weapon ? unit->EquipWeapon(id) : unit->EquipWing(id);
            break;
        }
        case Aperture: {
            _showModel.Place(kAperturePose);
            // Two rankings share this look and differ only in the table they read; another ranking
            // given this look would read the `TongLing` one.
            const UIConfigType kind =
                _dynTaskType == DynTaskType::FaZhenRank ? UIConfigType::FaZhen : UIConfigType::TongLing;
            if (const DCUiConfig* aperture = DataConfigFactory::GetUiConfig(kind, entry.extraLevel))
                _showModel.ShowLook(aperture->res, ModelType::Apertures);
            ShowSecondModel(entry);
            break;
        }
        case ShapePicture: {
            // A level without a row gives an empty name, which hides the picture; the second model
            // is shown all the same.
            const DCUiConfig* stage = DataConfigFactory::GetUiConfig(UIConfigType::XianWei, entry.extraLevel);
            const std::string res = stage ? stage->res : std::string();
            view().Show("TopGroup/ShapeImg", !res.empty()).Sprite("TopGroup/ShapeImg", res);
            ShowSecondModel(entry);
            break;
        }
        case MonsterWithEffect:
        case Monster: {
            // The id is looked up first, so an unknown one leaves the stage empty.
            if (DataConfigFactory::GetMonster(entry.extraShapeID)) {
                _showModel.Place(kMonsterPose);
                _showModel.ShowMonster(entry.extraShapeID);
            }
            // The soul's effect goes by its stage alone, with or without the beast's model.
            if (ranking->look != MonsterWithEffect) break;
            if (const DCUiConfig* soul = DataConfigFactory::GetUiConfig(UIConfigType::ShouHun, entry.extraLevel))
                _showEffect.ShowEffect(soul->res, kEffectScale);
            break;
        }
    }
}

// Relies on `ShowModel` having cleared this preview. An entry without a known monster leaves it
// empty.
void AdvanceRankComponent::ShowSecondModel(const RankListData& entry) {
    if (!DataConfigFactory::GetMonster(entry.extraShapeID)) return;
    _showModel2.Place(kSecondPose);
    _showModel2.ShowMonster(entry.extraShapeID);
}

// Besides returning the level text, this writes the attribute label from the header's `icon`. The
// level is the local player's, put into the header's `desc` as a format; it is 0 for a ranking
// that names no level, such as `TianShenRank`.
std::string AdvanceRankComponent::GetCurLeve() {
    const DynTaskPtr header = DynTaskManager::Inst().GetDynTask(_dynTaskType, DynTaskManager::kHeader);
    if (!header) return {};
    view().Text("TopGroup/RewardsInfo/OptimalReward/AttrLab", PackageTextPart(header->icon, 0).value_or(""));
    const GrowthRanking* ranking = FindGrowthRanking(_dynTaskType);
    const Ref<PlayerUnit> player = MainPlayer();
    const u32 level = ranking && ranking->level && player ? player->GetNumerical(*ranking->level, 0) : 0;
    return Format(header->desc, level);
}

// The time comes from the header activity, not from a place. The label is looked up at each call
// of the callback and not kept.
void AdvanceRankComponent::UpdateDayTime() {
    _timerObj.Show(ActivityCountdown::Lookup(_dynTaskType, DynTaskManager::kHeader),
                   [this] { return view().Find<ui::Label>("TopGroup/CountDown"); });
}

// The type goes in as the first argument, where the list panel's `OnStart` reads it.
void AdvanceRankComponent::OnOpenAdvanceRankPanel(Ref<Node> button) {
    const DynTaskPtr holder = OmbrixParamBinder::GetParam<DynTaskPtr>(button);
    if (holder) OpenPanel(PanelEnum::AdvanceRankPanel, {holder->type});
}

}  // namespace ombrix
