// The play-by-play account that closes a box score, told from the event log of the current game.
#pragma once

class BoxScorePage;

void GameSummary_Write(BoxScorePage& page);
