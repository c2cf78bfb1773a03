/*
 * Writes set-up choices from the live game record to small binary files and reads them back. Every
 * load goes through Load, which fills a trial copy of the record and copies it over g_pGame only
 * after the reader has accepted the file to its last byte. Values that live outside the game
 * record, such as the park and the two templates, wait in locals until Load has succeeded. Each
 * load has to read the same items in the same order as its save wrote them.
 */
#include "league/Prefs.h"

#include "base/File.h"
#include "league/Checks.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/RecordFields.h"
#include "league/RecordIO.h"
#include "league/SeasonRecord.h"

#include <memory>

namespace {

// From the root, since the screens move the working directory about.
constexpr const char* EXHIBITION_FILE = "\\exPrefs.bin";
constexpr const char* DERBY_FILE = "\\hrdPrefs.bin";
constexpr const char* BATTING_PRACTICE_FILE = "\\bpPrefs.bin";
constexpr const char* PITCHING_PRACTICE_FILE = "\\ppPrefs.bin";
constexpr const char* DERBY_BESTS_FILE = "\\hrbest.bin";

/// Two teams' blocks and the settings come to a few tens of kilobytes.
constexpr std::size_t PREFS_FILE_MAX_BYTES = 1u << 20;

// The home run derby passes 1 and so stores only the first side; the other modes store both.
void WriteTeams(ByteWriter& out, int nTeams)
{
    for (int iSide = 0; iSide < nTeams; iSide++)
        Team_WriteBlock(out, g_pGame->aTeams[iSide]);
}

// No team count is written in front of the blocks, so nTeams must be the number that the save
// used.
void ReadTeams(ByteReader& in, GameRecord& game, int nTeams)
{
    for (int iSide = 0; iSide < nTeams; iSide++)
        Team_ReadBlock(in, &game.aTeams[iSide]);
}

/// Lets `read` change a copy of the game record, and keeps the copy only when the whole file was good.
template <class Read>
bool Load(const char* pszFile, Read read)
{
    const auto contents = FILE_ReadAll(pszFile, PREFS_FILE_MAX_BYTES);
    if (!contents)
        return false;
    // The trial starts as a copy of the live record because a file covers only part of it;
    // whatever `read` leaves alone comes back unchanged.
    const auto pTrial = std::make_unique<GameRecord>();
    Game_CopyRecord(pTrial.get(), g_pGame);
    ByteReader in(*contents);
    read(in, *pTrial);
    // Bytes left over also fail the load, as they mean that the file has a different layout from
    // the one just read.
    if (!in.Require(in.AtEnd()))
        return false;
    Game_CopyRecord(g_pGame, pTrial.get());
    return true;
}

// The derby's and the practices' files: teams, settings, the mode's own block, the park.

template <class WriteBlock>
bool SaveMode(const char* pszFile, int nTeams, WriteBlock writeBlock)
{
    ByteWriter out;
    WriteTeams(out, nTeams);
    out.Write(g_pGame->settings);
    writeBlock(out);
    // The park is a global of its own, not part of the game record, so it is written separately.
    out.I32(g_iStadium);
    return FILE_WriteAll(pszFile, out.bytes);
}

template <class ReadBlock>
bool LoadMode(const char* pszFile, int nTeams, ReadBlock readBlock)
{
    // Held here until Load succeeds, since the trial copy does not cover g_iStadium.
    int iStadium = 0;
    const bool bLoaded = Load(pszFile, [&](ByteReader& in, GameRecord& game) {
        ReadTeams(in, game, nTeams);
        // Steps over the settings that SaveMode wrote, to reach the mode's own block. The size
        // must match what was written, or everything after it is read from the wrong place.
        in.Skip(sizeof(GameSettings));
        readBlock(in, game);
        iStadium = in.I32();
        in.Require(InRange(iStadium, 0, NUM_STADIUM_INDICES - 1));
    });
    if (bLoaded)
        g_iStadium = iStadium;
    return bLoaded;
}

// Only 2, 4 or 8 teams pass; 6, for example, is refused.
bool AreValid(const PlayoffOptions& playoffs)
{
    return Settings_AreValid(playoffs.options) && InRange(playoffs.nHumanTeams, 0, 8) &&
           (playoffs.nTeams == 2 || playoffs.nTeams == 4 || playoffs.nTeams == 8);
}

} // namespace

SeasonOptions g_seasonOptions;
PlayoffOptions g_playoffOptions;
// May be null, so it is tested before each call; an outdated file then fails to load without a
// message.
void (*Prefs_ShowMessage)(const char* pszText) = nullptr;

bool Prefs_SaveExhibition()
{
    ByteWriter out;
    // The version goes first, so that a load can recognise an outdated file before it reads
    // anything that may have changed.
    out.FixedText(RECORD_VERSION, RECORD_VERSION_SIZE);
    WriteTeams(out, NUM_SIDES);
    FieldWriter{out}(g_playoffOptions, g_pGame->settings, g_seasonOptions);
    return FILE_WriteAll(EXHIBITION_FILE, out.bytes);
}

bool Prefs_LoadExhibition(bool bKeepLive)
{
    // Both templates are globals outside the game record, so they are read into locals and
    // assigned only after a good load.
    PlayoffOptions playoffs;
    SeasonOptions season;
    bool bOutOfDate = false;
    const bool bLoaded = Load(EXHIBITION_FILE, [&](ByteReader& in, GameRecord& game) {
        // Noted outside the lambda so that the message can follow once Load has returned. If the
        // file cannot be read, the lambda does not run, the flag stays false and no message
        // appears.
        bOutOfDate = in.FixedText(RECORD_VERSION_SIZE) != RECORD_VERSION;
        ReadTeams(in, game, NUM_SIDES);
        FieldReader{in}(playoffs, game.settings, season);
        // Checks the settings as the file has them, before live attract values are put over some
        // of them.
        in.Require(!bOutOfDate && AreValid(playoffs) && Settings_AreValid(game.settings) && Settings_AreValid(season));
        if (bKeepLive)
            Settings_CopyAttractSettings(&game.settings, g_pGame->settings);
        else
            game.settings.bAttractArmed = g_pGame->settings.bAttractArmed; // It stands for a timer of this run.
    });
    if (bOutOfDate && Prefs_ShowMessage)
        Prefs_ShowMessage("The preferences file is out of date.  Hit OK to create a new file.");
    if (bLoaded) {
        g_playoffOptions = playoffs;
        g_seasonOptions = season;
    }
    return bLoaded;
}

bool Prefs_SaveHomeRunDerby()
{
    return SaveMode(DERBY_FILE, 1, [](ByteWriter& out) { out.Write(g_pGame->derby); });
}

bool Prefs_LoadHomeRunDerby()
{
    return LoadMode(DERBY_FILE, 1, [](ByteReader& in, GameRecord& game) {
        in.Read(game.derby);
        // Tests the block with the file's own tables still in it; the live ones take their place
        // afterwards.
        in.Require(Derby_IsValid(game.derby));

        // This file is written before a derby, so its all-time tables are older than the ones in their own file.
        game.derby.bestDistances = g_pGame->derby.bestDistances;
        game.derby.bestScores = g_pGame->derby.bestScores;
    });
}

bool Prefs_SaveBattingPractice()
{
    return SaveMode(BATTING_PRACTICE_FILE, NUM_SIDES, [](ByteWriter& out) { out.Write(g_pGame->battingPractice); });
}

bool Prefs_LoadBattingPractice()
{
    return LoadMode(BATTING_PRACTICE_FILE, NUM_SIDES, [](ByteReader& in, GameRecord& game) {
        in.Read(game.battingPractice);
        in.Require(Practice_IsValid(game.battingPractice));
    });
}

bool Prefs_SavePitchingPractice()
{
    return SaveMode(PITCHING_PRACTICE_FILE, NUM_SIDES,
                    [](ByteWriter& out) { Practice_WriteBlock(out, g_pGame->pitchingPractice); });
}

bool Prefs_LoadPitchingPractice()
{
    return LoadMode(PITCHING_PRACTICE_FILE, NUM_SIDES, [](ByteReader& in, GameRecord& game) {
        // Unlike the batting block, which is read directly into the record, this one has its own
        // reader, which is also handed the current season.
        Practice_ReadBlock(in, &game.pitchingPractice, &g_season);
    });
}

bool Prefs_SaveHomeRunBests()
{
    ByteWriter out;
    FieldWriter{out}(g_pGame->derby.bestDistances, g_pGame->derby.bestScores);
    return FILE_WriteAll(DERBY_BESTS_FILE, out.bytes);
}

bool Prefs_LoadHomeRunBests()
{
    return Load(DERBY_BESTS_FILE, [](ByteReader& in, GameRecord& game) {
        FieldReader{in}(game.derby.bestDistances, game.derby.bestScores);
        // Tests the whole derby block of the trial, so the fields that came from the live record
        // must pass along with the two tables just read.
        in.Require(Derby_IsValid(game.derby));
    });
}

// Clears the tables in memory only; the file keeps the old ones until Prefs_SaveHomeRunBests is
// called, and a load before that brings them back.
void Prefs_ClearHomeRunBests()
{
    g_pGame->derby.bestDistances = {};
    g_pGame->derby.bestScores = {};
}
