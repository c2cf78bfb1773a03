// What a player hurts and for how long: each injury is a kind, what happened to which part of him, whose length
// fits it. Most of a batter's are knocks of a few days; a pitcher hurt on the mound has mostly strained or torn his
// arm, and a few such injuries end a summer.
#pragma once

#include <string>
#include <utility>

struct PlayerRecord;

/// The injury he was last hurt by; 0 for none known, which the news reads as a plain injury.
using InjuryKind = unsigned char;

struct InjuryDraw {
    InjuryKind iKind;
    int nDays;
};

/// A new injury, from two draws of random stream 0. A pitcher hurts his arm more often than the others.
InjuryDraw Injury_Draw(bool bPitcher);

/// The two parts of the news line of an injury: what, as "strained", and where, with its leading blank, as
/// " hamstring". An unknown kind reads "injured" and nothing.
std::pair<std::string, std::string> Injury_Describe(InjuryKind iKind);

/// Whether a computer club puts the sidelined man on the disabled list: a knock of a few days leaves him on the
/// roster, day to day, and only a longer absence is worth his place.
bool Injury_NeedsDisabledList(const PlayerRecord& player);

/// Puts him on the disabled list on that season day, unless he is on it already.
void Injury_PlaceOnDisabledList(PlayerRecord& player, int iDay);

/// Whether a man on the disabled list may come off it on that season day: healed, and his fifteen days served.
bool Injury_MayLeaveDisabledList(const PlayerRecord& player, int iDay);
