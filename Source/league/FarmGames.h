// The minor-league games, estimated without the field. Whenever two clubs meet in the Majors their AAA, AA and Rookie-A
// clubs meet too, and the players who take part get the lines that the lists show at their level. Every draw comes
// from stream 0, so a seeded season stays the same.
#pragma once

struct SeasonRecord;

/// Plays the farm games between the two organisations, at each level at which both have a club: at least one
/// position player and one pitcher there who are fit to play. Clubs outside the thirty play none.
void Season_PlayFarmGames(SeasonRecord* pSeason, int iHomeTeam, int iVisitingTeam);
