// The circumstances of the coming or running match: park, controllers, designated hitter, series and the mound.
#pragma once

#include <cstdint>

struct GameRecord;
struct PlayerRecord;
struct SeasonRecord;
struct Vector3;

constexpr int NUM_TEAM_SLOTS = 4;
constexpr int NUM_STADIUM_INDICES = 45;

/// What the set-up screens chose for one side.
struct TeamSlot {
    int iHuman = 0; ///< ManagedBy.
    int bRemote = 0;
    int iTeam = 0;
    int iController = -1;
    int iSide = 0;
};

extern TeamSlot aTeamSlots[NUM_TEAM_SLOTS];
extern int aSlotTeams[NUM_TEAM_SLOTS];
extern int iCurrentSlot;
extern int iCurrentSide;

/// The park of the next game, an index into the stadium table.
extern int g_iStadium;

/// Decides from the DH rule and the home team's league whether this game uses the designated hitter.
void GameDay_SetDesignatedHitter();
void GameDay_SetDesignatedHitter(GameRecord* pGame, const SeasonRecord* pSeason);

/// The first of the two team slots that stands for the side, or -1.
int GameDay_FindTeamSlot(int iSide);

/// Gives both teams the controllers of their team slots, and their pads.
void GameDay_AssignControllers();

/// Whether he is in the side's batting order or, with the DH, its pitcher.
bool GameDay_IsInLineup(int iSide, const PlayerRecord* pPlayer);

/// A player of this game as replay files and saved games name him: his id, -1 for none.
std::int32_t GameDay_PlayerPointerToId(const PlayerRecord* pPlayer);
PlayerRecord* GameDay_PlayerIdToPointer(std::int32_t id);

/// The mound is a cone with a level top, ten inches high, around the point where x and z are both MOUND_CENTRE_FT.
constexpr float MOUND_CENTRE_FT = 42.78f;
constexpr float MOUND_RADIUS_FT = 9.0f;
constexpr float MOUND_TOP_RADIUS_FT = 2.5f;
constexpr float MOUND_HEIGHT_FT = 10.0f / 12;

/// The mound's height at a point, in feet; 0 off it.
float GameDay_GetMoundSurface(float fX, float fZ);

/// Whether the point is over the pitcher's mound; if so its y becomes the mound's height there, in feet.
bool GameDay_GetMoundHeight(Vector3& vPoint);

/// The same for a ball's centre, which is lifted to rest on the mound; false too while the ball is above it.
bool GameDay_GetMoundHeight(Vector3& vBall, float fBallRadius);

/// Whether this is a playoff game; if so, how many wins take the series and which game of it this is, from 1.
bool Season_GetSeriesGame(int* piKind, int* piGame);

enum SeriesKind { SERIES_KIND_NONE = 0, SERIES_KIND_LEAGUE = 1, SERIES_KIND_FINAL = 2 };

SeriesKind Season_GetSeriesKind();
