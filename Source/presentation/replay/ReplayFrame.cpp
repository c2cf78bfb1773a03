// One frame of a replay: its bits, and its way from and to the live game.
#include "base/Compress.h"
#include "engine/Mesh.h"
#include "field/ball/Ball.h"
#include "game/GameTime.h"
#include "presentation/camera/Camera.h"
#include "presentation/field/ActorModel.h"
#include "presentation/replay/Recording.h"
#include "presentation/world/GameWorld.h"

#include <algorithm>

namespace {

// Every block must hold the bits coded into it. With a sign bit for each signed value, a marker
// takes 1 + 5 + 13 + 13 = 32 bits, exactly its 4 bytes, so a wider field there needs a bigger
// block.
constexpr int DURATION_BYTES = 1, BALL_BYTES = 15, MARKER_BYTES = 4, ACTOR_BYTES = 14, CAMERA_BYTES = 11;
static_assert(DURATION_BYTES + BALL_BYTES + MARKER_COUNT * MARKER_BYTES + ACTOR_COUNT * ACTOR_BYTES + CAMERA_BYTES ==
              REPLAY_FRAME_BYTES);

// The largest number that a marker's five bits can hold, so real actor numbers must stay below it.
constexpr int STORED_NO_ACTOR = 31;
// In degrees. A full turn is 180 steps, which fit in eight bits; steps of one degree would not.
constexpr float HEADING_STEP = 2.0f;
constexpr float SHADOW_PER_SCALE = 2.5f / 1.5f;

/// Packs or unpacks, so that the layout is stated once.
struct Codec {
    // The part of the frame not yet handed out. It points into the caller's frame and owns
    // nothing.
    std::span<std::uint8_t> rest;
    bool bPacking;

    /// Each block is a bit stream of its own.
    void Block(std::size_t nBytes)
    {
        // The bit position lives in the COMPRESS module, not here, so the calls that follow go to
        // the block set last. Taking the whole block at once keeps later blocks at fixed offsets,
        // even when a slot stops after its first bit.
        COMPRESS_SetBuffer(rest.first(nBytes));
        rest = rest.subspan(nBytes);
    }

    // Returns the flag in both directions, so that a caller can stop after an inactive slot
    // whether it packs or unpacks.
    bool Bit(bool& bValue) const
    {
        if (bPacking)
            COMPRESS_PutBit(bValue);
        else
            bValue = COMPRESS_GetBit();
        return bValue;
    }

    // Negative values are packed as 0. A number such as -1 that means "none" would come back as 0
    // and needs a code of its own, as in CodeMarker.
    void Integer(int& iValue, int iBits) const
    {
        if (bPacking)
            COMPRESS_PutUnsignedInteger(static_cast<std::uint32_t>(std::max(iValue, 0)), iBits);
        else
            iValue = static_cast<int>(COMPRESS_GetUnsignedInteger(iBits));
    }

    void Unsigned(float& fValue, int iIntegerBits, int iFractionBits) const
    {
        if (bPacking)
            COMPRESS_PutUnsignedFloat(std::max(fValue, 0.0f), iIntegerBits, iFractionBits);
        else
            fValue = COMPRESS_GetUnsignedFloat(iIntegerBits, iFractionBits);
    }

    void Signed(float& fValue, int iIntegerBits, int iFractionBits) const
    {
        if (bPacking)
            COMPRESS_PutSignedFloat(fValue, iIntegerBits, iFractionBits);
        else
            fValue = COMPRESS_GetSignedFloat(iIntegerBits, iFractionBits);
    }
};

// Seven fraction bits keep positions to 1/128. The parts of the axes need one integer bit as well,
// because they can be exactly 1 or -1.
void CodeBall(Codec& codec, ReplayBall& ball)
{
    codec.Block(BALL_BYTES);
    codec.Bit(ball.bVisible);
    codec.Unsigned(ball.fScale, 2, 5);
    codec.Signed(ball.vPosition.x, 10, 7);
    codec.Unsigned(ball.vPosition.y, 9, 7);
    codec.Signed(ball.vPosition.z, 10, 7);
    for (Vector3* pAxis : {&ball.vForward, &ball.vUp})
        for (float* pfPart : {&pAxis->x, &pAxis->y, &pAxis->z})
            codec.Signed(*pfPart, 1, 7);
}

void CodeMarker(Codec& codec, ReplayMarkerSlot& marker)
{
    codec.Block(MARKER_BYTES);
    if (!codec.Bit(marker.bActive))
        return;
    // ACTOR_NONE travels as 31 and is turned back after the call. When unpacking, the value set
    // here is simply overwritten by the one read.
    int iStored = marker.iActor == ACTOR_NONE ? STORED_NO_ACTOR : marker.iActor;
    codec.Integer(iStored, 5);
    marker.iActor = iStored == STORED_NO_ACTOR ? ACTOR_NONE : iStored;
    codec.Signed(marker.fX, 9, 3);
    codec.Signed(marker.fZ, 9, 3);
}

void CodeActor(Codec& codec, ReplayActorSlot& actor)
{
    codec.Block(ACTOR_BYTES);
    if (!codec.Bit(actor.bActive))
        return;
    codec.Integer(actor.iTask, 10);
    codec.Bit(actor.bBlending);
    codec.Integer(actor.iBlendSource, 10);
    codec.Integer(actor.iBlendElapsed, 14);
    // The heading travels as whole steps: 90 degrees is stored as 45 and comes back as 90, while
    // an odd heading comes back as an even neighbour.
    float fSteps = actor.fHeading / HEADING_STEP;
    codec.Unsigned(fSteps, 8, 0);
    actor.fHeading = fSteps * HEADING_STEP;
    codec.Integer(actor.iAnimTime, 18);
    codec.Integer(actor.bRightHanded, 2);
    codec.Signed(actor.vBody.x, 9, 5);
    codec.Signed(actor.vBody.y, 5, 5);
    codec.Signed(actor.vBody.z, 9, 5);
    codec.Integer(actor.iSkin, 2);
}

// The order and widths here are also the file format, since Replay_WriteFile writes packed frames
// as they are. Changing them makes stored plays unreadable or wrong.
void CodeFrame(Codec codec, ReplayStaging& staging)
{
    codec.Block(DURATION_BYTES);
    // Steps of 1/256 second, the same as DURATION_PRECISION in playback; the longest duration that
    // fits is 255/256.
    codec.Unsigned(staging.fDuration, 0, 8);
    CodeBall(codec, staging.ball);
    for (ReplayMarkerSlot& marker : staging.aMarkers)
        CodeMarker(codec, marker);
    for (ReplayActorSlot& actor : staging.aActors)
        CodeActor(codec, actor);
    codec.Block(CAMERA_BYTES);
    codec.Signed(staging.vCamera.x, 9, 5);
    codec.Unsigned(staging.vCamera.y, 9, 5);
    codec.Signed(staging.vCamera.z, 9, 5);
    codec.Unsigned(staging.fCameraPitch, 8, 5);
    codec.Signed(staging.fCameraHeading, 11, 5);
    codec.Unsigned(staging.fCameraFov, 9, 5);
    // The buffer lies in a frame local to the caller, so the COMPRESS module must not keep
    // pointing at it.
    COMPRESS_SetBuffer({});
}

ReplayActorSlot CaptureActor(int iActor)
{
    const ActorRecord& actor = Actor_Get(iActor);
    ReplayActorSlot slot = {.bActive = actor.bActive,
                            .iTask = actor.iCurrentTask,
                            .iAnimTime = actor.iAnimTime,
                            .fHeading = MATH_WrapAngle360(actor.fHeading),
                            .bRightHanded = !actor.keys.bLeftHanded,
                            .vBody = actor.vBodyPosition,
                            .iSkin = actor.keys.iSkin};
    // During a blend the task and animation time come from the blend, replacing those taken from
    // the actor above.
    if (const int iSource = Actor_GetModelBlendSource(iActor); iSource != -1) {
        slot.bBlending = true;
        slot.iBlendSource = iSource;
        slot.iBlendElapsed = Actor_GetModelBlendElapsed(iActor);
        slot.iTask = Actor_GetModelBlendParamA(iActor);
        slot.iAnimTime = Actor_GetModelBlendParamB(iActor);
    }
    return slot;
}

void ApplyBall(const ReplayBall& ball)
{
    g_ball.bVisible = ball.bVisible;
    g_ball.vPosition = ball.vPosition;
    g_ball.display.fScale = ball.fScale;
    // Shadow and radius are not recorded but follow from the scale: a scale of 3 gives a shadow of
    // 5.
    g_ball.display.fShadowScale = ball.fScale * SHADOW_PER_SCALE;
    g_ball.fRadius = ball.fScale * BALL_RADIUS_PER_SCALE;
    KR_SetObjectOrientation(g_world.pBall, ball.vForward, ball.vUp);
}

void ApplyActor(int iActor, const ReplayActorSlot& slot)
{
    ActorRecord& actor = Actor_Get(iActor);
    actor.bActive = slot.bActive;
    // An inactive slot was packed as a single bit, so its other fields are mere defaults and must
    // not reach the actor.
    if (!slot.bActive)
        return;
    Actor_SetModelBlendActive(iActor, slot.bBlending);
    if (slot.bBlending) {
        Actor_SetModelBlendTimes(iActor, slot.iBlendElapsed, slot.iAnimTime);
    } else {
        actor.iCurrentTask = slot.iTask;
        actor.iAnimTime = slot.iAnimTime;
    }
    actor.fHeading = MATH_WrapAngle360(slot.fHeading);
    actor.vPosition = actor.vBodyPosition = slot.vBody;
    actor.vLookAt = slot.vBody + Vector3{0, ACTOR_LOOK_AT_HEIGHT_FT, 0};

    Actor_SetLeftHanded(iActor, !slot.bRightHanded);
    // Compared before the new skin is stored, or the change would go unnoticed.
    if (actor.keys.iSkin != slot.iSkin)
        Actor_ChangeModelLooks(iActor);
    actor.keys.iSkin = slot.iSkin;
    if (iActor == BATTER)
        Actor_SetModelKind(iActor, Replay_IsBatting(actor.iCurrentTask) ? MODEL_BATTER : MODEL_BATTER_RUNNER);
}

// The ball of whichever frame was unpacked last, for the two getters below. Replay_SeekFrame
// fetches its target frame and drops the result just to set this.
ReplayBall lastUnpackedBall;

} // namespace

// Takes a copy, because coding writes rounded values back into the staging.
ReplayFrame Replay_PackFrame(ReplayStaging staging)
{
    // Zeroed, because the rest of an inactive slot and the spare bits of a block are not coded.
    ReplayFrame frame{};
    CodeFrame({frame, true}, staging);
    return frame;
}

ReplayStaging Replay_UnpackFrame(ReplayFrame frame)
{
    ReplayStaging staging;
    CodeFrame({frame, false}, staging);
    lastUnpackedBall = staging.ball;
    return staging;
}

void Replay_GetFrameBallPosition(Vector3& vPosition)
{
    vPosition = lastUnpackedBall.vPosition;
}

void Replay_GetFrameBallOrientation(Vector3& vForward, Vector3& vUp)
{
    vForward = lastUnpackedBall.vForward;
    vUp = lastUnpackedBall.vUp;
}

// A number outside the recording gives a default frame and leaves lastUnpackedBall alone.
ReplayStaging Replay_GetFrame(int iFrame)
{
    return iFrame >= 0 && iFrame < g_recording.FrameCount() ? Replay_UnpackFrame(g_recording.frames[iFrame])
                                                            : ReplayStaging{};
}

ReplayStaging Replay_CaptureFrame()
{
    ReplayStaging staging;
    staging.fDuration = g_time.fStep;
    staging.ball = {.bVisible = g_ball.bVisible, .fScale = g_ball.display.fScale, .vPosition = g_ball.vPosition};
    KR_GetObjectOrientation(g_world.pBall, staging.ball.vForward, staging.ball.vUp);
    for (int iMarker = 0; iMarker < MARKER_COUNT; ++iMarker) {
        const auto id = static_cast<FieldMarkerId>(iMarker);
        const Vector3& vPoint = Cursor_GetPoint(id);
        staging.aMarkers[iMarker] = {Cursor_IsVisible(id), g_fieldMarkers.aMarkers[iMarker].iActor, vPoint.x, vPoint.z};
    }
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor)
        staging.aActors[iActor] = CaptureActor(iActor);
    staging.vCamera = Camera_GetPosition();
    staging.fCameraPitch = Camera_GetPitch();
    staging.fCameraHeading = Camera_GetHeading();
    staging.fCameraFov = Camera_GetFov();
    return staging;
}

void Replay_ApplyFrame(const ReplayStaging& staging)
{
    ApplyBall(staging.ball);
    for (int iMarker = 0; iMarker < MARKER_COUNT; ++iMarker) {
        const ReplayMarkerSlot& marker = staging.aMarkers[iMarker];
        // Height is not recorded, so markers are put at 0.
        g_fieldMarkers.aMarkers[iMarker] = {marker.bActive, marker.iActor, {marker.fX, 0, marker.fZ}};
    }
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor)
        ApplyActor(iActor, staging.aActors[iActor]);
    // An unfrozen camera keeps its own view, which lets the free camera move while the recording
    // plays.
    if (Camera_IsFrozen())
        Camera_SetView({staging.vCamera, staging.fCameraPitch, staging.fCameraHeading, staging.fCameraFov});
}
