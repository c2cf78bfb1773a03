// What the substitutions made during a pause sound like: relievers getting loose, then one sentence on the new
// pitcher or the double switch, pinch hitters and runners, the new fielders, and a word on the pitcher who has left.
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/CallKit.h"
#include "Audio/announcer/Calls.h"
#include "Audio/announcer/StarTables.h"
#include "game/ScoreBook.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// Compared with Changes::n, which counts differences rather than players, so far fewer than eleven
// new men can reach it.
constexpr int MANY_CHANGES = 11;
constexpr float SENTENCE_VALID_SECONDS = 5.0f;
constexpr float WARMUP_VALID_SECONDS = 12.0f;
// Stands in for the innings of a pitcher who got nobody out, to avoid dividing by zero. One run
// then gives about 30,000 runs per inning, well past any limit in the verdict, while no runs still
// gives 0.
constexpr float NO_OUTS_INNINGS = 0.0000333f;

/// The parts of the sentence, in groups that are said whole or not at all.
class Sentence {
public:
    /// A group that would not fit, or that holds a part already said, is left out: each part has only one link
    /// onward, so a part that came round again would carry the sentence off to the wrong name.
    bool Add(std::initializer_list<SoundRef> group)
    {
        // Everything is checked before anything is inserted, so a refused group leaves the
        // sentence as it was. A group that fills the chain exactly is accepted. Parts are compared
        // with those already in the sentence, not with one another inside the group.
        if (m_parts.size() + group.size() > SPEECH_CHAIN_SIZE || std::ranges::any_of(group, [&](SoundRef part) {
                return std::ranges::find(m_parts, part) != m_parts.end();
            })) {
            return false;
        }
        m_parts.insert(m_parts.end(), group);
        return true;
    }

    /// Names, a phrase, and a name: the phrase drawn first, or another take of it when that one was said already.
    void AddPairing(SoundRef first, std::span<const int> takes, int iDrawn, SoundRef second)
    {
        // iDrawn must be a valid index into takes. The loop below helps only when the phrase was
        // the obstacle; if a name has been said already or there is no room, each take is refused
        // and the pairing is left out.
        if (Add({first, Announcer_Phrase(takes[iDrawn]), second})) {
            return;
        }
        for (int iTake : takes) {
            if (Add({first, Announcer_Phrase(iTake), second})) {
                return;
            }
        }
    }

    // The result of Add is dropped, so a phrase that is refused simply goes missing.
    void AddPhrase(int iPhrase) { Add({Announcer_Phrase(iPhrase)}); }

    // The reference is good only as long as the Sentence lives, and adding parts can invalidate
    // iterators into it.
    const std::vector<SoundRef>& Parts() const { return m_parts; }

private:
    std::vector<SoundRef> m_parts;
};

// What differs between the snapshot taken before the pause and the game now. The pitching and slot
// fields concern the side in the field; the pinch hitter and runners concern the side at bat.
struct Changes {
    // Number of differences found. One man may add several.
    int n = 0;
    const PlayerRecord* pOldPitcher = nullptr;
    const PlayerRecord* pNewPitcher = nullptr;
    bool bPitchingChange = false;
    bool bDoubleSwitch = false;
    // Stays -1 unless the pitching change finds a slot for the old pitcher.
    int iOldPitcherSlot = -1;
    bool bPinchHitter = false;
    // Indexed by base, holding the man who was replaced. Null means that the runner there isn't a
    // substitute.
    const PlayerRecord* apReplacedRunners[3] = {};
    bool abSubstituted[LINEUP_SIZE] = {};
};

// Compares g_lineupSnapshot with the present lineups, slot by slot and by pointer. If the pitcher
// in slot 8 and the shortstop in slot 3 are replaced by a new shortstop and a new pitcher in those
// slots, the count is 5: one for the pitching change, two for each slot's new player and new
// position.
Changes CountChanges(const GameRecord& game, int f, int b)
{
    const LineupSnapshot::Team& fieldingBefore = g_lineupSnapshot.aTeams[f];
    const LineupSnapshot::Team& battingBefore = g_lineupSnapshot.aTeams[b];
    const TeamBlock& fielding = game.aTeams[f];
    const TeamBlock& batting = game.aTeams[b];
    Changes changes;
    changes.pOldPitcher = fieldingBefore.pPitcher;
    changes.pNewPitcher = fielding.pPitcher;
    if (changes.pOldPitcher != changes.pNewPitcher) {
        changes.bPitchingChange = true;
        ++changes.n;
        int iNewSlot = -1;
        for (int i = 0; i < LINEUP_SIZE; ++i) {
            if (fieldingBefore.aLineup[i].pPlayer == changes.pOldPitcher) {
                changes.iOldPitcherSlot = i;
            }
            if (fielding.aLineup[i].pPlayer == changes.pNewPitcher) {
                iNewSlot = i;
            }
        }
        // When the old pitcher can't be found by pointer, the slot that held the pitcher's
        // position takes his place.
        if (changes.iOldPitcherSlot < 0) {
            for (int i = 0; i < LINEUP_SIZE; ++i) {
                if (fieldingBefore.aLineup[i].iPosition == POSITION_PITCHER) {
                    changes.iOldPitcherSlot = i;
                }
            }
        }
        // A double switch means that the new pitcher bats in another slot. Old slot 8 and new slot
        // 3 qualify; 8 and 8 do not, and neither does a new pitcher with no batting slot, whose
        // index stays -1.
        changes.bDoubleSwitch =
            changes.iOldPitcherSlot >= 0 && changes.pNewPitcher && iNewSlot >= 0 && changes.iOldPitcherSlot != iNewSlot;
    }
    for (int i = 0; i < LINEUP_SIZE; ++i) {
        if (fielding.aLineup[i].pPlayer != fieldingBefore.aLineup[i].pPlayer) {
            ++changes.n;
            changes.abSubstituted[i] = true;
        }
        // The comparison adds 0 or 1, on top of any new player counted above. It also catches a
        // man who stays in the game and moves to another position.
        changes.n += fielding.aLineup[i].iPosition != fieldingBefore.aLineup[i].iPosition;
    }
    for (int i = 0; i < LINEUP_SIZE; ++i) {
        const PlayerRecord* pNew = batting.aLineup[i].pPlayer;
        if (pNew == battingBefore.aLineup[i].pPlayer) {
            continue;
        }
        // A new man in the current batter's slot is the pinch hitter. The loop moves on at once so
        // that he isn't looked for among the runners too.
        if (i == batting.iBatter) {
            changes.bPinchHitter = true;
            ++changes.n;
            continue;
        }
        // Any other new man on the batting side counts only if he now stands on a base.
        for (int iBase = 0; iBase < 3; ++iBase) {
            if (game.apRunners[iBase] == pNew) {
                ++changes.n;
                changes.apReplacedRunners[iBase] = battingBefore.aLineup[i].pPlayer;
            }
        }
    }
    return changes;
}

/// The closer's own line, from the table that comes with the banks; 0 when he is not in it.
int CloserLine(const PlayerRecord* pPitcher)
{
    // Read on the first call and kept for the rest of the program, so later changes to the table
    // aren't picked up.
    static const std::vector<StarRecord> table = Announcer_ReadStarTable(CLOSER_TABLE);
    const StarRecord* pRow = Announcer_FindStar(table, pPitcher);
    return pRow ? pRow->aiSounds[0] : 0;
}

bool IsPitchersSpotDue(const TeamBlock& fielding, int iSlot)
{
    // Looks at three slots starting from iBatter and wraps at the end of the order. With nine
    // slots and iBatter at 7, those are 7, 8 and 0.
    for (int k = 0; k < 3; ++k) {
        if ((fielding.iBatter + k) % LINEUP_SIZE == iSlot) {
            return true;
        }
    }
    return false;
}

// Adds at most one group, from the first case that fits: double switch, save, poor warm-up,
// closer, then the ordinary change. A group that Add refuses isn't replaced by a later case. r0 is
// the draw made at the start of Announcer_LineupChange.
void AddPitcherPart(Sentence* pSentence, const Changes& changes, float r0, int f, int b)
{
    const GameRecord& game = *g_pGame;
    const TeamBlock& fielding = game.aTeams[f];
    const int iInnings = game.settings.iInnings;
    if (changes.bDoubleSwitch) {
        // The remark that the spot comes up soon is made only before the last scheduled inning.
        const bool bSoon = game.iInning < iInnings && IsPitchersSpotDue(fielding, changes.iOldPitcherSlot);
        pSentence->AddPhrase(bSoon ? PHRASE_DOUBLE_SWITCH_PITCHER_DUE : PHRASE_DOUBLE_SWITCH);
        return;
    }
    if (!changes.bPitchingChange || !changes.pNewPitcher) {
        return;
    }
    const PlayerRecord* N = changes.pNewPitcher;
    // The save lines belong to the last scheduled inning exactly, so extra innings go on to the
    // cases below.
    if (Call_HasFullName(N) && (N->bSaveByLead || N->bSaveByTyingRun) && game.iInning == iInnings) {
        if (Announcer_Draw() >= 0.5f) {
            pSentence->AddPhrase(PHRASE_PITCHER_TO_CLOSE_IT_OUT);
        } else {
            pSentence->Add({Call_FullName(N), Announcer_Phrase(PHRASE_PITCHER_IN_WITH_SAVE_ON_LINE)});
        }
        return;
    }
    const float w = N->fWarmUp;
    // Below 0.5 the warm-up is the story, whoever the pitcher is: 0 gives the cold line, 0.1
    // barely warm, 0.3 not loose.
    if (w < 0.5f) {
        pSentence->AddPhrase(w == 0.0f  ? PHRASE_PITCHER_COLD
                             : w < 0.2f ? PHRASE_PITCHER_BARELY_WARM
                                        : PHRASE_PITCHER_NOT_LOOSE);
        return;
    }
    if (N->iMainPosition == POSITION_PITCHER && N->iRole == ROLE_CLOSER) {
        // The chance that the closer's own line is looked up: certain outside a season game,
        // otherwise 0.4 or 0.8 by the league of the side at bat.
        float T = 1.0f;
        if (game.bSeasonGame) {
            T = g_season.aTeams[game.aTeams[b].iTeam].iLeague == LEAGUE_AMERICAN ? 0.4f : 0.8f;
        }
        // In a nine-inning game this covers the first seven innings; from the eighth on he may get
        // his own line.
        if (game.iInning < iInnings - 1) {
            pSentence->AddPhrase(PHRASE_CLOSER_EARLY);
        } else {
            // The table isn't consulted when the draw is too high. Both that and a closer with no
            // entry give 0, which selects the general line.
            const int iOwnLine = r0 < T ? CloserLine(N) : 0;
            pSentence->AddPhrase(iOwnLine != 0 ? iOwnLine : PHRASE_PITCHER_TO_CLOSE_IT_OUT);
        }
        return;
    }
    const PlayerRecord* pOld = changes.pOldPitcher;
    // The arm is worth mentioning when it differs from the old pitcher's, so a pitcher of the same
    // hand is named instead. With no old pitcher this is false, and the phrase goes by hand.
    const bool bSameArm = pOld && pOld->iThrows == N->iThrows;
    if (bSameArm && Call_HasFullName(N)) {
        pSentence->Add({Call_FullName(N), Announcer_Phrase(PHRASE_PITCHER_COMES_IN)});
    } else {
        pSentence->AddPhrase(N->iThrows == HAND_LEFT ? PHRASE_LEFTY_COMES_IN : PHRASE_RIGHTY_COMES_IN);
    }
}

void AddPinchParts(Sentence* pSentence, const Changes& changes, int b)
{
    const TeamBlock& batting = g_pGame->aTeams[b];
    if (changes.bPinchHitter) {
        const PlayerRecord* pNew = batting.Batter();
        // The replaced batter comes from the snapshot, at the same slot, because the present
        // lineup no longer holds him.
        const PlayerRecord* pOld = g_lineupSnapshot.aTeams[b].aLineup[batting.iBatter].pPlayer;
        // The phrase links two names, so both must be available or nothing is said.
        if (Call_HasFullName(pNew) && Call_HasFullName(pOld)) {
            const float r2 = Announcer_Draw();
            const int iPhrase = r2 < 0.3f   ? PHRASE_PINCH_HITS_FOR
                                : r2 < 0.5f ? PHRASE_BATS_FOR
                                            : PHRASE_BATS_IN_PLACE_OF;
            pSentence->Add({Call_FullName(pNew), Announcer_Phrase(iPhrase), Call_FullName(pOld)});
        }
    }
    for (int iBase = 0; iBase < 3; ++iBase) {
        const PlayerRecord* pOld = changes.apReplacedRunners[iBase];
        const PlayerRecord* pRunner = g_pGame->apRunners[iBase];
        if (pOld && Call_HasFullName(pRunner) && Call_HasFullName(pOld)) {
            // Two wordings let two pinch runners be announced in one sentence, since Add refuses a
            // phrase already used. A third would find both taken and be left out.
            constexpr int TAKES[] = {PHRASE_RUNS_FOR, PHRASE_GOES_IN_TO_RUN_FOR};
            pSentence->AddPairing(Call_FullName(pRunner), TAKES, Announcer_Draw() >= 0.5f ? 0 : 1, Call_FullName(pOld));
        }
    }
}

// Returns 0 for a position with no phrase, which callers must test before using it. r3 matters
// only for the infield positions that have two takes.
int PositionPhrase(int iPosition, float r3)
{
    const bool bFirstTake = r3 < 0.5f;
    switch (iPosition) {
    case POSITION_CATCHER: return PHRASE_SUB_CATCHER;
    case POSITION_FIRST_BASE: return bFirstTake ? PHRASE_SUB_FIRST_BASE_A : PHRASE_SUB_FIRST_BASE_B;
    case POSITION_SECOND_BASE: return bFirstTake ? PHRASE_SUB_SECOND_BASE_A : PHRASE_SUB_SECOND_BASE_B;
    case POSITION_THIRD_BASE: return bFirstTake ? PHRASE_SUB_THIRD_BASE_A : PHRASE_SUB_THIRD_BASE_B;
    case POSITION_SHORTSTOP: return bFirstTake ? PHRASE_SUB_SHORTSTOP_A : PHRASE_SUB_SHORTSTOP_B;
    case POSITION_LEFT_FIELD: return PHRASE_SUB_LEFT_FIELD;
    case POSITION_CENTER_FIELD: return PHRASE_SUB_CENTER_FIELD;
    case POSITION_RIGHT_FIELD: return PHRASE_SUB_RIGHT_FIELD;
    default: return 0;
    }
}

/// The new fielders; returns the last of them, or null.
const PlayerRecord* AddDefensiveParts(Sentence* pSentence, const Changes& changes, int f)
{
    const PlayerRecord* pLast = nullptr;
    for (int i = 0; i < LINEUP_SIZE; ++i) {
        const LineupSlot& slot = g_pGame->aTeams[f].aLineup[i];
        // The pitcher is left to AddPitcherPart, which has already dealt with him.
        if (!changes.abSubstituted[i] || slot.iPosition == POSITION_PITCHER) {
            continue;
        }
        // Recorded before the checks on phrase and name, so the man returned may be one whom the
        // sentence doesn't mention.
        pLast = slot.pPlayer;
        const int iPhrase = PositionPhrase(slot.iPosition, Announcer_Draw());
        // A designated hitter has no place in the field to be named for.
        if (iPhrase != 0 && Call_HasFullName(slot.pPlayer)) {
            pSentence->Add({Call_FullName(slot.pPlayer), Announcer_Phrase(iPhrase)});
        }
    }
    return pLast;
}

// Judges the departing pitcher by runs and baserunners per inning, adds at most one group, and
// then resets the side's record for his successor.
void AddOutingVerdict(Sentence* pSentence, const PlayerRecord* P, int f, int b)
{
    AnnouncerFlags& flags = Announcer_Flags();
    const GameRecord& game = *g_pGame;
    if (Call_HasFullName(P)) {
        const PitchingTotals line = Stats_GetPitching(game.pStats, P->id, YEAR_GAME);
        const float O = line.fOuts;
        const float BR = line.fHits + line.fWalks + line.fHitBatters;
        // Built from outs, hits, walks and hit batters, so a batter who reached in some other way
        // isn't included.
        const float BF = O + BR;
        const float IP = O > 0.0f ? O / 3.0f : NO_OUTS_INNINGS;
        // Runs are those the opponents scored since the baseline stored for this side, not the
        // pitcher's own total. If their score went from 2 to 4 while he got 6 outs, that is 2 runs
        // in 2 innings, or 1.0.
        const float RPI = (game.aiRuns[b] - flags.aiOpponentRunsAtEntry[f]) / IP;
        const float BRI = BR / IP;
        const bool E = flags.abEjectedWhileFielding[f] != 0;
        const bool bLeading = game.aiRuns[f] > game.aiRuns[b];
        const SoundRef name = Call_FullName(P);
        // A milder compliment for at least two innings at half a run or less per inning. It
        // reaches pitchers whom the praise below excludes, such as one who isn't the pitcher of
        // record or whose side isn't ahead.
        const auto fallback = [&] {
            if (O >= 6.0f && RPI <= 0.5f && !E) {
                pSentence->Add({Announcer_Phrase(PHRASE_VERDICT_SOLID_EFFORT_FROM), name});
            }
        };
        if (RPI < 1.0f) {
            if (BF >= 6.0f && RPI >= 2.0f / 3.0f && BRI >= 2.0f) {
                pSentence->Add({Announcer_Phrase(PHRASE_VERDICT_THAT_WILL_DO_IT_FOR), name});
            } else if (P == g_scoring.pPitcherOfRecord && !E && bLeading && O >= 15.0f && RPI <= 0.2f && BRI <= 1.0f) {
                // Needs five innings. A pitcher of record who leaves with the lead after 18 outs,
                // 1 run and 5 baserunners has about 0.17 runs and 0.83 baserunners per inning, and
                // qualifies. With 12 outs he could reach no more than the next line.
                pSentence->Add({name, Announcer_Phrase(PHRASE_VERDICT_TERRIFIC_OUTING)});
            } else if (P == g_scoring.pPitcherOfRecord && !E && bLeading && O >= 6.0f && RPI <= 1.0f / 3.0f &&
                       BRI <= 1.0f) {
                pSentence->Add({Announcer_Phrase(PHRASE_VERDICT_FINE_JOB_BY), name});
            } else if (P == g_scoring.pPitcherOfRecord && !E && bLeading && O >= 6.0f && RPI <= 1.0f / 3.0f &&
                       BRI <= 2.0f) {
                pSentence->Add({name, Announcer_Phrase(PHRASE_VERDICT_DID_HIS_JOB)});
            } else {
                fallback();
            }
        } else if (RPI >= 2.0f && BF >= 4.0f) {
            // The harsh lines ask for at least four batters faced, so one short appearance isn't
            // condemned. A man who walks his only batter and sees him score has a huge rate but
            // gets the neutral line at the end.
            pSentence->AddPhrase(PHRASE_VERDICT_HIT_AROUND);
        } else if (RPI >= 1.5f && BF >= 4.0f) {
            pSentence->AddPhrase(PHRASE_VERDICT_DIDNT_HAVE_IT);
        } else if (BRI >= 2.0f && BF >= 4.0f) {
            pSentence->Add({name, Announcer_Phrase(PHRASE_VERDICT_TRAFFIC_ON_BASE)});
        } else {
            pSentence->Add({Announcer_Phrase(PHRASE_VERDICT_THAT_WILL_DO_IT_FOR), name});
        }
    }
    // Both resets stand outside the name check because the next pitcher needs a fresh start even
    // when this one couldn't be named.
    flags.abEjectedWhileFielding[f] = 0;
    flags.aiOpponentRunsAtEntry[f] = game.aiRuns[b];
}

} // namespace

void Announcer_CheckBullpen()
{
    for (int iTeam = 0; iTeam < NUM_SIDES; ++iTeam) {
        const LineupSnapshot::Team& before = g_lineupSnapshot.aTeams[iTeam];
        for (const PlayerRecord* pWarming : g_pGame->aTeams[iTeam].apWarmingUp) {
            // Each pitcher is compared with both old places, so two men who merely swapped places
            // in the bullpen aren't announced again.
            if (pWarming && pWarming != before.apWarming[0] && pWarming != before.apWarming[1]) {
                Announcer_BullpenWarmupCall(pWarming);
            }
        }
    }
}

void Announcer_BullpenWarmupCall(const PlayerRecord* pPitcher)
{
    if (!Announcer_MaySpeakGeneric() || !pPitcher) {
        return;
    }
    const float r = Announcer_Draw();
    // This comes before the closer's branch, so a closer without a recorded name gets no call
    // either, though his line doesn't use it.
    if (!Call_HasFullName(pPitcher)) {
        return;
    }
    if (pPitcher->iRole == ROLE_CLOSER) {
        Call_Say(PHRASE_BULLPEN_CLOSER_WARMING, WARMUP_VALID_SECONDS);
    } else if (r < 0.3f) {
        Announcer_SaySentence({Call_FullName(pPitcher), Announcer_Phrase(PHRASE_BULLPEN_GETTING_LOOSE)},
                              WARMUP_VALID_SECONDS);
    } else {
        // Over all draws, the name comes first in 30 percent of the calls, the stirring lead is
        // used in 30 and the warming-up lead in 40.
        const int iLead = r >= 0.6f ? PHRASE_BULLPEN_WARMING_UP_IS : PHRASE_BULLPEN_STIRRING;
        Announcer_SaySentence({Announcer_Phrase(iLead), Call_FullName(pPitcher)}, WARMUP_VALID_SECONDS);
    }
}

void Announcer_LineupChange()
{
    const float r0 = Announcer_Draw();
    if (!Announcer_MaySpeakGeneric() || g_pGame->iMode != GAME_MODE_NORMAL) {
        return;
    }
    // Done before the lineups are compared, so a reliever getting loose is announced even when
    // nobody has been replaced.
    if (g_pGame->settings.bPitcherWarmup) {
        Announcer_CheckBullpen();
    }
    // Emptied before the early return below, so a pause without changes doesn't leave the last
    // sentence in place.
    g_announcer.nLineupSentence = 0;
    const int b = g_pGame->iSideAtBat;
    const int f = 1 - b;
    const Changes changes = CountChanges(*g_pGame, f, b);
    if (changes.n == 0) {
        return;
    }
    Sentence sentence;
    const PlayerRecord* pLastFielder = nullptr;
    if (changes.n >= MANY_CHANGES) {
        sentence.AddPhrase(r0 < 0.3f   ? PHRASE_MANY_CHANGES_A
                           : r0 < 0.6f ? PHRASE_MANY_CHANGES_B
                                       : PHRASE_MANY_CHANGES_C);
    } else {
        // The order of these calls is the order in the sentence, and it also sets priority: what
        // comes first takes the room and the phrases, and later groups may be refused.
        AddPitcherPart(&sentence, changes, r0, f, b);
        AddPinchParts(&sentence, changes, b);
        pLastFielder = AddDefensiveParts(&sentence, changes, f);
    }
    // Runs after the many-changes line as well, because the call also resets the run baseline and
    // the ejection flag for the new pitcher.
    if (changes.bPitchingChange) {
        AddOutingVerdict(&sentence, changes.pOldPitcher, f, b);
    }
    const std::vector<SoundRef>& parts = sentence.Parts();
    for (const SoundRef& part : parts) {
        // Keeps a copy of the sentence in g_announcer. The limit in Sentence::Add bounds how many
        // parts are written here.
        g_announcer.aLineupSentence[g_announcer.nLineupSentence++] = part;
    }
    // There can be changes and still no words, for instance when only positions were swapped or a
    // substitute has no recorded name.
    if (!parts.empty()) {
        Announcer_SaySentence(parts, SENTENCE_VALID_SECONDS);
    }
    // Null when no fielder was replaced and also after the many-changes line, so neither case is
    // followed by a signature call.
    if (pLastFielder) {
        Announcer_LineupSignatureCall(pLastFielder);
    }
}
