// Translates between the screens' alphabetical lists and the league order of clubs and ballparks.
// An index or a name that is in neither gives 0.
#pragma once

#include "league/ClubKeys.h"

enum IndexDirection { TO_LIST_POSITION = 0, TO_LEAGUE_ORDER = 1 };

/// The teams of the playoffs being set up outside a season; -1 is none.
extern int aiPlayoffGameTeams[8];

/// A custom league's lists are in its own order, so there the index stays as it is.
int Shell_TranslateTeamIndex(int iIndex, IndexDirection direction);
int Shell_TranslateStadiumIndex(int iIndex, IndexDirection direction);

/// The club that calls the park at this position of the stadium lists its home, or has done; -1 for a park without
/// one among the standard clubs.
int Shell_GetStadiumHomeClub(int iListPosition);

/// Whether a team may appear in a list while a game is being set up.
bool Shell_IsPlayoffTeam(int iTeam);
