#include "game/view/ui/param_binder.h"
#include "game/view/ui/rows.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

class ZhuZhanXiangQingPanelTest : public PanelTest {
protected:
    ZhuZhanXiangQingPanelTest() { LoadSampleTables(); }

    static std::vector<u32> SkillsIn(ui::View grid) {
        std::vector<u32> ids;
        ForEachRow(grid, [&](Row row, int) { ids.push_back(OmbrixParamBinder::GetParam<u32>(row)); });
        return ids;
    }
};

TEST_F(ZhuZhanXiangQingPanelTest, SplitsTheSkillsAndNamesTheKind) {
    GiveMainPlayer({});
    // The Cloud Warden's last skill is an assist skill shown among the passive ones.
    ui::View panel = Open(PanelEnum::ZhuZhanXiangQingPanel, {u16{902}})["Panel"];
    EXPECT_EQ(SkillsIn(panel["TopGroup/InitiativeSkillGrid"]), (std::vector<u32>{21504, 21505}));
    EXPECT_EQ(SkillsIn(panel["TopGroup/SkillGrid"]), (std::vector<u32>{21506}));
    EXPECT_EQ(TextIn(panel["TopGroup/TitleLab"]), "Sky God");
    EXPECT_EQ(TextIn(panel["TopGroup/PetName"]), "Cloud Warden");
    ClosePanel(PanelEnum::ZhuZhanXiangQingPanel);

    // Without an id the template stays as it is.
    panel = Open(PanelEnum::ZhuZhanXiangQingPanel)["Panel"];
    EXPECT_TRUE(SkillsIn(panel["TopGroup/InitiativeSkillGrid"]).empty());
    EXPECT_EQ(TextIn(panel["TopGroup/TitleLab"]), "Assist unit");
}

}  // namespace
}  // namespace ombrix
