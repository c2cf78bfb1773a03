/*
 * Plays texture animations on the stadium's scenery by swapping materials in its models. Loading
 * reads two keyword scripts, the park's own and the light boards', into numbered slots and leaves
 * everything paused. SA_ResetAnims then activates the slots that need no trigger and resumes,
 * SA_TriggerAnim starts the others by name, and SA_UpdateAnims advances the active ones. The same
 * parser, run without loading art, yields records for editing, which SA_FormatAnimScript turns
 * back into text.
 */
#include "engine/StadiumAnims.h"

#include "base/File.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "engine/AssetKinds.h"
#include "engine/Device.h"
#include "engine/Material.h"
#include "engine/Mesh.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int FIRST_PARK_SLOT = 1;
// Slots 1 to 10 come from the park's script and 11 to 17 from the light boards'. Section numbers
// in both scripts are slot numbers, so the light boards' sections start at 11.
constexpr int FIRST_LIGHT_BOARD_SLOT = 11;
constexpr int LAST_SCRIPTED_SLOT = 17;
constexpr int SLOT_COUNT = 19;
constexpr int NO_SECTION = 0;

constexpr std::string_view STADIUM_FOLDER = "Zov2u2\\Stadium\\";
constexpr std::string_view LIGHT_BOARD_FOLDER = "LBAnim";
/// A park's script is a few kilobytes of keywords.
constexpr std::size_t SCRIPT_FILE_MAX_BYTES = 1u << 20;

constexpr int FRAME_COUNT = SA_FRAME_COUNT;
constexpr std::size_t LONGEST_TOKEN = 198;
// A newline is absent because it ends a token.
constexpr std::string_view WHITE_SPACE = " \t\r\v\f";

// In updates.
constexpr int TRIGGERED_END_HOLD = 40;
constexpr int SLOW_PACE_HOLD = 4;

constexpr int TYPE_TRIGGERED = 1;

enum AnimLoop { LOOP_RESTART = 0, LOOP_PING_PONG = 1, LOOP_ONCE = 2 };

struct StadiumAnim {
    std::string name;
    bool bActive = false;
    int iType = 0;
    int iLoop = LOOP_RESTART;
    int iSpeed = 1; ///< Extra updates for which each frame is held.
    int iTick = -1;
    int iFrame = 0; ///< Shown next.
    int iDirection = 1;
    std::array<KelmoMaterial*, FRAME_COUNT> apFrames{}; ///< The first is the one the models have of their own.
    std::array<std::string, FRAME_COUNT> assetNames;
    // Filled by a trigger and counted down only after the last frame has been passed.
    int iHoldCountdown = 0;
    // -1 means that the model has no such material.
    std::array<int, SA_SCENERY_COUNT> aiMaterials = {-1, -1, -1}; ///< In each scenery object's model.
};

using AnimSlots = std::array<StadiumAnim, SLOT_COUNT>;

struct StadiumAnims {
    AnimSlots aSlots;
    SceneryObjects scenery{};
    bool bPaused = false;
};

StadiumAnims g_stadiumAnims;
// Kept outside the struct, so SA_ClearAnims does not reset it.
bool g_bSlowPace = false;

/// Takes a token off the front of the script; false at its end and for a token that is too long.
bool SA_ReadKeyword(std::string_view& script, std::string& token)
{
    // A colon and a newline both end a token, so "Name: Flag" gives "name" and then " flag". Text
    // after the last of them is never returned.
    const std::size_t length = script.find_first_of(":\n");
    if (length == script.npos)
        return false;
    if (length > LONGEST_TOKEN) {
        DEBUG_Trace("SA_ReadKeyword hit count limit");
        return false;
    }
    token = Text_Lower(script.substr(0, length));
    // Removes the carriage return of a Windows line end; a token of nothing but white space
    // becomes empty.
    token.erase(token.find_last_not_of(WHITE_SPACE) + 1);
    script.remove_prefix(length + 1);
    return true;
}

int ParseInteger(std::string_view text)
{
    text = Text_Trim(text);
    int iValue = 0;
    // std::from_chars does not accept a plus sign, so one is skipped. Text without a number, or
    // with one too large for an int, leaves 0.
    std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), iValue);
    return iValue;
}

/// The number in "<prefix><number>" if it is in the range, and otherwise 0.
int NumberAfter(std::string_view keyword, std::string_view prefix, int iLowest, int iHighest)
{
    if (!keyword.starts_with(prefix))
        return 0;
    keyword.remove_prefix(prefix.size());
    const int iNumber = ParseInteger(keyword);
    // Comparing with the number written out again demands an exact match: "frame3" gives 3, but
    // "frame03" and "frame3x" give 0.
    return iNumber >= iLowest && iNumber <= iHighest && keyword == std::to_string(iNumber) ? iNumber : 0;
}

// Finds where each scenery model uses this material, which is where the frames will be shown, and
// takes a reference to it as frame 0. The scenery must be set before a script is read with its
// art.
void SetSource(StadiumAnim& anim, std::string_view path)
{
    for (int i = 0; i < SA_SCENERY_COUNT; ++i)
        KR_FindMeshMaterial(g_stadiumAnims.scenery[i], path, anim.aiMaterials[i]);
    Asset_FindMaterialByPath(path, anim.apFrames[0]);
    Asset_AddRef(anim.apFrames[0]);
}

/// Without the art, only the names are taken: for the animations editor, which needs no park loaded.
void ApplyKeyword(StadiumAnim& anim, std::string_view keyword, std::string_view value, bool bLoadArt)
{
    // Drops the single blank that follows the colon; SA_ReadKeyword has trimmed only the end.
    if (value.find_first_of(WHITE_SPACE) == 0)
        value.remove_prefix(1);
    const bool bNamesFile = !value.empty() && value.size() <= SA_LONGEST_VALUE;

    if (keyword == "name")
        anim.name = value.substr(0, SA_LONGEST_VALUE);
    else if (keyword == "type")
        anim.iType = ParseInteger(value);
    else if (keyword == "loop")
        anim.iLoop = ParseInteger(value);
    else if (keyword == "speed")
        anim.iSpeed = ParseInteger(value);
    else if (keyword == "source" && bNamesFile) {
        anim.assetNames[0] = value;
        if (bLoadArt)
            SetSource(anim, value);
    } else if (const int iNumber = NumberAfter(keyword, "frame", 2, FRAME_COUNT); iNumber && bNamesFile) {
        // Frames are numbered from 1 in the script and the source is the first, so "frame2" goes
        // to index 1.
        anim.assetNames[iNumber - 1] = value;
        if (bLoadArt)
            anim.apFrames[iNumber - 1] = Material_Acquire(value, MATERIAL_FLIP_IMAGE);
    }
}

// Scans the whole script once for each slot. Pairs above the first section marker apply to every
// slot read from it, so "speed: 3" there is a default that a slot's own section can override.
void ReadSlot(std::string_view script, int iSlot, AnimSlots& slots, bool bLoadArt)
{
    int iSection = NO_SECTION;
    for (std::string keyword, value; SA_ReadKeyword(script, keyword);) {
        // A marker is one token on its own line, while anything else is a keyword followed by a
        // value.
        if (const int iMarker = NumberAfter(keyword, "------anim#", FIRST_PARK_SLOT, LAST_SCRIPTED_SLOT))
            iSection = iMarker;
        else if (!SA_ReadKeyword(script, value))
            return;
        else if (iSection == NO_SECTION || iSection == iSlot)
            ApplyKeyword(slots[iSlot], keyword, value, bLoadArt);
    }
}

void ReadStadiumAnimFile(std::string_view folder, int iFirstSlot, int iLastSlot, AnimSlots& slots, bool bLoadArt)
{
    const auto file = FILE_ReadAll(std::string(STADIUM_FOLDER).append(folder).append("\\").append(folder) + ".sa",
                                   SCRIPT_FILE_MAX_BYTES);
    // When the file could not be read the loop does not run, and the slots keep their defaults.
    for (int iSlot = iFirstSlot; file && iSlot <= iLastSlot; ++iSlot)
        ReadSlot(Bytes_AsText(*file), iSlot, slots, bLoadArt);
}

void Show(const StadiumAnim& anim, KelmoMaterial* pMaterial)
{
    for (int i = 0; i < SA_SCENERY_COUNT; ++i) {
        if (anim.aiMaterials[i] != -1)
            KR_SetMeshMaterial(g_stadiumAnims.scenery[i], anim.aiMaterials[i], pMaterial);
    }
}

// Called when the next frame has no material: past the last one, before the first one, or at a gap
// in the numbering.
void RunOffTheEnd(StadiumAnim& anim)
{
    if (anim.iType == TYPE_TRIGGERED || anim.iLoop == LOOP_ONCE) {
        // A trigger sets 40, so the last frame stays for 40 more updates and the next one ends the
        // animation. An untriggered one that plays once has 0 here and ends immediately.
        if (--anim.iHoldCountdown >= 0)
            return;
        anim.iHoldCountdown = 0;
        anim.iFrame = 0;
        anim.bActive = false;
        // Gives the models their own material back.
        Show(anim, anim.apFrames[0]);
    } else if (anim.iLoop == LOOP_RESTART) {
        anim.iFrame = 0;
    } else if (anim.iLoop == LOOP_PING_PONG) {
        // With frames 0 to 2, frame 3 is missing, so the direction turns to -1 and the next frame
        // is 2 again. The frame at either end is therefore shown twice in a row.
        anim.iDirection = -anim.iDirection;
        anim.iFrame += anim.iDirection;
    }
}

// The tick starts at -1 and must exceed speed plus hold. With speed 1 and no hold it reaches 2 on
// the third update, and the frame changes then; at the slow pace, with a hold of 4, it takes seven
// updates.
void Step(StadiumAnim& anim, int iHold)
{
    KelmoMaterial* pMaterial = anim.iFrame >= 0 && anim.iFrame < FRAME_COUNT ? anim.apFrames[anim.iFrame] : nullptr;
    if (!pMaterial) {
        RunOffTheEnd(anim);
    } else if (++anim.iTick - iHold > anim.iSpeed) {
        anim.iTick = -1;
        Show(anim, pMaterial);
        anim.iFrame += anim.iDirection;
    }
}

} // namespace

bool SA_LoadStadiumAnims(std::string_view folderName, const SceneryObjects& scenery)
{
    // Runs before the checks, so a call that returns false has still removed the previous park's
    // animations.
    SA_ClearAnims();
    if (!DEVICE_IsDirect3DConfigured() || folderName.empty())
        return false;
    // Must precede the reading, because SetSource searches these objects.
    g_stadiumAnims.scenery = scenery;
    ReadStadiumAnimFile(folderName, FIRST_PARK_SLOT, FIRST_LIGHT_BOARD_SLOT - 1, g_stadiumAnims.aSlots, true);
    ReadStadiumAnimFile(LIGHT_BOARD_FOLDER, FIRST_LIGHT_BOARD_SLOT, LAST_SCRIPTED_SLOT, g_stadiumAnims.aSlots, true);
    SA_PauseAnims();
    return true;
}

void SA_ClearAnims()
{
    g_stadiumAnims = {};
}

void SA_ResetAnims()
{
    // Only switches slots on: an animation already running is not rewound, and triggered ones stay
    // as they are.
    for (StadiumAnim& anim : g_stadiumAnims.aSlots)
        anim.bActive |= anim.iType != TYPE_TRIGGERED;
    SA_ResumeAnims();
}

void SA_PauseAnims()
{
    g_stadiumAnims.bPaused = true;
}

void SA_ResumeAnims()
{
    g_stadiumAnims.bPaused = false;
}

void SA_SetSlowPace(bool bSlow)
{
    g_bSlowPace = bSlow;
}

void SA_TriggerAnim(std::string_view name)
{
    for (StadiumAnim& anim : g_stadiumAnims.aSlots) {
        // Script values are stored in lower case, so "Flag" in a script answers only to "flag".
        // All triggered slots that share the name start together.
        if (anim.iType != TYPE_TRIGGERED || anim.name != name)
            continue;
        anim.bActive = true;
        // Triggering one that is already running renews its final hold but does not rewind it.
        anim.iHoldCountdown = TRIGGERED_END_HOLD;
        DEBUG_Trace("'%s' triggered.", anim.name.c_str());
    }
}

void SA_StopTriggeredAnims()
{
    for (StadiumAnim& anim : g_stadiumAnims.aSlots) {
        if (anim.bActive && anim.iType == TYPE_TRIGGERED)
            anim.iFrame = 0;
    }
}

void SA_UpdateAnims()
{
    if (g_stadiumAnims.bPaused || !DEVICE_IsDirect3DConfigured())
        return;
    for (StadiumAnim& anim : g_stadiumAnims.aSlots) {
        // A slot that no script named is never stepped, even though SA_ResetAnims activates it.
        if (anim.bActive && !anim.name.empty())
            Step(anim, g_bSlowPace ? SLOW_PACE_HOLD : 0);
    }
}

std::vector<StadiumAnimRecord> SA_ReadAnimRecords(std::string_view folderName)
{
    // Local slots, so reading records does not disturb the animations being played.
    AnimSlots slots;
    if (!folderName.empty())
        ReadStadiumAnimFile(folderName, FIRST_PARK_SLOT, FIRST_LIGHT_BOARD_SLOT - 1, slots, false);
    ReadStadiumAnimFile(LIGHT_BOARD_FOLDER, FIRST_LIGHT_BOARD_SLOT, LAST_SCRIPTED_SLOT, slots, false);
    std::vector<StadiumAnimRecord> records;
    // Unused slots are included, so the record at index i always belongs to slot i + 1.
    for (int iSlot = FIRST_PARK_SLOT; iSlot < SLOT_COUNT; ++iSlot) {
        const StadiumAnim& anim = slots[iSlot];
        records.push_back({.name = anim.name,
                           .bTriggered = anim.iType == TYPE_TRIGGERED,
                           .iLoop = anim.iLoop,
                           .iSpeed = anim.iSpeed,
                           .assets = anim.assetNames});
    }
    return records;
}

std::string SA_FormatAnimScript(std::span<const StadiumAnimRecord> records)
{
    std::string script;
    // Section numbers come from the position in the list, so the first record must be the one for
    // slot 1.
    for (int iSlot = FIRST_PARK_SLOT; const StadiumAnimRecord& record : records) {
        script += Text_Format("------anim#%d\nname: %s\ntype: %d\nloop: %d\nspeed: %d\n", iSlot++, record.name.c_str(),
                              record.bTriggered ? TYPE_TRIGGERED : 0, record.iLoop, record.iSpeed);
        for (int iFrame = 0; iFrame < FRAME_COUNT; ++iFrame) {
            // An empty name writes no line, but later frames keep their numbers: index 3 is
            // written as "frame4" even when index 2 is empty.
            if (record.assets[iFrame].empty())
                continue;
            script += iFrame == 0 ? std::string("source") : Text_Format("frame%d", iFrame + 1);
            script += ": " + record.assets[iFrame] + "\n";
        }
    }
    return script;
}
