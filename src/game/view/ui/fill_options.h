#pragma once

#include <string_view>

#include "host/base/types.h"

// How `GameHelper` fills cells and lines. Name only what differs: `ShowItemData(cell, reward, {.isShowName = true})`.
namespace ombrix {

struct ItemCellOptions {
    bool isShowName = false;
    bool isShowCount = true;
    bool isShowTips = true;
    u64 count = 0;                // shown in place of the capital's own amount, unless 0
    bool nameBrief = false;       // cuts a long name short
    bool isShowMaterial = false;  // "have/need" in place of the amount
};

struct ItemGridOptions {
    bool isShowName = false;
    bool isShowCount = true;
    bool isShowTips = true;
    bool clear = true;  // false appends
    bool isShowMaterial = false;
};

struct SkillCellOptions {
    bool showName = false;
    bool showDesc = false;
    bool isLock = false;
    bool isShowTips = true;
    u32 level = 0;  // these two go to the tips
    bool isBeast = false;
};

struct AttrLineOptions {
    bool isZero = false;       // every value reads 0
    std::string_view color{};  // of the whole line; empty for the usual two
    int size = 22;
    bool showZero = true;  // false leaves out the attributes whose value is 0
    bool alignCenter = false;
};

}  // namespace ombrix
