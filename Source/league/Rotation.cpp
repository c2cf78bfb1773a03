#include "league/Rotation.h"

#include "league/GameRecord.h"

namespace {

constexpr int ACE_TURN = 0;
constexpr int FIFTH_TURN = ROTATION_SIZE - 1;

/// A start leaves an arm needing the rest of its day and four more, at 0.011 a day. An arm still half a day's rest
/// short of fresh has not had them, or came off a long outing.
constexpr float RESTED_FATIGUE = 0.0055f;

PlayerRecord* FindStarter(TeamBlock& block, int iTurn)
{
    return Team_FindPlayer(&block, block.aRotation[iTurn]);
}

const PlayerRecord* FindStarter(const TeamBlock& block, int iTurn)
{
    return Team_FindPlayer(&block, block.aRotation[iTurn]);
}

bool IsFit(const PlayerRecord* pPlayer)
{
    return pPlayer && !Player_IsSidelined(pPlayer);
}

PlayerRecord* RestedOrNull(PlayerRecord* pPitcher)
{
    return IsFit(pPitcher) && Rotation_IsRested(*pPitcher) ? pPitcher : nullptr;
}

} // namespace

bool Rotation_IsRested(const PlayerRecord& pitcher)
{
    return pitcher.fFatigue < RESTED_FATIGUE;
}

PlayerRecord* Rotation_ChooseInsteadOfTurn(TeamBlock& block, int iTurn)
{
    if (block.IsHuman())
        return nullptr;
    if (iTurn == FIFTH_TURN)
        return RestedOrNull(FindStarter(block, ACE_TURN));
    const PlayerRecord* pDue = FindStarter(block, iTurn);
    return IsFit(pDue) && !Rotation_IsRested(*pDue) ? RestedOrNull(FindStarter(block, FIFTH_TURN)) : nullptr;
}

bool Rotation_FifthManFilledIn(const TeamBlock& block, int iTurn)
{
    const PlayerRecord* pStarter = block.pStartingPitcher;
    return !block.IsHuman() && iTurn != FIFTH_TURN && pStarter && pStarter == FindStarter(block, FIFTH_TURN) &&
           IsFit(FindStarter(block, iTurn));
}
