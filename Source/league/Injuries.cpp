#include "league/Injuries.h"

#include "base/Random.h"
#include "league/PlayerRecord.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

/// A man out longer than this goes on the disabled list; one out this long or less is day to day.
constexpr int DAY_TO_DAY_MOST_DAYS = 7;

/// The fewest days a man spends on the disabled list.
constexpr int DISABLED_LIST_DAYS = 15;

struct Injury {
    const char* pszWhat;
    const char* pszWhere;
    int nLeastDays;
    int nMostDays;
    float fShare; ///< Of the injuries of a batter.
    /// Of the injuries of a pitcher. An arm that gives way on the mound is seldom only sore for a day or two: nearly
    /// always it is a strain or a tear that costs him a spell on the disabled list, often the rest of the summer.
    float fPitcherShare;
};

/// Kind 0 is no known injury; the others are numbered from 1 in this order, which the saved players keep.
constexpr std::array INJURIES = {
    Injury{"sore", " back", 1, 5, 0.16f, 0.02f},
    Injury{"bruised", " knee", 1, 5, 0.14f, 0.01f},
    Injury{"jammed", " finger", 1, 4, 0.12f, 0.01f},
    Injury{"bruised", " hand", 1, 5, 0.14f, 0.01f},
    Injury{"stiff", " neck", 1, 4, 0.04f, 0.01f},
    Injury{"tired", " arm", 2, 6, 0.00f, 0.04f},
    Injury{"sprained", " ankle", 6, 15, 0.09f, 0.01f},
    Injury{"strained", " hamstring", 10, 20, 0.09f, 0.01f},
    Injury{"pulled", " groin", 6, 18, 0.07f, 0.01f},
    Injury{"sore", " elbow", 8, 20, 0.00f, 0.06f},
    Injury{"strained", " oblique", 21, 35, 0.05f, 0.05f},
    Injury{"broken", " finger", 21, 45, 0.04f, 0.01f},
    Injury{"sprained", " wrist", 25, 60, 0.03f, 0.01f},
    Injury{"strained", " shoulder", 30, 60, 0.00f, 0.20f},
    Injury{"torn", " knee ligament", 61, 120, 0.015f, 0.01f},
    Injury{"broken", " leg", 61, 120, 0.015f, 0.00f},
    Injury{"torn", " rotator cuff", 90, 120, 0.00f, 0.08f},
    Injury{"strained", " forearm", 15, 40, 0.00f, 0.12f},
    Injury{"torn", " elbow ligament", 120, 180, 0.00f, 0.08f},
};

} // namespace

InjuryDraw Injury_Draw(bool bPitcher)
{
    float fTotal = 0.0f;
    for (const Injury& injury : INJURIES) {
        fTotal += bPitcher ? injury.fPitcherShare : injury.fShare;
    }
    float fDraw = RANDOM_Uniform(RANDOM_PLAY) * fTotal;
    std::size_t iKind = 0;
    for (; iKind + 1 < INJURIES.size(); ++iKind) {
        fDraw -= bPitcher ? INJURIES[iKind].fPitcherShare : INJURIES[iKind].fShare;
        if (fDraw <= 0.0f) {
            break;
        }
    }
    const Injury& injury = INJURIES[iKind];
    const int nDays = injury.nLeastDays + RANDOM_Index(RANDOM_PLAY, injury.nMostDays - injury.nLeastDays + 1);
    return {.iKind = static_cast<InjuryKind>(iKind + 1), .nDays = nDays};
}

std::pair<std::string, std::string> Injury_Describe(InjuryKind iKind)
{
    if (iKind < 1 || iKind > INJURIES.size()) {
        return {"injured", ""};
    }
    return {INJURIES[iKind - 1].pszWhat, INJURIES[iKind - 1].pszWhere};
}

bool Injury_NeedsDisabledList(const PlayerRecord& player)
{
    return player.nInjuryDays > DAY_TO_DAY_MOST_DAYS;
}

void Injury_PlaceOnDisabledList(PlayerRecord& player, int iDay)
{
    if (player.iLevel == LEVEL_DISABLED) {
        return;
    }
    player.iLevel = LEVEL_DISABLED;
    player.iDisabledListDay = static_cast<std::int16_t>(iDay);
}

bool Injury_MayLeaveDisabledList(const PlayerRecord& player, int iDay)
{
    return !Player_IsSidelined(&player) && iDay >= player.iDisabledListDay + DISABLED_LIST_DAYS;
}
