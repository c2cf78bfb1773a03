// Plays a season of computer clubs as the season bench does, so many of its games through the real game step, and
// adds up the books of those games alone.

#include "base/File.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "bench/Majors2000.h"
#include "bench/SeasonPlay.h"
#include "bench/StatWords.h"
#include "bench/TriplePlayChances.h"
#include "field/ball/Diamond.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "shell/season/BoxScore.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>

namespace {

// Running totals over the games played on the field. The hash takes each game's events on top of
// the value so far, so one number stands for the whole run, and two runs can be compared by it.
struct Series {
    int nGames = 0;
    double steps = 0;
    int nStalls = 0;
    std::uint64_t uHash = EVENT_HASH_START;
    // The tally's clubWins stays empty here, so the comparison with 2000 leaves out the spread of
    // the clubs' wins.
    MajorsTally tally;
    PitchingTotals starters;  ///< Each game's starters' lines.
    PitchingTotals relievers; ///< Everybody else's who pitched.
};

// Takes part of what it adds from the record and part from g_flow and the event log, so it has to
// run while those still hold the game just played.
void AddGame(Series& series, const GameRecord& game)
{
    ++series.nGames;
    // A game that stopped without reaching its end counts as one stall more: two stalls in a game
    // that never finished add three.
    series.nStalls += g_flow.nStalls + (g_flow.bGameOver ? 0 : 1);
    series.uHash = Game_HashEvents(series.uHash);
    MajorsTally& tally = series.tally;
    // Majors2000_CountGame leaves the number of games to its caller, and the figures per club game
    // divide by it.
    ++tally.nGames;
    Majors2000_CountGame(tally, game);
    for (const TeamBlock& team : game.aTeams) {
        // Taken by reference on purpose: the starter is told below by the address of his record,
        // which a copy would never match.
        for (const PlayerRecord& player : team.Players()) {
            tally.batting += Stats_GetBatting(game.pStats, player.id, YEAR_GAME);
            const PitchingTotals pitching = Stats_GetPitching(game.pStats, player.id, YEAR_GAME);
            tally.pitching += pitching;
            if (pitching.fGames > 0) {
                (&player == team.pStartingPitcher ? series.starters : series.relievers) += pitching;
            }
            tally.fielding += Stats_GetFielding(game.pStats, player.id, YEAR_GAME);
        }
    }
}

// Writes the box score of g_pGame and copies it into the folder under a number counted from one,
// so iGame 0 gives game0001.txt. An older file of that name is replaced.
bool KeepBoxScore(const std::filesystem::path& folder, int iGame)
{
    std::error_code error;
    // The outcome is not looked at here, since false also comes back for a folder that already
    // exists. A folder that could not be made shows up as a failed copy below.
    std::filesystem::create_directories(folder, error);
    return BoxScore_Write(0, g_pGame, true) == FILE_OK &&
           std::filesystem::copy_file(FILE_GetReadablePath("BoxScore.txt"),
                                      folder / Text_Format("game%04d.txt", iGame + 1),
                                      std::filesystem::copy_options::overwrite_existing, error);
}

Json Counts(std::span<const int> counts)
{
    Json array = Json::Array();
    for (const int n : counts) {
        array.Number("", n);
    }
    return array;
}

Json Bands(std::span<const OutCounts> bands)
{
    Json array = Json::Array();
    for (const OutCounts& outs : bands) {
        array.Nested("", Counts(outs));
    }
    return array;
}

// Gives 0 where nothing was counted, so the JSON never gets a quotient by zero; the count printed
// beside a mean tells the two kinds of 0 apart.
double MeanOf(double sum, int n)
{
    return n > 0 ? sum / n : 0.0;
}

Json RelayToJson(const std::string& path, const RelayTally& relay)
{
    Json gloved = Json::Array();
    Json released = Json::Array();
    // The path has one character for each man who handled the ball, so a path of three gives three
    // times in each array. MOST_HANDLERS caps longer paths.
    for (int i = 0; i < std::min<int>(path.size(), RelayTally::MOST_HANDLERS); ++i) {
        gloved.Number("", MeanOf(relay.afGloved[i], relay.nPlays));
        // Releases have a count for each handler, apart from the number of plays, so the mean
        // covers just the releases that were timed.
        released.Number("", MeanOf(relay.afReleased[i], relay.anReleased[i]));
    }
    Json outAt;
    for (int iBase = BASE_FIRST; iBase <= BASE_THIRD; ++iBase) {
        // A base where no out was made gets no entry, so a missing key means none there.
        if (relay.anOutAt[iBase] > 0) {
            outAt.Nested(std::to_string(iBase),
                         Json()
                             .Number("plays", relay.anOutAt[iBase])
                             .Number("seconds", MeanOf(relay.afOutAt[iBase], relay.anOutAt[iBase])));
        }
    }
    return Json()
        .Number("plays", relay.nPlays)
        .Nested("outs", Counts(relay.outs))
        .Nested("gloved", gloved)
        .Nested("released", released)
        .Nested("out_at", outAt)
        .Number("batter_at_first", MeanOf(relay.fBatterAtFirst, relay.nBatterTimed))
        .Number("batter_timed", relay.nBatterTimed)
        .Number("ball_first_at_first", relay.nFirstBeatBatter);
}

Json OffBagToJson(const OffBagTally& tally)
{
    return Json()
        .Number("men", tally.nMen)
        .Number("mean_feet_off", MeanOf(tally.fFeet, tally.nMen))
        .Nested("by_feet_off", Counts(tally.anMen))
        .Nested("back_first", Counts(tally.anBackFirst))
        .Nested("doubled_off", Counts(tally.anDoubledOff))
        .Nested("running_on_pitch", Counts(tally.anRunningOnPitch));
}

/// What became of the balls in play with nobody out and men on first and second.
Json ChancesToJson(const TriplePlayChances& chances)
{
    Json kinds;
    for (int iKind = 0; iKind < IN_PLAY_KIND_COUNT; ++iKind) {
        Json byFielder;
        OutCounts outs{};
        // Adds the fielders' counts up into the totals for this kind of ball, while fielders with
        // nothing but zeros are kept out of the JSON.
        for (int iHandler = 0; iHandler < HANDLER_SLOTS; ++iHandler) {
            const OutCounts& counts = chances.byKind[iKind][iHandler];
            for (int n = 0; n < 4; ++n) {
                outs[n] += counts[n];
            }
            if (std::ranges::any_of(counts, [](int n) { return n > 0; })) {
                // Slots count from zero and the printed positions from one, so slot 5 is written
                // as "6"; the slot for a ball nobody handled is written as "none".
                byFielder.Nested(iHandler == HANDLED_BY_NOBODY ? "none" : std::to_string(iHandler + 1), Counts(counts));
            }
        }
        kinds.Nested(IN_PLAY_KIND_NAMES[iKind], Json()
                                                    .Nested("outs", Counts(outs))
                                                    .Nested("by_fielder", byFielder)
                                                    .Nested("caught_in_air", OffBagToJson(chances.offBag[iKind])));
    }
    Json relays;
    for (const auto& [path, relay] : chances.groundBallRelays) {
        relays.Nested(path, RelayToJson(path, relay));
    }
    return Json()
        .Number("bases_loaded", chances.nLoaded)
        .Number("triple_plays", chances.nTriplePlays)
        .Nested("kinds", kinds)
        .Nested("third_baseman_by_feet_from_bag", Bands(chances.thirdBasemanByFeetFromBag))
        .Nested("third_baseman_by_seconds", Bands(chances.thirdBasemanBySeconds))
        .Nested("ground_ball_relays", relays);
}

bool RunGames(const BenchOptions& options, Json& result)
{
    const auto uSeed = static_cast<std::uint32_t>(options.Number("--seed", 1));
    const std::string boxScores = options.Text("--box-scores");
    const double start = Bench_Seconds();
    Series series;
    TriplePlayChances chances;
    bool bBoxScoresKept = true;
    // The first callback books each game as it ends and its result says whether to go on; the
    // second sets the watch that fills the triple play chances.
    const bool bPlayed = SeasonPlay_PlayOnField(
        uSeed, options.Number("--count", 1),
        [&](const GameRecord& game, const FieldGame& played) {
            series.steps += played.nSteps;
            AddGame(series, game);
            // AddGame has already counted this game, hence the minus one. Without --box-scores the
            // folder is empty, nothing is written and the run goes on.
            bBoxScoresKept = boxScores.empty() || KeepBoxScore(boxScores, series.nGames - 1);
            return bBoxScoresKept;
        },
        [&chances] { TriplePlayChances_Watch(chances); });
    // Tested before bPlayed, so that a box score that failed is reported as such even when the
    // play came back false as well.
    if (!bBoxScoresKept) {
        return Bench_Fail("A box score could not be written.");
    }
    if (!bPlayed) {
        return Bench_Fail("The season's games could not be played.");
    }

    // The seconds take in the writing of box scores too. The hash goes out as sixteen hex digits
    // in text, because a JSON number read as a double cannot hold all 64 bits exactly.
    result.Number("games", series.nGames)
        .Number("steps", series.steps)
        .Number("seconds", Bench_Seconds() - start)
        .Number("stalls", series.nStalls)
        .Number("home_wins", series.tally.nHomeWins)
        .Text("hash", Text_Format("%016llx", static_cast<unsigned long long>(series.uHash)))
        .Nested("batting", StatTotalsToJson(series.tally.batting, BATTING_WORDS))
        .Nested("pitching", StatTotalsToJson(series.tally.pitching, PITCHING_WORDS))
        .Nested("fielding", StatTotalsToJson(series.tally.fielding, FIELDING_WORDS))
        .Number("double_plays", series.tally.nDoublePlays)
        .Nested("double_play_kinds", Majors2000_DoublePlayKinds(series.tally))
        .Nested("ground_ball_chances", Majors2000_GroundBallChances(series.tally))
        .Nested("triple_play_chances", ChancesToJson(chances))
        .Nested("starters", Majors2000_Staff(series.starters))
        .Nested("relievers", Majors2000_Staff(series.relievers))
        .Nested("against_2000", Majors2000_CompareGames(series.tally));
    return true;
}

// The usage text has to be kept in step with the options RunGames reads.
const BenchCommand games("games", "--count N --seed S [--box-scores DIR]", RunGames);

} // namespace
