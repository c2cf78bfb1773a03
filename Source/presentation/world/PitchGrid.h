// The grid of spots over the strike zone that a person on the mound aims at, and the spot he aims at now.
#pragma once

/// Shows or hides the pitch location grid over the plate.
void Pitcher_ShowLocationGrid(bool bShow);

/// Marks the cell aimed at, a PadDirection as seen from behind the plate.
void Pitcher_ShowTarget(int iAim);
