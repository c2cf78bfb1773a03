#include "shell/season/GameSummary.h"

#include "base/Text.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "shell/season/BoxScore.h"
#include "shell/season/BoxScoreText.h"

#include <algorithm>

namespace {

constexpr int STRIKE_THREE = 3;
constexpr int FIRST_BASE = 1;

constexpr const char* FIELDER_WORDS[] = {"pitcher",   "catcher", "first",  "second", "third",
                                         "shortstop", "left",    "center", "right",  "DH"};
constexpr const char* BASE_NAMES[] = {"home plate", "first base", "second base", "third base", "home plate"};

using Events = std::span<const GameEvent>;

struct HalfInning {
    int iInning = 0;
    int iSide = SIDE_VISITORS;
    int nHits = 0;
    int nErrors = 0;
};

/// A plate appearance is told from its last event back to its first, so that each is met knowing how it turned out.
struct Sentence {
    std::string text;
    int nOuts = 0;
    int nHits = 0;
    int nErrors = 0;
    int iPutoutBase = 0;
    bool bBatterRetired = false;   ///< Known beforehand, since errors are logged after the outs of their play.
    bool bOutOnGroundBall = false; ///< Somebody was put out on it, so that he reached on a fielder's choice.
    bool bDroppedThirdStrike = false;
    bool bSacrificeFly = false;
    bool bSacrificeBunt = false;
    bool bMisplayed = false;                      ///< A fielder's error, known beforehand.
    bool bSafeOnSacrifice = false;                ///< Until the error that kept him safe is told with his sacrifice.
    const GameEvent* pBatterOutAtFirst = nullptr; ///< His force or tag there, known beforehand.
    bool bBatterOutTold = false;                  ///< His own result says it, so he is not named with the men out.
    const GameEvent* pGroundBallTold = nullptr;   ///< Its result counts the men forced after it.

    void Say(const std::string& phrase) { text.append(text.empty() ? "" : ", ").append(phrase); }
};

const char* FielderWord(int iPosition)
{
    return FIELDER_WORDS[std::clamp<int>(iPosition, POSITION_PITCHER, POSITION_DH) - 1];
}

const char* BaseName(int iBase)
{
    return BASE_NAMES[std::clamp(iBase, 0, 4)];
}

const char* Plural(int nCount)
{
    return nCount == 1 ? "" : "s";
}

/// Most events name the batter second. A name is looked up only where a sentence says it, since most events say
/// nothing.
const std::string& Batter(const GameEvent& event)
{
    return BoxScore_FullName(event.idPlayerB);
}

bool RetiresBatter(const GameEvent& event)
{
    return event.iType == EVENT_FLY_OUT || event.iType == EVENT_FOUL_OUT ||
           (event.iType == EVENT_FORCE_OUT && event.iValue == FIRST_BASE);
}

bool IsStrikeThree(const GameEvent& event)
{
    const bool bStrike = event.iType == EVENT_CALLED_STRIKE || event.iType == EVENT_SWINGING_STRIKE;
    return (bStrike && event.iStrikes == STRIKE_THREE) || event.iType == EVENT_BUNT_STRIKEOUT;
}

/// Strike three, unless it got away and let him run.
bool IsStruckOut(Events events)
{
    return std::ranges::any_of(events, IsStrikeThree) && std::ranges::none_of(events, [](const GameEvent& event) {
               return event.iType == EVENT_DROPPED_THIRD_STRIKE;
           });
}

bool IsOutOnBases(const GameEvent& event)
{
    return event.iType == EVENT_FORCE_OUT || event.iType == EVENT_TAG_OUT;
}

/// An error of a fielder on the play, as against a wild throw on a pickoff attempt.
bool IsMisplay(const GameEvent& event)
{
    return event.iType == EVENT_FIELDING_ERROR || event.iType == EVENT_DROPPED_THROW ||
           (event.iType == EVENT_THROWING_ERROR && event.iValue != 1);
}

/// Forced there, or tagged anywhere but at second or third: on his way to first, or back to it.
const GameEvent* FindBatterOutAtFirst(Events events, int idBatter)
{
    const auto out = std::ranges::find_if(events, [idBatter](const GameEvent& event) {
        if (!IsOutOnBases(event) || event.idPlayerB != idBatter) {
            return false;
        }
        return event.iType == EVENT_FORCE_OUT ? event.iValue == FIRST_BASE : event.iValue != 2 && event.iValue != 3;
    });
    return out != events.end() ? &*out : nullptr;
}

/// A ball in play, a walk, a strikeout or a misplay, each of which has its own words for the batter.
bool TellsWhatTheBatterDid(const GameEvent& event)
{
    switch (event.iType) {
    case EVENT_GROUND_BALL:
    case EVENT_FLY_OUT:
    case EVENT_FOUL_OUT:
    case EVENT_SINGLE:
    case EVENT_DOUBLE:
    case EVENT_TRIPLE:
    case EVENT_HOME_RUN:
    case EVENT_INSIDE_PARK_HOME_RUN:
    case EVENT_SACRIFICE_FLY:
    case EVENT_SACRIFICE_BUNT:
    case EVENT_FIELDING_ERROR:
    case EVENT_THROWING_ERROR:
    case EVENT_DROPPED_THROW:
    case EVENT_WALK:
    case EVENT_INTENTIONAL_WALK:
    case EVENT_HIT_BY_PITCH:
    case EVENT_DROPPED_THIRD_STRIKE: return true;
    default: return IsStrikeThree(event);
    }
}

/// Only an infielder's first touch is logged as a ground ball: on a ball that an outfielder fielded first, a man ahead
/// of the batter was forced while he reached, and nothing else says what he did.
bool IsFieldersChoiceOnAnOutfielder(Events events, int idBatter)
{
    const bool bManAheadForced = std::ranges::any_of(events, [idBatter](const GameEvent& event) {
        return event.iType == EVENT_FORCE_OUT && event.idPlayerB != idBatter;
    });
    return bManAheadForced && std::ranges::none_of(events, TellsWhatTheBatterDid) &&
           !FindBatterOutAtFirst(events, idBatter);
}

/// Whether a man was forced or tagged out after the ball was grounded.
bool HasOutOnGroundBall(Events events)
{
    const auto groundBall = std::ranges::find(events, EVENT_GROUND_BALL, &GameEvent::iType);
    return groundBall != events.end() && std::any_of(groundBall, events.end(), IsOutOnBases);
}

void SayOut(Sentence& sentence, const std::string& phrase)
{
    sentence.Say(phrase);
    ++sentence.nOuts;
}

void SayHit(Sentence& sentence, const GameEvent& event)
{
    constexpr const char* HITS[] = {" singled", " doubled", " tripled", " HOMERED", " hit an inside-the-park HOME RUN"};
    sentence.Say(Batter(event) + HITS[event.iType - EVENT_SINGLE]);
    ++sentence.nHits;
}

void SayError(Sentence& sentence, const GameEvent& event)
{
    const std::string error =
        BoxScore_FullName(event.idPlayerA) + (event.iType == EVENT_FIELDING_ERROR   ? " committed a fielding error"
                                              : event.iType == EVENT_THROWING_ERROR ? " committed a throwing error"
                                                                                    : " dropped a throw");
    if (event.iType == EVENT_THROWING_ERROR && event.iValue == 1) {
        sentence.Say(error + " on a pickoff attempt");
    } else if (sentence.bSafeOnSacrifice) {
        sentence.text += " and was safe when " + error;
        sentence.bSafeOnSacrifice = false;
    } else {
        const bool bReached = sentence.text.empty() && !sentence.bBatterRetired && !sentence.bOutOnGroundBall;
        sentence.Say(bReached ? Batter(event) + " was safe after " + error : error);
    }
    ++sentence.nErrors;
}

void SayGroundBall(Sentence& sentence, const GameEvent& event)
{
    if (sentence.bSacrificeBunt || sentence.nOuts == 0 || sentence.nHits > 0) {
        return;
    }
    const char* pszResult = sentence.nOuts >= 3                  ? "into triple play"
                            : sentence.nOuts == 2                ? "into double play"
                            : sentence.iPutoutBase == FIRST_BASE ? "out"
                                                                 : "into fielder's choice";
    sentence.Say(Batter(event) + " grounded " + pszResult + " to " + FielderWord(event.iValue));
    sentence.pGroundBallTold = &event;
    sentence.bBatterOutTold |= sentence.nOuts == 1 && sentence.iPutoutBase == FIRST_BASE;
}

/// A fly that is dropped, or a bunt on which a misplay or a try for a man ahead keeps him safe, is a sacrifice all the
/// same. His out on a bunt is counted with the outs on the bases.
void SaySacrifice(Sentence& sentence, const GameEvent& event, const char* pszSacrifice, bool bOut)
{
    const std::string sacrifice = BoxScore_FullName(event.idPlayerA) + pszSacrifice;
    if (bOut) {
        sentence.Say(sacrifice);
        sentence.nOuts += event.iType == EVENT_SACRIFICE_FLY ? 1 : 0; // The catch, which is not told apart.
        sentence.bBatterOutTold = true;
    } else if (sentence.bMisplayed) {
        sentence.Say(sacrifice);
        sentence.bSafeOnSacrifice = true;
    } else {
        sentence.Say(sacrifice + " and was safe on a fielder's choice");
    }
}

/// What happened between the pitcher, the catcher and the batter.
void TellPitch(Sentence& sentence, const GameEvent& event)
{
    switch (event.iType) {
    case EVENT_CALLED_STRIKE:
    case EVENT_SWINGING_STRIKE:
        if (event.iStrikes == STRIKE_THREE && !sentence.bDroppedThirdStrike) {
            SayOut(sentence,
                   Batter(event) + " struck out " + (event.iType == EVENT_CALLED_STRIKE ? "looking" : "swinging"));
            sentence.bBatterOutTold = true;
        }
        break;
    case EVENT_BUNT_STRIKEOUT: SayOut(sentence, Batter(event) + " struck out bunting foul"); break;
    case EVENT_HIT_BY_PITCH: sentence.Say(Batter(event) + " hit by pitch"); break;
    case EVENT_BALK: sentence.Say(BoxScore_FullName(event.idPlayerA) + " committed a balk"); break;
    case EVENT_WALK: sentence.Say(Batter(event) + " walked"); break;
    case EVENT_INTENTIONAL_WALK: sentence.Say(Batter(event) + " was walked intentionally"); break;
    case EVENT_WILD_PITCH:
    case EVENT_PASSED_BALL:
        if (!sentence.bDroppedThirdStrike) {
            sentence.Say((event.iType == EVENT_WILD_PITCH ? "Wild pitch by " : "Passed ball by ") +
                         BoxScore_FullName(event.idPlayerA));
        }
        break;
    case EVENT_DROPPED_THIRD_STRIKE:
        if (sentence.nOuts == 0 || sentence.iPutoutBase != FIRST_BASE) {
            sentence.Say(Batter(event) + " reached base on dropped third strike");
            sentence.bDroppedThirdStrike = true;
        }
        break;
    default: break;
    }
}

void TellBattedBall(Sentence& sentence, const GameEvent& event)
{
    switch (event.iType) {
    case EVENT_FLY_OUT:
        if (!sentence.bSacrificeFly) {
            SayOut(sentence, Batter(event) + (event.iValue <= POSITION_SHORTSTOP ? " popped" : " flied") + " out to " +
                                 FielderWord(event.iValue));
        }
        break;
    case EVENT_FOUL_OUT:
        if (!sentence.bSacrificeFly) {
            SayOut(sentence, Batter(event) + " fouled out to " + FielderWord(event.iValue));
        }
        break;
    case EVENT_SINGLE:
    case EVENT_DOUBLE:
    case EVENT_TRIPLE:
    case EVENT_HOME_RUN:
    case EVENT_INSIDE_PARK_HOME_RUN: SayHit(sentence, event); break;
    case EVENT_FIELDING_ERROR:
    case EVENT_THROWING_ERROR:
    case EVENT_DROPPED_THROW: SayError(sentence, event); break;
    case EVENT_SACRIFICE_FLY:
        SaySacrifice(sentence, event, " hit a sacrifice fly", sentence.bBatterRetired);
        sentence.bSacrificeFly = true;
        break;
    case EVENT_SACRIFICE_BUNT:
        SaySacrifice(sentence, event, " sacrificed", sentence.pBatterOutAtFirst != nullptr);
        sentence.bSacrificeBunt = true;
        break;
    case EVENT_GROUND_BALL: SayGroundBall(sentence, event); break;
    default: break;
    }
}

void TellBaseRunning(Sentence& sentence, const GameEvent& event)
{
    const char* pszBase = BaseName(event.iValue);
    switch (event.iType) {
    case EVENT_STOLEN_BASE: sentence.Say(BoxScore_LastName(event.idPlayerA) + " stole " + pszBase); break;
    case EVENT_CAUGHT_STEALING:
        SayOut(sentence, BoxScore_LastName(event.idPlayerA) + " caught stealing " + pszBase);
        break;
    case EVENT_PICKED_OFF:
    case EVENT_PICKED_OFF_BY_CATCHER:
        SayOut(sentence, BoxScore_LastName(event.idPlayerB) + " was picked off " + pszBase + " by " +
                             BoxScore_LastName(event.idPlayerC));
        break;
    case EVENT_FORCE_OUT:
        sentence.iPutoutBase = event.iValue;
        ++sentence.nOuts;
        break;
    case EVENT_TAG_OUT:
        if (&event == sentence.pBatterOutAtFirst) {
            sentence.iPutoutBase = FIRST_BASE;
        }
        ++sentence.nOuts;
        break;
    default: break;
    }
}

void GameSummary_AppendRunsScored(Sentence& sentence, Events events)
{
    for (const GameEvent& event : events) {
        if (event.iType == EVENT_RUN) {
            sentence.Say(BoxScore_LastName(event.idPlayerA) + " SCORED");
        }
    }
}

/// A man who got there by his own double, triple or steal has been mentioned already.
void AppendAdvanceTo(Sentence& sentence, Events events, const GameEvent& before, const GameEvent& after, int iBase)
{
    const int id = after.aidRunners[iBase - 1];
    const bool bTold = std::ranges::any_of(events, [&](const GameEvent& event) {
        return (event.iType == EVENT_SINGLE + iBase - 1 && event.idPlayerB == id) ||
               (event.iType == EVENT_STOLEN_BASE && event.iValue == iBase && event.idPlayerA == id) ||
               (event.iType == EVENT_PINCH_RUNNER && event.idPlayerA == id &&
                event.idPlayerB == before.aidRunners[iBase - 1]);
    });
    if (id != NO_PLAYER && id != before.aidRunners[iBase - 1] && !bTold && after.iOuts < 3) {
        sentence.Say(BoxScore_LastName(id) + (iBase == 2 ? " to second" : " to third"));
    }
}

/// The runners who reached second or third during the plate appearance.
void GameSummary_AppendAdvances(Sentence& sentence, Events events, const GameEvent& before, const GameEvent& after)
{
    AppendAdvanceTo(sentence, events, before, after, 2);
    AppendAdvanceTo(sentence, events, before, after, 3);
}

/// A tagged man is named even where the result of a ground ball counts him. A forced one is named where nothing else
/// tells his out: doubled off a base after a catch, or forced on a ball that got past the infield or on a dropped
/// third strike.
bool IsNamedOut(const Sentence& sentence, const GameEvent& event)
{
    if (!IsOutOnBases(event) || (&event == sentence.pBatterOutAtFirst && sentence.bBatterOutTold)) {
        return false;
    }
    const bool bForcedOnTheGroundBall = sentence.pGroundBallTold && &event > sentence.pGroundBallTold;
    return event.iType == EVENT_TAG_OUT || !bForcedOnTheGroundBall;
}

void GameSummary_AppendRunnersOut(Sentence& sentence, Events events)
{
    for (const GameEvent& event : events) {
        if (IsNamedOut(sentence, event)) {
            sentence.Say(BoxScore_FullName(event.idPlayerB) + " out at " + BaseName(event.iValue));
        }
    }
}

void WriteParagraph(BoxScorePage& page, const std::string& text)
{
    BoxScore_BeginWrap(page);
    BoxScore_Emit(page, text);
    BoxScore_EndWrap(page);
}

/// What the batter and the runners did in one plate appearance, ended by `after`.
Sentence GameSummary_BuildPlaySentence(Events events, const GameEvent& after)
{
    Sentence sentence;
    sentence.bBatterRetired = std::ranges::any_of(events, RetiresBatter) || IsStruckOut(events);
    sentence.bOutOnGroundBall = HasOutOnGroundBall(events);
    sentence.pBatterOutAtFirst = FindBatterOutAtFirst(events, after.idPlayerB);
    sentence.bMisplayed = std::ranges::any_of(events, IsMisplay);
    if (IsFieldersChoiceOnAnOutfielder(events, after.idPlayerB)) {
        sentence.Say(BoxScore_FullName(after.idPlayerB) + " reached on a fielder's choice");
    }
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        TellPitch(sentence, *event);
        TellBattedBall(sentence, *event);
        TellBaseRunning(sentence, *event);
    }
    return sentence;
}

/// Tells the events between two boundaries.
void WritePlateAppearance(BoxScorePage& page, HalfInning& half, const GameEvent& before, const GameEvent& after)
{
    const Events events(&before + 1, &after);
    Sentence sentence = GameSummary_BuildPlaySentence(events, after);
    half.nHits += sentence.nHits;
    half.nErrors += sentence.nErrors;
    GameSummary_AppendRunsScored(sentence, events);
    // A man run down off his base before the batter has done anything is told alone.
    const bool bOutToName =
        std::ranges::any_of(events, [&sentence](const GameEvent& event) { return IsNamedOut(sentence, event); });
    if (sentence.text.empty() && !bOutToName) {
        return;
    }
    GameSummary_AppendAdvances(sentence, events, before, after);
    GameSummary_AppendRunnersOut(sentence, events);
    sentence.text += '.';
    WriteParagraph(page, sentence.text);
}

std::string DescribeRainOut(int nMinutes)
{
    const int nHours = nMinutes / 60;
    const std::string hours = nHours > 0 ? Text_Format("%d hour%s, ", nHours, Plural(nHours)) : "";
    return Text_Format("Game was called due to rain. Rain delays totalled %s%d minute%s.", hours.c_str(), nMinutes % 60,
                       Plural(nMinutes % 60));
}

/// Who came in, for whom and where, as its own paragraph; nothing for other events.
void GameSummary_WriteSubstitution(BoxScorePage& page, const GameEvent& event)
{
    const std::string& a = BoxScore_FullName(event.idPlayerA);
    const auto b = [&event]() -> const std::string& { return BoxScore_FullName(event.idPlayerB); };
    const auto where = [&event] {
        return std::string(event.iValue <= POSITION_SHORTSTOP ? " at " : " in ") + FielderWord(event.iValue);
    };
    switch (event.iType) {
    case EVENT_PINCH_HITTER: WriteParagraph(page, a + " hit for " + b() + "."); break;
    case EVENT_PINCH_RUNNER: WriteParagraph(page, a + " ran for " + b() + "."); break;
    case EVENT_RELIEF_PITCHER: WriteParagraph(page, a + " relieved " + b() + "."); break;
    case EVENT_DEFENSIVE_REPLACEMENT: WriteParagraph(page, a + " came in for " + b() + where() + "."); break;
    case EVENT_POSITION_CHANGE: WriteParagraph(page, a + where() + "."); break;
    default: break;
    }
}

/// Ejections, injuries and rain, as their own paragraphs. Rain delays only add to `nRainMinutes`, which the rain-out
/// reports.
void GameSummary_WriteIncident(BoxScorePage& page, const GameEvent& event, int& nRainMinutes)
{
    const auto a = [&event]() -> const std::string& { return BoxScore_FullName(event.idPlayerA); };
    switch (event.iType) {
    case EVENT_EJECTION:
        WriteParagraph(page, a() + " was ejected by " + BaseName(event.iValue) + " umpire " +
                                 BoxScore_GetUmpireName(event.iValue) + ".");
        break;
    case EVENT_INJURY: WriteParagraph(page, a() + " was injured on the play."); break;
    case EVENT_RAIN_DELAY: nRainMinutes += event.iValue; break;
    case EVENT_RAINED_OUT: WriteParagraph(page, DescribeRainOut(nRainMinutes)); break;
    default: break;
    }
}

/// "1 Run", "2 Hits".
std::string CountOf(int nCount, const char* pszThing)
{
    return std::to_string(nCount) + " " + pszThing + Plural(nCount);
}

std::string TeamName(int iSide)
{
    return BoxScore_TeamName(*g_pGame, iSide);
}

void GameSummary_WriteHalfInningTotals(BoxScorePage& page, const HalfInning& half, const GameEvent& score)
{
    const int nRuns = g_pGame->aTeams[half.iSide].anLineScore[LineScore_Slot(half.iInning)];
    BoxScore_Emit(page, "\n" + CountOf(nRuns, "Run") + ", " + CountOf(half.nHits, "Hit") + ", " +
                            CountOf(half.nErrors, "Error") + "\n");
    for (const int iSide : {SIDE_VISITORS, SIDE_HOME}) {
        BoxScore_Emit(page, TeamName(iSide));
        BoxScore_Emit(page, " " + std::to_string(score.aiRuns[iSide]) + (iSide == SIDE_VISITORS ? ", " : "\n\n\n"));
    }
}

void BeginHalfInning(BoxScorePage& page, HalfInning& half, const GameEvent& event)
{
    if (half.iInning > 0) {
        GameSummary_WriteHalfInningTotals(page, half, event);
    }
    half = {.iInning = event.iInning, .iSide = event.iSide};
    BoxScore_Emit(page, std::string(half.iSide == SIDE_VISITORS ? "Top" : "Bottom") + " of the " +
                            BoxScore_Ordinal(half.iInning) + " inning:  ");
    BoxScore_Emit(page, TeamName(half.iSide));
    BoxScore_Emit(page, " batting\n\n");
}

} // namespace

void GameSummary_Write(BoxScorePage& page)
{
    BoxScore_Emit(page, "\n\nGAME SUMMARY\n\n\n");
    const Events events = EventLog_GetEvents();
    const GameEvent* pBoundary = events.data();
    HalfInning half;
    int nRainMinutes = 0;
    for (const GameEvent& event : events) {
        if (event.iInning != half.iInning || event.iSide != half.iSide) {
            BeginHalfInning(page, half, event);
        }
        GameSummary_WriteSubstitution(page, event);
        GameSummary_WriteIncident(page, event, nRainMinutes);
        if (event.iType == EVENT_PLATE_APPEARANCE_END && &event != pBoundary) {
            WritePlateAppearance(page, half, *pBoundary, event);
            pBoundary = &event;
        }
    }
    if (!events.empty() && Game_IsOver()) {
        GameSummary_WriteHalfInningTotals(page, half, events.back());
    }
}
