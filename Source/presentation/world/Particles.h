// Billboards that drift, grow and fade. Scene_CreateParticles makes the pool.
#pragma once

struct Vector3;

enum ParticleType : int { PARTICLE_DUST = 0, PARTICLE_FIRE = 1, PARTICLE_SMOKE = 2 };

constexpr int MAX_PARTICLES = 64;

/// Feet and seconds. Makes nothing while the whole pool is in use. The creation value sets how large it starts out.
void Particle_Emit(ParticleType iType, const Vector3& vPosition, const Vector3& vVelocity, const Vector3& vAcceleration,
                   float fCreationValue, float fDelay);

void Particle_UpdateAll(float fSeconds);
