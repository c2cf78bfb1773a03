// Finds the changes that a manager or a lineup screen has made to the teams, and logs, records and shows them.
#pragma once

struct GameRecord;
struct PlayerRecord;

struct LineupSnapshot {
    struct Slot {
        PlayerRecord* pPlayer = nullptr;
        int iPosition = 0;
    };
    struct Team {
        PlayerRecord* pPitcher = nullptr;
        Slot aLineup[9];
        PlayerRecord* apWarming[2] = {};
    };
    Team aTeams[2];
    bool bPending = false; ///< Taken, and not yet applied.
};

extern LineupSnapshot g_lineupSnapshot;

/// Puts both starting lineups and pitchers in the game.
void Game_NoteStarters(GameRecord* pGame);

void Game_SaveLineupSnapshot(const GameRecord* pGame);

/// Compares the teams with the snapshot, which it leaves as it is for the announcer. Each snapshot is applied once.
/// Returns the number of changes.
int Game_ApplySubstitutions(GameRecord* pGame);
