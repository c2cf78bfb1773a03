// What the parts of the computer manager share: how he reads the game, and the moves open to him. Free of the field.
#pragma once

#include "game/Sides.h"

/// The game as one side's manager sees it.
struct Outlook {
    int iLead = 0;        ///< Negative when behind.
    int nInningsLeft = 0; ///< After this one; 0 in the last and in extra innings.
    bool bBatting = false;
    bool bFreshInning = false; ///< Nobody has batted in this half yet.

    bool IsLate() const { return nInningsLeft <= 2; }
    bool IsLastInning() const { return nInningsLeft == 0; }
    bool IsClose() const { return iLead >= -2 && iLead <= 3; }
    bool IsBlowout() const { return iLead >= 7 || iLead <= -7; }
};

Outlook Dugout_GetOutlook(const GameRecord* pGame, int iSide);

/// What a side behind or even late adds to its manager's wish to take his pitcher out: where the pitcher bats, when
/// his turn at bat comes; with the designated hitter, at the turn of the inning.
float Dugout_CatchUpUrge(const GameRecord* pGame, const Outlook& outlook);

/// How much of that urge bears on a starter: a starter who keeps the other side off the board is no reason to hurry,
/// and one who has been hit is taken out as any pitcher is.
float Dugout_StarterCatchUpShare(const GameRecord* pGame, const PlayerRecord& starter);

/// One draw: a chance, raised or lowered by the manager's profile.
bool Dugout_Decides(const TeamBlock& team, ManagerTendency tendency, float fChance);

/// Whether he may still come into the game.
bool Dugout_IsAvailable(const PlayerRecord& player);

/// The lineup slot that holds the player, or null.
LineupSlot* Dugout_FindSlot(TeamBlock& team, const PlayerRecord* pPlayer);

/// The arm that batters face, as an index of their rates.
inline int Dugout_GetArm(const PlayerRecord& pitcher)
{
    return pitcher.iThrows == HAND_LEFT ? HAND_LEFT : HAND_RIGHT;
}

void Dugout_InitForGame();

/// Whether a person names his own side's replacements on a screen; elsewhere the computer does. Both machines of a
/// network game give the same answer for a side.
bool Dugout_PersonReplaces(const GameRecord* pGame, int iSide);

/// Asks a person to replace a player who had to leave: on the bullpen for a side that must take the field without a
/// pitcher, on the lineups where the computer's substitute stands in for a man hurt or ejected. Call it once the next
/// state is requested, and in a network game before any barrier: there both machines meet at the bullpen's or the
/// lineups' barrier instead, and wait as in a pause. Returns whether one was asked for.
bool Dugout_AskPersonForReplacement(GameRecord* pGame);

/// Whether a person has been asked for a replacement and not yet given it.
bool Dugout_IsReplacementAsked(const GameRecord* pGame);

/// Pinch hitters and runners at bat; defensive replacements in the field; in a rout, rest for the regulars.
void Dugout_UseBench(GameRecord* pGame, int iSide);

/// Makes the fatigue that pitchers bring from earlier games tell on their pitches.
void Bullpen_InitForGame(GameRecord* pGame);

/// Whether a closer is rested enough to take the save: one who has pitched two days running sits out the third.
bool Bullpen_IsCloserRested(const PlayerRecord& closer);

/// Relievers who may still come in, the other starters not counted; the count stops at nEnough, for a manager who only
/// needs to know whether he has that many.
int Bullpen_CountRelievers(const TeamBlock& team, int nEnough = MAX_GAME_PLAYERS);

/// The best man for the situation, a starter if nobody else is left, or null.
PlayerRecord* Bullpen_ChooseReliever(GameRecord* pGame, int iSide);

/// Puts him on the mound, and without the DH in the order. Replacing an injured or ejected man, he is given all the
/// time he needs to warm up.
void Bullpen_BringIn(GameRecord* pGame, int iSide, PlayerRecord* pReliever);

/// A side that takes the field after its pitcher was hit or run for must have another.
void Bullpen_FillMound(GameRecord* pGame, int iSide);

/// Changes pitchers when it is time, and gets relievers up or sits them down.
void Bullpen_Manage(GameRecord* pGame, int iSide);
