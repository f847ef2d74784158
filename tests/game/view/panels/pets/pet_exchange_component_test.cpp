/*
 * Runs the exchange page alone in its own window, from the recipes it lists to the request that a
 * tap sends. The fixture loads the tables, fills the role's bag and then builds the page; each
 * test calls Init with a kind of exchange before it reads a row. The server's answers are pushed
 * through the fake link, and the row must then show the changed bag.
 */
#include "game/view/panels/pets/pet_exchange_component.h"

#include "game/view/ui/panel_kit.h"
#include "host/ui/root.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

constexpr u16 kThunderShard = 21301;
constexpr u16 kThunderMarshal = 21201;

/// The page in a window of its own, as a host would give it room; the role holds the shards of one sky god.
class PetExchangeComponentTest : public PanelTest {
protected:
    PetExchangeComponentTest() {
        LoadSampleTables();
        GiveMainPlayer({.items = {{kThunderShard, 30}}});
        // Empties the link of what the setup sent, so that a later Take finds just what the test's
        // own taps caused.
        link.TakeSent();
        window = ui::Root::CreateWindow("ExchangeHost", 10);
        page = LoadPage(window.node(), "PetExchangeComponent");
        component = page->Get<PetExchangeComponent>();
    }

    ui::View RowAt(int index) const { return page["ScrollView/Grid"].Child(index); }

    FakeLink link;
    ui::View window;
    ui::View page;
    Ref<PetExchangeComponent> component;
};

TEST_F(PetExchangeComponentTest, ARowOffersTheExchangeOnlyWhileTheBagCoversIt) {
    component->Init(ExchangeType::TianShen);
    host().Step();
    EXPECT_EQ(page["ScrollView/Grid"]->childCount(), 3);  // one recipe for each sample sky god
    EXPECT_EQ(SpriteIn(RowAt(0)["ItemIcon"]), "Face901");
    EXPECT_EQ(TextIn(RowAt(0)["ItemName"]), "Thunder Shard");
    EXPECT_EQ(TextIn(RowAt(0)["ItemCount"]), "30/30");
    EXPECT_TRUE(RowAt(0)["BtnExchange"]->active());
    // The bag holds no shards of this second kind, so 0 of the 30 needed takes the button away.
    EXPECT_EQ(TextIn(RowAt(1)["ItemCount"]), "0/30");
    EXPECT_FALSE(RowAt(1)["BtnExchange"]->active());
    EXPECT_EQ(TextIn(RowAt(1)["ObtainLab"]), "Find Cloud Shard");
    Audit(window, "exchange");

    Tap(RowAt(0)["BtnExchange"]);
    const auto sent = link.Take<C2SExchangeItemMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, ExchangeType::TianShen);
    EXPECT_EQ(sent[0].id, kThunderMarshal);
    EXPECT_EQ(sent[0].count, 1);
    EXPECT_FALSE(sent[0].checkEquip);

    // The server takes the shards and reports the exchange done.
    link.Push(S2CRemoveItemMsg{TriggerType::ExchangeItem, ItemContainerType::ItemBag, 1});
    // The shards leave the bag before this notice, so the row read after both has gone from 30/30
    // to 0/30.
    link.Push(S2CTriggerNotifyMsg{TriggerType::ExchangeItem, true});
    EXPECT_EQ(TextIn(RowAt(0)["ItemCount"]), "0/30");
    EXPECT_FALSE(RowAt(0)["BtnExchange"]->active());
    EXPECT_TRUE(RowAt(0)["ObtainLab"]->active());
}

// The row count alone may not tell the kinds apart, so the request is checked too: it must carry
// TianShen although SoulBoy was passed last.
TEST_F(PetExchangeComponentTest, TheFirstKindStaysThePagesKind) {
    component->Init(ExchangeType::TianShen);
    component->Init(ExchangeType::SoulBoy);
    host().Step();
    EXPECT_EQ(page["ScrollView/Grid"]->childCount(), 3);  // one recipe for each sample sky god
    Tap(RowAt(0)["BtnExchange"]);
    const auto sent = link.Take<C2SExchangeItemMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, ExchangeType::TianShen);
}

TEST_F(PetExchangeComponentTest, AShortRowLinksToWhereItsMaterialIsFound) {
    component->Init(ExchangeType::TianShen);
    host().Step();
    Tap(RowAt(1)["ObtainLab"]);
    host().Step();
    EXPECT_TRUE(HasPanelOpened(PanelEnum::MaterialObtainPanel));
}

// No step runs between Init and the read, so the text must be in place once Init returns.
TEST_F(PetExchangeComponentTest, SpiritChildRecipesLinkToTheSummons) {
    component->Init(ExchangeType::SoulBoy);
    EXPECT_EQ(TextIn(RowAt(0)["ObtainLab"]), "Summon spirit children");
}

}  // namespace
}  // namespace ombrix
