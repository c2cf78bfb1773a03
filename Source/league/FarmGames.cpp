#include "league/FarmGames.h"

#include "base/Random.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int FARM_LEVELS[] = {LEVEL_AAA, LEVEL_AA, LEVEL_ROOKIE};
constexpr int REGULATION_INNINGS = 9;
/// A farm game still level after this many innings is called, without decisions.
constexpr int MOST_INNINGS = 18;
constexpr int OUTS_PER_INNING = 3;
constexpr int NUM_BASES = 3;
constexpr int MOST_PITCHERS = 4;
constexpr float PITCHES_PER_BATTER = 3.8f;
constexpr float PITCHES_PER_ENDURANCE_POINT = 14.0f;
constexpr float LEAST_STARTER_BATTERS = 15.0f;
constexpr float LEAST_RELIEVER_BATTERS = 4.0f;
constexpr int STARTER_WIN_OUTS = 15;
constexpr int QUALITY_START_OUTS = 18;
constexpr int QUALITY_START_RUNS = 3;
constexpr int SAVE_MARGIN = 3;

/// The doubles, triples and home runs of a batter without a record, as shares of his extra-base hits.
constexpr float USUAL_EXTRA_BASE_SHARES[] = {0.605f, 0.070f, 0.326f};

enum FarmOutcome {
    FARM_SINGLE = 0,
    FARM_DOUBLE = 1,
    FARM_TRIPLE = 2,
    FARM_HOME_RUN = 3,
    FARM_WALK = 4,
    FARM_STRIKEOUT = 5,
    FARM_OUT_IN_PLAY = 6,
    NUM_FARM_OUTCOMES = 7,
};

/// Chances per plate appearance, by FarmOutcome; they add up to 1.
using Chances = std::array<float, NUM_FARM_OUTCOMES>;

/// Where the outs in play go: a fly to the outfield is caught, a grounder is thrown to first.
struct OutInPlay {
    int iFielder;
    bool bThrownToFirst;
    float fShare;
};
constexpr OutInPlay OUTS_IN_PLAY[] = {
    {POSITION_LEFT_FIELD, false, 0.11f}, {POSITION_CENTER_FIELD, false, 0.13f}, {POSITION_RIGHT_FIELD, false, 0.11f},
    {POSITION_SHORTSTOP, true, 0.18f},   {POSITION_SECOND_BASE, true, 0.17f},   {POSITION_THIRD_BASE, true, 0.13f},
    {POSITION_FIRST_BASE, false, 0.09f}, {POSITION_PITCHER, true, 0.05f},       {POSITION_CATCHER, false, 0.03f},
};

bool IsOutfield(int iPosition)
{
    return iPosition >= POSITION_LEFT_FIELD && iPosition <= POSITION_RIGHT_FIELD;
}

/// What a batter does against an arm, or what a pitcher allows to a side, from his rates and his typical season.
Chances ChancesOf(const RateSplits& rates, const ProfileLine& line, int iHand)
{
    const float fAverage = std::clamp(rates.afAverage[iHand], 0.100f, 0.450f);
    const float fOnBase = std::clamp(rates.afOnBase[iHand], fAverage + 0.010f, 0.600f);
    const float fSlugging = std::clamp(rates.afSlugging[iHand], fAverage + 0.010f, 4.0f * fAverage);
    const float fWalk = (fOnBase - fAverage) / (1.0f - fAverage);
    const float fHit = fAverage * (1.0f - fWalk);

    float afShares[] = {line.fDoubles, line.fTriples, line.fHomeRuns};
    const float fStored = afShares[0] + afShares[1] + afShares[2];
    for (int i = 0; i < 3; ++i) {
        afShares[i] = fStored > 0.0f ? afShares[i] / fStored : USUAL_EXTRA_BASE_SHARES[i];
    }
    // Slugging less average is the extra bases an at-bat.
    const float fBasesPerExtraBaseHit = afShares[0] + 2.0f * afShares[1] + 3.0f * afShares[2];
    const float fExtraBaseHits = std::min(fHit, fHit * (fSlugging - fAverage) / fAverage / fBasesPerExtraBaseHit);

    const float fOuts = 1.0f - fWalk - fHit;
    const float fRecordedOuts = line.fAtBats - line.fHits;
    const float fStrikeoutShare =
        fRecordedOuts > 0.0f ? std::clamp(line.fStrikeouts / fRecordedOuts, 0.05f, 0.60f) : 0.25f;
    Chances chances{};
    chances[FARM_SINGLE] = fHit - fExtraBaseHits;
    chances[FARM_DOUBLE] = fExtraBaseHits * afShares[0];
    chances[FARM_TRIPLE] = fExtraBaseHits * afShares[1];
    chances[FARM_HOME_RUN] = fExtraBaseHits * afShares[2];
    chances[FARM_WALK] = fWalk;
    chances[FARM_STRIKEOUT] = fOuts * fStrikeoutShare;
    chances[FARM_OUT_IN_PLAY] = fOuts * (1.0f - fStrikeoutShare);
    return chances;
}

int ArmOf(const PlayerRecord& pitcher)
{
    return pitcher.iThrows == HAND_LEFT ? HAND_LEFT : HAND_RIGHT;
}

/// The side a batter hits from; a switch hitter takes the one away from the arm.
int SideOf(const PlayerRecord& batter, const PlayerRecord& pitcher)
{
    if (batter.iBats == HAND_SWITCH) {
        return ArmOf(pitcher) == HAND_LEFT ? HAND_RIGHT : HAND_LEFT;
    }
    return batter.iBats == HAND_LEFT ? HAND_LEFT : HAND_RIGHT;
}

struct FarmBatter {
    PlayerRecord* pPlayer = nullptr;
    int iPosition = POSITION_DH; ///< Where he fields; the DH fields nowhere.
    Chances aVsArm[2] = {};
    int anFacing[2] = {}; ///< Plate appearances against each arm.
    BattingTotals line;
    FieldingTotals fielding;
    int nRuns = 0;
};

struct FarmPitcher {
    PlayerRecord* pPlayer = nullptr;
    Chances aVsSide[2] = {};
    int anFacing[2] = {}; ///< Batters from each side.
    PitchingTotals line;
    FieldingTotals fielding;
    int nBatters = 0;
    int nOuts = 0;
    int nRuns = 0;
};

struct FarmClub {
    int iTeam = NO_TEAM;
    std::vector<FarmBatter> order;
    std::vector<PlayerRecord*> bullpen;
    std::vector<FarmPitcher> staff;                   ///< In the order they pitched; the last is on the mound.
    std::array<int, NUM_POSITIONS + 1> aiFielderAt{}; ///< Index into the order by PlayerPosition, -1 for none.
    int iUp = 0;
    int nRuns = 0;
};

/// Empties the club for a game, keeping the room its lists had.
void ClearClub(FarmClub& club)
{
    club.iTeam = NO_TEAM;
    club.order.clear();
    club.bullpen.clear();
    club.staff.clear();
    club.iUp = 0;
    club.nRuns = 0;
}

FarmBatter MakeBatter(PlayerRecord* pPlayer, int iPosition)
{
    FarmBatter batter{.pPlayer = pPlayer, .iPosition = iPosition};
    for (const int iArm : {HAND_LEFT, HAND_RIGHT}) {
        batter.aVsArm[iArm] = ChancesOf(pPlayer->batting, pPlayer->battingLine, iArm);
    }
    return batter;
}

void SendToMound(FarmClub& club, PlayerRecord* pPlayer)
{
    FarmPitcher& pitcher = club.staff.emplace_back();
    pitcher.pPlayer = pPlayer;
    const RateSplits allowed = Player_GetAllowedRates(pPlayer);
    for (const int iSide : {HAND_LEFT, HAND_RIGHT}) {
        pitcher.aVsSide[iSide] = ChancesOf(allowed, pPlayer->pitchingLine, iSide);
    }
}

/// The level's batting order first, then whoever else is fit, up to nine; a position taken already makes him the DH.
void FillOrder(FarmClub& club, const TeamRecord& team, int iLevel, std::vector<PlayerRecord*>& batters)
{
    club.aiFielderAt.fill(-1);
    const auto add = [&](PlayerRecord* pPlayer, int iPosition) {
        const bool bFree = iPosition > POSITION_PITCHER && iPosition < POSITION_DH && club.aiFielderAt[iPosition] < 0;
        if (bFree) {
            club.aiFielderAt[iPosition] = static_cast<int>(club.order.size());
        }
        club.order.push_back(MakeBatter(pPlayer, bFree ? iPosition : POSITION_DH));
    };
    for (const SeasonLineupSpot& spot : team.aLineups[LINEUP_AAA + iLevel - LEVEL_AAA]) {
        const auto found = std::ranges::find(batters, spot.id, &PlayerRecord::id);
        if (spot.id != NO_PLAYER && found != batters.end()) {
            add(*found, spot.iPosition);
            batters.erase(found);
        }
    }
    for (PlayerRecord* pPlayer : batters) {
        if (club.order.size() < LINEUP_SIZE) {
            add(pPlayer, pPlayer->iMainPosition);
        }
    }
}

/// The starter is the rotation's next one who is fit; the other starters rest, unless nobody else is there.
void FillStaff(FarmClub& club, const TeamRecord& team, int iLevel, std::vector<PlayerRecord*>& pitchers)
{
    const int iTurn = (team.nWins + team.nLosses) % ROTATION_SIZE;
    const auto& rotation = team.aRotations[iLevel];
    auto starter = pitchers.end();
    for (int i = 0; i < ROTATION_SIZE && starter == pitchers.end(); ++i) {
        const int id = rotation[(iTurn + i) % ROTATION_SIZE];
        starter = id == NO_PLAYER ? pitchers.end() : std::ranges::find(pitchers, id, &PlayerRecord::id);
    }
    if (starter == pitchers.end()) {
        starter = pitchers.begin() + iTurn % static_cast<int>(pitchers.size());
    }
    club.staff.reserve(MOST_PITCHERS);
    SendToMound(club, *starter);
    pitchers.erase(starter);
    for (PlayerRecord* pPlayer : pitchers) {
        if (std::ranges::count(rotation, pPlayer->id) == 0) {
            club.bullpen.push_back(pPlayer);
        }
    }
    if (club.bullpen.empty()) {
        club.bullpen = pitchers;
    }
}

/// The players of an organisation who are fit to play, by level, position players first and pitchers second.
struct Organisation {
    std::vector<PlayerRecord*> aaPlayers[NUM_LEVELS][2];
};

void GatherOrganisation(const TeamRecord& team, Organisation& organisation)
{
    for (auto& levelPlayers : organisation.aaPlayers) {
        for (std::vector<PlayerRecord*>& players : levelPlayers) {
            players.clear();
        }
    }
    for (PlayerRecord* pPlayer : team.apRoster) {
        if (pPlayer && std::ranges::count(FARM_LEVELS, pPlayer->iLevel) > 0 && !Player_IsSidelined(pPlayer)) {
            organisation.aaPlayers[pPlayer->iLevel][Player_IsPitcher(pPlayer)].push_back(pPlayer);
        }
    }
}

bool BuildClub(const SeasonRecord& season, int iTeam, int iLevel, Organisation& organisation, FarmClub& club)
{
    std::vector<PlayerRecord*>& batters = organisation.aaPlayers[iLevel][0];
    std::vector<PlayerRecord*>& pitchers = organisation.aaPlayers[iLevel][1];
    if (batters.empty() || pitchers.empty()) {
        return false;
    }
    const TeamRecord& team = season.aTeams[iTeam];
    ClearClub(club);
    club.iTeam = iTeam;
    FillOrder(club, team, iLevel, batters);
    FillStaff(club, team, iLevel, pitchers);
    return true;
}

/// A tired pitcher makes way between innings for one drawn from the bullpen.
void Relieve(FarmClub& club)
{
    const FarmPitcher& pitcher = club.staff.back();
    const float fLeast = club.staff.size() == 1 ? LEAST_STARTER_BATTERS : LEAST_RELIEVER_BATTERS;
    const float fBatters =
        std::max(fLeast, pitcher.pPlayer->fEndurance * PITCHES_PER_ENDURANCE_POINT / PITCHES_PER_BATTER);
    if (static_cast<float>(pitcher.nBatters) < fBatters || club.staff.size() == MOST_PITCHERS || club.bullpen.empty()) {
        return;
    }
    const auto next = club.bullpen.begin() + RANDOM_Index(RANDOM_PLAY, static_cast<int>(club.bullpen.size()));
    PlayerRecord* pNext = *next;
    club.bullpen.erase(next);
    SendToMound(club, pNext);
}

FieldingTotals* FielderAt(FarmClub& club, int iPosition)
{
    if (iPosition == POSITION_PITCHER) {
        return &club.staff.back().fielding;
    }
    const int iIndex = club.aiFielderAt[iPosition];
    return iIndex >= 0 ? &club.order[iIndex].fielding : nullptr;
}

void CreditOut(FarmClub& club, int iFielder, bool bThrownToFirst)
{
    FieldingTotals* pFielder = FielderAt(club, iFielder);
    FieldingTotals* pTaker = bThrownToFirst ? FielderAt(club, POSITION_FIRST_BASE) : pFielder;
    if (bThrownToFirst && pFielder) {
        ++pFielder->fAssists;
    }
    if (pTaker) {
        ++pTaker->fPutouts;
    }
}

class HalfInning {
public:
    HalfInning(FarmClub& atBat, FarmClub& inField) : batting(atBat), fielding(inField) {}

    /// A walk-off half ends as soon as the batting club leads.
    void Play(bool bWalkOff)
    {
        while (nOuts < OUTS_PER_INNING && !(bWalkOff && batting.nRuns > fielding.nRuns)) {
            PlateAppearance();
        }
    }

private:
    void PlateAppearance()
    {
        const int iBatter = batting.iUp;
        batting.iUp = (batting.iUp + 1) % static_cast<int>(batting.order.size());
        FarmBatter& batter = batting.order[iBatter];
        FarmPitcher& pitcher = fielding.staff.back();
        const int iArm = ArmOf(*pitcher.pPlayer);
        const int iSide = SideOf(*batter.pPlayer, *pitcher.pPlayer);
        BattingTotals& line = batter.line;
        PitchingTotals& allowed = pitcher.line;
        ++batter.anFacing[iArm];
        ++pitcher.anFacing[iSide];

        // Each side's chances count for half.
        const float fDraw = RANDOM_Uniform(RANDOM_PLAY);
        float fBelow = 0.0f;
        float fWidth = 0.0f;
        int iOutcome = 0;
        for (; iOutcome < FARM_OUT_IN_PLAY; ++iOutcome) {
            fWidth = 0.5f * (batter.aVsArm[iArm][iOutcome] + pitcher.aVsSide[iSide][iOutcome]);
            if (fDraw < fBelow + fWidth) {
                break;
            }
            fBelow += fWidth;
        }
        if (iOutcome == FARM_OUT_IN_PLAY) {
            fWidth = std::max(1e-6f, 1.0f - fBelow);
        }

        nScored = 0;
        const int nOutsBefore = nOuts;
        ++pitcher.nBatters;
        switch (iOutcome) {
        case FARM_WALK:
            ++line.fWalks;
            ++allowed.fWalks;
            ForceRunners(iBatter);
            break;
        case FARM_STRIKEOUT:
            ++line.fAtBats;
            ++line.fStrikeouts;
            ++allowed.fStrikeouts;
            ++nOuts;
            CreditOut(fielding, POSITION_CATCHER, false);
            break;
        case FARM_OUT_IN_PLAY: BallInPlay(line, std::clamp((fDraw - fBelow) / fWidth, 0.0f, 0.999f)); break;
        default: Hit(line, allowed, iBatter, iOutcome); break;
        }
        line.fRunsBattedIn += static_cast<float>(nScored);
        allowed.fRuns += static_cast<float>(nScored);
        allowed.fEarnedRuns += static_cast<float>(nScored);
        allowed.fOuts += static_cast<float>(nOuts - nOutsBefore);
        pitcher.nRuns += nScored;
        pitcher.nOuts += nOuts - nOutsBefore;
        batting.nRuns += nScored;
    }

    /// The share of the out-in-play band that the draw fell on picks the fielder.
    void BallInPlay(BattingTotals& line, float fWhere)
    {
        const OutInPlay* pOut = &OUTS_IN_PLAY[0];
        for (const OutInPlay& out : OUTS_IN_PLAY) {
            pOut = &out;
            if (fWhere < out.fShare) {
                break;
            }
            fWhere -= out.fShare;
        }
        ++nOuts;
        CreditOut(fielding, pOut->iFielder, pOut->bThrownToFirst);
        // A fly to the outfield brings the runner home from third before the third out.
        if (IsOutfield(pOut->iFielder) && nOuts < OUTS_PER_INNING && aiBase[2] >= 0) {
            ++line.fSacrificeFlies;
            Score(aiBase[2]);
            aiBase[2] = -1;
            return;
        }
        ++line.fAtBats;
    }

    void Hit(BattingTotals& line, PitchingTotals& allowed, int iBatter, int iOutcome)
    {
        ++line.fAtBats;
        ++line.fHits;
        ++allowed.fHits;
        switch (iOutcome) {
        case FARM_SINGLE:
            // Runners from second score on a single, a runner from first stops at second.
            Score(aiBase[2]);
            Score(aiBase[1]);
            aiBase = {iBatter, aiBase[0], -1};
            break;
        case FARM_DOUBLE:
            ++line.fDoubles;
            ++allowed.fDoubles;
            Score(aiBase[2]);
            Score(aiBase[1]);
            aiBase = {-1, iBatter, aiBase[0]};
            break;
        case FARM_TRIPLE:
            ++line.fTriples;
            ++allowed.fTriples;
            ClearBases();
            aiBase[2] = iBatter;
            break;
        default:
            ++line.fHomeRuns;
            ++allowed.fHomeRuns;
            ClearBases();
            Score(iBatter);
            break;
        }
    }

    void ForceRunners(int iBatter)
    {
        if (aiBase[0] >= 0) {
            if (aiBase[1] >= 0) {
                Score(aiBase[2]);
                aiBase[2] = aiBase[1];
            }
            aiBase[1] = aiBase[0];
        }
        aiBase[0] = iBatter;
    }

    void ClearBases()
    {
        for (int& iRunner : aiBase) {
            Score(iRunner);
            iRunner = -1;
        }
    }

    void Score(int iRunner)
    {
        if (iRunner >= 0) {
            ++batting.order[iRunner].nRuns;
            ++nScored;
        }
    }

    FarmClub& batting;
    FarmClub& fielding;
    std::array<int, NUM_BASES> aiBase = {-1, -1, -1};
    int nOuts = 0;
    int nScored = 0;
};

void PlayFarmGame(FarmClub& home, FarmClub& visitors)
{
    for (int iInning = 1;; ++iInning) {
        Relieve(home);
        HalfInning(visitors, home).Play(false);
        if (iInning >= REGULATION_INNINGS && home.nRuns > visitors.nRuns) {
            return;
        }
        Relieve(visitors);
        HalfInning(home, visitors).Play(iInning >= REGULATION_INNINGS);
        if ((iInning >= REGULATION_INNINGS && home.nRuns != visitors.nRuns) || iInning == MOST_INNINGS) {
            return;
        }
    }
}

/// The pitchers of record: the starter wins after five innings, else the reliever who got the most outs; the loser
/// is the one who gave up the most runs; the last reliever of a close win saves it.
void GiveDecisions(const FarmClub& winners, const FarmClub& losers, std::vector<PitchingTotals>& winnersGame,
                   std::vector<PitchingTotals>& losersGame)
{
    std::size_t iWinner = 0;
    if (winners.staff.front().nOuts < STARTER_WIN_OUTS && winners.staff.size() > 1) {
        iWinner = 1;
        for (std::size_t i = 2; i < winners.staff.size(); ++i) {
            if (winners.staff[i].nOuts > winners.staff[iWinner].nOuts) {
                iWinner = i;
            }
        }
    }
    ++winnersGame[iWinner].fWins;
    const std::size_t iLast = winners.staff.size() - 1;
    if (iLast != iWinner && iLast > 0 && winners.staff[iLast].nOuts >= OUTS_PER_INNING &&
        winners.nRuns - losers.nRuns <= SAVE_MARGIN) {
        ++winnersGame[iLast].fSaves;
    }
    std::size_t iLoser = 0;
    for (std::size_t i = 1; i < losers.staff.size(); ++i) {
        if (losers.staff[i].nRuns > losers.staff[iLoser].nRuns) {
            iLoser = i;
        }
    }
    ++losersGame[iLoser].fLosses;
}

void GameItems(const FarmClub& club, std::vector<PitchingTotals>& items)
{
    items.assign(club.staff.size(), {});
    for (std::size_t i = 0; i < club.staff.size(); ++i) {
        const FarmPitcher& pitcher = club.staff[i];
        const bool bStarter = i == 0;
        const bool bComplete = bStarter && club.staff.size() == 1;
        items[i] = {.fCompleteGames = bComplete ? 1.0f : 0.0f,
                    .fShutouts = bComplete && pitcher.nRuns == 0 ? 1.0f : 0.0f,
                    .fGamesStarted = bStarter ? 1.0f : 0.0f,
                    .fGames = 1,
                    .fQualityStarts =
                        bStarter && pitcher.nOuts >= QUALITY_START_OUTS && pitcher.nRuns <= QUALITY_START_RUNS ? 1.0f
                                                                                                               : 0.0f,
                    .fPitches = std::round(static_cast<float>(pitcher.nBatters) * PITCHES_PER_BATTER)};
    }
}

/// The hand that he faced most often.
int MostFaced(const int (&anFacing)[2])
{
    return anFacing[HAND_LEFT] > anFacing[HAND_RIGHT] ? HAND_LEFT : HAND_RIGHT;
}

/// One line a player for the game, under the hand that he faced most: an estimate needs no finer split, and each
/// line more costs the season's run its time.
void RecordClub(SeasonRecord* pSeason, const FarmClub& club, const std::vector<PitchingTotals>& gameItems, int iLevel)
{
    const int iYear = pSeason->iYear;
    StatsTree* pPlayers = &pSeason->playerStats;
    int nOutsInField = 0;
    for (const FarmPitcher& pitcher : club.staff) {
        nOutsInField += pitcher.nOuts;
    }
    BattingTotals teamBatting{.fGames = 1};
    PitchingTotals teamPitching{.fGames = 1};
    FieldingTotals teamFielding{.fGames = 1};
    const auto addFielding = [&](StatsNode& node, FieldingTotals fielding, int iPosition, int nOuts) {
        fielding.fGames = 1;
        fielding.fOutsPlayed = static_cast<float>(nOuts);
        Stats_AddFielding(node, fielding, iPosition, iYear, iLevel);
        teamFielding.fAssists += fielding.fAssists;
        teamFielding.fPutouts += fielding.fPutouts;
    };
    // A player's lines of the game go to his node after one look-up in the league's thousands.
    for (const FarmBatter& batter : club.order) {
        StatsNode& node = *Stats_GetNode(pPlayers, batter.pPlayer->id);
        BattingTotals line = batter.line;
        line.fGames = 1;
        line.fRuns = static_cast<float>(batter.nRuns);
        Stats_AddBatting(node, line, MostFaced(batter.anFacing), iYear, iLevel);
        line.fGames = 0;
        teamBatting += line;
        if (batter.iPosition != POSITION_DH) {
            addFielding(node, batter.fielding, batter.iPosition, nOutsInField);
        }
    }
    for (std::size_t i = 0; i < club.staff.size(); ++i) {
        const FarmPitcher& pitcher = club.staff[i];
        StatsNode& node = *Stats_GetNode(pPlayers, pitcher.pPlayer->id);
        PitchingTotals line = gameItems[i];
        line += pitcher.line;
        Stats_AddPitching(node, line, MostFaced(pitcher.anFacing), iYear, iLevel);
        line.fGames = line.fGamesStarted = 0;
        teamPitching += line;
        addFielding(node, pitcher.fielding, POSITION_PITCHER, pitcher.nOuts);
    }
    StatsTree* pTeams = &pSeason->teamStats;
    Stats_AddBatting(pTeams, teamBatting, club.iTeam, HAND_BOTH, iYear, iLevel);
    Stats_AddPitching(pTeams, teamPitching, club.iTeam, HAND_BOTH, iYear, iLevel);
    Stats_AddFielding(pTeams, teamFielding, club.iTeam, POSITION_ANY, iYear, iLevel);
}

/// What a day's farm games are played with. The season plays thousands of them, each with a dozen lists of players
/// that would be allocated anew: kept from one game to the next, they keep their room.
struct FarmDay {
    Organisation aOrganisations[2];
    FarmClub home;
    FarmClub visitors;
    std::vector<PitchingTotals> homeItems;
    std::vector<PitchingTotals> visitorsItems;
};
FarmDay farmDay;

void PlayAtLevel(SeasonRecord* pSeason, const int (&aiTeams)[2], int iLevel)
{
    FarmDay& day = farmDay;
    FarmClub& home = day.home;
    FarmClub& visitors = day.visitors;
    if (!BuildClub(*pSeason, aiTeams[0], iLevel, day.aOrganisations[0], home) ||
        !BuildClub(*pSeason, aiTeams[1], iLevel, day.aOrganisations[1], visitors)) {
        return;
    }
    PlayFarmGame(home, visitors);
    std::vector<PitchingTotals>& homeItems = day.homeItems;
    std::vector<PitchingTotals>& visitorsItems = day.visitorsItems;
    GameItems(home, homeItems);
    GameItems(visitors, visitorsItems);
    if (home.nRuns > visitors.nRuns) {
        GiveDecisions(home, visitors, homeItems, visitorsItems);
    } else if (visitors.nRuns > home.nRuns) {
        GiveDecisions(visitors, home, visitorsItems, homeItems);
    }
    RecordClub(pSeason, home, homeItems, iLevel);
    RecordClub(pSeason, visitors, visitorsItems, iLevel);
}

bool IsClub(const SeasonRecord& season, int iTeam)
{
    return iTeam >= 0 && iTeam < NUM_CLUBS && iTeam < season.num_teams && season.aTeams[iTeam].iKey != NO_TEAM;
}

} // namespace

void Season_PlayFarmGames(SeasonRecord* pSeason, int iHomeTeam, int iVisitingTeam)
{
    if (!IsClub(*pSeason, iHomeTeam) || !IsClub(*pSeason, iVisitingTeam) || iHomeTeam == iVisitingTeam) {
        return;
    }
    const int aiTeams[] = {iHomeTeam, iVisitingTeam};
    GatherOrganisation(pSeason->aTeams[iHomeTeam], farmDay.aOrganisations[0]);
    GatherOrganisation(pSeason->aTeams[iVisitingTeam], farmDay.aOrganisations[1]);
    for (const int iLevel : FARM_LEVELS) {
        PlayAtLevel(pSeason, aiTeams, iLevel);
    }
}
