/*
 * Keeps the score of a home run derby inside the GameRecord, from the first swing to the final
 * tables. Derby_RecordSwing runs once for each pitch, adds its points to the man at the plate and
 * moves derbyProgress on to the next man. Once Derby_IsOver answers true, or the derby is given
 * up, Derby_CloseBooks adds the bonuses and ranks the final scores. The ranked lists share one
 * insertion helper, which relies on their being sorted from high to low.
 */
#include "game/Derby.h"

#include "field/park/Stadium.h"
#include "league/GameDay.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

template <class Entry, std::size_t N, class Value>
void InsertRanked(Entry (&aEntries)[N], const Entry& entry, Value value)
{
    // Finds the first entry below the new value, so equals stay ahead: 430 put into 450, 430, 410
    // gives 450, 430, 430. An entry that beats nothing is dropped.
    Entry* pPlace = std::ranges::upper_bound(aEntries, std::invoke(value, entry), std::greater{}, value);
    if (pPlace != std::end(aEntries)) {
        std::shift_right(pPlace, std::end(aEntries), 1);
        *pPlace = entry;
    }
}

DerbyBestEntry MakeEntry(const DerbyParticipant& participant, int nValue)
{
    const Vector3& vWind = g_stadium.wind.vVelocity;
    return {nValue, participant.iTeam, participant.iRosterSlot, g_iStadium, {vWind.x, vWind.y, vWind.z}};
}

} // namespace

void Derby_RecordSwing(GameRecord* pGame, DerbyResult iResult, int nFeet)
{
    HomeRunDerbyBlock& derby = pGame->derby;
    DerbyProgress& progress = pGame->derbyProgress;
    DerbyParticipant& participant = derby.aParticipants[progress.iParticipant];
    const bool bHomeRun = iResult == DERBY_HOME_RUN;
    // A home run of 420 feet is worth 920, any other fair result at 300 feet 300, a foul nothing.
    const int nPoints = iResult == DERBY_FOUL ? 0 : nFeet + (bHomeRun ? DERBY_BONUS_POINTS : 0);
    participant.aSwings[progress.nPitches] = {iResult, bHomeRun, nPoints, nFeet};
    participant.nScore += nPoints;
    if (bHomeRun) {
        ++participant.nHomeRuns;
        participant.nLongest = std::max(participant.nLongest, nFeet);
        InsertRanked(derby.aLongest, nFeet, std::identity{});
        Derby_EnterBest(&derby.bestDistances, MakeEntry(participant, nFeet));
    }

    // The last man's count is left standing at nOuts, which is what Derby_IsOver looks for.
    if (++progress.nPitches == derby.nOuts && progress.iParticipant + 1 < derby.nParticipants) {
        progress = {.iParticipant = progress.iParticipant + 1};
    }
}

bool Derby_IsOver(const GameRecord* pGame)
{
    return pGame->derbyProgress.nPitches >= pGame->derby.nOuts;
}

// Call it once: a second run would add the bonuses and the table entries again.
void Derby_CloseBooks(GameRecord* pGame)
{
    HomeRunDerbyBlock& derby = pGame->derby;
    const DerbyProgress& progress = pGame->derbyProgress;
    for (int i = 0; i < derby.nParticipants; ++i) {
        DerbyParticipant& participant = derby.aParticipants[i];
        const int nThrown = i < progress.iParticipant    ? derby.nOuts
                            : i == progress.iParticipant ? progress.nPitches
                                                         : 0;
        for (DerbySwing& swing : std::span(participant.aSwings).subspan(nThrown)) {
            swing.nDistance = DERBY_NOT_THROWN;
        }
        // Men tied for the lead in a figure each get its full bonus.
        for (const auto figure : {&DerbyParticipant::nHomeRuns, &DerbyParticipant::nLongest}) {
            participant.nScore += Derby_Leads(derby, i, figure) ? DERBY_BONUS_POINTS : 0;
        }
        Derby_EnterBest(&derby.bestScores, MakeEntry(participant, participant.nScore));
    }
}

bool Derby_Leads(const HomeRunDerbyBlock& derby, int iParticipant, int DerbyParticipant::*figure)
{
    const int nOwn = derby.aParticipants[iParticipant].*figure;
    return nOwn > 0 && nOwn == (*std::ranges::max_element(derby.aParticipants, {}, figure)).*figure;
}

int Derby_FindParticipantByPlace(const HomeRunDerbyBlock& derby, int iPlace)
{
    if (iPlace < 1 || iPlace > derby.nParticipants) {
        return -1;
    }
    std::vector<int> order(derby.nParticipants);
    std::iota(order.begin(), order.end(), 0);
    // Scores of 900, 1200 and 900 give the order 1, 0, 2, so place 2 returns participant 0.
    std::ranges::stable_sort(order, std::greater{}, [&](int i) { return derby.aParticipants[i].nScore; });
    return order[iPlace - 1];
}

void Derby_EnterBest(HomeRunDerbyBest* pTable, const DerbyBestEntry& entry)
{
    InsertRanked(pTable->aEntries, entry, &DerbyBestEntry::nValue);
}
