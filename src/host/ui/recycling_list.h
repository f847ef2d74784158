#pragma once

#include "host/ui/element.h"

namespace ombrix::ui {

class ScrollView;

/// Shows a long list in a scroll view with a few rows, its node's shown children: a row that leaves at one end comes
/// back at the other and is filled with another entry. A grid on the same node supplies the cells.
class RecyclingList : public Element {
public:
    /// `slot` is the row's place among the rows and `realIndex` the entry that it is to show.
    using Filler = Callback<Ref<Node>, int, int>::Function;

    static void Describe(ClassBuilder<RecyclingList> type);

    /// The distance between rows along the scroll direction.
    float itemSize() const;
    void SetItemSize(float size) { Change(_itemSize, size); }

    /// The real indexes, ends included. They count up from `min`, except that a range such as -9..0 counts down from 0.
    void SetIndexRange(int min, int max);
    /// The indexes 0 to `count` - 1.
    void SetCount(int count) { SetIndexRange(0, count - 1); }
    /// As at first: the indexes run on from 0, and the rows come round again and again.
    void SetEndless();
    bool endless() const { return !_range; }

    void SetOnFillItem(Owner owner, Filler filler);
    /// Places the rows for the current scroll position and fills every one of them, now.
    void Refill();

    /// What all entries would cover, in the node's space.
    Rect extent() const;

protected:
    bool arranges() const override { return true; }
    u32 layoutStamp() const override;
    void Arrange() override;

private:
    struct Range {
        int min;
        int max;

        bool operator==(const Range&) const = default;
    };
    /// Which entry, counted from the list's start, a row shows.
    struct Seat {
        u32 row = 0;
        int ordinal = 0;

        bool operator==(const Seat&) const = default;
    };

    int rowCount() const;
    /// Empty beyond the last.
    Ref<Node> RowAt(int slot) const;
    int entryCount() const;
    int entriesPerLine() const;
    bool horizontal() const;
    int RealIndexOf(int ordinal) const;
    Vec2 PlaceOf(int ordinal) const;
    int FirstOrdinal(int rowCount) const;

    Uncloned<Callback<Ref<Node>, int, int>> _filler;
    Uncloned<std::vector<Seat>> _seats;
    std::optional<Range> _range;
    float _itemSize = 100;
};

}  // namespace ombrix::ui
