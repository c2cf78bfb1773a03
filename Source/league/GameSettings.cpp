/*
 * Copies the machine's own options field by field, leaving the rest of the target as it was, and
 * checks option blocks against their ranges. The season check runs the game check on its nested
 * settings first.
 */
#include "league/GameSettings.h"

#include "league/Checks.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <algorithm>

void Settings_CopyAttractSettings(GameSettings* pTarget, const GameSettings& source)
{
    pTarget->bAttract = source.bAttract;
    pTarget->iAttractDelay = source.iAttractDelay;
    pTarget->iAttractRunLength = source.iAttractRunLength;
    pTarget->bAttractArmed = source.bAttractArmed;
    std::ranges::copy(source.aiAttractSpare, pTarget->aiAttractSpare);
}

void Settings_CopyMachineSettings(GameSettings* pTarget, const GameSettings& source)
{
    std::ranges::copy(source.aiVolume, pTarget->aiVolume);
    pTarget->b3DSound = source.b3DSound;
    pTarget->bEAX = source.bEAX;
    Settings_CopyAttractSettings(pTarget, source);
}

bool Settings_AreValid(const GameSettings& settings)
{
    const auto isVolume = [](int iVolume) { return InRange(iVolume, 0, MAX_VOLUME_LEVEL); };
    // The limit is 35 innings, because slot 0 of the 36 in the line score holds the men left on
    // base.
    return InRange(settings.iInnings, 1, LINE_SCORE_SLOTS - 1) &&
           InRange(settings.iDHRule, DH_RULE_AL_ONLY, DH_RULE_NONE) && InRange(settings.bUseDH, 0, 1) &&
           InRange(settings.iGameSpeed, PACE_SLOWEST, PACE_FASTEST) &&
           InRange(settings.iHighlights, REPLAYS_NONE, REPLAYS_MANY) &&
           InRange(settings.iDayNight, TIME_NIGHT, TIME_DAY) && std::ranges::all_of(settings.aiVolume, isVolume);
}

bool Settings_AreValid(const SeasonOptions& options)
{
    // The roster bounds leave enough men to fill a lineup and no more than the 40 that a TeamBlock
    // has room for.
    return Settings_AreValid(options.settings) && InRange(options.nGames, 0, SCHEDULE_DAYS) &&
           InRange(options.iSkill, SKILL_ROOKIE, SKILL_MVP) &&
           InRange(options.iKeptLevels, KEEP_MAJORS, KEEP_ALL_LEVELS) &&
           InRange(options.iRosterSize, LINEUP_SIZE, MAX_GAME_PLAYERS);
}
