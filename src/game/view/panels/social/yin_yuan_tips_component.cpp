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
    view().Show("RuleGroup", !isShow).Show("TipsGroup", isShow);
    if (isShow) OnOpenTips(GetReward(idx, subtype.value_or(marriageNum)), marriageNum);
    OnClick("CloseMask", &YinYuanTipsComponent::OnCloseTips);
}

void YinYuanTipsComponent::OnOpenTips(const DCUiConfig* reward, u32 marriageNum) {
    if (!reward) return;
    view("TipsGroup")
        .Text("Name", GameHelper::GetQualityText(reward->name, static_cast<EquipQuality>(marriageNum)))
        .Sprite("Frame", GameHelper::GetQualityRes(marriageNum))
        .Sprite("Frame/Icon", reward->res)
        .Text("Desc", WithLineBreaks(reward->desc));
}

void YinYuanTipsComponent::OnCloseTips() {
    node().DestroyNow();
}

}  // namespace ombrix
