// The shadows that people and their props cast on the ground.
#pragma once

#include "base/Math.h"

struct AmdModel;
struct KelmoMeshObject;

enum ShadowMode : int { SHADOW_NONE = 0, SHADOW_BLOB = 1, SHADOW_PROJECTED = 2 };

// With every game world. Starting fails without the blob's texture or the shadow body.
int Shadow_Init();
int Shadow_InitPropVertexBuffer();
int Shadow_Exit();

/// A ShadowMode.
void Shadow_SetMode(int iMode);

/// Flattens points onto a plane, away from a light: a direction when its w is 0, else a position.
int Shadow_BuildPlanarMatrix(Matrix4& out, const Vector4& plane, const Vector4& light);

/// Writes the body, flattened in the figure's pose, into the body's vertex buffer.
int Shadow_FillProjected(const KelmoMeshObject& figure, const AmdModel& body);

// These draw what the mode asks for, if the object casts a shadow. A figure's node matrices must be up to date.

int Shadow_DrawFigureD3D(const KelmoMeshObject& figure);

/// Always the blob. It switches the depth test off.
void Shadow_DrawFigureSW(const KelmoMeshObject& figure);

/// The shadow of a bat, whatever the prop is.
int Shadow_DrawPropD3D(const KelmoMeshObject& prop, const Matrix4& mWorld);
