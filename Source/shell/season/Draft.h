// The draft: the clubs take turns at picking players out of a common pool, round after round. In a fantasy draft
// every major-league roster is drafted anew; between two seasons the new rookies go to the clubs' Rookie level.
// The computer picks for the clubs that nobody manages and for those put on Auto Draft; a person picks for the others.
#pragma once

#include "league/DraftNeeds.h"
#include "league/SeasonRecord.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

constexpr int DRAFT_ROUNDS = 25;
constexpr int MAX_DRAFT_POOL = 7500;
constexpr int DRAFT_PACE_MS = 700;
constexpr int MAX_PICKS_OF_A_KIND = 16; ///< Pitchers, and position players, that a person may draft.

constexpr const char* DRAFT_LOG_FILE = "\\Stats\\Saves\\DraftingResults.txt";
constexpr const char* PICK_A_PLAYER = "Pick a player...";
constexpr const char* DRAFTING_COMPLETE = "Drafting complete.";

enum DraftStage { DRAFT_NOT_STARTED, DRAFT_RUNNING, DRAFT_WAITING, DRAFT_COMPLETE };

/// What the screen shows of the pick just made or the one to come.
struct DraftPickNote {
    int iTeam;
    PlayerRecord* pPlayer; ///< Null while a person is on the clock.
    int iRoundLabel;
    int iPickLabel;
};

/// How the draft reaches its screen while it runs; every hook may be left empty.
struct DraftHooks {
    std::function<bool()> keepGoing;                    ///< False when the screen is left or the program quits.
    std::function<void(const DraftPickNote&)> onClock;  ///< A team is about to pick.
    std::function<void(const DraftPickNote&)> onPicked; ///< A player has left the pool.
    std::function<void(int iRoundLabel)> onRound;
};

class CDraft {
public:
    /// Gathers the pool and the order tables for the season's clubs (at most 30).
    CDraft(SeasonRecord* pSeason, bool bRookieDraft);

    /// Draws the order, fills the needs and runs until a person must pick or the draft is over.
    void Start(const DraftHooks& hooks = {});

    /// Picks from the position reached. Returns the stage it stops in.
    DraftStage Run(const DraftHooks& hooks = {});

    /// A person's pick for the team on the clock; a refusal is the message to show. Runs on after the pick.
    std::optional<std::string> PickForPerson(PlayerRecord* pPlayer, const DraftHooks& hooks = {});

    /// The computer's recommendation for a team, or null.
    PlayerRecord* Recommend(int iTeam);

    /// Takes the recommendation just made for the team on the clock.
    std::optional<std::string> AcceptRecommendation(PlayerRecord* pPlayer, const DraftHooks& hooks = {});

    /// The computer picks for the team from now on, starting with this pick.
    void AutoDraft(int iTeam, const DraftHooks& hooks = {});

    /// Writes the position into the season's DraftInfo, and the log into its file.
    void Save(int iShownTeam);

    /// Takes up a draft that was saved unfinished; false when there is none.
    bool Resume();

    SeasonRecord& Season() const { return *pSeason; }
    bool IsRookieDraft() const { return bRookie; }
    int Kind() const { return bRookie ? LEVEL_ROOKIE : LEVEL_MAJORS; }
    int Order() const { return iOrder; }
    DraftStage Stage() const { return stage; }
    int TeamOnClock() const;
    int Round() const { return iRound; }
    int Pick() const { return iPick; }
    int PicksMade() const { return iPicksMade; }
    const std::string& Log() const { return log; }
    const std::vector<PlayerRecord*>& Pool() const { return pool; }
    const std::vector<int>& StraightOrder() const { return straight; }
    const int* TeamOrder() const { return aiTeamOrder; }

    /// The team at an order slot of the pass, and the pick number it is shown with.
    int TeamAt(int iSlot) const;
    int PickLabelAt(int iSlot) const;

    bool bPacePicks = true;

private:
    void BuildStraightOrder();
    void ShuffleTeamOrder();
    void BuildAllNeeds();
    void BuildNeeds(int iTeam);
    int PassLength() const { return iOrder == DRAFT_ORDER_SNAKE ? 2 * nTeams : nTeams; }
    int PositionAt(int iSlot) const;
    bool PicksLimitReached() const;
    void NoteRound(int iRoundLabel, const DraftHooks& hooks);
    void NotePick(const DraftPickNote& note, const DraftHooks& hooks);
    void RemoveFromPool(const PlayerRecord* pPlayer);
    std::optional<std::string> CheckPersonPick(int iTeam, const PlayerRecord* pPlayer) const;
    void PlaceForPerson(int iTeam, PlayerRecord* pPlayer, bool bFillNeed, const DraftHooks& hooks);
    void Finish();

    SeasonRecord* pSeason;
    bool bRookie;
    int nTeams;
    int iOrder;
    int aiTeamOrder[MAX_TEAMS] = {};
    int aiAutoDraft[MAX_TEAMS] = {};
    std::vector<int> straight, snake;
    std::vector<DraftNeeds> needs;
    std::vector<PlayerRecord*> pool;
    int iRound = 0;
    int iPick = 0;
    int iPickSlot = 0;
    int iResumePick = 0;
    int iPicksMade = 0;
    DraftStage stage = DRAFT_NOT_STARTED;
    std::string log;
};

/// "%s picks (%s) %s %s": the club's abbreviation, the player's position, his first and last names.
std::string Draft_FormatPick(const TeamRecord& team, const PlayerRecord& player);

/// The log file's text, or "Error opening file.".
std::string Draft_ReadLog();

/// False when the file can't be written; the draft goes on without it.
bool Draft_WriteLog(std::string_view log);
