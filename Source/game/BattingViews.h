// The views of the pitch that a side may choose to bat from; a side keeps its choice in its team record.
#pragma once

enum BattingViewId : int {
    BATTING_VIEW_LOW = 0,
    BATTING_VIEW_MEDIUM = 1,
    BATTING_VIEW_HIGH = 2,
    BATTING_VIEW_LOW_ZOOMED = 3,
    BATTING_VIEW_SIDE = 4,
    BATTING_VIEW_PITCHER_1 = 5, ///< The two pitcher views look in from the outfield, so left and right swap.
    BATTING_VIEW_PITCHER_2 = 6,
    BATTING_VIEW_BLIMP = 7,
    BATTING_VIEW_COUNT = 8,
};
