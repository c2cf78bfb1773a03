// The skeleton that every figure and every animation shares.
//
// Figures are modelled and posed in model space: feet, +y up, +z the way he faces, +x his left. The files want every
// node in axes of its own (-x along the bone, y across the body), since mirroring and body builds rely on that; this
// module converts.
#pragma once

#include "datagen/formats/AnimLibraryWriter.h"

// clang-format off
enum SkeletonNode : int {
    NODE_ROOT = 0, NODE_HIPS = 1, NODE_WAIST = 2, NODE_CHEST = 3, NODE_NECK = 4, NODE_HEAD = 5,
    NODE_LEFT_SHOULDER = 6, NODE_LEFT_UPPER_ARM = 7, NODE_LEFT_FOREARM = 8, NODE_LEFT_HAND = 9,
    NODE_RIGHT_SHOULDER = 10, NODE_RIGHT_UPPER_ARM = 11, NODE_RIGHT_FOREARM = 12, NODE_RIGHT_HAND = 13,
    NODE_LEFT_THIGH = 14, NODE_LEFT_SHIN = 15, NODE_LEFT_FOOT = 16,
    NODE_RIGHT_THIGH = 17, NODE_RIGHT_SHIN = 18, NODE_RIGHT_FOOT = 19,
};

constexpr std::array<int, ANIM_NODE_COUNT> SKELETON_PARENTS = {
    0, 0, 1, 2, 3, 4,  3, 6, 7, 8,  3, 10, 11, 12,  0, 14, 15,  0, 17, 18};

/// Where each bone starts in a six-foot man at rest: upright, his arms hanging. The joints must stay symmetric and
/// at z = 0, or a mirrored figure is not the mirror image.
constexpr std::array<Vector3, ANIM_NODE_COUNT> SKELETON_JOINTS = {{
    {0, 2.80f, 0}, {0, 3.10f, 0}, {0, 3.60f, 0}, {0, 4.15f, 0}, {0, 5.00f, 0}, {0, 5.25f, 0},
    { 0.15f, 4.85f, 0}, { 0.68f, 4.80f, 0}, { 0.68f, 3.80f, 0}, { 0.68f, 2.92f, 0},
    {-0.15f, 4.85f, 0}, {-0.68f, 4.80f, 0}, {-0.68f, 3.80f, 0}, {-0.68f, 2.92f, 0},
    { 0.31f, 3.08f, 0}, { 0.31f, 1.70f, 0}, { 0.31f, 0.28f, 0},
    {-0.31f, 3.08f, 0}, {-0.31f, 1.70f, 0}, {-0.31f, 0.28f, 0},
}};
// clang-format on

/// The skeleton as a ".hir" file.
Bytes Skeleton_WriteHierarchy();

/// Converts a pose for AnimLibrary_Write. In `pose`, no rotation at all is the rest pose, and each one turns its
/// bone, with all that hangs from it, about the joint and about model axes that its parent carries along. `prop` is
/// relative to the right hand likewise, and turns a bat that points up (+y) from the grip, 0.2 ft below the wrist.
AnimPose Skeleton_ToNodeAxes(const AnimPose& pose);

/// A direction of the figure at rest, in a node's axes.
Vector3 Skeleton_DirectionInNode(const Vector3& vDirection, int iNode);

/// A point of the figure at rest, from the node's joint and in its axes.
Vector3 Skeleton_PointInNode(const Vector3& vPoint, int iNode);
