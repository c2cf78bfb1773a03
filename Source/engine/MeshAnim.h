// Playing an animation on a mesh object: its sequence and frame, the pose they give, and the times of a blend. The KR_
// operations answer 0 for success.
#pragma once

struct KelmoAnim;
struct KelmoMeshObject;

// These fail, or answer as if nothing were blending, for a null object or one without an animation state.

/// Goes to frame 0. The object takes no reference. See AnimState for the two values.
int KR_SetMeshObjectAnim(KelmoMeshObject* pObject, KelmoAnim* pAnim, int iSequence, int iValueA, int iValueB);
int KR_SetAnimFrame(KelmoMeshObject* pObject, int iFrame);

/// Brings the pose up to date; the model renderer calls it before drawing.
int KR_EvaluateAnim(KelmoMeshObject* pObject);

// A blend mixes no poses. It only keeps its times, and ends as soon as the elapsed time isn't negative.

int KR_SetAnimBlending(KelmoMeshObject* pObject, bool bBlending);
bool KR_IsAnimBlending(const KelmoMeshObject* pObject);
int KR_SetAnimBlendTimes(KelmoMeshObject* pObject, int iElapsed, int iParamB);

/// Adds `iMs` to the elapsed time, and hands the sum back.
int KR_AdvanceAnimBlend(KelmoMeshObject* pObject, int& iMs);

/// 0 while blending, else -1.
int KR_GetAnimBlendSource(const KelmoMeshObject* pObject);
int KR_GetAnimBlendElapsed(const KelmoMeshObject* pObject);
int KR_GetAnimBlendParamA(const KelmoMeshObject* pObject);
int KR_GetAnimBlendParamB(const KelmoMeshObject* pObject);
