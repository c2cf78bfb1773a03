// The models of the 21 people on the field: their uniforms, faces and builds.
#pragma once

struct KelmoMeshObject;
struct PlayerModelKeys;

enum UniformKind : int {
    UNIFORM_HOME = 0,
    UNIFORM_ROAD = 1,
    UNIFORM_UMPIRE = 2,
};

struct UniformChoice {
    UniformKind iKind = UNIFORM_HOME;
    int iTeam = 0; ///< League order; 33 for the umpires.
};

/// Stands for a side when asking for the umpires' uniform.
constexpr int UNIFORM_SIDE_UMPIRES = -1;

/// The teams are given in league order.
void PlayerModel_SetUniformChoices(int iHomeTeam, int iAwayTeam);

/// Side 0 is the home team and 1 the visitors; null for anything but those and UNIFORM_SIDE_UMPIRES.
const UniformChoice* PlayerModel_GetUniformChoice(int iSide);

/// An actor's mesh object; null while there is no world.
KelmoMeshObject* PlayerModel_GetModel(int iActor);

/// Dresses an actor's model.
void PlayerModel_UpdateAppearance(const PlayerModelKeys& keys, int iActor, bool bMirror);

/// Scales an actor's model to his height, with a body `fBlend` of the way from one body row to another.
void PlayerModel_SetBuild(int iActor, float fHeightInches, int iRowA, int iRowB, float fBlend);
