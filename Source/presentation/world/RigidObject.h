// Mesh objects with one level of detail and no skeleton: the park, the sky, the ball, the bats and the markers.
#pragma once

#include <string_view>

struct KelmoGroup;
struct KelmoMeshObject;

/// The object holds the only reference that this takes to the model, so destroying it lets go of both.
/// `pObject` may be set even when this fails.
bool RigidObject_Create(std::string_view name, std::string_view modelPath, KelmoGroup* pGroup,
                        KelmoMeshObject*& pObject);

/// Clears the handle, which may be null.
void RigidObject_Destroy(KelmoMeshObject*& pObject);

/// It is painted over whatever was drawn before it, and under whatever comes after.
void RigidObject_IgnoreDepth(KelmoMeshObject* pObject);

/// It ignores depth too, and lies behind the park drawn just before it: the software device, which draws the park near
/// to far, then fills only the pixels that the park left free.
void RigidObject_DrawAsBackdrop(KelmoMeshObject* pObject);

/// For the hardware device, which draws the park before what lies behind it: the object keeps its depth mode, and
/// is drawn only where the park drawn before it in its group left the picture open.
void RigidObject_DrawBehindPark(KelmoMeshObject* pObject);

/// For the hardware device: the object belongs to that park. It tests depth but only writes it when `bSolid`, and its
/// translucent parts wait for what lies behind the park.
void RigidObject_DrawAsParkPiece(KelmoMeshObject* pObject, bool bSolid);
