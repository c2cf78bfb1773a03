// A key pose, given the way a coach would describe it: hips, chest, eyes, hands and feet. Elbows and knees follow.
//
// Feet and degrees, in model space (Skeleton.h). Yaw turns him to his left, pitch leans him forward and roll to his
// right. Everybody throws right-handed and bats left-handed, facing the plate; the game mirrors the others.
#pragma once

#include "datagen/formats/AnimLibraryWriter.h"

struct Turn {
    float fYaw = 0.0f, fPitch = 0.0f, fRoll = 0.0f;
};

struct FootPose {
    float x, z;          ///< From the point under his hips.
    float fYaw = 0.0f;   ///< The knee points the same way.
    float fPitch = 0.0f; ///< Up on his toes.
    float fLift = 0.0f;
};

struct HandPose {
    /// The wrist, from between the shoulders: x to his left and z ahead as the chest is turned, y straight up.
    /// The arm is 1.88 long, and points at what it can't reach.
    float x, y, z;
    float fElbow = 0.0f; ///< Degrees by which the elbow is raised outward.

    constexpr HandPose Opposite() const { return {-x, y, z, fElbow}; }
};

struct BatPose {
    float fYaw = -20.0f, fElevation = -50.0f; ///< Where it points from the right hand. The yaw isn't wrapped.
    float fGrip = 0.0f;                       ///< 1 puts the left hand on it,
    float fSpread = 0.3f;                     ///< this far above the right.
};

/// Floats only, so that poses can be blended number by number.
struct Pose {
    float fHeight = 2.77f; ///< Of the root.
    Turn hips;
    Turn chest; ///< From the hips.
    Turn eyes;  ///< In model space.
    HandPose left = {0.84f, -1.8f, 0.15f}, right = {-0.84f, -1.8f, 0.15f};
    float fGlove = 0.0f; ///< Opens the left palm to the front: 1 with the fingers up, -1 with them down.
    FootPose leftFoot = {0.45f, 0.0f, 10.0f}, rightFoot = {-0.45f, 0.0f, -10.0f};
    BatPose bat;

    constexpr Pose Hips(float fRootHeight, Turn turn = {}) const
    {
        return With(&Pose::fHeight, fRootHeight).With(&Pose::hips, turn);
    }
    constexpr Pose Chest(Turn turn) const { return With(&Pose::chest, turn); }
    constexpr Pose Look(float fYaw, float fDown = 0.0f) const { return With(&Pose::eyes, Turn{fYaw, fDown}); }
    constexpr Pose Left(HandPose hand) const { return With(&Pose::left, hand); }
    constexpr Pose Right(HandPose hand) const { return With(&Pose::right, hand); }
    constexpr Pose Hands(HandPose leftHand) const { return Left(leftHand).Right(leftHand.Opposite()); }
    constexpr Pose Glove(float fOpen) const { return With(&Pose::fGlove, fOpen); }
    constexpr Pose LeftFoot(FootPose foot) const { return With(&Pose::leftFoot, foot); }
    constexpr Pose RightFoot(FootPose foot) const { return With(&Pose::rightFoot, foot); }
    constexpr Pose Feet(FootPose l, FootPose r) const { return LeftFoot(l).RightFoot(r); }
    constexpr Pose Feet(FootPose l) const { return Feet(l, {-l.x, l.z, -l.fYaw, l.fPitch, l.fLift}); }
    constexpr Pose Bat(BatPose held) const { return With(&Pose::bat, held); }

private:
    template <typename T>
    constexpr Pose With(T Pose::*pField, const T& value) const
    {
        Pose pose = *this;
        pose.*pField = value;
        return pose;
    }
};

struct Key {
    float fAt; ///< The share of the animation that has played.
    Pose pose;
};

/// In order, from 0. The last pose is held.
using Script = std::vector<Key>;

/// Passes smoothly through the keys without overshooting them. A cycle keeps moving across its ends.
Pose Script_Sample(const Script& script, float fAt, bool bCycle);

Pose Pose_Blend(const Pose& from, const Pose& to, float fShare);

/// The same pose facing another way.
Pose Pose_Turn(Pose pose, float fYaw);

/// The joints' rotations in model axes; the root is above the origin.
AnimPose Pose_Solve(const Pose& pose);
