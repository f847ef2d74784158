#include "game/view/panels/dungeons/span_server_boss_settle_panel.h"

#include <algorithm>
#include <vector>

#include "game/scene/scene_manager.h"
#include "game/types/contest_records.h"
#include "game/view/ui/panel_kit.h"
#include "host/base/utf8.h"

namespace ombrix {
namespace {

/// The background of the fight's rewards follows their grid: a cell for each in its first line, and a margin.
constexpr int kAuctionCellWidth = 110;
constexpr int kAuctionPerLine = 5;
constexpr int kAuctionMargin = 12;

/// Fills a grid from a list of rewards; a list that is missing leaves the grid as it is.
void ShowRewards(ui::View grid, const std::vector<std::shared_ptr<const ConfigCapital>>& rewards) {
    if (rewards.empty()) return;
    std::vector<const ConfigCapital*> list;
    for (const auto& reward : rewards) list.push_back(reward.get());
    GameHelper::ShowCapitalData(grid, list);
}

}  // namespace

void SpanServerBossSettlePanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _data = args.Get<std::shared_ptr<const CrossBossResultData>>(0);
    if (_data) ShowPanel();
}

void SpanServerBossSettlePanel::ShowPanel() {
    panel()
        .Text("TroopsName", _data->troopsName)
        .Text("Name", _data->name)
        .Sprite("HeadItem/HeadIcon", GameHelper::GetHeadIconRes(_data->sex, _data->job));
    if (!_data->troopsName.empty()) panel().Text("FlagImgLab", TruncateText(_data->troopsName, 1));

    const ui::View rewards = panel()["ScrollView/Rewards"];
    const ui::View auction = panel()["AuctionGrid"];
    ShowRewards(rewards, _data->rankRewards);
    ShowRewards(auction, _data->rewards);
    if (const Ref<ui::Widget> background = panel().Find<ui::Widget>("AuctionBg")) {
        background->SetWidth(std::clamp(auction->childCount(), 1, kAuctionPerLine) * kAuctionCellWidth +
                             2 * kAuctionMargin);
    }
}

void SpanServerBossSettlePanel::OnClosePanel() {
    if (SceneManager::Inst().GetCurSceneType() == SceneRuleType::CrossBoss) SceneManager::Inst().SceneQuit();
    Close();
}

}  // namespace ombrix
