/*
 * A fixed pool of billboards is made once and reused, so emitting a particle creates no engine
 * object. Particle_Emit claims the first idle slot and fills it from its type's row in KINDS, with
 * random jitter; Particle_UpdateAll then waits out the delay, moves the particle and at last frees
 * the slot. bActive alone says whether a slot is taken, while its billboard belongs to the slot
 * from Scene_CreateParticles to Scene_DestroyParticles.
 */
#include "presentation/world/Particles.h"

#include "base/Random.h"
#include "engine/Billboard.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/SceneEffects.h"

#include <algorithm>

namespace {

struct Particle {
    KelmoBillboardObject* pBillboard = nullptr;
    bool bActive = false;
    ParticleType iType = PARTICLE_DUST;
    float fDelay = 0.0f, fLife = 0.0f;
    float fAlpha = 0.0f, fAlphaRate = 0.0f;
    float fSize = 0.0f, fSizeRate = 0.0f; ///< A factor on its type's size.
    float fRotation = 0.0f, fSpin = 0.0f; ///< Radians.
    Vector3 vPosition{}, vVelocity{}, vAcceleration{};
};

struct Spread {
    float fBase, fJitter;
};

// KINDS holds one row for each ParticleType and is indexed by it, so the rows must stay in the
// enum's order.
struct ParticleKind {
    const char* pszImage;
    float fLife;
    float fSizeFt;
    Vector3 vPositionJitter;
    Spread spin, alpha, alphaRate, size, sizeRate;
    // Runs after the random draws, so it adjusts the drawn values and does not replace them.
    void (*pfnCreate)(Particle& particle, float fCreationValue);
};

/// The later puffs of a burst are larger and thinner.
void GrowDust(Particle& particle, float fValue)
{
    // A value of 3 makes a dust puff start at size 1.0 + 0.6 = 1.6 and grow by 0.3 + 0.3 = 0.6 a
    // second.
    particle.fSize += 0.2f * fValue;
    particle.fSizeRate += 0.1f * fValue;
    // Taken off only when some alpha is left over, so a large value can't make a puff start out
    // invisible.
    if (0.042f * fValue < particle.fAlpha)
        particle.fAlpha -= 0.042f * fValue;
    if (0.17f * fValue < particle.fAlphaRate)
        particle.fAlphaRate -= 0.17f * fValue;
}

void ScaleSize(Particle& particle, float fValue)
{
    particle.fSize *= fValue;
}

// clang-format off
constexpr ParticleKind KINDS[] = {
    {.pszImage = "zov2u2\\misc\\dust.bmp", .fLife = 15.0f, .fSizeFt = 2.0f, .vPositionJitter = {0.15f, 0.1f, 0.15f},
     .spin = {5.0f, 1.0f}, .alpha = {0.75f, 0.05f}, .alphaRate = {-0.6f, 0.05f}, .size = {1.0f, 0.0f},
     .sizeRate = {0.3f, 0.0f}, .pfnCreate = GrowDust},
    {.pszImage = "zov2u2\\misc\\fire.bmp", .fLife = 0.5f, .fSizeFt = 1.0f, .vPositionJitter = {0.2f, 0.2f, 0.2f},
     .spin = {0.5f, 1.0f}, .alpha = {1.0f, 0.0f}, .alphaRate = {-0.7f, 0.0f}, .size = {1.0f, 0.1f},
     .sizeRate = {1.0f, 0.2f}, .pfnCreate = ScaleSize},
    {.pszImage = "zov2u2\\misc\\smoke.bmp", .fLife = 1.25f, .fSizeFt = 1.0f, .vPositionJitter = {0.2f, 0.2f, 0.2f},
     .spin = {0.0f, 0.5f}, .alpha = {1.0f, 0.0f}, .alphaRate = {-1.5f, 0.0f}, .size = {0.7f, 0.07f},
     .sizeRate = {0.5f, 0.05f}, .pfnCreate = ScaleSize},
};
// clang-format on

constexpr Spread ROTATION_DEGREES = {0.0f, 0.5f};

std::array<Particle, MAX_PARTICLES> aParticles;

// Even over base minus jitter to base plus jitter: a spin of {5, 1} comes out between 4 and 6.
float Draw(const Spread& spread)
{
    return RANDOM_Range(RANDOM_SHOW, spread.fBase - spread.fJitter, spread.fBase + spread.fJitter);
}

// One step of a particle whose delay is over. Position moves by the old velocity before the
// acceleration changes it.
void Advance(Particle& particle, float fSeconds)
{
    const float fSide = KINDS[particle.iType].fSizeFt * particle.fSize;
    particle.fLife -= fSeconds;
    particle.fAlpha = std::clamp(particle.fAlpha + fSeconds * particle.fAlphaRate, 0.0f, 1.0f);
    particle.fSize += fSeconds * particle.fSizeRate;
    particle.vPosition += particle.vVelocity * fSeconds;
    particle.fRotation += fSeconds * particle.fSpin;
    particle.vVelocity += particle.vAcceleration * fSeconds;

    // Emitting doesn't show the billboard, so a delayed particle stays hidden until its first step
    // here.
    KR_SetObjectVisible(particle.pBillboard, true);
    KR_SetSpriteSize(particle.pBillboard, fSide, fSide);
    KR_SetBillboardAlpha(particle.pBillboard, particle.fAlpha);
    KR_SetObjectPosition(particle.pBillboard, particle.vPosition);
    KR_SetSpriteRotation(particle.pBillboard, particle.fRotation);

    // Zero alpha or size ends a particle only if it isn't rising, so one may start from nothing
    // and grow. Dust usually ends this way: 0.75 alpha at -0.6 a second is gone in 1.25 seconds,
    // long before its 15 are up.
    const bool bFaded = particle.fAlpha <= 0.0f && particle.fAlphaRate <= 0.0f;
    const bool bShrunk = particle.fSize <= 0.0f && particle.fSizeRate <= 0.0f;
    if (bFaded || bShrunk)
        particle.fLife = 0.0f;
}

} // namespace

bool Scene_CreateParticles()
{
    aParticles = {};
    // Stops at the first billboard that can't be made or hidden, and then returns false; the slots
    // after it keep a null billboard.
    return std::ranges::all_of(aParticles, [](Particle& particle) {
        return !KR_CreateBillboardObject("PARTICLE", World_GetGroup(GROUP_EFFECTS), particle.pBillboard) &&
               !KR_SetObjectVisible(particle.pBillboard, false);
    });
}

void Scene_DestroyParticles()
{
    for (const Particle& particle : aParticles)
        KR_DestroyBillboardObject(particle.pBillboard);
    aParticles = {};
    KR_SetBillboardCamera(nullptr);
}

void Particle_Emit(ParticleType iType, const Vector3& vPosition, const Vector3& vVelocity, const Vector3& vAcceleration,
                   float fCreationValue, float fDelay)
{
    // The null test covers a call made before the pool exists.
    const auto pFree = std::ranges::find(aParticles, false, &Particle::bActive);
    if (pFree == aParticles.end() || !pFree->pBillboard)
        return;
    const ParticleKind& kind = KINDS[iType];
    Particle& particle = *pFree;
    // Clears what the slot's last particle left behind but keeps its billboard, which is read
    // before the assignment takes place.
    particle = {.pBillboard = particle.pBillboard,
                .bActive = true,
                .iType = iType,
                .fDelay = fDelay,
                .fLife = kind.fLife,
                .vVelocity = vVelocity,
                .vAcceleration = vAcceleration};
    particle.vPosition.x = Draw({vPosition.x, kind.vPositionJitter.x});
    particle.vPosition.y = Draw({vPosition.y, kind.vPositionJitter.y});
    particle.vPosition.z = Draw({vPosition.z, kind.vPositionJitter.z});
    particle.fRotation = Draw(ROTATION_DEGREES) * RADIANS_PER_DEGREE;
    particle.fSpin = Draw(kind.spin);
    particle.fAlpha = Draw(kind.alpha);
    particle.fAlphaRate = Draw(kind.alphaRate);
    particle.fSize = Draw(kind.size);
    particle.fSizeRate = Draw(kind.sizeRate);
    kind.pfnCreate(particle, fCreationValue);
    KR_SetObjectPosition(particle.pBillboard, particle.vPosition);
    KR_SetBillboardImage(particle.pBillboard, kind.pszImage);
}

void Particle_UpdateAll(float fSeconds)
{
    for (Particle& particle : aParticles) {
        if (!particle.bActive)
            continue;
        // An update does one thing to a particle: count down its delay, retire it or move it. A
        // particle whose life runs out in Advance is therefore hidden, and its slot freed, on the
        // next update.
        if (particle.fDelay > 0.0f) {
            particle.fLife += std::max(fSeconds - particle.fDelay, 0.0f);
            particle.fDelay = std::max(particle.fDelay - fSeconds, 0.0f);
        } else if (particle.fLife <= 0.0f) {
            particle.bActive = false;
            KR_SetObjectVisible(particle.pBillboard, false);
        } else {
            Advance(particle, fSeconds);
        }
    }
}
