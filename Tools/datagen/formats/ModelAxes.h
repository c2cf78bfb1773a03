// What the model writers share.
#pragma once

#include "datagen/formats/ModelWriter.h"

/// The part's triangles, checked, and doubled if it has two sides.
std::vector<std::array<int, 3>> ModelPart_Faces(const ModelPart& part);

/// Undoes the turn that the game gives the object.
Vector3 Model_FromWorld(const Vector3& v, ModelPlacement placement);
