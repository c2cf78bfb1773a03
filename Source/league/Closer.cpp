#include "league/Closer.h"

#include "league/Form.h"
#include "league/Injuries.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

/// A reliever is the pen's plain best when his ratings allow this many runs a game fewer than any other fit arm's.
constexpr float PLAIN_BEST_RUNS = 0.25f;

/// Between two men named closer, the pen's plain best has the job whatever their saves: more than a season holds.
constexpr float PROVEN_CLOSERS_CLAIM = 1000.0f;

/// A man has closed for his club this year, and is not a setup man with a save or two, once he has this many.
constexpr float CLOSERS_SAVES = 5.0f;

/// How many of the leads he was given a reliever may lose before his manager's trust is gone: more than a share of
/// them, and some bad nights besides, once he has had enough chances to tell. A lead kept is a save or, for a man who
/// came in before the ninth, a hold: a setup man's blown saves are weighed against his holds, not against the saves he
/// was never asked for.
struct Leash {
    float fMostLeadsLost;
    float fBadNightsForgiven;
    float fChancesToTell;
};

/// The pen's plain best arm has nobody better behind him, so his manager waits out a bad week to tell it from a bad
/// month. A man hardly better than the arms before him, or worse, loses the ninth at his first run of blown leads.
constexpr Leash PATIENT_LEASH = {.fMostLeadsLost = 0.3f, .fBadNightsForgiven = 1.5f, .fChancesToTell = 10.0f};
constexpr Leash SHORT_LEASH = {.fMostLeadsLost = 0.15f, .fBadNightsForgiven = 0.5f, .fChancesToTell = 6.0f};

/// Or whose runs are far out of line, so many earned runs a game over so many outs: the more he has pitched, the less
/// it takes. A closer who keeps his leads keeps his job through a run of hard innings; it takes runs far above the
/// league's to cost it him.
constexpr struct {
    float fOuts;
    float fEarnedRunAverage;
} FAILING_RUNS_ALLOWED[] = {{60.0f, 8.0f}, {120.0f, 7.0f}, {180.0f, 6.25f}};

/// Nor does a manager keep a closer who is shaky both ways, though neither alone would cost him the job: one who has
/// lost more than a fifth of his leads and allowed this many earned runs a game over twenty innings.
constexpr float SHAKY_LEADS_LOST = 0.2f;
constexpr float SHAKY_EARNED_RUN_AVERAGE = 5.25f;
constexpr float SHAKY_OUTS_TO_TELL = 60.0f;

/// A man hardly better than the arms behind him has no credit to spend on runs either: earned runs well above the
/// league's over a month of outings cost him the ninth, however many of his leads he kept.
constexpr struct {
    float fOuts;
    float fEarnedRunAverage;
} SHORT_LEASH_RUNS = {90.0f, 5.5f};

float EarnedRunAverage(const PitchingTotals& year)
{
    return year.fOuts > 0 ? 27.0f * year.fEarnedRuns / year.fOuts : 0.0f;
}

float LeadChances(const PitchingTotals& year)
{
    return year.fSaves + year.fHolds + year.fBlownSaves;
}

bool IsBlowingLeads(const PitchingTotals& year, const Leash& leash)
{
    const float fChances = LeadChances(year);
    return fChances >= leash.fChancesToTell &&
           year.fBlownSaves > leash.fMostLeadsLost * fChances + leash.fBadNightsForgiven;
}

bool IsHitHard(const PitchingTotals& year)
{
    return year.fOuts >= SHORT_LEASH_RUNS.fOuts && EarnedRunAverage(year) >= SHORT_LEASH_RUNS.fEarnedRunAverage;
}

/// Of the men who hold the job and are fit to do it, the one who has closed the most games this year. A closer back
/// from the disabled list finds the man who stood in for him still named closer: the job goes back to him if he is
/// the pen's plain best, as a proven closer's does, or else unless the stand-in has by now saved more games than he.
PlayerRecord* JobHolder(const SeasonRecord& season, std::span<PlayerRecord* const> relievers, int iLevel)
{
    PlayerRecord* pHolder = nullptr;
    float fClaim = -1.0f;
    for (PlayerRecord* pPitcher : relievers) {
        // A closer who is day to day is still the closer; the bullpen covers the ninth for a night or two.
        if (pPitcher->iRole != ROLE_CLOSER || Injury_NeedsDisabledList(*pPitcher) ||
            Closer_HasLostTrust(season, relievers, *pPitcher, iLevel)) {
            continue;
        }
        const float fSaves = Form_Year(season, *pPitcher, iLevel).fSaves;
        const float fHisClaim = fSaves + (Closer_IsPlainBest(relievers, *pPitcher) ? PROVEN_CLOSERS_CLAIM : 0.0f);
        if (fHisClaim > fClaim) {
            pHolder = pPitcher;
            fClaim = fHisClaim;
        }
    }
    return pHolder;
}

/// The pen's plain best who closed this year and was taken out of the ninth in a bad spell: once his year no longer
/// fails him, the lesser arm who stood in gives the job back, as to a proven closer back from the disabled list.
PlayerRecord* ProvenCloserBack(const SeasonRecord& season, std::span<PlayerRecord* const> relievers, int iLevel)
{
    const auto isBack = [&](const PlayerRecord* pPitcher) {
        return pPitcher->iRole != ROLE_CLOSER && !Player_IsSidelined(pPitcher) &&
               Closer_IsPlainBest(relievers, *pPitcher) &&
               Form_Year(season, *pPitcher, iLevel).fSaves >= CLOSERS_SAVES &&
               !Closer_HasLostTrust(season, relievers, *pPitcher, iLevel);
    };
    const auto back = std::ranges::find_if(relievers, isBack);
    return back == relievers.end() ? nullptr : *back;
}

} // namespace

std::vector<PlayerRecord*> Closer_Bullpen(const SeasonRecord& season, int iTeam)
{
    std::vector<PlayerRecord*> relievers;
    for (PlayerRecord* pPlayer : Team_GetPlayers(&season.aTeams[iTeam], LEVEL_MAJORS)) {
        if (Player_IsPitcher(pPlayer) && pPlayer->iRole != ROLE_STARTER) {
            relievers.push_back(pPlayer);
        }
    }
    return relievers;
}

bool Closer_IsPlainBest(std::span<PlayerRecord* const> relievers, const PlayerRecord& pitcher)
{
    const float fHis = Player_RunsAllowed(&pitcher);
    return std::ranges::none_of(relievers, [&](const PlayerRecord* pOther) {
        return pOther != &pitcher && !Player_IsSidelined(pOther) && Player_RunsAllowed(pOther) < fHis + PLAIN_BEST_RUNS;
    });
}

bool Closer_IsFailing(const PitchingTotals& year)
{
    const float fChances = LeadChances(year);
    const bool bBlowing = IsBlowingLeads(year, PATIENT_LEASH);
    const bool bHit = std::ranges::any_of(FAILING_RUNS_ALLOWED, [&](const auto& limit) {
        return year.fOuts >= limit.fOuts && EarnedRunAverage(year) >= limit.fEarnedRunAverage;
    });
    const bool bShaky = fChances >= PATIENT_LEASH.fChancesToTell && year.fBlownSaves > SHAKY_LEADS_LOST * fChances &&
                        year.fOuts >= SHAKY_OUTS_TO_TELL && EarnedRunAverage(year) >= SHAKY_EARNED_RUN_AVERAGE;
    return bBlowing || bHit || bShaky;
}

bool Closer_HasLostTrust(const SeasonRecord& season, std::span<PlayerRecord* const> relievers,
                         const PlayerRecord& pitcher, int iLevel)
{
    const PitchingTotals year = Form_Year(season, pitcher, iLevel);
    const bool bShortLeash = !Closer_IsPlainBest(relievers, pitcher);
    return Closer_IsFailing(year) || (bShortLeash && (IsBlowingLeads(year, SHORT_LEASH) || IsHitHard(year)));
}

PlayerRecord* Closer_Choose(const SeasonRecord& season, std::span<PlayerRecord* const> relievers, int iLevel)
{
    if (PlayerRecord* pBack = ProvenCloserBack(season, relievers, iLevel)) {
        return pBack;
    }
    if (PlayerRecord* pHolder = JobHolder(season, relievers, iLevel)) {
        return pHolder;
    }
    PlayerRecord* pBest = nullptr;
    float fBest = std::numeric_limits<float>::max();
    for (PlayerRecord* pPitcher : relievers) {
        if (Player_IsSidelined(pPitcher)) {
            continue;
        }
        const bool bFailing = Closer_HasLostTrust(season, relievers, *pPitcher, iLevel);
        // Anyone who is not failing comes before anyone who is.
        const float fMerit =
            Form_RunsAllowed(season, *pPitcher, Player_RunsAllowed(pPitcher), FORM_FOR_TONIGHT.fRelieverOuts, iLevel) +
            (bFailing ? 100.0f : 0.0f);
        if (fMerit < fBest) {
            pBest = pPitcher;
            fBest = fMerit;
        }
    }
    return pBest;
}

bool Closer_Review(SeasonRecord* pSeason, int iTeam)
{
    const std::vector<PlayerRecord*> relievers = Closer_Bullpen(*pSeason, iTeam);
    const auto closer = std::ranges::find(relievers, ROLE_CLOSER, &PlayerRecord::iRole);
    PlayerRecord* pCloser = closer == relievers.end() ? nullptr : *closer;
    PlayerRecord* pChosen = Closer_Choose(*pSeason, relievers, LEVEL_MAJORS);
    if (!pChosen || pChosen == pCloser) {
        return false;
    }
    if (pCloser) {
        pCloser->iRole = ROLE_RELIEVER;
    }
    pChosen->iRole = ROLE_CLOSER;
    return true;
}
