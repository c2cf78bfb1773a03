// Wood, leather and dirt, each as a few rings and bursts of noise; the menus' clicks; horns, bells and passing traffic.
#include "Audio/SoundIds.h"
#include "Audio/crowd/CrowdSounds.h"
#include "datagen/sounds/Sounds.h"

#include <cmath>

namespace {

/// `fForce` runs from 0, off the handle, to 1, off the sweet spot.
Clip Bat(Dice& dice, float fForce)
{
    // Force moves the sound from wood to crack: the noise rises from 1500 to 3400 Hz, the 175 Hz
    // ring sinks from 0.45 to 0.15, and the two highest rings come in from nothing.
    Clip clip;
    Clip_Add(clip, Clip_Burst(dice, 1500.0f + 1900.0f * fForce, 0.7f, 0.004f + 0.004f * fForce), 0.0f, 0.5f + fForce);
    Clip_Add(clip, Clip_Burst(dice, 900.0f + 500.0f * fForce, 3.0f, 0.016f), 0.0f, 0.6f);
    Clip_Add(clip, Clip_Ring(175.0f, 0.03f), 0.0f, 0.45f - 0.3f * fForce);
    Clip_Add(clip, Clip_Ring(590.0f, 0.016f), 0.0f, 0.5f - 0.2f * fForce);
    Clip_Add(clip, Clip_Ring(1180.0f + 120.0f * fForce, 0.013f), 0.0f, 0.3f + 0.3f * fForce);
    Clip_Add(clip, Clip_Ring(1930.0f + 200.0f * fForce, 0.010f), 0.0f, 0.5f * fForce);
    Clip_Add(clip, Clip_Ring(2840.0f, 0.007f), 0.0f, 0.4f * fForce);
    // Saturates the dry hit before the reverb, so that the echoes are not distorted together with
    // each other. The peak is set last, from 0.55 to 0.95, which keeps harder hits louder in spite
    // of the rounding.
    for (float& f : clip)
        f = std::tanh(f * (1.0f + fForce));
    Clip_Reverb(clip, 0.1f + 0.2f * fForce, 0.6f + 0.7f * fForce);
    return Clip_WithPeak(clip, 0.55f + 0.4f * fForce);
}

Clip Leather(Dice& dice, float fPocketHertz, float fForce)
{
    // Force brightens and strengthens only the slap; the pocket's own noise and ring stay the
    // same, so its pitch tells one glove from another.
    Clip clip;
    Clip_Add(clip, Clip_Burst(dice, 1100.0f + 1100.0f * fForce, 0.8f, 0.007f), 0.0f, 0.4f + 0.8f * fForce);
    Clip_Add(clip, Clip_Burst(dice, fPocketHertz * 2.6f, 2.0f, 0.018f), 0.0f, 0.8f);
    Clip_Add(clip, Clip_Ring(fPocketHertz, 0.022f), 0.0f, 0.7f);
    Clip_Reverb(clip, 0.08f + 0.12f * fForce, 0.7f);
    return Clip_WithPeak(clip, 0.5f + 0.4f * fForce);
}

Clip Thud(Dice& dice, float fHertz, float fDecay, float fPeak)
{
    Clip clip = Clip_Ring(fHertz, fDecay);
    Clip_Add(clip, Clip_Burst(dice, fHertz * 3.5f, 1.0f, fDecay * 0.7f), 0.0f, 0.8f);
    Clip_Add(clip, Clip_Burst(dice, 2200.0f, 0.6f, 0.008f), 0.0f, 0.15f);
    Clip_Reverb(clip, 0.08f, 0.5f);
    return Clip_WithPeak(clip, fPeak);
}

Clip Scrape(Dice& dice, float fDecay, float fPeak)
{
    Clip clip = Clip_Burst(dice, 1300.0f, 0.5f, fDecay, fDecay * 0.5f);
    Clip_Add(clip, Clip_Burst(dice, 240.0f, 0.9f, fDecay * 0.7f, 0.01f), 0.0f, 0.9f);
    for (int iPebble = 0; iPebble < 50; ++iPebble) {
        // Draws the numbers in separate statements, since the order in which a call's arguments
        // are evaluated is not fixed and would change which number goes where. With a decay of 0.2
        // s the pebbles fall within 0.6 s, the later ones quieter.
        const float fShare = dice.Unit();
        const float fHertz = dice.Range(2500.0f, 6000.0f);
        Clip_Add(clip, Clip_Burst(dice, fHertz, 2.0f, 0.002f), fShare * fDecay * 3.0f, 0.4f * (1.0f - fShare));
    }
    return Clip_WithPeak(clip, fPeak);
}

Clip FirstStrides(Dice& dice)
{
    Clip clip;
    // The gaps shrink from 0.22 to 0.17 s as the runner speeds up, and the gain falls to 0.42 at
    // the last stride. Each scrape draws fresh noise, so no two steps are alike.
    for (const float fAt : {0.0f, 0.22f, 0.41f, 0.58f})
        Clip_Add(clip, Scrape(dice, 0.025f, 0.25f), fAt, 1.0f - fAt);
    return clip;
}

Clip Chime(std::initializer_list<float> afHertz, float fGap, float fDecay, float fPeak)
{
    Clip clip;
    float fAt = 0.0f;
    for (const float fHertz : afHertz) {
        // The higher partials die sooner, so a note starts bright and ends nearly pure. Notes ring
        // on into the next, because fGap only moves the start.
        Clip_Add(clip, Clip_Ring(fHertz, fDecay), fAt, 1.0f);
        Clip_Add(clip, Clip_Ring(fHertz * 2.0f, fDecay * 0.6f), fAt, 0.3f);
        Clip_Add(clip, Clip_Ring(fHertz * 3.9f, fDecay * 0.25f), fAt, 0.2f);
        fAt += fGap;
    }
    return Clip_WithPeak(clip, fPeak);
}

Clip Horn(std::initializer_list<float> afHertz, float fSeconds)
{
    // Each tone bends its own phase, which adds harmonics at multiples of its pitch and makes it
    // brassy. The notes are summed without scaling, so three can pass 1 and the caller has to set
    // the level.
    Clip clip = Clip_Make(fSeconds, [&](float t) {
        float fSum = 0.0f;
        for (const float fHertz : afHertz)
            fSum += std::sin(TWO_PI * fHertz * t + 1.6f * std::sin(TWO_PI * fHertz * t));
        return fSum * std::fmin(t / 0.08f, 1.0f);
    });
    Clip_FadeOut(clip, 0.2f);
    return clip;
}

Clip Fireworks(Dice& dice)
{
    Clip clip;
    for (int i = 0; i < 7; ++i) {
        // The random delay is shorter than the 0.5 s spacing, so the bursts keep their order, with
        // 0.15 to 0.85 s between them.
        const float fAt = 0.5f * static_cast<float>(i) + dice.Range(0.0f, 0.35f);
        Clip_Add(clip, Clip_Burst(dice, 90.0f, 0.8f, 0.16f), fAt, 1.0f);
        Clip_Add(clip, Clip_Burst(dice, 1200.0f, 0.4f, 0.03f), fAt, 0.5f);
    }
    return clip;
}

/// Something that approaches and goes by, its pitch falling as it passes.
Clip PassBy(Dice& dice, float fSeconds, float fRumbleHertz, float fEngineHertz)
{
    Resonator rumble(fRumbleHertz, 0.6f);
    float fPhase = 0.0f;
    return Clip_Make(fSeconds, [&](float t) {
        const float fShare = t / fSeconds;
        // Adds up the phase step by step, because the pitch changes and multiplying it by the time
        // would make the wave jump. The factor slides from about 1.12 to 0.88 and is exactly 1
        // halfway, where fNear is loudest.
        fPhase = std::fmod(fPhase + fEngineHertz * (1.0f - 0.12f * std::tanh(8.0f * fShare - 4.0f)) / RATE, 1.0f);
        const float fNear = 0.5f - 0.5f * std::cos(TWO_PI * fShare);
        return (rumble(dice.Range(-1.0f, 1.0f)) + 0.04f * (fPhase - 0.5f)) * fNear;
    });
}

Clip Distant(Clip clip, float fPeak)
{
    // Dulls the sound before the reverb, so the echoes are dull as well. The peak comes last
    // because the reverb changes the level and lengthens the clip by 1.6 s.
    Clip_LowPass(clip, 2500.0f);
    Clip_Reverb(clip, 0.5f, 2.0f);
    return Clip_WithPeak(clip, fPeak);
}

} // namespace

ClipBank Effects_Menu()
{
    // Select rises by a fifth and refused falls by a fourth, so the two can be told apart by
    // direction alone.
    return {{MENU_SFX_MOVE, Chime({988.0f}, 0.0f, 0.018f, 0.35f)},
            {MENU_SFX_SELECT, Chime({587.3f, 880.0f}, 0.055f, 0.05f, 0.5f)},
            {MENU_SFX_REFUSED, Chime({392.0f, 293.7f}, 0.07f, 0.05f, 0.5f)}};
}

ClipBank Effects_Game()
{
    // One set of dice serves the whole bank in turn, so adding, removing or reordering a sound
    // changes the noise in those after it.
    Dice dice(2);
    ClipBank bank;
    // The bats' ids must be consecutive, as the force is the id's share of the last one, which
    // gets exactly 1.
    for (int iSound = SFX_BAT_TAP; iSound <= SFX_BAT_CRUSHED; ++iSound)
        bank[iSound] = Bat(dice, static_cast<float>(iSound) / static_cast<float>(SFX_BAT_CRUSHED));
    bank[SFX_MITT_SOFT] = Leather(dice, 170.0f, 0.3f);
    bank[SFX_MITT_MEDIUM] = Leather(dice, 185.0f, 0.65f);
    bank[SFX_MITT_HARD] = Leather(dice, 200.0f, 1.0f);
    bank[SFX_GLOVE_SOFT] = Leather(dice, 230.0f, 0.15f);
    bank[SFX_GLOVE_HARD] = Leather(dice, 250.0f, 0.7f);
    bank[SFX_CATCHER_RECEIVE] = Leather(dice, 180.0f, 0.45f);
    bank[SFX_BOUNCE] = Thud(dice, 125.0f, 0.02f, 0.5f);
    bank[SFX_WALL] = Thud(dice, 82.0f, 0.07f, 0.85f);
    bank[SFX_HIT_BY_PITCH] = Thud(dice, 140.0f, 0.03f, 0.8f);
    bank[SFX_RUNNER_START] = FirstStrides(dice);
    bank[SFX_SLIDE] = Scrape(dice, 0.2f, 0.7f);
    bank[SFX_DELIVERY] = Scrape(dice, 0.05f, 0.1f);
    // The slow attack makes a whoosh instead of a hit: it swells for 0.25 s, then fades over 0.28
    // s.
    bank[SFX_PITCH_RELEASE] = Clip_WithPeak(Clip_Burst(dice, 900.0f, 2.0f, 0.04f, 0.25f), 0.15f);
    return bank;
}

ClipBank Effects_Stadium()
{
    Dice dice(8);
    return {{2, Distant(Horn({311.0f, 370.0f, 494.0f}, 2.5f), 0.5f)},
            {3, Distant(Fireworks(dice), 0.9f)},
            {4, Distant(Horn({98.0f, 147.0f}, 3.0f), 0.6f)},
            {5, Distant(Chime({330.0f, 330.0f, 330.0f, 330.0f}, 0.9f, 0.6f, 1.0f), 0.6f)}};
}

ClipBank Effects_Neighbourhood(int iPark)
{
    // Jets, a light aeroplane, and freight trains that sound their horns.
    constexpr struct {
        float fRumbleHertz, fEngineHertz;
        bool bHorn;
    } TRAFFIC[] = {{420.0f, 1900.0f, false}, {160.0f, 88.0f, false}, {110.0f, 45.0f, true}};

    // Each park starts its dice differently, so its sounds don't depend on which banks were made
    // before. iPark must be 0 to 2, as it also picks the row of TRAFFIC.
    Dice dice(19 + iPark);
    ClipBank bank;
    for (int iSound = 0; iSound < STADIUM_SPECIAL_COUNT; ++iSound) {
        // One size sets both length and pitch: at 1.2 a jet takes 8.4 s instead of 7, and its
        // engine drops from 1900 to about 1583 Hz.
        const float fSize = dice.Range(0.85f, 1.2f);
        const auto& traffic = TRAFFIC[iPark];
        Clip clip = PassBy(dice, 7.0f * fSize, traffic.fRumbleHertz / fSize, traffic.fEngineHertz / fSize);
        if (traffic.bHorn)
            Clip_Add(clip, Horn({277.0f, 330.0f, 415.0f}, 1.6f * fSize), 2.0f, 0.06f);
        bank[iSound] = Distant(clip, 0.5f);
    }
    return bank;
}
