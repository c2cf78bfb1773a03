/*
 * Keeps the one match record and the operations that must respect its inner pointers. A TeamBlock
 * points at its own players and a GameRecord at its own teams, so a copy is made by plain
 * assignment first and then has those pointers moved across by their offset in the source.
 */
#include "league/GameRecord.h"

#include <functional>
#include <memory>

namespace {

GameRecord theGame;

/// Moves a pointer to one of the source's players to the same place in the copy; any other pointer stays.
void Repoint(PlayerRecord*& pPlayer, TeamBlock& copy, const TeamBlock& source)
{
    // std::less orders unrelated pointers reliably, which the built-in operator does not promise.
    // Null and pointers from outside the array fail the test and stay.
    constexpr std::less<const PlayerRecord*> before;
    if (!before(pPlayer, source.aPlayers) && before(pPlayer, source.aPlayers + MAX_GAME_PLAYERS))
        pPlayer = copy.aPlayers + (pPlayer - source.aPlayers);
}

void RepointBlock(TeamBlock& copy, const TeamBlock& source)
{
    for (LineupSlot& slot : copy.aLineup)
        Repoint(slot.pPlayer, copy, source);
    for (PlayerRecord*& pPlayer : copy.apWarmingUp)
        Repoint(pPlayer, copy, source);
    Repoint(copy.pPitcher, copy, source);
    Repoint(copy.pStartingPitcher, copy, source);
}

} // namespace

GameRecord* g_pGame = &theGame;

void Game_SetSideAtBat(GameRecord* pGame, int iSide)
{
    pGame->iSideAtBat = iSide;
    pGame->pBatting = &pGame->aTeams[iSide];
    pGame->pFielding = &pGame->aTeams[1 - iSide];
}

void Game_CopyRecord(GameRecord* pDest, const GameRecord* pSource)
{
    *pDest = *pSource;
    for (int iSide = 0; iSide < NUM_SIDES; iSide++) {
        TeamBlock& copy = pDest->aTeams[iSide];
        const TeamBlock& source = pSource->aTeams[iSide];
        RepointBlock(copy, source);
        // Each runner is tried against both teams; one already moved no longer lies in a source
        // array, so the second pass leaves him alone.
        for (PlayerRecord*& pRunner : pDest->apRunners)
            Repoint(pRunner, copy, source);
        for (PlayerRecord*& pPitcher : pDest->apResponsiblePitchers)
            Repoint(pPitcher, copy, source);
        if (pSource->pBatting == &source)
            pDest->pBatting = &copy;
        if (pSource->pFielding == &source)
            pDest->pFielding = &copy;
    }
}

void Team_CopyBlock(TeamBlock* pDest, const TeamBlock* pSource)
{
    *pDest = *pSource;
    RepointBlock(*pDest, *pSource);
}

void Game_ClearRecord(GameRecord* pGame)
{
    // Building in place lets pBatting and pFielding point at this record's own teams; assigning a
    // temporary would leave them aimed at the temporary.
    std::construct_at(pGame);
}

const PlayerRecord* Team_FindPlayer(const TeamBlock* pBlock, int id)
{
    for (const PlayerRecord& player : pBlock->Players()) {
        // Asking for NO_PLAYER finds nobody, even if an entry carries that id.
        if (id != NO_PLAYER && player.id == id)
            return &player;
    }
    return nullptr;
}

PlayerRecord* Team_FindPlayer(TeamBlock* pBlock, int id)
{
    return const_cast<PlayerRecord*>(Team_FindPlayer(static_cast<const TeamBlock*>(pBlock), id));
}
