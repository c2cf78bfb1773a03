/*
 * Turns the event log of the current game into the notes of its box score, such as who doubled and
 * off whom. BoxScoreNotes sorts the events by type once; BoxScore_WriteCategory then selects those
 * of one note and prints them grouped by player or, for double and triple plays, as chains of
 * fielders. The CATEGORIES table decides which events a note gathers, whom it names and what it
 * adds. The selections hold pointers into the log, not copies, so the log must not change between
 * the making of the notes and their writing.
 */
#include "shell/season/BoxScoreNotes.h"

#include "base/Text.h"
#include "game/EventLog.h"
#include "shell/season/BoxScore.h"
#include "shell/season/BoxScoreText.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t MOST_EVENTS_LISTED = 120;
constexpr std::size_t LONGEST_FIELDER_CHAIN = 10;
constexpr int STRIKE_THREE = 3;
// Indexed by the iValue of an error event, which GetErrorKind clamps to ERROR_ON_FOUL_FLY, so the
// entries must reach that far.
constexpr const char* ERROR_KINDS[] = {"fly ball", "bobble", "ground ball", "foul fly"};

// PARENTHESIS puts one pair of brackets around all that follows the name, SEASON_TOTAL adds the
// season's figure where there is one, and DETAIL adds a description of each event.
enum CategoryFlag { PARENTHESIS = 1, SEASON_TOTAL = 2, DETAIL = 4 };

// The table is indexed with BoxScoreCategory, so a new note needs its row at the place of its enum
// value.
struct Category {
    const char* pszName;
    int aiTypes[3]; ///< Unused places are 0, which no note lists.
    int iFlags;
    // The player under whom the note lists an event. Null makes BoxScore_WriteCategory print
    // chains of fielders instead.
    int32_t GameEvent::*pidNamed;
};

// Which of the two is named depends on the event: a home run is listed under its B and tells A as
// the man it was hit off, while a stolen base is listed under its A and tells B and C.
constexpr auto A = &GameEvent::idPlayerA;
constexpr auto B = &GameEvent::idPlayerB;

/// By BoxScoreCategory.
constexpr Category CATEGORIES[] = {
    {"2B", {EVENT_DOUBLE}, PARENTHESIS | SEASON_TOTAL | DETAIL, B},
    {"3B", {EVENT_TRIPLE}, PARENTHESIS | SEASON_TOTAL | DETAIL, B},
    {"HR", {EVENT_HOME_RUN, EVENT_INSIDE_PARK_HOME_RUN}, PARENTHESIS | SEASON_TOTAL | DETAIL, B},
    {"SB", {EVENT_STOLEN_BASE}, PARENTHESIS | SEASON_TOTAL | DETAIL, A},
    {"CS", {EVENT_CAUGHT_STEALING}, PARENTHESIS | SEASON_TOTAL | DETAIL, A},
    {"WP", {EVENT_WILD_PITCH}, 0, A},
    {"PB", {EVENT_PASSED_BALL}, 0, A},
    {"HBP", {EVENT_HIT_BY_PITCH}, PARENTHESIS | DETAIL, B},
    {"E", {EVENT_FIELDING_ERROR, EVENT_THROWING_ERROR, EVENT_DROPPED_THROW}, PARENTHESIS | SEASON_TOTAL | DETAIL, A},
    {"Picked off", {EVENT_PICKED_OFF, EVENT_PICKED_OFF_BY_CATCHER}, PARENTHESIS | DETAIL, B},
    {"GIDP", {EVENT_DOUBLE_PLAY}, 0, A},
    {"GITP", {EVENT_TRIPLE_PLAY}, 0, A},
    {"DP", {EVENT_DOUBLE_PLAY}, DETAIL, nullptr},
    {"TP", {EVENT_TRIPLE_PLAY}, DETAIL, nullptr},
    {"RBI", {EVENT_RUN_BATTED_IN}, SEASON_TOTAL, A},
    {"2-OUT RBI", {EVENT_RUN_BATTED_IN}, 0, A},
    {"Balk", {EVENT_BALK}, 0, A},
    {"IBB", {EVENT_INTENTIONAL_WALK}, PARENTHESIS | DETAIL, B},
    {"Runners left in scoring position, 2 outs", {EVENT_LEFT_IN_SCORING_POSITION}, 0, A},
    {"SF", {EVENT_SACRIFICE_FLY}, 0, A},
    {"Outfield assist", {EVENT_OUTFIELD_ASSIST}, PARENTHESIS | DETAIL, A},
    {"S", {EVENT_SACRIFICE_BUNT}, 0, A},
    {"Ejections", {EVENT_EJECTION}, DETAIL, A},
};

using Selection = std::vector<const GameEvent*>;

/// The event before this one, or null.
const GameEvent* Previous(const GameEvent* pEvent)
{
    // Steps back through the log's own array, so the event must be an element of it; a copy would
    // lead nowhere.
    return pEvent == g_eventLog.aEvents ? nullptr : pEvent - 1;
}

/// Of the events of its types, those that the note lists.
bool Belongs(const GameEvent& event, BoxScoreCategory iCategory)
{
    // Some notes share an event type and differ only here: DP lists each double play, GIDP those
    // with a value other than 0; RBI lists each run batted in, 2-OUT RBI those with the value 2.
    switch (iCategory) {
    case NOTE_TWO_OUT_RUNS_BATTED_IN: return event.iValue == 2;
    case NOTE_GROUNDED_INTO_DOUBLE_PLAY:
    case NOTE_GROUNDED_INTO_TRIPLE_PLAY: return event.iValue != 0; // As the scorer ruled it.
    default: return true;
    }
}

/// The men who handled the ball in one event, the last first.
std::vector<int> GetHandlers(const GameEvent& event)
{
    switch (event.iType) {
    case EVENT_CALLED_STRIKE:
    case EVENT_SWINGING_STRIKE:
        // The first two strikes put nobody out and add no one. The third gives C before A, which
        // the printed chain turns round to A-C.
        return event.iStrikes == STRIKE_THREE ? std::vector{event.idPlayerC, event.idPlayerA} : std::vector<int>{};
    case EVENT_FLY_OUT:
    case EVENT_FOUL_OUT: return {event.idPlayerC};
    case EVENT_PICKED_OFF:
    case EVENT_PICKED_OFF_BY_CATCHER: return {event.idPlayerA, event.idPlayerC};
    case EVENT_FIELDED:
    case EVENT_FORCE_OUT:
    case EVENT_TAG_OUT: return {event.idPlayerA};
    default: return {};
    }
}

/// The fielders who handled the ball in a double or triple play, in order: "Shortstop-Baseman-Firstman".
void BoxScore_WriteFielderChain(BoxScorePage& page, const GameEvent& play)
{
    std::vector<int> chain;
    // Walks back from the play to the pitch or pickoff throw that began it, so the men come out
    // last first. Outs at second and then first after a ground ball to short are gathered as
    // Firstman, Baseman, Shortstop and printed the other way round.
    for (const GameEvent* pEvent = Previous(&play); pEvent; pEvent = Previous(pEvent)) {
        if (pEvent->iType == EVENT_PITCH || pEvent->iType == EVENT_PICKOFF_THROW ||
            pEvent->iType == EVENT_CATCHER_PICKOFF_THROW) {
            break;
        }
        for (const int id : GetHandlers(*pEvent)) {
            // A man with two events in a row, such as fielding the ball and then tagging the
            // runner, stands once in the chain, but he may come again after another. When the
            // chain is full, the earliest handlers are the ones left out, since they are reached
            // last.
            if (chain.size() < LONGEST_FIELDER_CHAIN && (chain.empty() || chain.back() != id)) {
                chain.push_back(id);
            }
        }
    }
    for (auto id = chain.rbegin(); id != chain.rend(); ++id) {
        BoxScore_Emit(page, (id == chain.rbegin() ? "" : "-") + BoxScore_LastName(*id));
    }
}

std::string FormatBase(int iBase)
{
    // Home plate may come as 0 or as 4.
    return iBase == 0 || iBase == 4 ? "home plate" : BoxScore_Ordinal(iBase) + " base";
}

const char* GetErrorKind(const GameEvent& event)
{
    // Throws and dropped throws are told by the event's type; iValue tells the kind for the
    // remaining errors.
    return event.iType == EVENT_THROWING_ERROR  ? "throw"
           : event.iType == EVENT_DROPPED_THROW ? "dropped throw"
                                                : ERROR_KINDS[std::clamp<int>(event.iValue, 0, ERROR_ON_FOUL_FLY)];
}

std::string DescribeEvent(BoxScoreCategory iCategory, const GameEvent& event)
{
    const std::string& a = BoxScore_LastName(event.idPlayerA);
    const std::string& b = BoxScore_LastName(event.idPlayerB);
    const std::string& c = BoxScore_LastName(event.idPlayerC);
    switch (iCategory) {
    case NOTE_HOME_RUNS:
        return BoxScore_Ordinal(event.iInning) +
               Text_Format(" inning off %s, %i on, %i out", a.c_str(), event.nRunners, event.iOuts);
    case NOTE_STOLEN_BASES: return FormatBase(event.iValue) + " off " + b + "/" + c;
    case NOTE_CAUGHT_STEALING: return FormatBase(event.iValue) + " by " + b + "/" + c;
    case NOTE_HIT_BY_PITCH:
    case NOTE_INTENTIONAL_WALKS: return "by " + a;
    case NOTE_ERRORS: return GetErrorKind(event);
    case NOTE_PICKED_OFF: return FormatBase(event.iValue) + ", " + c;
    case NOTE_OUTFIELD_ASSISTS: return b + " at " + FormatBase(event.iValue);
    // The blank in front is needed because ejections have no PARENTHESIS flag, so WriteItem puts
    // nothing between the name and this text.
    case NOTE_EJECTIONS: return Text_Format(" by %s", BoxScore_GetUmpireName(event.iValue));
    default: return a;
    }
}

/// What a note tells of one event: "3rd inning off Starter, 2 on, 1 out".
void BoxScore_WriteCategoryDetail(BoxScorePage& page, BoxScoreCategory iCategory, const GameEvent& event)
{
    BoxScore_Emit(page, DescribeEvent(iCategory, event));
}

/// With this game's.
int GetSeasonTotal(BoxScoreCategory iCategory, int id)
{
    // Errors are kept with the fielding statistics, the other totals with the batting.
    if (iCategory == NOTE_ERRORS) {
        return static_cast<int>(BoxScore_GetSeasonFielding(id).fErrors +
                                Stats_GetFielding(g_pGame->pStats, id, YEAR_GAME).fErrors);
    }
    BattingTotals batting = BoxScore_GetSeasonBatting(id);
    // The season's figures must not yet contain this game, or it would count twice: 12 doubles
    // before it and 2 in it give 14.
    batting += BoxScore_GetGameBatting(id);
    switch (iCategory) {
    case NOTE_DOUBLES: return static_cast<int>(batting.fDoubles);
    case NOTE_TRIPLES: return static_cast<int>(batting.fTriples);
    case NOTE_HOME_RUNS: return static_cast<int>(batting.fHomeRuns);
    case NOTE_STOLEN_BASES: return static_cast<int>(batting.fStolenBases);
    case NOTE_CAUGHT_STEALING: return static_cast<int>(batting.fCaughtStealing);
    // Runs batted in are the one other row with SEASON_TOTAL. A further note with that flag needs
    // its own case, or it would show this figure.
    default: return static_cast<int>(batting.fRunsBattedIn);
    }
}

/// All that one player did of one kind: "Batter 2 (14, Starter, Reliever)".
void WriteItem(BoxScorePage& page, BoxScoreCategory iCategory, int id, std::span<const GameEvent* const> events)
{
    const int iFlags = CATEGORIES[iCategory].iFlags;
    BoxScore_Emit(page, BoxScore_LastName(id));
    if (events.size() > 1) {
        BoxScore_Emit(page, " " + std::to_string(events.size()));
    }
    BoxScore_Emit(page, iFlags & PARENTHESIS ? " (" : "");
    if (iFlags & SEASON_TOTAL && BoxScore_HasSeasonTotals()) {
        const std::string total = std::to_string(GetSeasonTotal(iCategory, id));
        // With PARENTHESIS the bracket is already open and a detail follows, hence the comma; each
        // row with that flag also has DETAIL. Without it the total brings its own brackets, as in
        // "Batter 2 (45)" for RBI.
        BoxScore_Emit(page, iFlags & PARENTHESIS ? total + ", " : " (" + total + ")");
    }
    for (std::size_t i = 0; iFlags & DETAIL && i < events.size(); ++i) {
        BoxScore_Emit(page, i > 0 ? ", " : "");
        BoxScore_WriteCategoryDetail(page, iCategory, *events[i]);
    }
    BoxScore_Emit(page, iFlags & PARENTHESIS ? ")" : "");
}

// Takes the selection by value because the grouping reorders it.
void WriteByPlayer(BoxScorePage& page, BoxScoreCategory iCategory, Selection selection)
{
    const auto pidNamed = CATEGORIES[iCategory].pidNamed;
    for (auto first = selection.begin(); first != selection.end();) {
        const int id = (*first)->*pidNamed;
        // Brings the remaining events of this player to the front and keeps their order, so
        // players 7, 9, 7 become 7, 7, 9 and give two items. Players thus stand in the order of
        // their first event in the note.
        const auto last = std::stable_partition(first, selection.end(),
                                                [&](const GameEvent* pEvent) { return pEvent->*pidNamed == id; });
        BoxScore_Emit(page, first == selection.begin() ? "" : "; ");
        WriteItem(page, iCategory, id, {first, last});
        first = last;
    }
}

void WriteFielderChains(BoxScorePage& page, const Selection& selection)
{
    // The number of plays, then each play's chain: "2 (Shortstop-Baseman-Firstman;
    // Baseman-Firstman)".
    page.Print("%zu (", selection.size());
    for (const GameEvent* pPlay : selection) {
        BoxScore_Emit(page, pPlay == selection.front() ? "" : "; ");
        BoxScore_WriteFielderChain(page, *pPlay);
    }
    BoxScore_Emit(page, ")");
}

Selection BoxScore_SelectEvents(const BoxScoreNotes& notes, BoxScoreCategory iCategory, int iSide)
{
    Selection ofTypes;
    for (const int iType : CATEGORIES[iCategory].aiTypes) {
        if (iType != 0) {
            const auto events = notes.OfType(static_cast<GameEventType>(iType));
            ofTypes.insert(ofTypes.end(), events.begin(), events.end());
        }
    }
    // Back into the order of the log, which points into one array.
    std::ranges::sort(ofTypes);
    Selection selection;
    for (const GameEvent* pEvent : ofTypes) {
        // The side and the note's own test come before the limit, so events of the other club use
        // up none of the 120 places. Past the limit the latest events are dropped.
        if ((iSide == EITHER_SIDE || pEvent->iSide == iSide) && Belongs(*pEvent, iCategory) &&
            selection.size() < MOST_EVENTS_LISTED) {
            selection.push_back(pEvent);
        }
    }
    return selection;
}

} // namespace

BoxScoreNotes::BoxScoreNotes()
{
    for (const GameEvent& event : EventLog_GetEvents()) {
        // The type is used as an index, so an event whose type lies outside the array is left out
        // of the notes.
        if (event.iType >= 0 && static_cast<std::size_t>(event.iType) < m_aByType.size()) {
            m_aByType[static_cast<std::size_t>(event.iType)].push_back(&event);
        }
    }
}

void BoxScore_WriteCategory(BoxScorePage& page, const BoxScoreNotes& notes, BoxScoreCategory iCategory, int iSideAtBat)
{
    const Selection selection = BoxScore_SelectEvents(notes, iCategory, iSideAtBat);
    // Leaves before ShowHeading, so a note with no events does not bring up a heading.
    if (selection.empty()) {
        return;
    }
    page.ShowHeading();
    page.Print("%s: ", CATEGORIES[iCategory].pszName);
    if (CATEGORIES[iCategory].pidNamed) {
        WriteByPlayer(page, iCategory, selection);
    } else {
        WriteFielderChains(page, selection);
    }
    BoxScore_Emit(page, ".  ");
}
