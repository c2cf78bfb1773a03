/*
 * Answers questions about a single player record and tests a whole record before it is used.
 * Player_IsValid joins the file-local checks, which split the work into codes, plain numbers and
 * pitch rows. Nothing is kept between calls, and the functions that take a pointer use it without
 * a null test.
 */
#include "league/PlayerRecord.h"

#include "base/Text.h"
#include "league/Checks.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int NUM_NAME_SLOTS = 80;

// The slot fields are unsigned bytes, so only the upper end needs a test: 0 to 79 and 255 pass, 80
// to 254 do not.
bool IsNameSlot(int iSlot)
{
    return iSlot < NUM_NAME_SLOTS || iSlot == NO_NAME_SLOT;
}

// Lets 0 to 4, 6, 7 and 156 through. The filter values 5 and 50 are refused, since no player can
// have them as his level.
bool IsLevel(int iLevel)
{
    return (iLevel <= LEVEL_DISABLED && iLevel != LEVEL_ANY) || iLevel == LEVEL_DRAFT_POOL;
}

bool IsFinite(const RateSplits& rates)
{
    return AreFinite(rates.afAverage) && AreFinite(rates.afOnBase) && AreFinite(rates.afSlugging);
}

bool IsFinite(const ProfileLine& l)
{
    return AreFinite({l.fGames, l.fAtBats, l.fHits, l.fDoubles, l.fTriples, l.fHomeRuns, l.fWalks, l.fStrikeouts});
}

bool HasValidCodes(const PlayerRecord& p)
{
    // Signed fields such as the delivery need a lower limit too. The pitch count may not exceed
    // the six rows, because Player_NormalizePitchMix makes a span of that length over them.
    return IsPlayerIdOrNone(p.id) && IsTeamOrNone(p.iTeam) && IsNameSlot(p.iLastNameSlot) &&
           IsNameSlot(p.iFullNameSlot) && IsLevel(p.iLevel) && p.iStatus <= STATUS_EJECTED && p.iRole <= ROLE_CLOSER &&
           IsPositionOrNone(p.iMainPosition) && IsPositionOrNone(p.iSeasonPosition) && IsPositionOrNone(p.iPosition) &&
           p.iThrows <= HAND_RIGHT && p.iBats <= HAND_SWITCH && InRange(p.iSkin, -1, SKIN_DARK) &&
           p.iBodyType <= BODY_MUSCULAR && p.iDelivery >= 0 && p.nPitchTypes <= MAX_PITCH_ROWS;
}

bool HasFiniteNumbers(const PlayerRecord& p)
{
    return AreFinite({p.fRunProduction, p.fOverall, p.fGlove, p.fFatigue, p.fReaction, p.fArm, p.fSpeed,
                      p.fFieldingSpeed, p.fCatcherArm, p.fInfieldRange, p.fOutfieldRange, p.fHands}) &&
           AreFinite({p.fGroundBallShare, p.fPullShare, p.fMiddleShare, p.fOppositeShare, p.fEndurance,
                      p.fPitchGroundBallShare, p.fWarmUp, p.fBattingOrderKey, p.fWinProbabilityAdded, p.fPositionRange,
                      p.fPositionFielding}) &&
           AreFinite(p.afFamiliarity) && IsFinite(p.batting) && IsFinite(p.battingLine) && IsFinite(p.pitchingLine);
}

bool IsValidPitch(const PitchRow& row)
{
    return row.iType <= PITCH_SCREWBALL && std::isfinite(row.fUsage) && IsFinite(row.allowed);
}

} // namespace

PlayerKind Player_GetKind(const PlayerRecord* pPlayer)
{
    if (!IsPositionOrNone(pPlayer->iMainPosition))
        return PLAYER_KIND_UNKNOWN;
    return Player_IsPitcher(pPlayer) ? PLAYER_KIND_PITCHER : PLAYER_KIND_BATTER;
}

bool Player_IsOutOfGame(const PlayerRecord* pPlayer)
{
    return pPlayer->iStatus == STATUS_DONE || pPlayer->iStatus == STATUS_INJURED || pPlayer->iStatus == STATUS_EJECTED;
}

bool Player_IsSidelined(const PlayerRecord* pPlayer)
{
    return pPlayer->nInjuryDays > 0 || pPlayer->nSuspensionDays > 0;
}

int Player_GetPitchCount(const PlayerRecord* pPlayer)
{
    return pPlayer->nPitchTypes;
}

void Player_SetPitchCount(PlayerRecord* pPlayer, int nPitchTypes)
{
    // Clamped before the cast: 300 becomes 6, where the cast alone would give 44.
    pPlayer->nPitchTypes = static_cast<std::uint8_t>(std::clamp(nPitchTypes, 0, MAX_PITCH_ROWS));
}

RateSplits Player_GetAllowedRates(const PlayerRecord* pPlayer)
{
    RateSplits sum;
    // Goes through all six rows, whatever nPitchTypes says; a row with usage 0 adds nothing.
    // Usages of 0.6 at .250 and 0.4 at .300 give .270. With no usage at all the sums stay 0, which
    // Player_RunsAllowed replaces with a fixed figure.
    for (const PitchRow& row : pPlayer->aPitches) {
        for (const int iHand : {HAND_LEFT, HAND_RIGHT}) {
            sum.afAverage[iHand] += row.fUsage * row.allowed.afAverage[iHand];
            sum.afOnBase[iHand] += row.fUsage * row.allowed.afOnBase[iHand];
            sum.afSlugging[iHand] += row.fUsage * row.allowed.afSlugging[iHand];
        }
    }
    return sum;
}

void Player_StripNameForFile(char* pszName)
{
    // The kept characters move forward and the terminator goes behind the last of them, so "St.
    // Clair" becomes "StClair".
    const auto isStripped = [](char ch) { return ch == '.' || ch == ' ' || ch == '\'' || ch == '"'; };
    *std::remove_if(pszName, pszName + std::strlen(pszName), isStripped) = '\0';
}

bool Player_IsValid(const PlayerRecord& player)
{
    return Text_IsTerminated(player.achLastName) && Text_IsTerminated(player.achFirstName) && HasValidCodes(player) &&
           HasFiniteNumbers(player) && std::ranges::all_of(player.aPitches, IsValidPitch);
}
