/*
 * Keeps a unit's floating bar in place and up to date. Init finds the child nodes, then fills in
 * name, title and HP from the owner; later changes come through the Update methods. Late in each
 * frame the bar is moved to the owner's place on the screen, and a title that would overlap the
 * partner's is lifted. Missing child nodes and a missing owner are tolerated, so a template may
 * leave parts out.
 */
#include "game/view/ui/hp_component.h"

#include "engine/core/engine_object_extension.h"
#include "engine/unit/model_component.h"
#include "game/battle/battle_manager.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"
#include "game/view/ui/text_styles.h"
#include "game/view/ui/ui_manager.h"
#include "host/base/numbers.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"
#include "host/ui/sprite.h"

namespace ombrix {
namespace {

// Pixels above the unit's position.
constexpr float kTitleHeight = 130;
constexpr float kRidingTitleHeight = 80;
// Negative heights hang the name under the unit's position, and lower still when it rides.
constexpr float kNameHeight = -25;
constexpr float kRidingNameHeight = -70;

bool ShowsName(const BattleUnit& unit) {
    if (unit.type() == BattleUnitType::Monster) {
        // Of the monsters only pets carry a name, and only during a battle.
        return unit.monsterType() == MonsterType::Pet && BattleManager::Inst().IsInBattle();
    }
    return unit.type() == BattleUnitType::Player || unit.type() == BattleUnitType::ShengShou;
}

Color NameColor(const BattleUnit& unit) {
    if (unit.type() != BattleUnitType::Player) return WidgetColor::kCreatureName;
    // In a battle all players get the friend's colour, whatever their guild.
    if (unit.isMainPlayer() || BattleManager::Inst().IsInBattle()) return WidgetColor::kFriendName;

    const Ref<PlayerUnit> self = MainPlayer();
    // An id of 0 stands for no guild. Without that test, two players who both have none would pass
    // as members of the same one.
    const bool sameGuild = self && self->troopsID() != 0 && self->troopsID() == unit.troopsID();
    return sameGuild ? WidgetColor::kFriendName : WidgetColor::kStrangerName;
}

std::string LookIcon(UIConfigType type, u32 titleID) {
    const DCUiConfig* look = DataConfigFactory::GetUiConfig(type, titleID);
    return look ? look->res : "";
}

/// Empty for a unit without a title.
std::string TitleIcon(const BattleUnit& unit) {
    if (unit.type() == BattleUnitType::Player) {
        // A player's title id names an item, whose shape is the sprite. The two companion types
        // below look theirs up in the UI table instead.
        const DCItem* title = DataConfigFactory::GetItem(unit.titleID());
        return title ? title->shape : "";
    }
    if (unit.monsterType() == MonsterType::XianLv) return LookIcon(UIConfigType::XianWei, unit.titleID());
    if (unit.monsterType() == MonsterType::XuanNv) return LookIcon(UIConfigType::LingQi, unit.titleID());
    return "";
}

// Pixels kept between the saintess's plate and the partner's.
constexpr float kTitleGap = 4;

bool Apart(const Rect& a, const Rect& b) {
    // One axis with a full gap is enough. If one plate ends at x 100, another that begins at 104
    // is apart from it, while one at 103 is not unless their heights separate them.
    return a.max().x + kTitleGap <= b.x || b.max().x + kTitleGap <= a.x || a.max().y + kTitleGap <= b.y ||
           b.max().y + kTitleGap <= a.y;
}

bool Rides(const PlayerUnit& player) {
    // Other players are judged by the mount shape they carry, the main player by the mount skin
    // set in their own numbers.
    if (!player.isMainPlayer()) return player.mountShape() != 0;
    return player.GetNumerical(NumericalType::ShowSkin, NumericalType::MountLevel) != 0;
}

float TitleHeight(const Ref<BattleUnit>& unit) {
    const auto player = unit.As<PlayerUnit>();
    if (!player || !Rides(*player)) return kTitleHeight;
    const auto model = player->GetComponent<ModelComponent>();
    // A model's own offset takes precedence; the fixed riding height serves when there is no model
    // or its offset is 0.
    return model && model->offsetY != 0 ? model->offsetY : kRidingTitleHeight;
}

}  // namespace

OMBRIX_COMPONENT(HpComponent);

void HpComponent::Init(Ref<BattleUnit> owner) {
    _owner = owner;
    _data = Find("Data");
    _topGroup = Find("Data/TopGroup");
    _titleIcon = Find<ui::Sprite>("Data/TopGroup/TitleIcon");
    // Recorded once only. KeepTitleClear moves the icon, so a second Init would otherwise take a
    // lifted position for the resting place.
    if (_titleIcon && !_titleRest) _titleRest = _titleIcon->node().localPosition();
    _hpGroup = Find("Data/TopGroup/HPGroup");
    _hpSprite = Find<ui::Sprite>("Data/TopGroup/HPGroup/HP");
    _bottomGroup = Find("Data/BottomGroup");
    _labName = Find<ui::Label>("Data/BottomGroup/LabName");
    if (!owner) return;

    InitName();
    UpdateTitle();
    UpdateHp();
    FollowOwner();
    node().SetName(std::to_string(owner->battleID()));
}

void HpComponent::InitName() {
    if (!ShowsName(*_owner)) return;
    EngineObjectExtension::Show(_bottomGroup, true);
    UpdateName(_owner->name());
    if (_labName) _labName->SetColor(NameColor(*_owner));
}

void HpComponent::UpdateHp() {
    // Without a render object the bar keeps its last fill.
    if (!_hpSprite || !_owner || !_owner->renderObject()) return;
    _hpSprite->SetFillAmount(Ratio(_owner->curHP(), _owner->maxHP()));
}

void HpComponent::UpdateShow(bool isShow) {
    EngineObjectExtension::Show(_hpGroup, isShow);
}

void HpComponent::UpdateTitle() {
    if (!_owner) return;
    // This moves the whole top group, HP included, so it is done before the checks that end the
    // method for a unit without a title.
    if (_topGroup) _topGroup->SetLocalPosition({0, TitleHeight(_owner), 0});
    if (!_titleIcon) return;

    const std::string icon = TitleIcon(*_owner);
    _titleIcon->SetActive(!icon.empty());
    _titleIcon->SetSpriteName(icon);
    if (icon.empty()) return;
    // Sizing comes after the sprite is set, and the overlap check last, because it measures the
    // icon at its final size.
    _titleIcon->SnapToPixelSize();
    KeepTitleClear();
}

void HpComponent::UpdateHideTitle() {
    if (!_owner || _owner->type() != BattleUnitType::Player || !_owner->isMainPlayer()) return;
    const bool hidden = MainNumerical(NumericalType::ClientSaveValues, ClientSaveType::HideTitle) != 0;
    // UpdateTitle activates the icon whenever there is a title, so this has to run after it for
    // the setting to hold.
    EngineObjectExtension::Show(_titleIcon, !hidden);
}

void HpComponent::UpdateName(std::string_view name) {
    if (_labName) _labName->SetText(name);
}

void HpComponent::UpdateNamePos(bool isRide) {
    if (_bottomGroup) _bottomGroup->SetLocalPosition({0, isRide ? kRidingNameHeight : kNameHeight, 0});
}

/// Late in the frame, when the unit and the camera have both moved; else the bar would trail behind.
void HpComponent::OnLateFrame() {
    FollowOwner();
    // The overlap is measured on the screen, so the bar must already stand at this frame's
    // position.
    KeepTitleClear();
}

/// The bar of the partner who walks beside this bar's saintess, found through the player they both follow.
Ref<HpComponent> HpComponent::PartnerBar() const {
    // Only the saintess's bar looks for a partner. The partner's title therefore never gives way,
    // and the two cannot push each other upwards.
    if (!_owner || _owner->monsterType() != MonsterType::XuanNv || !node().parent()) return {};
    Ref<BattleUnit> partner;
    // The first pass finds the player whose follower is this owner and takes their partner from
    // them; the second finds that partner's bar. Both see only bars under the same parent node.
    for (const Node* bar : node().parent()->childList()) {
        const Ref<HpComponent> other = bar->Get<HpComponent>();
        if (!other || !other->_owner || other->_owner->type() != BattleUnitType::Player) continue;
        if (other->_owner->GetFollower(FollType::XuanNv) == _owner)
            partner = other->_owner->GetFollower(FollType::XianLv);
    }
    if (!partner) return {};
    for (const Node* bar : node().parent()->childList()) {
        const Ref<HpComponent> other = bar->Get<HpComponent>();
        if (other && other->_owner == partner) return other;
    }
    return {};
}

/// The partner and the saintess walk side by side, nearer than their plates are wide. The saintess's title rests where
/// a title does, unless it would meet the partner's; then it stands just above that one, wherever the two have walked.
void HpComponent::KeepTitleClear() {
    if (!_titleIcon || !_titleIcon->node().active()) return;
    Vec3 at = _titleRest.value_or(Vec3{});
    // Back to rest before measuring: the lift is then worked out afresh each time instead of
    // adding up, and the title comes down again once the partner has moved off.
    _titleIcon->node().SetLocalPosition(at);

    const Ref<HpComponent> partner = PartnerBar();
    if (!partner || !partner->_titleIcon || !ui::IsShown(partner->_titleIcon->node())) return;
    const Rect mine = ui::ScreenRect(_titleIcon->node());
    const Rect theirs = ui::ScreenRect(partner->_titleIcon->node());
    // A plate without height on the screen cannot give the scale below, which divides by it.
    if (Apart(mine, theirs) || mine.height <= 0) return;
    // The lift is measured in screen units and converted to local ones by the ratio of the icon's
    // two heights. With the partner's top at 200, this bottom at 190 and a gap of 4, the lift is
    // 14 on the screen; an icon 30 high that covers 60 there moves up by 7.
    at.y += (theirs.max().y + kTitleGap - mine.y) * _titleIcon->size().y / mine.height;
    _titleIcon->node().SetLocalPosition(at);
}

void HpComponent::FollowOwner() {
    // An owner without a render object leaves the bar where it last stood.
    if (_data && _owner && _owner->renderObject()) _data->SetPosition(UIManager::Inst().GetUIPos(_owner->position()));
}

}  // namespace ombrix
