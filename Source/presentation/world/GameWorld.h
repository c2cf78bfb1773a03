// What a game or the stadium view shows: the groups that fix the draw order, the fonts, the ball, the bats, markers,
// guide lines, the camera and its viewports. Every pointer is null while there is no world, and the engine's
// operations ignore a null handle.
#pragma once

#include "base/Math.h"

#include <array>
#include <span>

struct KelmoCamera;
struct KelmoFont;
struct KelmoGroup;
struct KelmoLineObject;
struct KelmoMaterial;
struct KelmoMeshObject;
struct KelmoSpriteObject;
struct KelmoTextObject;
struct KelmoViewport;
struct StadiumSetup;
struct UniformChoice;

enum WorldKind : int {
    WORLD_GAME = 0,
    WORLD_VIEW_STADIUM = 2, ///< No people, ball, bats, markers or effects.
};

/// In the order of drawing. Those from GROUP_2D_BRI to GROUP_2D_WR are the overlays' panels, inside GROUP_2D.
enum WorldGroup : int {
    GROUP_SKY,
    GROUP_STADIUM,
    GROUP_MARKER,
    GROUP_3D,
    GROUP_EFFECTS,
    GROUP_2D,
    GROUP_2D_BRI,
    GROUP_2D_BSM,
    GROUP_2D_BST,
    GROUP_2D_CB,
    GROUP_2D_DS,
    GROUP_2D_DUB,
    GROUP_2D_MOM,
    GROUP_2D_OV,
    GROUP_2D_PL,
    GROUP_2D_PS,
    GROUP_2D_PK,
    GROUP_2D_PN,
    GROUP_2D_PAU,
    GROUP_2D_RR,
    GROUP_2D_SB,
    GROUP_2D_SD,
    GROUP_2D_TB,
    GROUP_2D_TS,
    GROUP_2D_VCR,
    GROUP_2D_WT,
    GROUP_2D_WR,
    GROUP_SHUTTER,
    WORLD_GROUP_COUNT,
};

constexpr int WORLD_MARKER_COUNT = 4;
constexpr int REPLAY_BALL_COUNT = 90;
constexpr int BAT_COUNT = 2;
constexpr int BAT_STYLE_COUNT = 10;
constexpr int ZONE_LINE_COUNT = 5;
constexpr int PITCH_GRID_CELLS = 9;

/// A hidden line over points in world space, which the module that shows it fills.
template <int POINT_COUNT>
struct GuideLine {
    KelmoLineObject* pLine = nullptr;
    std::array<Vector3, POINT_COUNT> avPoints{};
};

struct GameWorld {
    bool bBuilt = false;
    bool bFixupPending = false; ///< Materials have changed: the models look them up again before the next frame.
    WorldKind iKind = WORLD_GAME;
    const StadiumSetup* pStadium = nullptr;
    int iScreenWidth = 800, iScreenHeight = 600;

    std::array<KelmoGroup*, WORLD_GROUP_COUNT> apGroups{};
    KelmoFont* pSmallFont = nullptr;
    KelmoFont* pLargeFont = nullptr;

    KelmoMeshObject* pMoon = nullptr; ///< These two only on the hardware device, and when the sky allows.
    KelmoMeshObject* pBlimp = nullptr;

    /// The ball's shadow, the landing marker, the fielder's ring and the ring of the man who has the ball.
    std::array<KelmoMeshObject*, WORLD_MARKER_COUNT> apMarkers{};
    KelmoMeshObject* pBall = nullptr;
    std::array<KelmoMeshObject*, REPLAY_BALL_COUNT> apReplayBalls{}; ///< Hidden at first.
    KelmoMeshObject* pContactSpot = nullptr;                         ///< Where bat met ball, in a replay.
    std::array<KelmoMeshObject*, BAT_COUNT> apBats{};                ///< The batter's, and the one on deck.
    std::array<KelmoMaterial*, BAT_STYLE_COUNT> apBatMaterials{};

    std::array<GuideLine<4>, ZONE_LINE_COUNT> aZoneBox, aZoneOutline;
    std::array<GuideLine<5>, PITCH_GRID_CELLS> aPitchGrids[2]; ///< The pitcher's controls colour and show these,
    GuideLine<5> pitchTarget;                                  ///< and this.

    KelmoTextObject* pTestText = nullptr; ///< The engine's statistics; hidden at first.
    KelmoCamera* pCamera = nullptr;
    KelmoTextObject* pCustomCameraCaption = nullptr;
    KelmoSpriteObject* pCustomCameraBackground = nullptr;
    KelmoViewport* pViewport3D = nullptr;
    KelmoViewport* pViewport2D = nullptr;
};

extern GameWorld g_world;

inline KelmoGroup* World_GetGroup(WorldGroup iGroup)
{
    return g_world.apGroups[iGroup];
}

/// Stops at the first failure; what was made until then stays until GLUE_DestroyGameWorld. The stadium view needs no
/// uniforms. `headIds` are the faces to load for both rosters.
bool GLUE_CreateGameWorld(WorldKind iKind, const StadiumSetup& stadium, const UniformChoice* pHome = nullptr,
                          const UniformChoice* pAway = nullptr, const UniformChoice* pUmpires = nullptr,
                          std::span<const int> headIds = {});
void GLUE_DestroyGameWorld();

/// Shows or hides all markers but the ball's shadow, by the engine's option.
void World_ApplyMarkerOption();
