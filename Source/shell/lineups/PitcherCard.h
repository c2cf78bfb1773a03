// A pitcher's photo and name, with bars for his endurance, energy, warm-up and each of his pitches.
#pragma once

#include "platform/ui/Window.h"

struct PlayerRecord;

constexpr CSize PITCHER_CARD_SIZE = {312, 278};

/// Takes over a CONTROL_CANVAS of that size.
class CPitcherCard : public CWnd {
public:
    /// Null empties the card.
    void ShowPitcher(const PlayerRecord* pShown);

private:
    void OnPaint(CDC& dc) override;
    void DrawBar(CDC& dc, const char* pszLabel, CPoint at, int iLevel);

    const PlayerRecord* pPitcher = nullptr;
};
