/*
 * Turns the lines of a text file into the fields of a TuningRecord, by way of a table that gives
 * each keyword its place, range and kind. Reading starts from the defaults, and a line that can't
 * be used leaves the field as it was. The same table checks a finished record, so both paths
 * accept the same ranges. Camera keywords have no field in the record; they go straight to a
 * handler, which must be set before the file is read if their values are to have an effect.
 */
#include "base/Tuning.h"

#include "base/File.h"
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>

// Holds the defaults of TuningRecord from program start, so it can be used before a file has been
// read into it.
TuningRecord g_aTuning[2];

namespace {

constexpr std::string_view TUNING_FILE = "\\tune.txt";
/// Some hundred lines of keywords and values.
constexpr std::size_t TUNING_FILE_MAX_BYTES = 1u << 20;
constexpr std::string_view SECTION_KEYWORD = "skill level";
constexpr int EASY_SKILL_LEVELS = 2;
// Replaces the record's default of 4 for skill levels 0 and 1. It is set before the file is read,
// so a "catch radius" line still overrides it.
constexpr float EASY_CATCH_RADIUS = 5.0f;

// The kind decides how a field's four bytes are read: as a float, or for the other two as a 32-bit
// integer.
enum ValueKind { VALUE_FLOAT, VALUE_INTEGER, VALUE_SWITCH };

// Describes one four-byte field of TuningRecord. The offset counts bytes from the record's start,
// and both limits are themselves allowed. The kind must match the field's type, because Load and
// Store go by it alone.
struct TuningKey {
    std::string_view keyword;
    std::size_t offset;
    float fLeast, fMost;
    ValueKind kind = VALUE_FLOAT;
};

// Apply takes the first row whose keyword matches, and Tuning_IsValid goes through all rows. A new
// field needs a row here both to be read and to be checked, and its default must lie within the
// limits, or an untouched record would fail the check.
constexpr TuningKey TUNING_KEYS[] = {
    {"human min throw velocity", offsetof(TuningRecord, fHumanMinThrowMph), 20, 150},
    {"human max throw velocity", offsetof(TuningRecord, fHumanMaxThrowMph), 20, 150},
    {"computer min throw velocity", offsetof(TuningRecord, fComputerMinThrowMph), 20, 150},
    {"computer max throw velocity", offsetof(TuningRecord, fComputerMaxThrowMph), 20, 150},
    {"human slowest fielder speed", offsetof(TuningRecord, fHumanSlowestFielderSpeed), 5, 60},
    {"human fastest fielder speed", offsetof(TuningRecord, fHumanFastestFielderSpeed), 5, 60},
    {"computer slowest fielder speed", offsetof(TuningRecord, fComputerSlowestFielderSpeed), 5, 60},
    {"computer fastest fielder speed", offsetof(TuningRecord, fComputerFastestFielderSpeed), 5, 60},
    {"catch radius", offsetof(TuningRecord, fCatchRadius), 1, 20},
    {"catcher throw pct computer", offsetof(TuningRecord, fCatcherThrowPctComputer), 0.1f, 3},
    {"catcher throw pct human", offsetof(TuningRecord, fCatcherThrowPctHuman), 0.1f, 3},
    {"fielding error factor multiplier", offsetof(TuningRecord, fFieldingErrorMultiplier), 0, 100},
    {"throwing error factor multiplier", offsetof(TuningRecord, fThrowingErrorMultiplier), 0, 100},
    {"catching error factor multiplier", offsetof(TuningRecord, fCatchingErrorMultiplier), 0, 100},
    {"batted ball bounce multiplier grass", offsetof(TuningRecord, fBounceGrass), 0, 0.95f},
    {"batted ball bounce multiplier turf", offsetof(TuningRecord, fBounceTurf), 0, 0.95f},
    {"batted ball field friction factor grass", offsetof(TuningRecord, fFrictionGrass), 0, 0.99f},
    {"batted ball field friction factor turf", offsetof(TuningRecord, fFrictionTurf), 0, 0.99f},
    {"thrown ball bounce vertical slowdown pct", offsetof(TuningRecord, fThrownBounceVertical), 0, 0.95f},
    {"thrown ball bounce horizontal slowdown pct", offsetof(TuningRecord, fThrownBounceHorizontal), 0, 1},
    {"thrown ball minimum rolling speed", offsetof(TuningRecord, fThrownMinRollingSpeed), 1, 100},
    {"ball distance scale max factor", offsetof(TuningRecord, fBallScaleMaxFactor), 1, 20},
    {"ball distance scale start distance", offsetof(TuningRecord, fBallScaleStartDistance), 1, 1000},
    {"field marker spin rate", offsetof(TuningRecord, fMarkerSpinRate), 0, 20},
    {"player distance scaling", offsetof(TuningRecord, bPlayerDistanceScaling), 0, 1, VALUE_SWITCH},
    {"batting practice announcer", offsetof(TuningRecord, bPracticeAnnouncer), 0, 1, VALUE_SWITCH},
    {"pitch speed ratio fastball", offsetof(TuningRecord, afPitchSpeedRatio[0]), 0.2f, 2},
    {"pitch speed ratio curve", offsetof(TuningRecord, afPitchSpeedRatio[1]), 0.2f, 2},
    {"pitch speed ratio slider", offsetof(TuningRecord, afPitchSpeedRatio[2]), 0.2f, 2},
    {"pitch speed ratio changeup", offsetof(TuningRecord, afPitchSpeedRatio[3]), 0.2f, 2},
    {"pitch speed ratio knuckle", offsetof(TuningRecord, afPitchSpeedRatio[4]), 0.2f, 2},
    {"pitch speed ratio split", offsetof(TuningRecord, afPitchSpeedRatio[5]), 0.2f, 2},
    {"pitch speed ratio sinker", offsetof(TuningRecord, afPitchSpeedRatio[6]), 0.2f, 2},
    {"pitch speed ratio forkball", offsetof(TuningRecord, afPitchSpeedRatio[7]), 0.2f, 2},
    {"pitch speed ratio screwball", offsetof(TuningRecord, afPitchSpeedRatio[8]), 0.2f, 2},
    {"human slowest runner speed", offsetof(TuningRecord, fHumanSlowestRunnerSpeed), 5, 60},
    {"human fastest runner speed", offsetof(TuningRecord, fHumanFastestRunnerSpeed), 5, 60},
    {"computer slowest runner speed", offsetof(TuningRecord, fComputerSlowestRunnerSpeed), 5, 60},
    {"computer fastest runner speed", offsetof(TuningRecord, fComputerFastestRunnerSpeed), 5, 60},
    {"delay out of batters box", offsetof(TuningRecord, fDelayOutOfBox), 0, 5},
    {"human team runner fuzzy time low", offsetof(TuningRecord, fHumanFuzzyTimeLow), -5, 5},
    {"human team runner fuzzy time high", offsetof(TuningRecord, fHumanFuzzyTimeHigh), -5, 5},
    {"computer runner fuzzy time low", offsetof(TuningRecord, fComputerFuzzyTimeLow), -5, 5},
    {"computer runner fuzzy time high", offsetof(TuningRecord, fComputerFuzzyTimeHigh), -5, 5},
    {"multiplayer stealing slowdown manual throwing", offsetof(TuningRecord, fStealSlowdownManualThrowing), 0.1f, 2},
    {"multiplayer stealing slowdown auto throwing", offsetof(TuningRecord, fStealSlowdownAutoThrowing), 0.1f, 2},
    {"pickoff caught leaning pct", offsetof(TuningRecord, fPickoffCaughtLeaningPct), 0, 1},
    {"argue on close play pct", offsetof(TuningRecord, fArgueOnClosePlayPct), 0, 1},
    {"naked gun pct", offsetof(TuningRecord, fPunchOutPct), 0, 1},
    {"wild pitch zone width", offsetof(TuningRecord, fWildPitchZoneWidth), 0, 30},
    {"wild pitch zone y low", offsetof(TuningRecord, fWildPitchZoneLow), -10, 30},
    {"wild pitch zone y high", offsetof(TuningRecord, fWildPitchZoneHigh), 0, 30},
    {"wild pitch percent", offsetof(TuningRecord, fWildPitchPct), 0, 1},
    {"passed ball zone width", offsetof(TuningRecord, fPassedBallZoneWidth), 0, 30},
    {"passed ball zone y low", offsetof(TuningRecord, fPassedBallZoneLow), -10, 30},
    {"passed ball zone y high", offsetof(TuningRecord, fPassedBallZoneHigh), 0, 30},
    {"passed ball percent", offsetof(TuningRecord, fPassedBallPct), 0, 1},
    {"dropped third strike bonus percent", offsetof(TuningRecord, fDroppedThirdStrikeBonusPct), 0, 1},
    {"park effects", offsetof(TuningRecord, iParkEffects), 0, 3, VALUE_INTEGER},
    {"debug stadium walls", offsetof(TuningRecord, bDebugStadiumWalls), 0, 1, VALUE_SWITCH},
    {"debug dugout boundaries", offsetof(TuningRecord, bDebugDugoutBoundaries), 0, 1, VALUE_SWITCH},
    {"limited season game summaries", offsetof(TuningRecord, bLimitedSeasonSummaries), 0, 1, VALUE_SWITCH},
    {"first baseman shallow depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_FIRST_BASEMAN][TUNED_DEPTH_SHALLOW]),
     30, 200},
    {"first baseman normal depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_FIRST_BASEMAN][TUNED_DEPTH_NORMAL]), 30,
     200},
    {"first baseman back depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_FIRST_BASEMAN][TUNED_DEPTH_BACK]), 30,
     200},
    {"second baseman shallow depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_SECOND_BASEMAN][TUNED_DEPTH_SHALLOW]),
     30, 200},
    {"second baseman normal depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_SECOND_BASEMAN][TUNED_DEPTH_NORMAL]),
     30, 200},
    {"second baseman back depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_SECOND_BASEMAN][TUNED_DEPTH_BACK]), 30,
     200},
    {"third baseman shallow depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_THIRD_BASEMAN][TUNED_DEPTH_SHALLOW]),
     30, 200},
    {"third baseman normal depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_THIRD_BASEMAN][TUNED_DEPTH_NORMAL]), 30,
     200},
    {"third baseman back depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_THIRD_BASEMAN][TUNED_DEPTH_BACK]), 30,
     200},
    {"short stop shallow depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_SHORTSTOP][TUNED_DEPTH_SHALLOW]), 30,
     200},
    {"short stop normal depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_SHORTSTOP][TUNED_DEPTH_NORMAL]), 30, 200},
    {"short stop back depth", offsetof(TuningRecord, aafInfieldDepth[TUNED_SHORTSTOP][TUNED_DEPTH_BACK]), 30, 200},
};

// The positions in these two arrays are the view and field numbers that the handler receives, so
// their order must not change.
constexpr const char* CAMERA_VIEWS[] = {"low", "medium", "high", "low zoomed", "side", "pitcher1", "pitcher2", "blimp"};
constexpr const char* CAMERA_FIELDS[] = {"x", "y", "z", "pan", "tilt", "fov"};

void (*cameraHandler)(int iView, int iField, float fValue);

// NaN fails both comparisons and so counts as out of range. This matters for records from a peer,
// whose bytes may form one; testing for "below or above" instead would let it through.
bool IsInRange(const TuningKey& key, float fValue)
{
    return fValue >= key.fLeast && fValue <= key.fMost;
}

float Load(const TuningRecord& record, const TuningKey& key)
{
    // The field may be a float or an integer, so its bytes are copied into a word first and
    // interpreted afterwards.
    std::int32_t iWord;
    std::memcpy(&iWord, reinterpret_cast<const char*>(&record) + key.offset, sizeof iWord);
    return key.kind == VALUE_FLOAT ? std::bit_cast<float>(iWord) : static_cast<float>(iWord);
}

// Returns false and leaves the field alone when the value is out of range.
bool Store(TuningRecord& record, const TuningKey& key, float fValue)
{
    // Any value but 0 switches on, so 5 or -1 is stored as 1 and passes the range of 0 to 1.
    if (key.kind == VALUE_SWITCH)
        fValue = fValue != 0.0f;
    if (!IsInRange(key, fValue))
        return false;
    // The range was tested before the fraction is cut off: for a range of 0 to 3, 2.7 is stored as
    // 2, but 3.5 is refused.
    const auto iWord =
        key.kind == VALUE_FLOAT ? std::bit_cast<std::int32_t>(fValue) : static_cast<std::int32_t>(fValue);
    std::memcpy(reinterpret_cast<char*>(&record) + key.offset, &iWord, sizeof iWord);
    return true;
}

// Builds each of the 48 names and compares it with the keyword: "hitting camera low zoomed fov"
// gives view 3, field 5. The value is passed on without a range check.
bool HandToCamera(std::string_view keyword, float fValue)
{
    for (int iView = 0; iView < std::ssize(CAMERA_VIEWS); ++iView) {
        for (int iField = 0; iField < std::ssize(CAMERA_FIELDS); ++iField) {
            if (!Text_EqualNoCase(keyword,
                                  Text_Format("hitting camera %s %s", CAMERA_VIEWS[iView], CAMERA_FIELDS[iField])))
                continue;
            // Without a handler the keyword still counts as understood, so the file is not
            // reported as faulty.
            if (cameraHandler)
                cameraHandler(iView, iField, fValue);
            return true;
        }
    }
    return false;
}

// Looks in the table first and tries the camera names only when no row matches. An unknown keyword
// ends as false.
bool Apply(TuningRecord& record, std::string_view keyword, float fValue)
{
    for (const TuningKey& key : TUNING_KEYS)
        if (Text_EqualNoCase(keyword, key.keyword))
            return Store(record, key, fValue);
    return HandToCamera(keyword, fValue);
}

} // namespace

bool Tuning_ReadFile(TuningRecord& record, int iSkill)
{
    // Clears what an earlier read left behind, so that only defaults remain where the file says
    // nothing. The record is therefore usable even when the file is missing and the result is
    // false.
    record = {};
    if (iSkill < EASY_SKILL_LEVELS)
        record.fCatchRadius = EASY_CATCH_RADIUS;
    const std::optional<Bytes> file = FILE_ReadAll(TUNING_FILE, TUNING_FILE_MAX_BYTES);
    if (!file)
        return false;

    bool bUnderstood = true;
    // True until the first "skill level" line, which makes the lines before it common to all
    // levels. With "catch radius = 4.5", then "skill level = 0", then "catch radius = 6", level 0
    // ends at 6 and level 1 at 4.5.
    bool bApplies = true;
    // The lines are views into file, which has to outlive the loop.
    for (std::string_view rest = Bytes_AsText(*file); !rest.empty();) {
        std::string_view line = Text_TakeField(rest, '\n');
        // The comment is cut off before trimming, which then also removes the spaces in front of
        // it and the carriage return of a Windows line end. A line with only a comment becomes
        // empty and is skipped.
        line = Text_Trim(Text_TakeField(line, '#'));
        if (line.empty())
            continue;
        const std::string_view keyword = Tuning_ReadKeyword(line);
        const std::optional<float> value = Tuning_ReadValue(line);
        // A line for another skill level needs a readable value, but its keyword and range are not
        // checked. The &= runs Apply even after an earlier failure, where && would skip the
        // remaining lines.
        if (!value)
            bUnderstood = false;
        else if (Text_EqualNoCase(keyword, SECTION_KEYWORD))
            bApplies = *value == static_cast<float>(iSkill);
        else if (bApplies)
            bUnderstood &= Apply(record, keyword, *value);
    }
    return bUnderstood;
}

bool Tuning_IsValid(const TuningRecord& record)
{
    // Load turns integers and switches into floats, so one range test serves the three kinds. A
    // switch passes only as 0 or 1.
    return std::ranges::all_of(TUNING_KEYS, [&](const TuningKey& key) { return IsInRange(key, Load(record, key)); });
}

void Tuning_SetCameraHandler(void (*handler)(int iView, int iField, float fValue))
{
    cameraHandler = handler;
}

// Works on its own copy of the view, so the caller can pass the same line to Tuning_ReadValue.
// Without a '=' the whole line is the keyword.
std::string_view Tuning_ReadKeyword(std::string_view line)
{
    return Text_Trim(Text_TakeField(line, '='));
}

// Gives nothing for a line without '=', since no text is left to convert. In "catch radius = 4.5"
// the first call drops everything up to the '=', and "4.5" remains after trimming.
std::optional<float> Tuning_ReadValue(std::string_view line)
{
    Text_TakeField(line, '=');
    const std::string_view text = Text_Trim(line);
    float fValue = 0.0f;
    // from_chars ignores the locale and skips no leading white space, hence the trimming. It stops
    // quietly at the first character that doesn't fit, so the end test is what refuses "5ft" or "1
    // = 2", and it accepts "inf" and "nan", which isfinite then refuses.
    const auto [pEnd, error] = std::from_chars(text.begin(), text.end(), fValue);
    if (error != std::errc() || pEnd != text.end() || !std::isfinite(fValue))
        return std::nullopt;
    return fValue;
}
