// Writes a skeleton (".hir"). See engine/Hierarchy.h for the layout.
#pragma once

#include "engine/Hierarchy.h"

/// The points are in the engine's axes. Models are posed by the parents alone.
Bytes Hierarchy_Write(std::span<const HierNode, ANIM_NODE_COUNT> nodes);
