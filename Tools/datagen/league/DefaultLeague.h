// The default league: thirty clubs of invented players, their All-Star teams and some free agents.
#pragma once

struct SeasonRecord;

/// Always the same league.
void DefaultLeague_Build(SeasonRecord& season);
