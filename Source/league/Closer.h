// Who closes for a computer club. The man with the job keeps it through a bad night, but not through a bad month:
// a closer who keeps blowing saves, or whose runs allowed pile up, gives the ninth inning to another reliever. A closer
// whom the ratings do not put plainly above the rest of his bullpen loses it sooner, at his first run of blown leads or
// a month of hard innings.
#pragma once

#include "league/Stats.h"

#include <span>
#include <vector>

struct SeasonRecord;

/// A club's big-league bullpen: its pitchers outside the rotation, the closer among them.
std::vector<PlayerRecord*> Closer_Bullpen(const SeasonRecord& season, int iTeam);

/// Whether his ratings put him plainly above every other fit arm of `relievers`, a quarter of a run a game better than
/// any: the pen's proven closer, whom his manager trusts through a bad week.
bool Closer_IsPlainBest(std::span<PlayerRecord* const> relievers, const PlayerRecord& pitcher);

/// Whether his year so far is one for which a manager takes the job away even from the best arm of his bullpen: too
/// many of his chances blown, or too many runs allowed over enough innings to tell.
bool Closer_IsFailing(const PitchingTotals& year);

/// Whether his manager no longer trusts him with a lead: failing, or, for a man who is not plainly the best of
/// `relievers`, having lost a few of his first chances or allowed runs well above the league's over a month.
bool Closer_HasLostTrust(const SeasonRecord& season, std::span<PlayerRecord* const> relievers,
                         const PlayerRecord& pitcher, int iLevel);

/// Of a level's relievers, the one who closes: the man who has the job keeps it unless he is failing or hurt, and of
/// two who have it (a closer back from the disabled list and his stand-in) the pen's plain best, or else the one with
/// more saves this year; otherwise the best of those who are not failing, by his ratings and, the more he has pitched,
/// by his year: none who has lost his manager's trust while another keeps it. The pen's plain best who closed this
/// year and lost the job in a bad spell takes it back once his year no longer fails him.
PlayerRecord* Closer_Choose(const SeasonRecord& season, std::span<PlayerRecord* const> relievers, int iLevel);

/// The daily look at a club's bullpen: a failing closer gives his role to the best other reliever. True when
/// the role moved.
bool Closer_Review(SeasonRecord* pSeason, int iTeam);
