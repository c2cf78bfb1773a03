// Plays a season of computer clubs as the season bench does, so many of its games through the real game step, and
// adds up the books of those games alone.

#include "base/File.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "bench/Majors2000.h"
#include "bench/SeasonPlay.h"
#include "bench/StatWords.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "shell/season/BoxScore.h"

#include <filesystem>

namespace {

struct Series {
    int nGames = 0;
    double steps = 0;
    int nStalls = 0;
    std::uint64_t uHash = EVENT_HASH_START;
    MajorsTally tally;
};

void AddGame(Series& series, const GameRecord& game)
{
    ++series.nGames;
    series.nStalls += g_flow.nStalls + (g_flow.bGameOver ? 0 : 1);
    series.uHash = Game_HashEvents(series.uHash);
    MajorsTally& tally = series.tally;
    ++tally.nGames;
    Majors2000_CountGame(tally, game);
    for (const TeamBlock& team : game.aTeams) {
        for (const PlayerRecord& player : team.Players()) {
            tally.batting += Stats_GetBatting(game.pStats, player.id, YEAR_GAME);
            tally.pitching += Stats_GetPitching(game.pStats, player.id, YEAR_GAME);
            tally.fielding += Stats_GetFielding(game.pStats, player.id, YEAR_GAME);
        }
    }
}

bool KeepBoxScore(const std::filesystem::path& folder, int iGame)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return BoxScore_Write(0, g_pGame, true) == FILE_OK &&
           std::filesystem::copy_file(FILE_GetReadablePath("BoxScore.txt"),
                                      folder / Text_Format("game%04d.txt", iGame + 1),
                                      std::filesystem::copy_options::overwrite_existing, error);
}

bool RunGames(const BenchOptions& options, Json& result)
{
    const auto uSeed = static_cast<std::uint32_t>(options.Number("--seed", 1));
    const std::string boxScores = options.Text("--box-scores");
    const double start = Bench_Seconds();
    Series series;
    bool bBoxScoresKept = true;
    const bool bPlayed = SeasonPlay_PlayOnField(
        uSeed, options.Number("--count", 1), [&](const GameRecord& game, const FieldGame& played) {
            series.steps += played.nSteps;
            AddGame(series, game);
            bBoxScoresKept = boxScores.empty() || KeepBoxScore(boxScores, series.nGames - 1);
            return bBoxScoresKept;
        });
    if (!bBoxScoresKept) {
        return Bench_Fail("A box score could not be written.");
    }
    if (!bPlayed) {
        return Bench_Fail("The season's games could not be played.");
    }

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
        .Nested("against_2000", Majors2000_CompareGames(series.tally));
    return true;
}

const BenchCommand games("games", "--count N --seed S [--box-scores DIR]", RunGames);

} // namespace
