// Between the pitches of a plate appearance: the stadium announcer's introduction of the batter and the scene that the
// play-by-play voice sets, the notes as the batter steps in, the one remark chosen as the pitcher starts his delivery,
// and a word on the pitcher's control after a walk.
#include "Audio/AudioPC/Streams.h"
#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerNames.h"
#include "Audio/announcer/AnnouncerState.h"
#include "Audio/announcer/Calls.h"
#include "Audio/announcer/Phrases.h"
#include "Audio/announcer/SpeechQueue.h"
#include "game/EventLog.h"
#include "game/Manager.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <cmath>
#include <cstdlib>

namespace {

// An alias for the flags inside g_announcer, so what one rule marks here is seen by the others and
// by later calls. Most once-only remarks are held back by a field of this record; nothing in
// ReadSituation's snapshot carries over from call to call.
AnnouncerFlags& flags = g_announcer.saved.flags;

// Stands in for g_season.iYear when SwitchHitterRemarks looks up left and right splits outside a
// season game.
constexpr int EXHIBITION_STATS_YEAR = 2000;
// The higher bar makes a batter an RBI threat in Announcer_IsRbiChance. The lower one separates
// regulars from the rest, for the wording after an injury and for the bunt remark.
constexpr float STAR_RUN_PRODUCTION = 15.0f, REGULAR_RUN_PRODUCTION = 10.0f;

/// The stadium announcer's phrase for where the batter plays, or -1.
int PositionLine(const LineupSlot& slot)
{
    if (slot.iPosition == POSITION_CATCHER)
        return STADIUM_CATCHER;
    // Relies on the stadium phrases from first baseman to designated hitter lying in the same
    // order, without gaps, as the position constants. Reordering either set would announce the
    // wrong position.
    if (slot.iPosition >= POSITION_FIRST_BASE && slot.iPosition <= POSITION_DH)
        return STADIUM_FIRST_BASEMAN + slot.iPosition - POSITION_FIRST_BASE;
    // A man in the pitcher's slot who is not a pitcher by trade gets no position line.
    if (slot.iPosition == POSITION_PITCHER && Player_IsPitcher(slot.pPlayer))
        return STADIUM_PITCHER;
    // A negative result makes IntroduceTheBatter leave the position out and go straight from the
    // opening to the name.
    return -1;
}

/// Played at once, past the queue: the ballpark's loudspeakers wait for nobody.
void IntroduceTheBatter()
{
    const TeamBlock& batting = *g_pGame->pBatting;
    const LineupSlot& slot = batting.aLineup[batting.iBatter];
    if (!slot.pPlayer)
        return;
    // One draw settles both the opening and whether the position is given. Below 0.5 it is "now
    // batting" with the position, from 0.5 up to 0.6 "next up" with the position, and from 0.6
    // "next up" with the name alone. A batter without a position line gets just opening and name
    // at any draw.
    const float fDraw = Announcer_Draw();
    const SoundRef opening = {SOUND_BANK_STADIUM_ANNOUNCER, fDraw >= 0.5f ? STADIUM_NEXT_UP : STADIUM_NOW_BATTING};
    const int iPosition = PositionLine(slot);
    const bool bNamed = slot.pPlayer->iFullNameSlot != NO_NAME_SLOT;
    const SoundRef name = {SOUND_BANK_STADIUM_ANNOUNCER_NAMES, slot.pPlayer->iFullNameSlot};
    const SoundRef position = {SOUND_BANK_STADIUM_ANNOUNCER, iPosition};
    // Without his name the introduction would stop short after the position: better none at all.
    if (!bNamed)
        return;
    // The order in this list is the order of speech: opening, then perhaps the position, then the
    // name.
    std::vector<SoundRef> parts{opening};
    if (iPosition >= 0 && fDraw < 0.6f)
        parts.insert(parts.end(), {position, name});
    else
        parts.push_back(name);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A link left on this sound by an earlier introduction has to go first, or the last part
        // could run on into it. The link from the part before is set after this, and the part's
        // own onward link follows in the next round, so neither is wiped.
        Sound_ClearChain(parts[i].iBank, parts[i].iSound);
        Sound_SetVolume(parts[i].iBank, parts[i].iSound, 0);
        if (i > 0)
            Sound_SetChain(parts[i - 1].iBank, parts[i - 1].iSound, parts[i].iBank, parts[i].iSound);
    }
    // Starting the opening is enough, as the links set above bring in the rest.
    Sound_Play(opening.iBank, opening.iSound, SOUND_PLAIN, nullptr, 0.0f);
    // Because the queue is bypassed, the spoken parts have to be reported here by hand.
    Announcer_ReportSpoken(parts);
}

/// The game as the remarks see it, from the batting side's point of view.
struct Situation {
    // Also the index for the flags that are kept per team; the fielding side is 1 minus this.
    int iSide = 0;  ///< Batting.
    int nOwn = 0;   ///< Runs of the batting team,
    int nOther = 0; ///< and of the fielding team.
    int nRunners = 0;
    // Compared with nOther to see what a hit could do. Trailing 3-4 with men on second and third
    // gives 5, so the go-ahead run is in scoring position; with a man on second alone it gives 4,
    // the tying run.
    int nScoringRuns = 0; ///< Own runs plus the runners in scoring position.
    int iInning = 1;
    int nInnings = 9; ///< Scheduled.
    int nLeft = 0;    ///< Innings after this one.
    // Without sign, so rules that care who is ahead also ask Leads or Trails.
    int iMargin = 0;  ///< Runs between the two teams.
    // First, second and third base, in that order.
    bool abOn[3] = {};
    const PlayerRecord* pBatter = nullptr;
    const PlayerRecord* pPitcher = nullptr;

    // On a tie both this and Trails are false, so one is not the opposite of the other.
    bool Leads() const { return nOwn > nOther; }
    bool Trails() const { return nOwn < nOther; }
    // Balls plus strikes, not pitches thrown: 2-0, 1-1 and 0-2 all give 2. Zero means a fresh
    // count, which several rules use to speak at the start of a trip.
    int Count() const { return g_pGame->iBalls + g_pGame->iStrikes; }
};

Situation ReadSituation()
{
    // Takes a snapshot by value. It does not follow the game, so the callers read a new one on
    // each call rather than keep it.
    const GameRecord& game = *g_pGame;
    Situation at;
    at.iSide = game.iSideAtBat;
    at.nOwn = game.aiRuns[at.iSide];
    at.nOther = game.aiRuns[1 - at.iSide];
    for (int i = 0; i < 3; ++i)
        at.abOn[i] = game.apRunners[i] != nullptr;
    // The flags add up as 0 or 1, so men on first and third make 2.
    at.nRunners = at.abOn[0] + at.abOn[1] + at.abOn[2];
    at.nScoringRuns = at.nOwn + at.abOn[1] + at.abOn[2];
    at.iInning = game.iInning;
    at.nInnings = game.settings.iInnings;
    // Zero in the last scheduled inning and negative in extra ones: the eleventh of nine gives -2.
    // Tests such as nLeft < 3 therefore go on holding in extra innings.
    at.nLeft = at.nInnings - at.iInning;
    at.iMargin = std::abs(at.nOwn - at.nOther);
    // ChoosePrePitchRemark and Announcer_BatterUpNotes stop when there is no batter, so the rules
    // they run may read him directly. The pitcher gets no such check there, and a rule that reads
    // his pitch count or throwing hand tests the pointer itself.
    at.pBatter = game.pBatting->Batter();
    at.pPitcher = game.pFielding->pPitcher;
    return at;
}

void Say(int iPhrase, float fValidSeconds, float fDelaySeconds = 0.0f)
{
    // The first number of seconds limits how long the line stays worth saying, the second holds it
    // back. Callers that pass no delay ask for none.
    Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, iPhrase, fValidSeconds, fDelaySeconds);
}

void SaySentence(std::initializer_list<SoundRef> parts, float fValidSeconds, float fDelaySeconds = 0.0f)
{
    Announcer_SaySentence(parts, fValidSeconds, fDelaySeconds);
}

SoundRef Phrase(int iPhrase)
{
    return Announcer_Phrase(iPhrase);
}

SoundRef LastName(const PlayerRecord* pPlayer)
{
    return Announcer_NameOf(pPlayer, NAME_LAST);
}

SoundRef FullName(const PlayerRecord* pPlayer)
{
    return Announcer_NameOf(pPlayer, NAME_FULL);
}

/// The club, as a sentence ends or begins with it ("the Cubs").
SoundRef Club(int iSide)
{
    // The two clubs' names must sit next to each other in the bank, in the order of the side
    // index. The same holds for ClubAtStart.
    return {SOUND_BANK_ANNOUNCER_TEAM_NAMES, GAME_TEAM_CLOSING_NAME + iSide};
}

SoundRef ClubAtStart(int iSide)
{
    return {SOUND_BANK_ANNOUNCER_TEAM_NAMES, GAME_TEAM_NAME + iSide};
}

bool IsNamed(const PlayerRecord* pPlayer)
{
    return Announcer_HasNameSound(pPlayer);
}

BattingTotals GameBatting(const PlayerRecord* pPlayer)
{
    // Totals of this game alone. Rules that need a longer span ask Stats_GetBatting for another
    // year themselves.
    return Stats_GetBatting(g_pGame->pStats, pPlayer->id, YEAR_GAME);
}

PitchingTotals GamePitching(const PlayerRecord* pPlayer)
{
    // With no pitcher on the mound the caller gets an empty line, so the rules can do their sums
    // without a test.
    return pPlayer ? Stats_GetPitching(g_pGame->pStats, pPlayer->id, YEAR_GAME) : PitchingTotals{};
}

int PlateAppearances(const BattingTotals& line)
{
    // Trips already booked in the given line. The one in progress is not counted until its result
    // is in the totals, so 2 here means that he is up for the third time.
    return static_cast<int>(line.fAtBats + line.fWalks + line.fHitByPitch);
}

int ExtraBaseHits(const BattingTotals& line)
{
    // The number of hits beyond a single. Comparing it with all hits tells whether there was a
    // single too, as the totals hold no field for singles that is read here.
    return static_cast<int>(line.fDoubles + line.fTriples + line.fHomeRuns);
}

bool IsPitcher(const PlayerRecord* pPlayer)
{
    // Goes by the player's main position, not by the slot he fills in this lineup, which is what
    // PositionLine looks at.
    return pPlayer->iMainPosition == POSITION_PITCHER;
}

bool IsSwitchHitter(const PlayerRecord* pPlayer)
{
    return pPlayer->iBats == HAND_SWITCH;
}

// The scene

void CallLastChance(const Situation& at)
{
    // Six marks in one array, two for each kind of call and indexed by side: 0 and 1 for the
    // decisive strike, 2 and 3 for the last out, 4 and 5 for the tying or go-ahead run.
    std::int32_t* aiCalled = flags.abRunnerCallInning;
    const int s = at.iSide;
    // The pitching line of the current half. When outs, hits, walks, runs and hit batters are all
    // zero, nothing has happened yet and the half is just beginning.
    const PitchingTotals& half = g_announcer.saved.fInningPitching;
    const bool bQuietHalf =
        half.fOuts == 0 && half.fHits == 0 && half.fWalks == 0 && half.fRuns == 0 && half.fHitBatters == 0;
    // Full count with two out, and the runners in scoring position would at least tie it. Down 2-3
    // with a man on second, nScoringRuns is 3 and the test passes.
    if (g_pGame->iOuts == 2 && g_pGame->iBalls == 3 && g_pGame->iStrikes == 2 && at.nOther <= at.nScoringRuns &&
        !aiCalled[s]) {
        // The same mark also stops the one-strike line below, so a side hears one of the two.
        aiCalled[s] = 1;
        Say(Announcer_Draw() < 0.5f ? PHRASE_PAYOFF_PITCH_WITH_GAME_ON_LINE : PHRASE_EVERYTHING_ON_THIS_PITCH, 1.0f);
        return;
    }
    // Bound to the bottom of the ninth by the wording of the phrase, whatever the scheduled length
    // of the game.
    if (at.iInning == 9 && s == SIDE_HOME && at.nScoringRuns + 2 == at.nOther && bQuietHalf && at.Count() == 0) {
        Say(PHRASE_LAST_OF_NINTH_NEED_TWO, 1.0f);
        return;
    }
    if (g_pGame->iOuts == 2) {
        // Needs the pitcher's recorded name. Without it, or when the mark is already set, the
        // last-out line below gets its chance instead.
        if (g_pGame->iStrikes == 2 && IsNamed(at.pPitcher) && !aiCalled[s]) {
            aiCalled[s] = 1;
            SaySentence({LastName(at.pPitcher), Phrase(PHRASE_ONE_STRIKE_FROM_FINISHING)}, 3.0f);
        } else if (!aiCalled[2 + s]) {
            aiCalled[2 + s] = 1;
            // The club's line is the fallback for a batter without a recorded name, and also comes
            // up for named ones when the draw is 0.8 or more.
            if (!IsNamed(at.pBatter) || Announcer_Draw() >= 0.8f)
                SaySentence({Club(s), Phrase(PHRASE_DOWN_TO_LAST_OUT)}, 1.0f);
            else
                SaySentence({FullName(at.pBatter), Phrase(PHRASE_LAST_OUT_AT_PLATE)}, 1.0f);
        }
        // With two out the tying-run lines further down are not considered, even if nothing was
        // said here.
        return;
    }
    if (at.nRunners == 0 || aiCalled[4 + s] || Announcer_Draw() >= 0.4f)
        return;
    // Set in advance and taken back in the last branch when no line fits, so a situation without a
    // matching phrase does not use up the side's one call.
    aiCalled[4 + s] = 1;
    // The score if everyone on base came home; the batter's own run is the next one. Down 3-5 with
    // one on gives 4, so the batter is the tying run. Down 3-4 it equals the other side's runs and
    // he is the go-ahead run. Down 3-6 the tying run is on deck.
    const int nWithRunners = at.nOwn + at.nRunners;
    // The lines about the batter and the man on deck belong to a fresh count; those about a
    // runner's place wait for a count of two.
    const bool bFreshCount = at.Count() == 0, bTwoPitches = at.Count() == 2;
    const bool bThirdAtStart = flags.bRunnerOn3rd, bSecondAtStart = flags.bRunnerOn2nd;
    if (nWithRunners + 1 == at.nOther && bFreshCount)
        Say(PHRASE_TYING_RUN_AT_PLATE, 1.0f);
    else if (nWithRunners == at.nOther && bFreshCount && IsNamed(at.pBatter))
        SaySentence({FullName(at.pBatter), Phrase(Announcer_Draw() < 0.5f ? PHRASE_REPRESENTS_GO_AHEAD_RUN
                                                                          : PHRASE_COMES_UP_AS_GO_AHEAD_RUN)},
                    1.0f);
    else if (nWithRunners + 2 == at.nOther && bFreshCount)
        Say(PHRASE_TYING_RUN_ON_DECK, 1.0f);
    else if (bThirdAtStart && at.abOn[1] && at.nOwn + 1 == at.nOther && bTwoPitches)
        Say(PHRASE_TYING_RUN_NINETY_FEET_AWAY, 1.0f);
    else if ((bSecondAtStart || bThirdAtStart) && at.nOwn + 1 == at.nOther && bTwoPitches)
        Say(PHRASE_TYING_RUN_IN_SCORING_POSITION, 1.0f);
    else if (at.nRunners > 1 && at.nOther <= at.nOwn + 1)
        Say(Announcer_Draw() < 0.2f ? PHRASE_TYING_AND_GO_AHEAD_ABOARD : PHRASE_TYING_AND_GO_AHEAD_ON_BASE, 1.0f);
    else
        aiCalled[4 + s] = 0;
}

int RunnersPhrase(const Situation& at, float fDraw)
{
    const bool* on = at.abOn;
    switch (at.nRunners) {
    // The caller passes one draw to this and to OutsPhrase, so the two halves of the sentence are
    // picked together: 0.1 with one man out gives "nobody on" and "one out".
    case 0: return fDraw < 0.3f ? PHRASE_NOBODY_ON : fDraw < 0.6f ? PHRASE_BASES_EMPTY : PHRASE_NO_ONE_ABOARD;
    case 1:
        if (fDraw < 0.3f)
            return PHRASE_ONE_ON;
        if (fDraw < 0.6f)
            return PHRASE_RUNNER_ABOARD;
        if (on[0])
            return PHRASE_RUNNER_AT_FIRST;
        // A second draw, because the first is known to be at least 0.6 here and could no longer
        // split the choice evenly.
        if (Announcer_Draw() < 0.5f)
            return on[1] ? PHRASE_MAN_ON_SECOND : PHRASE_RUNNER_AT_THIRD;
        return PHRASE_RUNNER_IN_SCORING_POSITION;
    case 2:
        if (fDraw < 0.3f)
            return PHRASE_TWO_ON;
        if (fDraw < 0.6f)
            return PHRASE_TWO_ABOARD;
        if (on[1] && on[2]) {
            const float fOther = Announcer_Draw();
            return fOther < 0.3f   ? PHRASE_RUNNERS_SECOND_AND_THIRD
                   : fOther < 0.6f ? PHRASE_TWO_IN_SCORING_POSITION
                                   : PHRASE_MEN_ON_SECOND_AND_THIRD;
        }
        // Here the draw is 0.6 or more, so 0.75 lies inside what is left of its range and both
        // wordings can come up.
        if (on[0] && on[2])
            return fDraw < 0.75f ? PHRASE_RUNNERS_AT_CORNERS : PHRASE_RUNNERS_FIRST_AND_THIRD;
        return PHRASE_RUNNERS_FIRST_AND_SECOND;
    default: return fDraw < 0.2f ? PHRASE_BASES_LOADED : fDraw < 0.6f ? PHRASE_BASES_FULL : PHRASE_BASES_JUICED;
    }
}

int OutsPhrase(int nOuts, float fDraw)
{
    // Zero and one are tested; any other number is spoken as two, so this must be called before
    // the third out is counted.
    if (nOuts == 0)
        return fDraw < 0.5f ? PHRASE_NOBODY_OUT : PHRASE_AND_NO_OUTS;
    if (nOuts == 1)
        return fDraw < 0.3f ? PHRASE_ONE_OUT : fDraw < 0.6f ? PHRASE_ONE_AWAY : PHRASE_WITH_ONE_OUT;
    return fDraw < 0.3f ? PHRASE_TWO_OUTS : fDraw < 0.6f ? PHRASE_TWO_AWAY : PHRASE_TWO_DOWN;
}

void SetTheScene()
{
    const Situation at = ReadSituation();
    // A side behind in the last scheduled inning or later has its own set of lines. Control does
    // not come back to the ordinary ones, even if CallLastChance finds nothing to say.
    if (at.iInning >= at.nInnings && at.Trails()) {
        CallLastChance(at);
        return;
    }
    const int s = at.iSide;
    // The run that would put the batting side ahead is on second or third, as when 3-4 down with
    // both bases taken: 3 plus 2 is more than 4.
    const bool bGoAheadInScoringPosition = at.Trails() && at.nOther < at.nScoringRuns;
    // A side that trails this late has already left above, so this is the home team level or ahead
    // with a man on second or third. No scene is set for it.
    if (s == SIDE_HOME && at.iInning >= at.nInnings && at.nOther < at.nScoringRuns)
        return;
    // Asked before the general go-ahead line below, which would otherwise take the same situation
    // with a less exact phrase.
    if (at.iInning == 8 && bGoAheadInScoringPosition && !flags.abRunnerCall[s]) {
        flags.abRunnerCall[s] = 1;
        Say(PHRASE_EIGHTH_GO_AHEAD_IN_SCORING_POSITION, 2.0f);
        return;
    }
    // A lead of at least four runs with the bases full. The mark is not kept by side, so one
    // team's call also silences the other's.
    if (at.nOther + 3 < at.nOwn && at.nRunners == 3 && !flags.bRunnerCall4) {
        flags.bRunnerCall4 = 1;
        Say(PHRASE_BREAK_IT_OPEN, 2.0f);
        return;
    }
    // The chance grows with the inning: 0.30 in the first, 0.58 in the third and 1.00 by the
    // sixth. A side that has not scored yet is left out.
    if (at.nOwn > 0 && bGoAheadInScoringPosition && Announcer_Draw() < at.iInning * 0.14f + 0.16f) {
        Say(PHRASE_GO_AHEAD_IN_SCORING_POSITION, 1.0f);
        return;
    }
    // The chance is zero through the third inning, 0.2 in the fourth and 1.0 from the eighth. The
    // runners in scoring position must tie the game exactly; one more would have been a case for
    // the go-ahead line.
    if (at.Trails() && Announcer_Draw() < (at.iInning - 3) * 0.2f && at.nScoringRuns == at.nOther) {
        Say(PHRASE_TYING_RUN_IN_SCORING_POSITION, 1.0f);
        return;
    }
    // Nobody on, nobody out and no count is the plain start of an inning and not worth describing.
    if (Announcer_Draw() >= 0.4f || (at.Count() == 0 && g_pGame->iOuts == 0 && at.nRunners == 0))
        return;
    const float fDraw = Announcer_Draw();
    SaySentence({Phrase(RunnersPhrase(at, fDraw)), Phrase(OutsPhrase(g_pGame->iOuts, fDraw))}, 1.0f);
}

// The remark before the pitch. Each rule says whether it decided.

bool CycleWatch(const Situation& at, const BattingTotals& game)
{
    // Kept by side, so a second batter of the same team gets no such remark while the mark stands.
    std::int32_t& bCalled = flags.abCycleWatchCalled[at.iSide];
    if (bCalled)
        return false;
    const bool bDouble = game.fDoubles > 0, bTriple = game.fTriples > 0, bHomer = game.fHomeRuns > 0;
    // Any hit that is not a double, triple or home run must be a single: four hits of which three
    // went for extra bases leave one.
    const bool bSingle = game.fHits > static_cast<float>(ExtraBaseHits(game));
    // Counts kinds of hit, not hits. Two home runs, a double and a triple make three kinds and
    // lack the single; all four kinds make a finished cycle, which Announcer_BatterUpNotes
    // handles.
    if (bDouble + bTriple + bHomer + bSingle != 3)
        return false;
    bCalled = 1;
    // Exactly one kind is missing at this point, so after three tests the home run is the one left
    // over.
    Say(!bSingle   ? PHRASE_CYCLE_NEEDS_SINGLE
        : !bDouble ? PHRASE_CYCLE_NEEDS_DOUBLE
        : !bTriple ? PHRASE_CYCLE_NEEDS_TRIPLE
                   : PHRASE_CYCLE_NEEDS_HOME_RUN,
        2.0f);
    return true;
}

bool BackFromInjury()
{
    // Not const, because the absence is cleared once it has been talked about.
    PlayerRecord& batter = *g_pGame->pBatting->Batter();
    const int nAbsence = batter.nLastAbsenceDays;
    // A man still listed as injured is passed over, and one without a recorded name keeps his
    // absence on record since the function leaves before clearing it.
    if (nAbsence <= 0 || batter.nInjuryDays != 0 || !IsNamed(&batter))
        return false;
    const float fDraw = Announcer_Draw();
    // The order of the tests matters. A regular out ten days or more is taken here; the others go
    // on by length and draw. A lesser hitter out 15 days with a draw of 0.3 fails the next three
    // tests and gets the last line, while a draw of 0.9 gives him the injured-list sentence.
    if (batter.fRunProduction >= REGULAR_RUN_PRODUCTION && nAbsence > 9)
        SaySentence({LastName(&batter), Phrase(PHRASE_BACK_IN_LINEUP_AFTER_INJURY)}, 2.0f);
    else if (nAbsence > 29 && fDraw < 0.8f)
        SaySentence({LastName(&batter), Phrase(PHRASE_BACK_AFTER_LONG_LAYOFF)}, 2.0f);
    else if ((nAbsence < 10 || fDraw >= 0.8f) && fDraw < 0.5f)
        Say(PHRASE_BACK_FROM_INJURY, 2.0f);
    else if (nAbsence < 10 || fDraw >= 0.8f)
        SaySentence({LastName(&batter), Phrase(PHRASE_RETURNS_FROM_INJURED_LIST)}, 2.0f);
    else
        Say(PHRASE_GOOD_TO_SEE_HIM_BACK, 2.0f);
    // Zero ends the remark for this return, as the test at the top demands a positive number.
    batter.nLastAbsenceDays = 0;
    return true;
}

bool JustCalledUp()
{
    PlayerRecord& batter = *g_pGame->pBatting->Batter();
    // Day zero is excluded because zero in iCallUpDay is also the mark for "already mentioned";
    // without the test, the two would match.
    if (!g_pGame->bSeasonGame || g_season.cur_day <= 0 || g_season.cur_day != batter.iCallUpDay || !IsNamed(&batter))
        return false;
    const BattingTotals year = Stats_GetBatting(g_pGame->pStats, batter.id, YEAR_CAREER);
    const float nGames = year.fGames;
    const bool bRunner = nGames > 0 && year.fStolenBases > 0 && year.fStolenBases / nGames >= 0.3f &&
                         (year.fCaughtStealing == 0 || year.fCaughtStealing / nGames >= 0.3f);
    if (bRunner)
        Say(PHRASE_CALLED_UP_THREAT_TO_RUN, 2.0f);
    else
        SaySentence({LastName(&batter), Phrase(PHRASE_JUST_CALLED_UP)}, 2.0f);
    // Cleared so that his next trip to the plate on the same day does not bring the news again.
    batter.iCallUpDay = 0;
    return true;
}

bool DesignatedHitterRemark(const Situation& at)
{
    if (flags.bDesignatedHitterRemark || !IsNamed(at.pBatter))
        return false;
    const TeamBlock& batting = *g_pGame->pBatting;
    // Compares the habit of the batter's league with the rule in force for this game; a remark is
    // due only when they differ.
    const bool bLeagueUsesDH = g_season.aTeams[batting.iTeam].bLeagueUsesDH == 1;
    const bool bGameUsesDH = g_pGame->settings.bUseDH != 0;
    // Zero stands for no phrase, here and in the rules below that choose a phrase before saying
    // it.
    int iPhrase = 0;
    // Night games only, because the phrase says "tonight".
    if (IsPitcher(at.pBatter) && !bGameUsesDH && bLeagueUsesDH && g_pGame->settings.iDayNight == TIME_NIGHT)
        iPhrase = PHRASE_PITCHER_MUST_HIT_TONIGHT;
    else if (batting.aLineup[batting.iBatter].iPosition == POSITION_DH && bGameUsesDH && !bLeagueUsesDH)
        iPhrase = PHRASE_DH_NOT_IN_HIS_LEAGUE;
    if (!iPhrase)
        return false;
    // Set only once a line has been found, so a batter who gives no cause leaves the remark open
    // for others of either team.
    flags.bDesignatedHitterRemark = 1;
    SaySentence({LastName(at.pBatter), Phrase(iPhrase)}, 2.0f);
    return true;
}

bool OutStreak(const Situation& at)
{
    // Outs in a row made by the batting side, counted elsewhere; this rule only reads the number.
    const int nOuts = flags.aiConsecutiveOuts[at.iSide];
    // An even count is skipped, which includes 0-0, so the streak is not mentioned before the
    // first pitch to a batter.
    if (g_pGame->iBalls == g_pGame->iStrikes || flags.bOutStreakRemarkMade || !at.pPitcher)
        return false;
    const bool bNamed = IsNamed(at.pPitcher);
    const SoundRef pitcher = LastName(at.pPitcher);
    const float fDraw = Announcer_Draw();
    // The field holds the length at the last remark. Six, eight and ten need it to be zero, twelve
    // is allowed after six or eight but not right after ten, and fifteen does not look at it.
    const bool bFresh = flags.iOutStreakCalled == 0;
    if (nOuts == 6 && bFresh && fDraw < 0.5f && bNamed)
        SaySentence({Phrase(PHRASE_SIX_STRAIGHT_OUTS_FOR), pitcher}, 2.0f);
    else if (nOuts == 8 && bFresh && fDraw < 0.5f && bNamed)
        SaySentence({pitcher, Phrase(PHRASE_EIGHT_OUTS_IN_A_ROW)}, 2.0f);
    else if (nOuts == 10 && at.pPitcher->nPitchesThrown > 0 && bFresh && fDraw < 0.5f) {
        if (bNamed)
            SaySentence({pitcher, Phrase(PHRASE_TEN_STRAIGHT_OUTS)}, 2.0f);
        else
            Say(Announcer_Draw() < 0.25f ? PHRASE_TEN_OUTS_IN_A_ROW_NOW : PHRASE_TEN_STRAIGHT_RETIRED, 2.0f);
    } else if (nOuts == 12 && flags.iOutStreakCalled != 10 && bNamed)
        SaySentence({Phrase(PHRASE_TWELVE_STRAIGHT_OUTS_FOR), pitcher}, 2.0f);
    else if (nOuts == 15 && bNamed)
        SaySentence({pitcher, Phrase(PHRASE_FIFTEEN_OUTS_IN_A_ROW)}, 2.0f);
    else
        return false;
    // The mark blocks this rule while it is set; the length stored next to it decides which later
    // milestones may still be called.
    flags.bOutStreakRemarkMade = 1;
    flags.iOutStreakCalled = nOuts;
    return true;
}

int BattersFaced(const PitchingTotals& line)
{
    // Rebuilt from outcomes, so a batter who reached in a way that none of these four totals
    // records is not included.
    return static_cast<int>(line.fOuts + line.fHits + line.fWalks + line.fHitBatters);
}

bool PitchCountRemark(const Situation& at, const PitchingTotals& pitching)
{
    if (at.iInning == 8 && BattersFaced(pitching) == 22) {
        const int iEven = g_pGame->iBalls == g_pGame->iStrikes;
        const int iMatch = iEven == g_pGame->iOuts;
        if (iMatch != at.nRunners) {
            Say(PHRASE_PAST_TWENTY_BATTERS_FACED, 2.0f);
            return true;
        }
    }
    const int nPitches = at.pPitcher ? at.pPitcher->nPitchesThrown : 0;
    int iPhrase = 0;
    // Equality instead of "at least" ties each line to a single pitch number, so no flag is
    // needed. A pitcher who reaches 50 in the third inning gets none of them at that pitch.
    if (nPitches == 50 && at.iInning == 2)
        iPhrase = PHRASE_FIFTY_PITCHES_IN_SECOND;
    else if (nPitches == 80 && at.iInning == 4)
        iPhrase = PHRASE_EIGHTY_PITCHES_IN_FOURTH;
    else if (nPitches == 100 && at.iInning < at.nInnings)
        iPhrase = PHRASE_HUNDRED_PITCHES;
    if (!iPhrase)
        return false;
    Say(iPhrase, 2.0f);
    return true;
}

bool TrailedAtHalfStartAndLeadsNow(const Situation& at)
{
    const auto& aiStart = g_announcer.saved.aiStartRuns;
    // Behind at the saved score and strictly ahead now: 2-4 turned into 5-4 counts, while starting
    // level or merely drawing level does not.
    return aiStart[at.iSide] < aiStart[1 - at.iSide] && at.Leads();
}

bool TurnaroundRemarks(const Situation& at)
{
    // The mark is raised elsewhere and used up here, which gives one remark per grand slam
    // reported. It is checked before the other two turnarounds.
    if (flags.bGrandSlamRemarkDue) {
        flags.bGrandSlamRemarkDue = 0;
        Say(PHRASE_AFTER_THE_GRAND_SLAM, 2.0f);
        return true;
    }
    const bool bTurned = TrailedAtHalfStartAndLeadsNow(at);
    // Exactly two home runs, so a third one before the remark was made closes the chance.
    if (flags.iHomeRunsInInning == 2 && bTurned && !flags.bRallyCalled) {
        flags.bRallyCalled = 1;
        // Held back a second and a half, like the next remark.
        Say(PHRASE_TWO_HOMERS_TURNED_IT_AROUND, 2.0f, 1.5f);
        return true;
    }
    // The team in the field, whose bullpen and manager are looked at next.
    const int f = 1 - at.iSide;
    const TeamBlock& fielding = g_pGame->aTeams[f];
    // With warm-ups switched off an empty bullpen would say nothing, hence the setting comes
    // first. The manager's rating is asked last, once everything else already fits.
    if (g_pGame->settings.bPitcherWarmup && bTurned && !flags.bComebackRemarkCalled && !fielding.apWarmingUp[0] &&
        !fielding.apWarmingUp[1] && Manager_GetPitcherChangeRating(g_pGame, f) >= 1.0f) {
        flags.bComebackRemarkCalled = 1;
        Say(PHRASE_LEAD_AND_NOBODY_WARMING, 2.0f, 1.5f);
        return true;
    }
    return false;
}

bool HitsInTheHalf(const Situation& at)
{
    // Fits only when the pitcher on the mound is the one the announcer is following, and before
    // the first ball or strike to a batter.
    if (at.pPitcher != g_announcer.pCurrentPitcher || at.Count() != 0)
        return false;
    // Hits by this side in the current half. The remarks come at exactly four, six and eight; five
    // and seven pass in silence.
    const int nHits = static_cast<int>(g_announcer.saved.fInningPitching.fHits);
    if (nHits == 4 && !flags.bFourHitInningCalled) {
        flags.bFourHitInningCalled = 1;
        Say(PHRASE_FOUR_HITS_IN_INNING, 2.0f);
        return true;
    }
    if (nHits == 6 && !flags.bSixHitInningCalled) {
        flags.bSixHitInningCalled = 1;
        // On a higher draw nothing is said, yet the mark is set and the rule reports that it
        // decided, so the rules after it stay quiet before this pitch as well.
        if (Announcer_Draw() < 0.4f)
            SaySentence({ClubAtStart(at.iSide), Phrase(PHRASE_SIX_HITS_TROUBLE_FOR), LastName(at.pPitcher)}, 2.0f);
        return true;
    }
    if (nHits == 8 && !flags.bEightHitInningCalled) {
        flags.bEightHitInningCalled = 1;
        Say(PHRASE_EIGHT_HITS_IN_INNING, 2.0f);
        return true;
    }
    return false;
}

bool WildnessRemark(const Situation& at, const PitchingTotals& pitching)
{
    // Three free bases or wild pitches together are enough, unless four strikeouts speak for the
    // pitcher. Being tied to his fortieth pitch, the remark needs no flag.
    if (pitching.fWalks + pitching.fHitBatters + pitching.fWildPitches < 3 || pitching.fStrikeouts >= 4 ||
        !at.pPitcher || at.pPitcher->nPitchesThrown != 40)
        return false;
    Say(PHRASE_FORTY_PITCHES_SHAKY_CONTROL, 2.0f);
    return true;
}

/// The events of a plate appearance, read backwards, and what they say about how it went.
struct EarlierTrip {
    // The trip's events are those between the two indices: its own start, and the next plate
    // appearance by anybody. Both stay at -1 when not found.
    int iStart = -1, iNext = -1;
    const GameEvent* pStart = nullptr;
    const GameEvent* pNext = nullptr;
};

bool FindEarlierTrip(const Situation& at, EarlierTrip* pTrip)
{
    int nEvents = 0;
    EventLog_GetCount(&nEvents);
    int iCurrent = -1;
    // The latest plate appearance logged for this batter is the one in progress, so the search for
    // the earlier one has to start just before it.
    EventLog_FindLast(nEvents - 1, &iCurrent, EVENT_PLATE_APPEARANCE, at.pBatter->id, at.iSide);
    // Covers both "not found" and index 0, before which there is nothing to search.
    if (iCurrent < 1)
        return false;
    EventLog_FindLast(iCurrent - 1, &pTrip->iStart, EVENT_PLATE_APPEARANCE, at.pBatter->id, at.iSide);
    if (pTrip->iStart < 0)
        return false;
    // The -1 values leave player and side open, since the next man up marks the end of the trip
    // whoever he is.
    EventLog_FindNext(pTrip->iStart + 1, &pTrip->iNext, EVENT_PLATE_APPEARANCE, -1, -1);
    if (pTrip->iNext < 0)
        return false;
    EventLog_GetEventPtr(pTrip->iStart, &pTrip->pStart);
    EventLog_GetEventPtr(pTrip->iNext, &pTrip->pNext);
    return pTrip->pStart && pTrip->pNext;
}

/// What to say of the event that ended his last trip: a phrase, perhaps followed by his name; -1 keeps looking back,
/// 0 says nothing.
struct TripLine {
    int iPhrase;
    bool bWithName = false;
};
// KEEP_LOOKING sends PreviousTrips one event further back, whereas SAY_NOTHING ends the search in
// silence.
constexpr TripLine KEEP_LOOKING = {-1}, SAY_NOTHING = {0};

TripLine EarlierTripLine(const GameEvent& event, int nRuns, bool bChance, bool bNamed)
{
    switch (event.iType) {
    // A missed chance with runners on outranks the plain account of the out, here as for
    // strikeouts and fly balls.
    case EVENT_DOUBLE_PLAY: return {bChance ? PHRASE_LAST_TIME_LEFT_RUNNERS : PHRASE_LAST_TIME_DOUBLE_PLAY};
    case EVENT_CALLED_STRIKE:
    case EVENT_SWINGING_STRIKE:
        // Only the strike that ended it.
        if (event.iStrikes < 3)
            return KEEP_LOOKING;
        [[fallthrough]];
    case EVENT_BUNT_STRIKEOUT: return {bChance ? PHRASE_LAST_TIME_LEFT_RUNNERS : PHRASE_LAST_TIME_STRUCK_OUT};
    case EVENT_HIT_BY_PITCH: return {PHRASE_LAST_TIME_HIT_BY_PITCH};
    case EVENT_WALK: return {PHRASE_LAST_TIME_WALKED};
    case EVENT_FLY_OUT:
        // One run on a fly out comes before the missed chance; bChance requires that no run
        // scored, so the two do not compete.
        return nRuns == 1 ? TripLine{PHRASE_LAST_TIME_FLEW_OUT_RUN_SCORED}
               : bChance  ? TripLine{PHRASE_LAST_TIME_LEFT_RUNNERS}
                          : SAY_NOTHING;
    case EVENT_SINGLE: {
        const float fDraw = Announcer_Draw();
        if (nRuns == 2)
            return {fDraw < 0.3f   ? PHRASE_LAST_TIME_SINGLE_TWO_RUNS_1
                    : fDraw < 0.6f ? PHRASE_LAST_TIME_SINGLE_TWO_RUNS_2
                                   : PHRASE_LAST_TIME_SINGLE_TWO_RUNS_3};
        // A single that brought in one run is mentioned only with the batter's name, and one
        // without a run is not worth recalling.
        return nRuns == 1 && bNamed ? TripLine{PHRASE_LAST_TIME_RUN_SCORING_SINGLE, true} : SAY_NOTHING;
    }
    case EVENT_DOUBLE:
        // Where the name is needed but has no recording, the tests fall through to the plain
        // double at the end.
        if (nRuns == 3 && bNamed)
            return {PHRASE_LAST_TIME_THREE_RUN_DOUBLE, true};
        if (nRuns == 2)
            return {PHRASE_LAST_TIME_TWO_RUN_DOUBLE};
        if (nRuns == 1 && bNamed)
            return {PHRASE_LAST_TIME_RUN_SCORING_DOUBLE, true};
        return {PHRASE_LAST_TIME_DOUBLED};
    case EVENT_TRIPLE:
        if (nRuns == 3)
            return {PHRASE_LAST_TIME_THREE_RUN_TRIPLE};
        if (nRuns == 2)
            return {PHRASE_LAST_TIME_TWO_RUN_TRIPLE};
        if (nRuns == 1 && bNamed)
            return {PHRASE_LAST_TIME_RUN_SCORING_TRIPLE, true};
        return {PHRASE_LAST_TIME_TRIPLED};
    case EVENT_HOME_RUN:
        // Home runs do not depend on the name; any number of runs other than two, three or four
        // gets the plain phrase.
        return {nRuns == 4   ? PHRASE_LAST_TIME_GRAND_SLAM
                : nRuns == 3 ? PHRASE_LAST_TIME_THREE_RUN_HOMER
                : nRuns == 2 ? PHRASE_LAST_TIME_TWO_RUN_HOMER
                             : PHRASE_LAST_TIME_HOMERED};
    case EVENT_INSIDE_PARK_HOME_RUN: return {PHRASE_LAST_TIME_INSIDE_PARK};
    case EVENT_FORCE_OUT:
    case EVENT_TAG_OUT: return SAY_NOTHING;
    default: return KEEP_LOOKING;
    }
}

bool PreviousTrips(const Situation& at, const BattingTotals& game)
{
    // Waits for a count of two or more and for a favourable draw. GameLineRemark sets the same
    // flag at an earlier count, so a batter whose day has been summed up is not gone over again.
    if (flags.bPreviousAtBatsCalled || PlateAppearances(game) == 0 || at.Count() < 2 || Announcer_Draw() >= 0.5f)
        return false;
    // Set before the search, so one attempt is all there is, whether or not the log yields a line.
    flags.bPreviousAtBatsCalled = 1;
    EarlierTrip trip;
    // True although nothing was said: the attempt itself closes the choice for this pitch.
    if (!FindEarlierTrip(at, &trip))
        return true;
    const GameEvent& start = *trip.pStart;
    // Runs can be compared only when the next man came up in the same half.
    const bool bSameInning = trip.pNext->iInning == start.iInning && trip.pNext->iSide == start.iSide;
    const int r0 = start.aiRuns[at.iSide];
    // Without that, the difference passed on below is zero or negative, and none of the phrases
    // for a number of runs is chosen.
    const int r1 = bSameInning ? trip.pNext->aiRuns[at.iSide] : 0;
    const int k = start.nRunners;
    const int iDeficit = start.aiRuns[1 - at.iSide] - r0;
    // He could have changed the game and did not: no run came in, his side was level or behind by
    // no more than the men on base, and there were at least two of them. One run down with two on
    // qualifies; three down with two on does not.
    const bool bChance = bSameInning && r1 == r0 && iDeficit >= 0 && iDeficit <= k && k >= 2;
    // Backwards from the end of that trip, because the event that finished it lies closest to the
    // next batter.
    for (int i = trip.iNext - 1; i > trip.iStart; --i) {
        const GameEvent* pEvent = nullptr;
        EventLog_GetEventPtr(i, &pEvent);
        if (!pEvent)
            return true;
        const TripLine line = EarlierTripLine(*pEvent, r1 - r0, bChance, IsNamed(at.pBatter));
        if (line.iPhrase < 0)
            continue;
        // The name follows the phrase here, unlike most sentences in which it leads.
        if (line.bWithName)
            SaySentence({Phrase(line.iPhrase), LastName(at.pBatter)}, 2.0f);
        else if (line.iPhrase > 0)
            Say(line.iPhrase, 2.0f);
        return true;
    }
    return true;
}

/// Hitless batters are common; one remark on them a half-inning is enough.
int HitlessRemark()
{
    // A number for each half-inning: side 1 of the third gives 7, side 0 of the fourth gives 8.
    const int iHalf = 2 * g_pGame->iInning + g_pGame->iSideAtBat;
    if (g_announcer.iHitlessRemarkHalf == iHalf)
        return 0;
    // Asking uses up the allowance for this half, so call this only where the returned phrase will
    // really be spoken.
    g_announcer.iHitlessRemarkHalf = iHalf;
    return PHRASE_STILL_LOOKING_FOR_FIRST_HIT;
}

/// His line in this game so far, early in a trip to the plate.
bool GameLineRemark(const Situation& at, const BattingTotals& game)
{
    const int nTrips = PlateAppearances(game), nPitches = at.Count();
    const int nExtraBases = ExtraBaseHits(game);
    const int nRbi = static_cast<int>(game.fRunsBattedIn), nHits = static_cast<int>(game.fHits);
    const int nOnBase = static_cast<int>(game.fWalks + game.fHitByPitch + game.fHits);
    // Decides between praise and the hitless remarks. A walk, a hit batter or a run batted in is
    // enough to count as something.
    const bool bDidSomething = nRbi > 0 || nOnBase > 0;
    const int nStrikeouts = static_cast<int>(game.fStrikeouts);
    const TeamBlock& batting = *g_pGame->pBatting;
    const TeamBlock& fielding = *g_pGame->pFielding;
    int iPhrase = 0;
    // The remark comes at fixed moments: a count of one after two or three trips, and a fresh
    // count after four. At any other time the rule declines and the next one is tried.
    if (nTrips == 2 && nPitches == 1) {
        // Men the whole team has put on by hit, walk or hit batter, to judge the opposing starter
        // rather than this batter.
        const float fBaserunners = batting.batting.fHits + batting.batting.fWalks + batting.batting.fHitByPitch;
        // All of it must hold for the starter's praise: no runs, at most three men on in the game,
        // no relief yet. Slots count from 0, so 7 is the eighth man in the order.
        if (at.nOwn == 0 && g_announcer.saved.fInningPitching.fHits <= 1 && fBaserunners <= 3 &&
            fielding.pPitcher == fielding.pStartingPitcher && batting.iBatter == 7 && IsNamed(at.pPitcher)) {
            // Speaks of the pitcher, so the flag is left alone and the batter's earlier trips can
            // still be recalled later in this appearance.
            SaySentence({Phrase(PHRASE_TWICE_THROUGH_NEXT_TO_NOTHING), LastName(at.pPitcher)}, 2.0f);
            return true;
        }
        // HitlessRemark is reached only for a batter with nothing to show, which keeps its
        // allowance for the half from being spent on others.
        iPhrase = nRbi >= 4          ? PHRASE_QUITE_A_GAME
                  : !bDidSomething   ? HitlessRemark()
                  : nExtraBases == 2 ? PHRASE_TWO_EXTRA_BASE_HITS
                                     : 0;
    } else if (nTrips == 3 && nPitches == 1) {
        if (nExtraBases == 3)
            iPhrase = PHRASE_QUITE_A_GAME; // NOLINT(bugprone-branch-clone): each test outranks those below it
        else if (nRbi == at.nOwn && nRbi > 1)
            iPhrase = PHRASE_DROVE_IN_ALL_THEIR_RUNS;
        else if (nHits == 3 && IsNamed(at.pBatter)) {
            // Says its sentence with the name and leaves early, so it has to set the flag itself.
            SaySentence({Phrase(PHRASE_THREE_HITS_ALREADY_FOR), LastName(at.pBatter)}, 2.0f);
            flags.bPreviousAtBatsCalled = 1;
            return true;
        } else if (nHits == 3)
            iPhrase = PHRASE_QUITE_A_GAME;
        else if (nStrikeouts == 3)
            iPhrase = PHRASE_STRUCK_OUT_THREE_TIMES;
        else if (bDidSomething)
            iPhrase = nOnBase == 3 ? PHRASE_ON_BASE_THREE_TIMES : 0;
        else if (Announcer_GetSluggingPct(at.pBatter) > 0.4f)
            iPhrase = PHRASE_HITLESS_BUT_DANGEROUS;
        else if (Announcer_Draw() < 0.5f && at.pBatter != batting.pPitcher)
            iPhrase = PHRASE_OH_FOR_THREE;
        else
            iPhrase = HitlessRemark();
    } else if (nTrips == 4 && nPitches == 0) {
        // Best news first, with exact numbers: a man with four singles and four runs batted in is
        // credited with driving in four.
        iPhrase = nExtraBases == 4   ? PHRASE_FOUR_EXTRA_BASE_HITS
                  : nRbi == 4        ? PHRASE_DROVE_IN_FOUR
                  : nStrikeouts == 4 ? PHRASE_STRUCK_OUT_FOUR_TIMES
                  : nHits == 4       ? PHRASE_FOUR_HITS
                  : nOnBase == 4     ? PHRASE_ON_BASE_FOUR_TIMES
                                     : 0;
    } else {
        // The one way to pass the turn on; a fitting moment without a phrase returns true below
        // and ends the choice in silence.
        return false;
    }
    if (iPhrase) {
        Say(iPhrase, 2.0f);
        // One word on his day is enough for one trip to the plate.
        flags.bPreviousAtBatsCalled = 1;
    }
    return true;
}

bool SwitchHitterRemarks(const Situation& at)
{
    if (!IsSwitchHitter(at.pBatter) || !at.pPitcher)
        return false;
    const bool bLefty = at.pPitcher->iThrows == HAND_LEFT;
    // The pitcher in the stored lineup snapshot. If he differs from the man now on the mound,
    // there has been a change.
    const PlayerRecord* pReplaced = g_lineupSnapshot.aTeams[1 - at.iSide].pPitcher;
    // A new man who has not thrown yet and uses the other hand makes the switch hitter change
    // sides, which is what the sentence is about.
    if (at.pPitcher->nPitchesThrown == 0 && at.iInning > 1 && pReplaced && pReplaced != at.pPitcher &&
        pReplaced->iThrows != at.pPitcher->iThrows) {
        if (!IsNamed(at.pBatter))
            return false;
        // He bats from the side opposite to the pitcher's throwing hand, so a left-hander brings
        // him to the right.
        SaySentence({LastName(at.pBatter), Phrase(bLefty ? PHRASE_SWITCHES_TO_BAT_RIGHT : PHRASE_SWITCHES_TO_BAT_LEFT)},
                    2.0f);
        return true;
    }
    // Outside a pitching change the remark is rare, one draw in twenty at a fresh count.
    if (Announcer_Draw() >= 0.05f || at.Count() != 0 || flags.bPlatoonRemarkCalled)
        return false;
    flags.bPlatoonRemarkCalled = 1;
    const int iYear = g_pGame->bSeasonGame ? g_season.iYear : EXHIBITION_STATS_YEAR;
    const BattingTotals vsLeft = Stats_GetBatting(g_pGame->pStats, at.pBatter->id, iYear, HAND_LEFT);
    const BattingTotals vsRight = Stats_GetBatting(g_pGame->pStats, at.pBatter->id, iYear, HAND_RIGHT);
    // Below 20 at bats on either side the comparison would mean little, and a general line is
    // used. The test also keeps the divisors below from being zero.
    if (vsLeft.fAtBats < 20 || vsRight.fAtBats < 20) {
        Say(bLefty ? PHRASE_SWITCH_HITTER_BATS_RIGHT_VS_LEFTY : PHRASE_SWITCH_HITTER_BATS_LEFT_VS_RIGHTY, 2.0f);
        return true;
    }
    // Slugging plus on-base. With 40 at bats, 10 hits of which 2 doubles, a triple and a home run,
    // and 10 walks: 10 + 2 + 2 + 3 is 17 bases, or 0.425; 20 times on in 50 is 0.400; together
    // 0.825.
    const auto ops = [](const BattingTotals& line) {
        const float fSlugging = (line.fHits + line.fDoubles + 2 * line.fTriples + 3 * line.fHomeRuns) / line.fAtBats;
        const float fOnBase = (line.fWalks + line.fHits) / (line.fWalks + line.fAtBats);
        return fSlugging + fOnBase;
    };
    const float fLeft = ops(vsLeft), fRight = ops(vsRight);
    // A gap of up to 0.1 passes as no difference; beyond that the better side is named.
    Say(std::fabs(fLeft - fRight) <= 0.1f ? PHRASE_SAME_FROM_BOTH_SIDES
        : fRight < fLeft                  ? PHRASE_BETTER_AGAINST_LEFTIES
                                          : PHRASE_BETTER_AGAINST_RIGHTIES,
        2.0f);
    return true;
}

/// Once a plate appearance; otherwise the count is called. False when the remark found nothing to say.
bool CountRemark(const Situation& at)
{
    // Calling the count is the usual outcome and returns true. SacrificeSpot and BigSpot are
    // therefore reached only when a remark was drawn and no phrase fitted.
    if (flags.bCountRemarkMade || at.Count() == 0 || flags.bIntentionalWalkSpoken || Announcer_Draw() >= 0.5f) {
        Announcer_CountCall();
        return true;
    }
    flags.bCountRemarkMade = 1;
    // Fewer than two out, at most two innings to follow and at most one run between the teams.
    const bool bClose = g_pGame->iOuts < 2 && at.nLeft < 3 && at.iMargin < 2;
    const bool bOnlySecond = flags.bRunnerOn2nd && !flags.bRunnerOn1st && !flags.bRunnerOn3rd;
    int iPhrase = 0;
    if (g_pGame->iBalls == 3 && g_pGame->iStrikes == 0) {
        iPhrase = PHRASE_THREE_AND_OH_GREEN_LIGHT;
    } else if (bClose && bOnlySecond) {
        const float fDraw = Announcer_Draw();
        // From 0.3 upwards no phrase is chosen, which lets the bunt and big-spot rules have a try.
        iPhrase = fDraw < 0.15f ? PHRASE_MOVE_RUNNER_TO_THIRD : fDraw < 0.3f ? PHRASE_RIGHT_SIDE_MOVES_RUNNER : 0;
    } else if (bClose && flags.bRunnerOn3rd) {
        iPhrase = Announcer_Draw() < 0.25f ? PHRASE_FLY_BALL_SCORES_HIM : PHRASE_GET_RUNNER_IN_FROM_THIRD;
    } else if (!flags.bRunnerOn1st && Announcer_IsRbiChance()) {
        iPhrase = PHRASE_CHANCE_TO_DRIVE_ONE_IN;
    }
    if (iPhrase)
        Say(iPhrase, 2.0f);
    // False leaves the flag set, so for the rest of the plate appearance the count is called
    // whenever this rule is reached.
    return iPhrase != 0;
}

bool SacrificeSpot(const Situation& at)
{
    // Since CountRemark takes every 0-0 count, this comes up at 1-0, 0-1 or 1-1. It asks for
    // nobody out, a man on first or second, a late and close game, and a weak hitter or a pitcher
    // at bat.
    if (flags.bRunnersOnRemarkCalled || g_pGame->iOuts != 0 || g_pGame->iBalls > 1 || g_pGame->iStrikes > 1 ||
        at.nLeft > 2 || !(at.abOn[0] || at.abOn[1]) || at.iMargin > 2 ||
        !(at.pBatter->fRunProduction < REGULAR_RUN_PRODUCTION || IsPitcher(at.pBatter)))
        return false;
    const float fDraw = Announcer_Draw();
    if (at.nRunners == 1)
        Say(at.abOn[2] ? PHRASE_WATCH_FOR_SQUEEZE : fDraw < 0.7f ? PHRASE_MIGHT_BUNT : PHRASE_BUNT_SITUATION, 2.0f);
    else
        Say(fDraw < 0.7f ? PHRASE_BUNT_RUNNERS_OVER : PHRASE_BUNT_SITUATION, 2.0f);
    flags.bRunnersOnRemarkCalled = 1;
    return true;
}

void BigSpot(const Situation& at)
{
    // The batter must be able to tie or win it with one swing: three down with two on leaves 1 and
    // passes, four down with two on leaves 2 and does not.
    if (at.nLeft > 1 || at.Leads() || at.nRunners == 0 || at.iMargin - at.nRunners > 1)
        return;
    if (IsPitcher(at.pBatter)) {
        Say(at.iMargin < 2 && flags.bRunnerOn2nd && flags.bRunnerOn3rd ? PHRASE_PITCHER_UP_TWO_IN_SCORING_POSITION
                                                                       : PHRASE_PITCHER_HITS_FOR_HIMSELF,
            2.0f);
        return;
    }
    const float fSlugging = Announcer_GetSluggingPct(at.pBatter);
    // The highest bar is tested first: 0.55 is a power threat, 0.05 not the hitter one would want,
    // and anything from 0.1 to 0.5 gets the neutral line.
    Say(fSlugging > 0.6f   ? PHRASE_BIG_SPOT_DANGEROUS_HITTER
        : fSlugging > 0.5f ? PHRASE_BIG_SPOT_POWER_THREAT
        : fSlugging < 0.1f ? PHRASE_BIG_SPOT_NOT_THE_HITTER
                           : PHRASE_BIG_AT_BAT,
        2.0f);
}

void ChoosePrePitchRemark()
{
    // One snapshot serves all the rules, which are tried in order of importance. The first that
    // returns true ends the choice, even if it kept silent, so moving a rule changes what the ones
    // after it get to say.
    const Situation at = ReadSituation();
    if (!at.pBatter)
        return;
    const BattingTotals game = GameBatting(at.pBatter);
    const PitchingTotals pitching = GamePitching(at.pPitcher);
    if (CycleWatch(at, game))
        return;
    if (g_pGame->bSeasonGame && at.Count() == 0 &&
        Stats_GetBatting(g_pGame->pStats, at.pBatter->id, YEAR_CAREER).fAtBats == 0) {
        Say(PHRASE_FIRST_AT_BAT_OF_SEASON, 2.0f);
        return;
    }
    if (BackFromInjury() || JustCalledUp() || DesignatedHitterRemark(at))
        return;
    if (OutStreak(at))
        return;
    if (PitchCountRemark(at, pitching) || Announcer_PennantRaceRemark(at.iSide, at.iInning) || TurnaroundRemarks(at) ||
        HitsInTheHalf(at) || WildnessRemark(at, pitching))
        return;
    // Recalling an earlier trip goes before the sum of his day; both share a flag, so swapping
    // them would change which is heard.
    if (PreviousTrips(at, game) || GameLineRemark(at, game) || SwitchHitterRemarks(at))
        return;
    if (CountRemark(at))
        return;
    if (!SacrificeSpot(at))
        BigSpot(at);
}

} // namespace

void Announcer_BatterUp()
{
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    // Repeated calls for the same batter do nothing. If speech is not allowed now, he is not
    // recorded either, and a later call can still introduce him.
    if (!Announcer_MaySpeak() || pBatter == g_announcer.pIntroducedBatter)
        return;
    g_announcer.pIntroducedBatter = pBatter;
    g_announcer.pReactingBatter = nullptr;
    IntroduceTheBatter();
    // The introduction comes from the stadium banks, so it does not wait for this one; the scene
    // does need it.
    if (Sound_IsBankLoaded(SOUND_BANK_ANNOUNCER_GENERIC))
        SetTheScene();
}

void Announcer_PrePitchRemark()
{
    const bool bMaySpeak = Announcer_MaySpeakGeneric() && g_pGame->iMode == GAME_MODE_NORMAL && !flags.bPickoffThrown;
    if (bMaySpeak)
        ChoosePrePitchRemark();
    // Lifted whether or not a remark was made, so the block does not outlast this pitch.
    flags.bCountCallBlocked = 0;
}

bool Announcer_IsRbiChance()
{
    // Reads the game afresh rather than taking a Situation, as it can be called from outside these
    // rules too.
    const Situation at = ReadSituation();
    if (at.iMargin >= 4 || at.nRunners == 0 || !at.pBatter)
        return false;
    if (at.iInning >= at.nInnings - 3 && at.Trails() && at.nOther <= at.nOwn + at.nRunners + 1)
        return false;
    // The runner must be on second or third and the batter in the top class; a regular below 15
    // does not count.
    return at.pBatter->fRunProduction >= STAR_RUN_PRODUCTION && (at.abOn[1] || at.abOn[2]);
}

void Announcer_BatterUpNotes()
{
    // After the third out the half is over and a note on the batter would come too late.
    if (!Announcer_MaySpeakGeneric() || g_pGame->iOuts >= 3)
        return;
    const Situation at = ReadSituation();
    if (!at.pBatter)
        return;
    const BattingTotals game = GameBatting(at.pBatter);
    // All four kinds of hit, whereas CycleWatch looks for exactly three.
    const bool bCycle = game.fDoubles > 0 && game.fTriples > 0 && game.fHomeRuns > 0 &&
                        game.fHits > static_cast<float>(ExtraBaseHits(game));
    constexpr float NOTE_SECONDS = 5.0f;
    if (bCycle && !flags.bCycleCallBlocked) {
        flags.bCycleCallBlocked = 1;
        // Both this and the two notes below stay valid for five seconds, longer than the remarks
        // before a pitch.
        Say(PHRASE_HIT_FOR_THE_CYCLE, NOTE_SECONDS);
    } else if (flags.iLeadoffSlot == (g_pGame->pBatting->iBatter + 1) % 9) {
        Say(PHRASE_WHOLE_LINEUP_HAS_BATTED, NOTE_SECONDS);
    } else if (Announcer_RunExpectancy(g_pGame->iOuts, at.abOn[0], at.abOn[1], at.abOn[2]) >= 1.4f &&
               g_announcer.saved.fInningPitching.fRuns <= 2 && !flags.abLeverageCalled[at.iSide] &&
               Announcer_Draw() < 0.5f) {
        // Set only when the note is really made; the draw comes last in the test, so a poor one
        // leaves the chance open.
        flags.abLeverageCalled[at.iSide] = 1;
        Say(PHRASE_CHANCE_FOR_A_BIG_INNING, NOTE_SECONDS);
    }
}

void Announcer_PitcherLine()
{
    if (!Announcer_MaySpeakGeneric())
        return;
    const Situation at = ReadSituation();
    const PitchingTotals line = GamePitching(at.pPitcher);
    const int nWalks = static_cast<int>(line.fWalks);
    // Walks per out. Without an out it is set to 1, which avoids dividing by zero and counts as
    // poor control. For the three-walk lines below, 24 outs give 0.125 and a long outing, 13 to 23
    // outs the middle phrase, 12 or fewer "already".
    const float fRatio = line.fOuts > 0 ? line.fWalks / line.fOuts : 1.0f;
    // After the call of the pitch that put him on, which waits half a second before it is said.
    constexpr float LINE_SECONDS = 3.0f, LINE_DELAY_SECONDS = 1.5f;
    // Hides the outer function to put the same delay on each line here. The :: is needed, since
    // the plain name would mean the lambda being defined.
    const auto Say = [](int iPhrase, float fValidSeconds) { ::Say(iPhrase, fValidSeconds, LINE_DELAY_SECONDS); };
    // Comes before the line for eight walks: eight in 15 outs is 0.53 and counts as a struggle,
    // eight in 20 outs is 0.4 and gets the number.
    if (nWalks > 5 && nWalks < 15 && fRatio > 0.5f)
        Say(PHRASE_STRUGGLING_WITH_CONTROL, LINE_SECONDS);
    else if (nWalks == 8)
        Say(PHRASE_UP_TO_EIGHT_WALKS, LINE_SECONDS);
    else if (at.nRunners == 3)
        Say(PHRASE_AND_NOW_BASES_LOADED, LINE_SECONDS);
    else if (flags.bIntentionalWalkSpoken && flags.iPaCallCount >= 3)
        // An intentional walk, already talked about.
        flags.bPitcherLineCalled = 1;
    else if (nWalks == 3)
        Say(fRatio < 0.13f   ? PHRASE_THREE_WALKS_LONG_OUTING
            : fRatio < 0.25f ? PHRASE_THREE_WALKS_ISSUED
                             : PHRASE_WALKED_THREE_ALREADY,
            LINE_SECONDS);
    else if (nWalks < 3 && fRatio < 0.1f && at.iInning >= 6 && !flags.bIntentionalWalkCalled &&
             g_announcer.pControlRemarkPitcher != at.pPitcher) {
        // Remembers the pitcher praised, so he does not hear it again until another has been. With
        // two walks it takes 21 outs to get below 0.1.
        g_announcer.pControlRemarkPitcher = at.pPitcher;
        Say(PHRASE_GOOD_CONTROL_UNUSUAL, LINE_SECONDS);
    } else if (const int iHalf = 2 * at.iInning + at.iSide; g_announcer.iFreeBaseRemarkHalf != iHalf) {
        // Said of any walk, so once a half-inning.
        g_announcer.iFreeBaseRemarkHalf = iHalf;
        Say(PHRASE_TAKES_HIS_BASE, LINE_SECONDS);
    }
    // Set whichever branch was taken, including the silent ones, so the walk counts as dealt with.
    flags.bPitcherLineCalled = 1;
}
