// Scripted animations of a ballpark: those that run all the time, and the light-board shows that the game triggers.
// They swap the materials of its models; Docs/Images.md describes the scripts. Only the hardware device has them.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct KelmoMeshObject;

// The triggers, by their names in the parks' scripts.
constexpr std::string_view SA_TRIGGER_HOME_RUN = "lboard_homerun";
constexpr std::string_view SA_TRIGGER_FOUNTAINS = "water shooting";
constexpr std::string_view SA_TRIGGER_STRIKEOUT = "lboard_strikeout";
constexpr std::string_view SA_TRIGGER_STOLEN_BASE = "lboard_stolenbase";
constexpr std::string_view SA_TRIGGER_GREAT_PLAY = "lboard_greatplay";
constexpr std::string_view SA_TRIGGER_GREAT_PLAY_2 = "lboard_greatplay2";
constexpr std::string_view SA_TRIGGER_ERROR = "lboard_error";
constexpr std::string_view SA_TRIGGER_NEW_PITCHER = "lboard_newpitcher";

/// A park's "SCENE", "STANDS" and "MISC" objects; any may be null.
constexpr int SA_SCENERY_COUNT = 3;
using SceneryObjects = std::array<KelmoMeshObject*, SA_SCENERY_COUNT>;

/// Reads the park's script and the light boards', once its models are loaded, and leaves the animations paused.
/// False, with none loaded, for the software device or an empty name.
bool SA_LoadStadiumAnims(std::string_view folderName, const SceneryObjects& scenery);

/// Forgets the animations and the scenery; their images stay until the world ends, which does this too.
void SA_ClearAnims();

/// Starts the animations that need no trigger, and resumes.
void SA_ResetAnims();

void SA_PauseAnims();
void SA_ResumeAnims();

/// Holds every frame longer: for the stadium tour and the credits.
void SA_SetSlowPace(bool bSlow);

/// Starts every triggered animation of exactly this name.
void SA_TriggerAnim(std::string_view name);

/// Rewinds the triggered animations that are running.
void SA_StopTriggeredAnims();

/// Once a game or replay frame.
void SA_UpdateAnims();

/// What a script says of one animation: the source image and the frames after it.
constexpr int SA_FRAME_COUNT = 10;
constexpr int SA_EDITABLE_SLOTS = 18;

/// The most characters of a value in a park's script: a name, or a picture's path from the data folder.
constexpr std::size_t SA_LONGEST_VALUE = 63;

struct StadiumAnimRecord {
    std::string name;
    bool bTriggered = false;
    int iLoop = 0; ///< 0 from the start again, 1 back and forth, 2 once.
    int iSpeed = 1;
    std::array<std::string, SA_FRAME_COUNT> assets;
};

/// The park's animations and the light boards', as their scripts give them, without loading any art.
std::vector<StadiumAnimRecord> SA_ReadAnimRecords(std::string_view folderName);

/// A script that reads back as these animations, numbered from the first slot.
std::string SA_FormatAnimScript(std::span<const StadiumAnimRecord> records);
