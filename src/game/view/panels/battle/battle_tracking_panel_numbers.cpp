// The numbers and words that float up from a unit when it is hit.
#include "game/battle/battle_unit_manager.h"
#include "game/data/game_res_manager.h"
#include "game/view/panels/battle/battle_tracking_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr u16 kEffectNames = 5;  // in the UI table
constexpr float kHeightAboveFeet = 120;

/// Which child of the template shows a hit, and what it says.
struct Wording {
    std::string_view child;
    std::string number;
    // Without a value the template's LabType is left untouched; an empty string is written to it
    // and blanks it.
    std::optional<std::string> caption{};
};

// For effects that are told by name instead of amount. The number is left empty, and an effect
// without a row in the table gets an empty caption.
Wording Named(std::string_view child, AttachEffectType type) {
    const DCUiConfig* row = DataConfigFactory::GetUiConfig(kEffectNames, type);
    return {child, "", row ? row->name : ""};
}

Wording WordingOf(const DamageData& data) {
    using enum AttachEffectType;
    const std::string amount = std::to_string(data.damage);
    // For the percent kinds, damage holds hundredths of a percent. The division drops the rest, so
    // 1250 shows as 12%.
    const i32 percent = data.damage / 100;
    switch (data.type) {
        case Crit: return {"Crit", amount};
        case ImmortalSoul: return {"ImmortalSoul", amount};
        case SoulBlow: return {"SoulBlow", amount};
        case AddHit: return {"AddHit", amount};
        case SunderArmor: return {"SunderArmor", Format("-{0}%", percent)};
        case SuckBlood: return {"SuckBlood", Format("+{0}", amount)};
        case RestoreHP: return {"RestoreHP", Format("+{0}", amount)};
        case Attr: return {"Buff", Format("+{0}%", percent), GameHelper::GetAttrName(AttributeType{data.subtype})};
        case AttrReduce:
            return {"Buff", Format("-{0}%", percent), GameHelper::GetAttrName(AttributeType{data.subtype})};
        // Several effects borrow the child of another kind: this one appears in the style of
        // RestoreHP but with its own name.
        case Purification: return Named("RestoreHP", data.type);
        case Evasion:
        case Bleed: return Named("AddHit", data.type);
        case Toxicosis:
        case Dizziness:
        case Disorder:
        case Revive:
        case Venenation:
        case Revenge:
        case JinGangBuHuai: return Named("Buff", data.type);
        // Every type without a case is shown as a plain hit with its raw amount.
        default: return {"Common", amount};
    }
}

}  // namespace

// Each hit gets a row of its own, so several can float at once. A target that is no longer found
// shows nothing.
void BattleTrackingPanel::AddHpJump(const DamageData& data) {
    const Ref<BattleUnit> target = BattleUnitManager::Inst().GetBattleGroupUnit(data.targetUnitID);
    if (!target) return;
    const ui::View item = AddRow(panel()["HpTweenGroup"], "HurtJumpComponent", UIPrefabType::Component);
    if (!item) return;
    item->SetPosition(UIManager::Inst().GetUIPos(target->position()));

    const Wording wording = WordingOf(data);
    const ui::View kind = item.Optional(wording.child);
    // Without the child there is no tween whose end would clear the row, so it is destroyed at
    // once.
    if (!kind) return ClearHurt(item);
    kind.Show("").Text("Label", wording.number);
    if (wording.caption) kind.Text("LabType", *wording.caption);
    // This comes after the texts are set, because it measures the number's label, whose width
    // depends on them.
    StartHurtJump(item, kind);
}

// The template's tweens start by themselves. The caption lies left of the number, and the two are centred together.
void BattleTrackingPanel::StartHurtJump(ui::View item, ui::View kind) {
    // The row removes itself when its fade ends; nothing else in this class clears single rows
    // that have started.
    kind.Find<ui::TweenAlpha>("")->SetFinishCallback(item.node(), [item] { ClearHurt(item); });
    const Ref<ui::Label> number = kind.Find<ui::Label>("Label");
    const float width = number->node().localPosition().x + number->size().x;
    // With the number starting at 40 and 100 wide, the whole is 140 across, so the row moves 70 to
    // the left and 120 up.
    item->SetLocalPosition(item->localPosition() + Vec3(-width / 2, kHeightAboveFeet, 0));
}

void BattleTrackingPanel::ClearHurt(Ref<Node> item) {
    GameResManager::Inst().DestroyObject(item);
}

}  // namespace ombrix
