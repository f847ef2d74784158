#pragma once

#include <optional>

#include "game/view/ui/ui_component.h"

namespace ombrix {

struct DCUiConfig;

/// The tips card of one reward of a wedding grade or a house style. A tap beside it destroys it.
///
///     YinYuanTipsComponent::LoadInto(panel()["TipsGroup"])->Init(slot, grade, true);
class YinYuanTipsComponent final : public UIComponent {
public:
    /// The card that is open under `holder`, or else a new one.
    static Ref<YinYuanTipsComponent> LoadInto(NodeRef holder);
    /// Null for a slot or a grade that has no reward.
    static const DCUiConfig* GetReward(int idx, u32 marriageNum);

    /// Shows the reward in slot `idx` of a grade, or without `isShow` the rules. A caller that draws its icon from
    /// another subtype than the grade passes that as `subtype`, so that the card matches the icon.
    void Init(int idx, u32 marriageNum, bool isShow, std::optional<u32> subtype = {});
    /// Shows the card of the reward given to `Init`; an empty one when there is no such reward.
    void OnOpenTips();

private:
    void OnCloseTips();

    int _idx = 0;
    u16 _marriageNum = 0;
    std::optional<u32> _subtype;
};

}  // namespace ombrix
