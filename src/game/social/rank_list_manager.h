#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/singleton.h"
#include "game/types/social_records.h"

namespace ombrix {

struct StRankListData;

using RankPtr = std::shared_ptr<RankListData>;
using RankList = std::vector<RankPtr>;

/// The faction war's ranking comes under an area beyond the named ones.
constexpr RankListArea kFactionWarArea{5};

/// Caches the rankings. Pages pile up in order of arrival until a panel calls `ClearRankList`.
class RankListManager : public OmbrixSingleton<RankListManager> {
public:
    /// Pages count from 0.
    void RequestRankListData(RankListArea area, RankListType type, u32 page, u32 count);
    /// Asks for the player's own place.
    void InquireRankList(RankListArea area, RankListType type);

    /// Null until a row has arrived.
    const RankList* GetRankList(RankListArea area, RankListType type) const;
    const std::map<RankListType, RankList>* GetAllRankDic(RankListArea area) const;
    /// The player's own place, from 1; 0 when there is none.
    u32 GetSelfRankList(RankListArea area, RankListType type) const;
    RankPtr GetSelfRankData(RankListArea area, RankListType type) const;
    /// Leaves the faction war's ranking alone.
    void ClearRankList();

    /// Builds a row, whose numbers the record holds in an order that depends on the ranking. Stores nothing.
    RankPtr SetRankData(RankListArea area, RankListType type, const StRankListData& record, u32 topIndex = 0) const;
    void AddPlayer(RankListArea area, RankListType type, RankPtr row);
    /// Replaces the rows of the same id, or else appends.
    void SetUpdateRankData(RankListArea area, RankListType type, const RankPtr& row);
    /// Place 0 is ignored.
    void UpdateSelfRank(RankListArea area, RankListType type, u32 place);
    void SetSelfRankData(RankListArea area, RankListType type, RankPtr row);

    /// The faction war's ranking, last place first.
    RankList GetXianMoDaZhanList() const;
    void UpdateXianMoDaZhanRankData(RankPtr row) { _xianMoDatas.push_back(std::move(row)); }
    void ClearXianMoDaZhanRankData() { _xianMoDatas.clear(); }

private:
    template <class T>
    using PerRanking = std::map<RankListArea, std::map<RankListType, T>>;

    PerRanking<RankList> _allRankDic;
    PerRanking<u32> _selfRankList;
    PerRanking<RankPtr> _selfRankDatas;
    RankList _xianMoDatas;
};

}  // namespace ombrix
