#include "game/view/panels/social/yin_yuan_tips_component.h"

#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// Each reward slot has a type of its own in the UI table, from this one on.
constexpr int kFirstSlotConfig = 114;

}  // namespace

OMBRIX_COMPONENT(YinYuanTipsComponent);

Ref<YinYuanTipsComponent> YinYuanTipsComponent::LoadInto(NodeRef holder) {
    return LoadPage(holder, "YinYuanTipsComponent")->Get<YinYuanTipsComponent>();
}

const DCUiConfig* YinYuanTipsComponent::GetReward(int idx, u32 marriageNum) {
    return DataConfigFactory::GetUiConfig(kFirstSlotConfig + idx, marriageNum);
}

void YinYuanTipsComponent::Init(int idx, u32 marriageNum, bool isShow, std::optional<u32> subtype) {
    _idx = idx;
    _marriageNum = static_cast<u16>(marriageNum);
    _subtype = subtype;
    view().Show("RuleGroup", false).Show("TipsGroup", false);
    if (isShow) {
        OnOpenTips();
    } else {
        view().Show("RuleGroup");
    }
    OnClick("CloseMask", &YinYuanTipsComponent::OnCloseTips);
}

void YinYuanTipsComponent::OnOpenTips() {
    // A card filled before for another slot must not keep showing that reward.
    const ui::View tips = view("TipsGroup").Show("").Text("Name", "").Sprite("Frame/Icon", "").Text("Desc", "");
    const DCUiConfig* reward = GetReward(_idx, _subtype.value_or(_marriageNum));
    if (!reward) return;
    tips.Text("Name", GameHelper::GetQualityText(reward->name, static_cast<EquipQuality>(_marriageNum)))
        .Sprite("Frame", GameHelper::GetQualityRes(_marriageNum))
        .Sprite("Frame/Icon", reward->res)
        .Text("Desc", WithLineBreaks(reward->desc));
}

void YinYuanTipsComponent::OnCloseTips() {
    node().DestroyNow();
}

}  // namespace ombrix
