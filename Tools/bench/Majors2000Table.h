// What the major leagues of 2000 came to: per club game (a league total over twice its games), the league's rates,
// each league's leaders and how the clubs used their men. The bench prints ours beside these, and the tests that play
// whole games and seasons hold ours to bands round them.
#pragma once

#include <array>

/// Per club game, or a rate or share where the figure is one.
struct Majors2000Games {
    double runs;
    double hits;
    double doubles;
    double triples;
    double homeRuns;
    double walks; ///< The intentional ones too.
    double intentionalWalks;
    double strikeouts;
    double stolenBases;
    double caughtStealing;
    double stealSuccessShare; ///< Of the attempts.
    double hitByPitch;
    double sacrificeFlies;
    double sacrificeHits;
    double groundedIntoDoublePlays;
    double doublePlays; ///< Of all kinds, each play once.
    double errors;
    double leftOnBase;
    double wildPitches;
    double passedBalls;
    double balks;
    double saves;
    double completeGames;
    /// Sides that allowed no run, by one pitcher or several: beside 0.048 complete games they cannot be one pitcher's,
    /// since nearly every complete game would then be a shutout.
    double clubShutouts;
    double battingAverage;
    double onBaseAverage;
    double sluggingAverage;
    double earnedRunAverage;
    double notGroundBallDoublePlayShare; ///< Of all double plays: liners, flies and strikeouts with a runner caught.
    double homeWinShare;                 ///< Of the games, those the home club won.
    double triplePlaysPerThousandGames;
    double clubWinsDeviation; ///< The standard deviation of the clubs' wins over the year.
};

inline constexpr Majors2000Games MAJORS_2000_GAMES = {
    .runs = 5.140,
    .hits = 9.314,
    .doubles = 1.832,
    .triples = 0.196,
    .homeRuns = 1.172,
    .walks = 3.754,
    .intentionalWalks = 0.249,
    .strikeouts = 6.455,
    .stolenBases = 0.602,
    .caughtStealing = 0.272,
    .stealSuccessShare = 0.688,
    .hitByPitch = 0.324,
    .sacrificeFlies = 0.312,
    .sacrificeHits = 0.335,
    .groundedIntoDoublePlays = 0.802,
    .doublePlays = 0.970,
    .errors = 0.710,
    .leftOnBase = 7.319,
    .wildPitches = 0.312,
    .passedBalls = 0.066,
    .balks = 0.033,
    .saves = 0.242,
    .completeGames = 0.048,
    .clubShutouts = 0.042,
    .battingAverage = 0.270,
    .onBaseAverage = 0.345,
    .sluggingAverage = 0.437,
    .earnedRunAverage = 4.76,
    .notGroundBallDoublePlayShare = 0.17,
    .homeWinShare = 0.540,
    .triplePlaysPerThousandGames = 1000.0 * 5 / 2429,
    .clubWinsDeviation = 9.8,
};

/// A league's 1st, 5th and 10th best.
using Majors2000Ranks = std::array<double, 3>;

struct Majors2000Leaders {
    Majors2000Ranks al;
    Majors2000Ranks nl;
};

/// Batting and earned run averages rank only the qualified: so many plate appearances, or innings, per team game.
inline constexpr double MAJORS_2000_QUALIFYING_PLATE_APPEARANCES = 3.1;
inline constexpr double MAJORS_2000_QUALIFYING_INNINGS = 1.0;

inline constexpr struct {
    Majors2000Leaders battingAverage, homeRuns, runsBattedIn, stolenBases, triples;
    Majors2000Leaders wins, saves, strikeouts, earnedRunAverage, completeGames, innings;
} MAJORS_2000_LEADERS = {
    .battingAverage = {.al = {.372, .339, .327}, .nl = {.372, .334, .324}},
    .homeRuns = {.al = {47, 41, 37}, .nl = {50, 44, 38}},
    .runsBattedIn = {.al = {145, 137, 120}, .nl = {147, 123, 115}},
    .stolenBases = {.al = {46, 30, 25}, .nl = {62, 40, 28}},
    .triples = {.al = {20, 8, 6}, .nl = {14, 9, 7}},
    .wins = {.al = {20, 17, 15}, .nl = {21, 18, 15}},
    .saves = {.al = {42, 34, 32}, .nl = {45, 30, 24}},
    .strikeouts = {.al = {284, 188, 160}, .nl = {347, 200, 192}},
    .earnedRunAverage = {.al = {1.74, 3.88, 4.17}, .nl = {2.58, 3.14, 3.63}},
    .completeGames = {.al = {9, 4, 3}, .nl = {8, 5, 4}},
    .innings = {.al = {238, 222, 212}, .nl = {251, 240, 218}},
};

/// How the clubs used their men over the year.
inline constexpr struct {
    int qualifiedBattersAl, qualifiedBattersNl;
    int qualifiedPitchersAl, qualifiedPitchersNl;
    double pitchersPerClub; ///< Every man who pitched for a club, once for each club he pitched for.
    double leaderPlateAppearances;
    /// Most regulars came to the plate between these.
    double regularsFewestPlateAppearances, regularsMostPlateAppearances;
} MAJORS_2000_CLUBS = {
    .qualifiedBattersAl = 82,
    .qualifiedBattersNl = 74,
    .qualifiedPitchersAl = 36,
    .qualifiedPitchersNl = 47,
    .pitchersPerClub = 22.5,
    .leaderPlateAppearances = 740,
    .regularsFewestPlateAppearances = 600,
    .regularsMostPlateAppearances = 700,
};
