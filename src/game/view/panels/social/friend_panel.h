#pragma once

#include <array>
#include <vector>

#include "game/types/friend_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The player's contact lists: those followed, the followers, the blocked and the suggested, six to a page, with the
/// daily friendship gifts on the first two.
class FriendPanel final : public OmbrixUIPanel<FriendPanel> {
public:
    static void Describe(ClassBuilder<FriendPanel> type);

    static constexpr int kRowsPerPage = 6;

private:
    void OnStart(const Args& args) override;

    ui::View rows() const { return panel()["ListGroup/Grid"]; }

    void OnChangeTab();
    /// The list in its order, from the first page.
    void ShowTab();
    void BuildList();
    void DrawPage();
    void FillRow(Row row, const FriendPtr& entry);
    void ShowGiftState(Row row, const FriendData& entry);
    void ShowStatus(Row row, const FriendData& entry);
    void ShowCounts();
    void ShowGiftCount();
    void ShowListSize();
    /// The shown row of that player, or none.
    Row RowOf(u32 playerID) const;

    void OnSelectNextPage();
    void OnSelectLastPage();
    void OnOneKey();
    void OnDeleteFriendPanel();
    void EnterDeleteMode();
    void OnOpenFriendMall();

    void OnGive(u32 playerID);
    void OnCollect(u32 playerID);
    void OnFollow(u32 playerID);

    void UpdateFriend(u32 playerID);
    void UpdateFriendGiveStatus(FriendType type, u32 playerID);
    void UpdateFriendGameStatus(FriendType type, u32 playerID);
    void UpdateFriendList(FriendType type);
    void UpdateNumerical(NumericalType type, Subtype subType);
    void AddFriend(FriendType type, u32 playerID);

    TabBar<FriendType> _tabs;
    FriendType _type = FriendType::Attention;
    std::vector<FriendPtr> _list;
    int _curPage = 1;
    int _totalPage = 1;
    bool _isDelete = false;
    std::array<u32, kRowsPerPage> _rowIDs{};  // the player on each row; 0 for a hidden row
};

}  // namespace ombrix
