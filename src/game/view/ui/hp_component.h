#pragma once

#include <optional>
#include <string_view>

#include "game/view/ui/ui_component.h"

namespace ombrix {

class BattleUnit;

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// What floats over a unit and follows it across the screen: its HP, its title above and its name below.
class HpComponent final : public UIComponent {
public:
    /// May be called again, to bring the name's colour and the title up to date.
    void Init(Ref<BattleUnit> owner);

    void UpdateHp();
    /// Shows or hides the HP alone.
    void UpdateShow(bool isShow);
    void UpdateTitle();
    /// Applies the "hide title" setting, which concerns the main player's own bar only.
    void UpdateHideTitle();
    void UpdateName(std::string_view name);
    void UpdateNamePos(bool isRide);

private:
    void OnLateFrame() override;
    void InitName();
    void FollowOwner();
    Ref<HpComponent> PartnerBar() const;
    void KeepTitleClear();

    Ref<BattleUnit> _owner;
    Ref<ui::Sprite> _hpSprite;
    Ref<Node> _data;
    Ref<Node> _hpGroup;
    Ref<ui::Label> _labName;
    Ref<ui::Sprite> _titleIcon;
    std::optional<Vec3> _titleRest;  // where the template rests the title on the health bar
    Ref<Node> _topGroup;
    Ref<Node> _bottomGroup;
};

}  // namespace ombrix
