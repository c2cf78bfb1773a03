// The league's fixed order of clubs, which art and tables are kept in.
#pragma once

/// With `bByName`, as in a custom league, the league-order index of a season team's club; otherwise `iTeam` itself.
int Shell_TeamOrderFromName(int iTeam, bool bByName);
