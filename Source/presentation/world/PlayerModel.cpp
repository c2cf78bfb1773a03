/*
 * Builds a mesh model for each actor and dresses it by swapping the meshes' materials for textures
 * found by name. PlayerModel_BuildAll loads the textures and then makes the models;
 * PlayerModel_UpdateAppearance later shows the right parts and puts on uniform, skin, head and
 * bat. Names are made the same way for loading and for dressing, and a texture that isn't loaded
 * is skipped, leaving the part as it was. The models, their proportions and the three uniform
 * choices are shared through the one people object.
 */
#include "presentation/world/PlayerModel.h"

#include "base/File.h"
#include "base/Text.h"
#include "engine/AssetKinds.h"
#include "engine/AssetLibrary.h"
#include "engine/Device.h"
#include "engine/Hierarchy.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "field/actors/Actor.h"
#include "league/PlayerRecord.h"
#include "presentation/GfxOptions.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/JerseyLettering.h"

#include <algorithm>

namespace {

constexpr const char* TEXTURE_LIBRARY = "Zov2u2/Player/Texture/plyrtex_qtb.alb";
constexpr const char* HEAD_LIBRARY = "Zov2u2/Player/Texture/headqtb.alb";
constexpr const char* SKELETON = "Zov2u2/Player/player.hir";

constexpr int SKIN_CODE = 0;
constexpr int SKIN_COUNT = 3;
constexpr int FIRST_ALL_STAR_TEAM = 30;
constexpr float BODY_RADIUS_FT = 6.0f;
constexpr float BASE_HEIGHT_INCHES = 72.0f;
// Node numbers in the skeleton, used to hang the bat on a hand.
constexpr int LEFT_HAND_NODE = 9, RIGHT_HAND_NODE = 13;

// Rows run from the finest mesh to the coarsest, and a row's place in its table becomes the
// model's level slot.
struct DetailLevel {
    int nFaces; ///< Ends the file's name.
    float fSwitchDistance;
};

constexpr DetailLevel BATTER_LEVELS[] = {{1500, 30}, {1500, 50}, {1000, 70}, {650, 90}, {400, 110}, {150, 1000}};
constexpr DetailLevel HARDWARE_LEVELS[] = {{1500, 30}, {1000, 60}, {650, 90}, {400, 120}, {150, 1000}};
constexpr DetailLevel SOFTWARE_LEVELS[] = {{1000, 20}, {650, 50}, {400, 75}, {150, 1000}};

/// A texture, and the meshes' material that it replaces.
struct BodyPart {
    const char* pszTexture;
    const char* pszMaterial;
};

constexpr BodyPart SHOES = {"shoe01", "shoe01000"};
constexpr BodyPart PANTS = {"pant10", "pant10000"};
constexpr BodyPart JERSEY = {"jers20", "jers20000"};
constexpr BodyPart SLEEVES = {"sleev30", "sleev30000"};
constexpr BodyPart COLLAR = {"collar40", "collar40000"};
constexpr BodyPart ARMS = {"arm50", "arm50000"};
constexpr BodyPart HEAD = {"head60", "head60000"};
constexpr BodyPart HELMET = {"helm71", "helm71000"};
// The flaps share the helmet's texture but have materials of their own, so that one can be hidden
// without the other.
constexpr BodyPart LEFT_FLAP = {"helm71", "lhelm73000"};
constexpr BodyPart RIGHT_FLAP = {"helm71", "rhelm74000"};
constexpr BodyPart CAP = {"cap72", "cap72000"};
constexpr BodyPart HANDS = {"hand80", "hand80000"};
constexpr BodyPart LEFT_MITT = {"mitt81", "lmitt82000"};
constexpr BodyPart RIGHT_MITT = {"mitt81", "rmitt83000"};
constexpr BodyPart CATCHER_PANTS = {"cpant12", "cpant11000"};
constexpr BodyPart CATCHER_JERSEY = {"cjers22", "cjers20000"};
constexpr BodyPart CATCHER_SLEEVES = {"csleev32", "csleev31000"};
constexpr BodyPart UMPIRE_MASK = {"umask61", "umask61000"};

// Umpires get only this first list loaded; the two teams get both.
constexpr BodyPart EVERYBODYS_PARTS[] = {SHOES, PANTS, JERSEY, SLEEVES, COLLAR, CAP};
constexpr BodyPart PLAYERS_PARTS[] = {HANDS, ARMS, CATCHER_PANTS, CATCHER_JERSEY, CATCHER_SLEEVES, HELMET};

/// Arm length, head, then the girth both ways of upper arm, forearm, thigh, shin and the trunk from the hips up.
constexpr float BODY_ROWS[][16] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1.0f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.8f, 0.8f, 0.85f, 0.85f, 0.9f, 0.8f, 0.9f, 0.9f, 0.9f, 0.9f},
    {1.0f, 1.15f, 1.1f, 1.1f, 1.05f, 1.05f, 1.05f, 1.05f, 1.05f, 1.05f, 1.15f, 1.2f, 1.25f, 1.4f, 1.1f, 1.2f},
    {1.0f, 1.0f, 1.1f, 1.2f, 1.2f, 1.2f, 1.0f, 1.15f, 1.0f, 1.05f, 0.99f, 0.95f, 1.05f, 1.25f, 1.1f, 1.15f},
};

// The proportions are kept here because each model is handed a pointer to its own entry.
struct {
    UniformChoice home, away{UNIFORM_ROAD, 0}, umpires{UNIFORM_UMPIRE, UMPIRE_TEAM};
    KelmoMeshObject* apModels[ACTOR_COUNT] = {};
    BodyProportions aProportions[ACTOR_COUNT];
} people;

// Relies on the enum's order: each kind up to MODEL_RUNNER counts as a batter.
bool IsBatterKind(ActorModelKind iKind)
{
    return iKind <= MODEL_RUNNER;
}

bool IsUmpireKind(ActorModelKind iKind)
{
    return iKind == MODEL_PLATE_UMPIRE || iKind == MODEL_BASE_UMPIRE;
}

bool WearsGlove(ActorModelKind iKind)
{
    return iKind >= MODEL_CATCHER && iKind <= MODEL_FIELDER;
}

// Part in capitals, two digits of code, then the variant: "jers20" with code 5 and variant 1 gives
// JERS20051.
std::string TextureName(std::string_view part, int iCode, int iVariant)
{
    return Text_Upper(part) + Text_Format("%02d%d", iCode, iVariant);
}

// The variant is 1 for a road uniform and 0 for the others.
std::string UniformTextureName(const BodyPart& part, const UniformChoice& uniform)
{
    return TextureName(part.pszTexture, PlayerModel_GetTeamArtNumber(uniform.iTeam), uniform.iKind == UNIFORM_ROAD);
}

// Spells names as TextureName does for "head60" with code 0, so the default heads from LoadSkins
// are found here as ids 1 to 6.
std::string HeadTextureName(int iHeadId)
{
    return Text_Format("HEAD60%03d", iHeadId);
}

bool IsLoaded(std::string_view textureName)
{
    KelmoMaterial* pMaterial = nullptr;
    Asset_FindMaterial(textureName, pMaterial);
    return pMaterial != nullptr;
}

/// Textures stay until the world ends.
bool LoadTexture(const std::string& name, const char* pszLibrary)
{
    // A name already loaded is left alone, so teams or players that share a texture load it once.
    if (IsLoaded(name))
        return true;
    const std::string path = PLAYER_TEXTURE_FOLDER + name + ".tga";
    // A loose file wins over the library. If it exists but fails to load, the library isn't tried.
    if (SYSTEM_FileExists(path))
        return !KR_CreateMaterialFromFile(path);
    return SYSTEM_FileExists(pszLibrary) && !Asset_LoadFromLibrary(pszLibrary, path);
}

void LoadUniform(const UniformChoice& uniform, std::span<const BodyPart> parts)
{
    for (const BodyPart& part : parts)
        LoadTexture(UniformTextureName(part, uniform), TEXTURE_LIBRARY);
}

/// The default heads are the three skins, then the same with a beard.
void LoadSkins()
{
    // With three skins, heads 1 to 3 are the plain ones and 4 to 6 the bearded; arms and hands
    // have only the first three.
    for (int iSkin = 1; iSkin <= SKIN_COUNT; ++iSkin) {
        for (const BodyPart& part : {HEAD, ARMS, HANDS})
            PlayerModel_LoadTexture(part.pszTexture, SKIN_CODE, iSkin);
        PlayerModel_LoadTexture(HEAD.pszTexture, SKIN_CODE, iSkin + SKIN_COUNT);
    }
    // Both mitts use this one texture.
    PlayerModel_LoadTexture(RIGHT_MITT.pszTexture, SKIN_CODE, 1);
}

std::span<const DetailLevel> LevelsOf(ActorModelKind iKind)
{
    if (!DEVICE_IsDirect3DConfigured())
        return SOFTWARE_LEVELS;
    // The tables differ in length, so one side is made a span to give both branches a common type.
    return IsBatterKind(iKind) ? std::span<const DetailLevel>(BATTER_LEVELS) : HARDWARE_LEVELS;
}

bool FillLevels(KelmoMeshObject* pModel, ActorModelKind iKind, KelmoHier* pSkeleton)
{
    // The family and the face count make the file name: a catcher's 650 level is cat650.amd.
    const char* pszFamily = IsBatterKind(iKind) ? "bat" : iKind == MODEL_CATCHER ? "cat" : "pit";
    int iSlot = 0;
    for (const DetailLevel& level : LevelsOf(iKind)) {
        KelmoMeshAsset* pAsset = nullptr;
        if (KR_CreateMeshAsset(Text_Format("Zov2u2/Player/%s%d.amd", pszFamily, level.nFaces), 0, pAsset))
            return false;
        const int iStatus = KR_SetMeshObjectLod(pModel, iSlot++, level.fSwitchDistance, pAsset, pSkeleton);
        // Comes before the status test so that the asset is let go on failure as well.
        KR_DestroyMeshAsset(pAsset);
        if (iStatus)
            return false;
    }
    return true;
}

bool CreateModel(int iActor, KelmoHier* pSkeleton)
{
    // A reference into people, so even a half-built model is stored where PlayerModel_DestroyAll
    // finds it.
    KelmoMeshObject*& pModel = people.apModels[iActor];
    if (KR_CreateMeshObject("PLAYER", World_GetGroup(GROUP_3D), pModel) ||
        !FillLevels(pModel, Actor_GetInfo(iActor).iModelKind, pSkeleton) || KR_CreateMeshObjectAnimState(pModel))
        return false;
    KR_SetObjectLightFlags(pModel, true, iActor != BATTER);
    KR_SetObjectShadow(pModel, true);
    KR_SetObjectRendererParam(pModel, BODY_RADIUS_FT);
    KR_SetObjectVisible(pModel, false);
    return true;
}

void PlayerModel_SetPartTexture(KelmoMeshObject* pModel, const BodyPart& part, const std::string& textureName)
{
    if (IsLoaded(textureName))
        KR_ReplaceMeshMaterial(pModel, MESH_ALL_SLOTS, part.pszMaterial, textureName);
}

// Hides what doesn't suit the kind and hand, since the meshes carry both flaps or both mitts. A
// left-handed batter shows the right flap, and a left-handed fielder the right mitt.
void ShowParts(KelmoMeshObject* pModel, const PlayerModelKeys& keys)
{
    const auto show = [&](const BodyPart& part, bool bVisible) {
        KR_ShowMeshPart(pModel, MESH_ALL_SLOTS, part.pszMaterial, bVisible);
    };
    show(COLLAR, keys.bNight);
    if (IsBatterKind(keys.iModelKind)) {
        show(RIGHT_FLAP, keys.bLeftHanded);
        show(LEFT_FLAP, !keys.bLeftHanded);
        // Batter kinds stop here; mitts, cap and mask are set only for the rest.
        return;
    }
    show(RIGHT_MITT, WearsGlove(keys.iModelKind) && keys.bLeftHanded);
    show(LEFT_MITT, WearsGlove(keys.iModelKind) && !keys.bLeftHanded);
    show(CAP, keys.iModelKind != MODEL_PLATE_UMPIRE);
    show(UMPIRE_MASK, keys.iModelKind == MODEL_PLATE_UMPIRE);
}

/// His own copy of the team's jersey, or the team's when none can be made.
std::string LetteredJersey(const BodyPart& part, const PlayerModelKeys& keys, const UniformChoice& uniform, int iActor)
{
    // The actor's model slot is added to the team's name: JERS20051 for slot 7 becomes
    // JERS2005107. Lettering goes on that copy, so the plain jersey stays blank for others.
    std::string plain = UniformTextureName(part, uniform);
    std::string own = plain + Text_Format("%02d", Actor_GetInfo(iActor).iModelSlot);
    KelmoMaterial* pCopy = nullptr;
    if (!IsLoaded(plain) || KR_CopyMaterial(plain, own, pCopy))
        return plain;
    // Without a player record the last name is empty.
    PlayerModel_LetterJersey(keys.iUniformSide, uniform, keys.pPlayer ? Text_View(keys.pPlayer->achLastName) : "",
                             keys.iUniformNumber, own);
    return own;
}

// Later textures replace earlier ones on the same part, so the order matters: skin first, then the
// uniform, then the lettered jersey. Where a uniform lacks a texture, the layer beneath stays.
void Dress(KelmoMeshObject* pModel, const PlayerModelKeys& keys, const UniformChoice& uniform, int iActor)
{
    const ActorModelKind iKind = keys.iModelKind;
    const auto wear = [&](std::initializer_list<BodyPart> parts) {
        for (const BodyPart& part : parts)
            PlayerModel_SetPartTexture(pModel, part, UniformTextureName(part, uniform));
    };
    const auto bare = [&](const BodyPart& part, int iVariant) {
        PlayerModel_SetPartTexture(pModel, part, TextureName(part.pszTexture, SKIN_CODE, iVariant));
    };

    bare(HANDS, keys.iSkin);
    bare(ARMS, keys.iSkin);
    // At night the team's arms go over the bare ones, if they are loaded.
    if (keys.bNight && !IsUmpireKind(iKind))
        wear({ARMS});
    if (WearsGlove(iKind)) {
        bare(LEFT_MITT, 1);
        bare(RIGHT_MITT, 1);
    }

    wear({SHOES, COLLAR});
    // The catcher's mesh has its own materials for pants, jersey and sleeves. He leaves here,
    // before the lettering, which goes on the ordinary jersey's material.
    if (iKind == MODEL_CATCHER) {
        wear({CATCHER_PANTS, CATCHER_JERSEY, CATCHER_SLEEVES, HELMET, CAP});
        return;
    }
    wear({PANTS, JERSEY, SLEEVES});
    if (IsBatterKind(iKind))
        wear({HANDS, HELMET, LEFT_FLAP, RIGHT_FLAP});
    else
        wear({CAP});
    // Lettering is for kinds up to MODEL_FIELDER, and not for anyone in the umpires' uniform.
    if (iKind <= MODEL_FIELDER && keys.iUniformSide != UNIFORM_SIDE_UMPIRES)
        PlayerModel_SetPartTexture(pModel, JERSEY, LetteredJersey(JERSEY, keys, uniform, iActor));
}

void PlayerModel_SetHead(KelmoMeshObject* pModel, const PlayerModelKeys& keys)
{
    // Skin 2 with the flag set gives 2 + 3 = 5, so HEAD60005. A skin outside 1 to 3 is brought to
    // the nearest.
    const int iDefault = std::clamp(keys.iSkin, 1, SKIN_COUNT) + (keys.bLooksFlag ? SKIN_COUNT : 0);
    // A player's own head needs an id above 0 and a loaded texture; otherwise he gets the default.
    const bool bOwn = keys.iHeadId > 0 && IsLoaded(HeadTextureName(keys.iHeadId));
    PlayerModel_SetPartTexture(pModel, HEAD, HeadTextureName(bOwn ? keys.iHeadId : iDefault));
}

void PlayerModel_AttachBat(KelmoMeshObject* pModel, const PlayerModelKeys& keys, int iActor)
{
    // Bat 1 is the on-deck man's and bat 0 the batter's.
    KelmoMeshObject* pBat = g_world.apBats[iActor == ON_DECK_BATTER];
    const bool bHeld = keys.iModelKind == MODEL_BATTER;
    KR_SetObjectVisible(pBat, bHeld);
    // A model that is no longer a batter gets null here, which takes the bat from his hand as it
    // is hidden.
    KR_AttachObject(pModel, bHeld ? pBat : nullptr, keys.bLeftHanded ? RIGHT_HAND_NODE : LEFT_HAND_NODE);

    // The two bats share their model, so the man at the plate chooses for both.
    if (bHeld && iActor == BATTER)
        KR_SetMeshMaterial(pBat, 0, g_world.apBatMaterials[std::clamp(keys.iBatterStyle, 1, BAT_STYLE_COUNT) - 1]);
}

// Both ends are included, so the actors of a group must have consecutive numbers. A model shows
// only if its actor is active and the options want him.
void ApplyPeopleOption(int iFirst, int iLast)
{
    for (int iActor = iFirst; iActor <= iLast; ++iActor)
        KR_SetObjectVisible(people.apModels[iActor], Actor_Get(iActor).bActive && PlayerModel_IsWanted(iActor));
}

} // namespace

void PlayerModel_SetUniformChoices(int iHomeTeam, int iAwayTeam)
{
    people.home = {UNIFORM_HOME, iHomeTeam};
    // An away team numbered 30 or higher wears its home uniform.
    people.away = {iAwayTeam >= FIRST_ALL_STAR_TEAM ? UNIFORM_HOME : UNIFORM_ROAD, iAwayTeam};
}

const UniformChoice* PlayerModel_GetUniformChoice(int iSide)
{
    switch (iSide) {
    case 0: return &people.home;
    case 1: return &people.away;
    case UNIFORM_SIDE_UMPIRES: return &people.umpires;
    // Callers must be ready for null on an unknown side.
    default: return nullptr;
    }
}

bool PlayerModel_BuildAll(const UniformChoice& home, const UniformChoice& away, const UniformChoice& umpires,
                          std::span<const int> headIds)
{
    // The results of loading fonts and textures are ignored: players can do without them, and only
    // a missing skeleton or model makes the build fail.
    PlayerModel_LoadJerseyFont(0, home.iTeam);
    PlayerModel_LoadJerseyFont(1, away.iTeam);
    LoadSkins();
    LoadUniform(umpires, EVERYBODYS_PARTS);
    for (const UniformChoice& uniform : {home, away}) {
        LoadUniform(uniform, EVERYBODYS_PARTS);
        LoadUniform(uniform, PLAYERS_PARTS);
    }
    for (const int iHeadId : headIds) {
        // An id of 0 or less means no head of his own.
        if (iHeadId > 0)
            LoadTexture(HeadTextureName(iHeadId), HEAD_LIBRARY);
    }

    KelmoHier* pSkeleton = nullptr;
    bool bBuilt = !KR_CreateHier(SKELETON, pSkeleton);
    // Stops at the first model that fails. Those already made stay in people until
    // PlayerModel_DestroyAll.
    for (int iActor = 0; bBuilt && iActor < ACTOR_COUNT; ++iActor)
        bBuilt = CreateModel(iActor, pSkeleton);
    // Reached on success and failure alike, after the last use of the skeleton.
    KR_DestroyHier(pSkeleton);
    return bBuilt;
}

void PlayerModel_DestroyAll()
{
    for (KelmoMeshObject*& pModel : people.apModels) {
        KR_DestroyMeshObject(pModel);
        // Once cleared, PlayerModel_GetModel returns null, and appearance and build calls do
        // nothing.
        pModel = nullptr;
    }
}

bool PlayerModel_LoadTexture(std::string_view part, int iCode, int iVariant)
{
    return LoadTexture(TextureName(part, iCode, iVariant), TEXTURE_LIBRARY);
}

KelmoMeshObject* PlayerModel_GetModel(int iActor)
{
    return iActor >= 0 && iActor < ACTOR_COUNT ? people.apModels[iActor] : nullptr;
}

void PlayerModel_UpdateAppearance(const PlayerModelKeys& keys, int iActor, bool bMirror)
{
    KelmoMeshObject* pModel = PlayerModel_GetModel(iActor);
    const UniformChoice* pUniform =
        PlayerModel_GetUniformChoice(IsUmpireKind(keys.iModelKind) ? UNIFORM_SIDE_UMPIRES : keys.iUniformSide);
    if (!pModel || !pUniform)
        return;
    KR_SetObjectAppearance(pModel, bMirror);
    ShowParts(pModel, keys);
    Dress(pModel, keys, *pUniform, iActor);
    PlayerModel_SetHead(pModel, keys);
    if (iActor == BATTER || iActor == ON_DECK_BATTER)
        PlayerModel_AttachBat(pModel, keys, iActor);
    // Set only after parts and materials have been changed, and not when the call returned early.
    g_world.bFixupPending = true;
}

// Blends two rows of BODY_ROWS, column by column, and scales the whole body by height: 75 inches
// gives 75 / 72, about 1.04. Halfway from row 0 to row 2, the head is 1.075.
void PlayerModel_SetBuild(int iActor, float fHeightInches, int iRowA, int iRowB, float fBlend)
{
    KelmoMeshObject* pModel = PlayerModel_GetModel(iActor);
    if (!pModel)
        return;
    // A row number out of range falls back to row 0, where each factor is 1.
    const auto row = [](int iRow) { return BODY_ROWS[iRow >= 0 && iRow < std::ssize(BODY_ROWS) ? iRow : 0]; };
    const auto scale = [&](int iColumn) { return MATH_Lerp(row(iRowA)[iColumn], row(iRowB)[iColumn], fBlend); };
    // A girth takes two neighbouring columns, so the starts below go up in twos, from 2 to 14.
    const auto girth = [&](int iColumn) { return BodyGirth{scale(iColumn), scale(iColumn + 1)}; };
    people.aProportions[iActor] = {.fOverallScale = fHeightInches / BASE_HEIGHT_INCHES,
                                   .fArmLength = scale(0),
                                   .fHead = scale(1),
                                   .upperArm = girth(2),
                                   .forearmAndHand = girth(4),
                                   .thigh = girth(6),
                                   .shinAndFoot = girth(8),
                                   .aTrunk = {girth(10), girth(12), girth(14)}};
    // The model gets the address of the stored entry, not of a local, so it stays valid after the
    // return.
    KR_SetMeshObjectProportions(pModel, &people.aProportions[iActor]);
}

bool PlayerModel_IsWanted(int iActor)
{
    if (Actor_IsUmpire(iActor))
        return g_gfxOptions.bUmpires;
    if (Actor_IsCoach(iActor))
        return g_gfxOptions.bBaseCoaches;
    // Anyone who is not an umpire, a coach or the on-deck batter is wanted whatever the options
    // say.
    return iActor != ON_DECK_BATTER || g_gfxOptions.bOnDeckBatter;
}

void PlayerModel_ApplyOnDeckOption()
{
    ApplyPeopleOption(ON_DECK_BATTER, ON_DECK_BATTER);
}

void PlayerModel_ApplyUmpireOption()
{
    ApplyPeopleOption(UMPIRE_HP, UMPIRE_3B);
}

void PlayerModel_ApplyCoachOption()
{
    ApplyPeopleOption(BASE_COACH_1B, BASE_COACH_3B);
}
