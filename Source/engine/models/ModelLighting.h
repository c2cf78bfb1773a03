// The settings of the skinned figures' lighting and build.
#pragma once

enum BodyShapeDetail : int { BODY_SHAPE_NONE = 0, BODY_SHAPE_OVERALL = 1, BODY_SHAPE_FULL = 2 };

void Render_SetLighting(bool bOn);

/// A BodyShapeDetail.
void Render_SetBodyShapeDetail(int iDetail);
