// The models of the 21 people on the field: their uniforms, faces and builds.
//
// A uniform is no model of its own. Each part of a body has a named material, which is replaced by a texture named
// for the part, a two-digit code (the team's art number, or 00 for skin) and a digit (the uniform kind or the skin).
#pragma once

#include <iterator>
#include <span>
#include <string_view>

struct KelmoMeshObject;
struct PlayerModelKeys;

constexpr const char* PLAYER_TEXTURE_FOLDER = "Zov2u2/Player/Texture/";

enum UniformKind : int {
    UNIFORM_HOME = 0,
    UNIFORM_ROAD = 1,
    UNIFORM_UMPIRE = 2,
};

constexpr int UMPIRE_TEAM = 33;

struct UniformChoice {
    UniformKind iKind = UNIFORM_HOME;
    int iTeam = 0; ///< League order, or UMPIRE_TEAM.

    bool operator==(const UniformChoice&) const = default;
};

constexpr int TEAM_ART_NUMBERS[] = {4,  5,  19, 30, 29, 7,  9,  11, 13, 17, 1,  21, 28, 2,  3,  15, 18,
                                    20, 22, 6,  8,  12, 16, 24, 25, 23, 10, 14, 26, 27, 31, 32, 33, 34};

/// A team outside the table gets the first one's.
constexpr int PlayerModel_GetTeamArtNumber(int iTeam)
{
    return TEAM_ART_NUMBERS[iTeam >= 0 && iTeam < std::ssize(TEAM_ART_NUMBERS) ? iTeam : 0];
}

/// The teams are given in league order.
void PlayerModel_SetUniformChoices(int iHomeTeam, int iAwayTeam);

/// Side 0 is the home team and 1 the visitors; null for anything but those and UNIFORM_SIDE_UMPIRES.
const UniformChoice* PlayerModel_GetUniformChoice(int iSide);

/// With the game world. Only a missing mesh or skeleton is a failure; a missing texture leaves its part as it was.
bool PlayerModel_BuildAll(const UniformChoice& home, const UniformChoice& away, const UniformChoice& umpires,
                          std::span<const int> headIds);
void PlayerModel_DestroyAll();

/// From a loose file, or else from the players' library.
bool PlayerModel_LoadTexture(std::string_view part, int iCode, int iVariant);

/// An actor's mesh object; null while there is no world.
KelmoMeshObject* PlayerModel_GetModel(int iActor);

/// Dresses an actor's model.
void PlayerModel_UpdateAppearance(const PlayerModelKeys& keys, int iActor, bool bMirror);

/// Scales an actor's model to his height, with a body `fBlend` of the way from one body row to another.
void PlayerModel_SetBuild(int iActor, float fHeightInches, int iRowA, int iRowB, float fBlend);

/// False for those whom the graphics options leave out. They are only not drawn, so that play is the same for all.
bool PlayerModel_IsWanted(int iActor);
void PlayerModel_ApplyOnDeckOption();
void PlayerModel_ApplyUmpireOption();
void PlayerModel_ApplyCoachOption();
