// A field on which the runners, the fielders and the ball all play for themselves, from the moment of contact.
#pragma once

#include "field/ball/BatContact.h"
#include "field/ball/Launch.h"
#include "field/fielders/Defense.h"
#include "game/ManagerOrders.h"
#include "game/PitchBat.h"
#include "game/Scoring.h"
#include "support/BasePaths.h"

#include <algorithm>

class Ballgame : public BasePaths {
public:
    /// Errors are off, and every fielder reacts as fast as can be.
    explicit Ballgame(std::string_view bases, int iOuts = 0) : BasePaths(bases, iOuts)
    {
        g_pGame->settings.bErrors = false;
        for (PlayerRecord& player : g_pGame->pFielding->Players()) {
            player.fReaction = 10.0f;
            player.fHands = 0.98f;
            player.fCatcherArm = 1.0f;
            player.fArm = 7.0f;
        }
        Scoring_InitForGame();
        g_manageOnly = {};
        Ball_InitForGame();
        Ball_ResetForPitch();
        g_stadium.wind = {};
        Defense_ComputeSpots();
        Defense_ResetForPitch();
        Fielder_ResetForPitch();
        Run(0.1f);
    }

    void Step()
    {
        g_time.fNow += g_time.fStep;
        Runner_Update();
        Defense_Update();
        Ball_Update();
        Actor_MoveAll();
        Actor_AnimateAll();
        g_pGame->state.bEntered = false;
        if (g_ball.iPhase == BALL_HELD && (m_holders.empty() || m_holders.back() != '1' + g_ball.iHolder)) {
            m_holders += static_cast<char>('1' + g_ball.iHolder);
        }
    }

    /// False when half a minute goes by without it.
    template <class Condition>
    bool StepUntil(Condition condition)
    {
        for (int i = 0; i < 750 && !condition(); ++i) {
            Step();
        }
        return condition();
    }

    /// Until the side is out, the ball is foul, or the ball is at rest and nobody is running.
    bool PlayOut()
    {
        return StepUntil([] {
            const bool bAtRest = g_ball.iPhase == BALL_DEAD || (g_ball.iPhase == BALL_HELD && !g_ball.bDetached);
            return g_pGame->iOuts >= 3 || g_ball.bFoulDead || (bAtRest && Runner_CountAdvancing() == 0);
        });
    }

    /// Hits the pitch as the outcome model would.
    void Bat(PitchResult iResult, float fAngle, float fFlag = 0.0f)
    {
        Swing(iResult, [=] { Target_LaunchBall(fAngle, iResult, fFlag); });
    }

    /// Hits it to come down so many feet out from where it was met, after so many seconds.
    void BatTo(PitchResult iResult, float fAngle, float fDistance, float fHangTime)
    {
        Swing(iResult, [=] {
            const Vector3 vMet = {g_ball.vPosition.x, 0.0f, g_ball.vPosition.z};
            Target_SetVelocityToPoint(vMet + MATH_HeadingVector(fAngle) * fDistance, fHangTime);
        });
    }

    /// Hits the pitch with one of the launches that a result may take.
    template <class Launch>
    void BatWith(PitchResult iResult, Launch launch)
    {
        Swing(iResult, launch);
    }

    /// Who has had the ball, as a scorer writes it: "643".
    const std::string& Holders() const { return m_holders; }

private:
    template <class Launch>
    void Swing(PitchResult iResult, Launch launch)
    {
        Pitch();
        Scoring_BeginPlay();
        Scoring_BeginPlateAppearance();
        g_pitch.hit.iResult = iResult;
        g_ball.vPosition = g_ball.vLastPosition = {0.5f, 3.0f, 0.5f};
        launch();
        const Vector3 vStart = g_ball.vPosition;
        const float fHangTime = Ball_PredictLanding();
        Ball_SetHitCurve();
        Hit(g_ball.vLanding, fHangTime);
        g_ball.vPosition = vStart;
    }

    std::string m_holders;
};
