// The crowd. Hundreds of single voices and hands make a few endless textures; every loop and reaction is a blend of
// those.
#include "Audio/crowd/CrowdSounds.h"
#include "datagen/sounds/Sounds.h"

#include <cmath>

namespace {

// Builds the crowd in two stages. First, many short synthetic shouts, claps and whistles, and
// snatches of the given talk, are scattered over loops of this length, one for each kind of sound
// and all equally loud. Then each reaction or ambient loop reads those textures at moving
// positions and sums them by weight, so no single voice is made again for it. The textures must be
// complete before any blend starts, and they are only read from then on.
constexpr float TEXTURE_SECONDS = 13.0f;

struct Vowel {
    // Hertz of the two resonances that tell one vowel from another; Shout scales them by a random
    // throat size.
    float fFormant1, fFormant2;
    float fLowHertz, fHighHertz; ///< The voices' range.
    float fGlide;                ///< The share by which a voice's pitch changes while it lasts.
    float fBreath;
};

// Much breath and a high range make this one bright, while BOO is low and nearly breathless. AWW
// has the deepest glide, ending a quarter below its starting pitch.
constexpr Vowel YEAH = {780.0f, 1450.0f, 190.0f, 480.0f, -0.08f, 0.9f};
constexpr Vowel BOO = {320.0f, 720.0f, 105.0f, 210.0f, -0.06f, 0.2f};
constexpr Vowel AWW = {580.0f, 920.0f, 140.0f, 320.0f, -0.25f, 0.5f};

struct Textures {
    Clip murmur, cheer, boo, groan, claps, whistles;
};

/// How loud each texture is at the reaction's height.
struct Reaction {
    // A texture left out of a table entry has weight 0 and stays silent.
    float fCheer = 0, fBoo = 0, fGroan = 0, fClaps = 0, fWhistles = 0;
    float fAttack = 0.35f; ///< Seconds.
    float fHold = 2.0f;    ///< Seconds before the voices die down.
};

// Indexed by reaction id, in step with CROWD_REACTION_SECONDS. An entry missing at the end would
// still compile and leave a reaction with nothing but murmur.
const Reaction REACTIONS[CROWD_REACTION_COUNT] = {
    {.fCheer = 0.15f, .fClaps = 0.4f, .fHold = 1.0f},
    {.fCheer = 0.3f, .fClaps = 0.6f, .fWhistles = 0.1f, .fHold = 1.5f},
    {.fCheer = 0.5f, .fClaps = 0.6f, .fWhistles = 0.15f, .fHold = 1.5f},
    {.fCheer = 0.75f, .fClaps = 0.7f, .fWhistles = 0.2f},
    {.fCheer = 1.0f, .fClaps = 0.7f, .fWhistles = 0.25f, .fHold = 2.5f},
    {.fCheer = 1.25f, .fClaps = 0.8f, .fWhistles = 0.3f, .fHold = 4.0f},
    {.fCheer = 1.5f, .fClaps = 0.8f, .fWhistles = 0.35f, .fHold = 5.0f},
    {.fCheer = 1.7f, .fClaps = 0.9f, .fWhistles = 0.4f, .fHold = 10.0f},
    {.fBoo = 0.55f, .fAttack = 0.7f},
    {.fBoo = 0.95f, .fWhistles = 0.1f, .fAttack = 0.7f, .fHold = 4.0f},
    {.fBoo = 1.35f, .fWhistles = 0.2f, .fAttack = 0.7f, .fHold = 8.0f},
    {.fGroan = 0.35f, .fHold = 0.5f},
    {.fGroan = 0.6f, .fHold = 0.7f},
    {.fGroan = 0.9f, .fHold = 0.9f},
    {.fBoo = 0.2f, .fGroan = 1.1f, .fHold = 1.1f},
    {.fBoo = 0.9f, .fGroan = 0.8f, .fHold = 4.0f},
    // The ball leaves the bat.
    {.fCheer = 0.3f, .fAttack = 0.6f},
    {.fCheer = 0.2f, .fGroan = 0.35f, .fHold = 0.7f},
    {.fGroan = 0.7f, .fHold = 1.2f},
    {.fGroan = 1.0f, .fAttack = 1.2f, .fHold = 2.5f},
    {.fCheer = 1.0f, .fClaps = 0.4f, .fWhistles = 0.15f},
    {.fCheer = 0.6f, .fClaps = 0.3f},
    {.fCheer = 0.3f, .fGroan = 0.4f},
    {.fCheer = 0.35f, .fClaps = 0.2f, .fAttack = 1.2f},
    {.fCheer = 0.25f, .fClaps = 0.6f},
    {.fClaps = 0.7f},
    {.fGroan = 0.5f},
    {.fCheer = 0.5f, .fClaps = 0.5f},
    {.fCheer = 0.4f, .fGroan = 0.5f, .fClaps = 0.2f, .fAttack = 1.0f},
    {.fCheer = 0.8f, .fGroan = 0.4f, .fAttack = 0.9f, .fHold = 1.2f},
    {.fBoo = 0.6f, .fGroan = 0.8f, .fHold = 3.5f},
    {.fCheer = 1.5f, .fClaps = 0.9f, .fWhistles = 0.3f, .fHold = 14.0f},
    {.fCheer = 1.8f, .fClaps = 0.9f, .fWhistles = 0.45f, .fHold = 7.0f},
    {.fCheer = 1.4f, .fClaps = 0.3f, .fWhistles = 0.2f, .fAttack = 1.6f, .fHold = 5.0f},
};

Clip Shout(Dice& dice, const Vowel& vowel)
{
    const float fSeconds = dice.Range(0.9f, 2.4f);
    const float fHertz = dice.Range(vowel.fLowHertz, vowel.fHighHertz);
    const float fThroat = dice.Range(0.85f, 1.25f);
    // Resonators carry state from sample to sample, so each shout needs its own.
    Resonator first(vowel.fFormant1 * fThroat, 4.0f), second(vowel.fFormant2 * fThroat, 5.0f),
        third(2700.0f * fThroat, 5.0f);
    float fPhase = 0.0f, fWaver = 0.0f;
    return Clip_Make(fSeconds, [&](float t) {
        const float fShare = t / fSeconds;
        // Rises from 0 to 1 at the middle and returns to 0, so a shout starts and ends without a
        // click. It also lifts the pitch by up to 8 percent.
        const float fArch = 4.0f * fShare * (1.0f - fShare);
        const float fNoise = dice.Range(-1.0f, 1.0f);
        // A heavily smoothed copy of the noise: the pitch drifts at random instead of jittering.
        fWaver += (fNoise - fWaver) * 0.002f;
        // The phase is summed step by step because the pitch keeps changing; multiplying a
        // changing pitch by the time would make the wave jump.
        fPhase += fHertz * (1.0f + vowel.fGlide * fShare + 0.08f * fArch + fWaver) / RATE;
        fPhase -= fPhase >= 1.0f ? 1.0f : 0.0f;
        const float fSource = 2.0f * fPhase - 1.0f + vowel.fBreath * fNoise;
        return (first(fSource) + 0.7f * second(fSource) + 0.35f * vowel.fBreath * third(fSource)) * fArch;
    });
}

Clip Clap(Dice& dice)
{
    const float fHertz = dice.Range(800.0f, 2600.0f);
    return Clip_Burst(dice, fHertz, 1.6f, 0.005f);
}

Clip Whistle(Dice& dice)
{
    const float fSeconds = dice.Range(0.35f, 1.0f);
    const float fHertz = dice.Range(1700.0f, 2700.0f);
    float fPhase = 0.0f;
    return Clip_Make(fSeconds, [&](float t) {
        // Half a sine wave, steepened by the root. Rounding can take the sine just below zero at
        // the end, where the root would not be a number without fabs.
        const float fArch = std::sqrt(std::fabs(std::sin(TWO_PI * 0.5f * t / fSeconds)));
        // The pitch follows the loudness: a whistle of 2000 hertz starts at 1500, reaches 2000 and
        // sinks back.
        fPhase = std::fmod(fPhase + fHertz * (0.75f + 0.25f * fArch) / RATE, 1.0f);
        return std::sin(TWO_PI * fPhase) * fArch;
    });
}

/// Spreads sounds evenly over a loop, most of them far away and a few close by. The result has loudness 1.
Clip Scatter(Dice& dice, int nSounds, float fWet, auto make)
{
    Clip clip;
    for (int i = 0; i < nSounds; ++i) {
        // Each sound falls at random within its own equal slot, which avoids both gaps and
        // clusters. 16 whistles in 13 seconds get slots of about 0.8 seconds.
        const float fAt = (static_cast<float>(i) + dice.Unit()) * TEXTURE_SECONDS / static_cast<float>(nSounds);
        // Drawn before the call below, not inside it: make() uses the same dice, and C++ does not
        // fix the order in which arguments are evaluated.
        const float fGain = 1.0f / dice.Range(1.0f, 4.0f);
        Clip_Add(clip, make(), fAt, fGain);
    }
    Clip_LowPass(clip, 4200.0f);
    Clip_Reverb(clip, fWet, 1.8f);
    // Sounds and reverb that run past the end belong at the start of the loop, so this has to
    // follow the reverb.
    Clip_Wrap(clip, TEXTURE_SECONDS);
    return Clip_WithLoudness(clip, 1.0f);
}

Textures MakeTextures(std::span<const Clip> talk)
{
    Dice dice(3);
    // Picks a line anew for each voice, so the talk must hold at least one clip.
    const auto chatter = [&] {
        const Clip& line = dice.Pick(talk);
        Clip clip = Clip_Speed(line, dice.Range(0.85f, 1.25f));
        Clip_LowPass(clip, 2000.0f);
        return clip;
    };
    // One set of dice serves all six in this order; changing a count alters the textures after it
    // as well.
    return {.murmur = Scatter(dice, 1200, 1.2f, chatter),
            .cheer = Scatter(dice, 600, 0.9f, [&] { return Shout(dice, YEAH); }),
            .boo = Scatter(dice, 300, 0.9f, [&] { return Shout(dice, BOO); }),
            .groan = Scatter(dice, 400, 0.9f, [&] { return Shout(dice, AWW); }),
            .claps = Scatter(dice, 4500, 0.5f, [&] { return Clap(dice); }),
            .whistles = Scatter(dice, 16, 0.9f, [&] { return Whistle(dice); })};
}

/// A texture's sample at a position between samples.
float At(const Clip& texture, double fPosition)
{
    // The position may grow without limit, as the remainder leads back to the start, and the last
    // sample blends into the first. At 10.25 the result is three quarters of sample 10 and one
    // quarter of sample 11.
    const auto i = static_cast<std::size_t>(fPosition);
    const auto fShare = static_cast<float>(fPosition - static_cast<double>(i));
    return texture[i % texture.size()] * (1.0f - fShare) + texture[(i + 1) % texture.size()] * fShare;
}

float Swell(float t, float fAttack, float fHold, float fDecay)
{
    // Eased at both ends: halfway through the attack the level is 0.25 * 2 = 0.5. The attack must
    // be above 0, since it divides.
    const float fRise = std::fmin(t / fAttack, 1.0f);
    return fRise * fRise * (3.0f - 2.0f * fRise) * std::exp(-std::fmax(t - fAttack - fHold, 0.0f) / fDecay);
}

/// The murmur runs under every reaction, because the ambient loops give way to it.
Clip React(const Textures& textures, const Reaction& reaction, float fSeconds, float fMurmur, Dice& dice)
{
    constexpr float LOUDNESS = 0.14f;
    // Three reading positions with one random start. They are doubles because a float near 500,000
    // only has steps of 1/32, too coarse for the fractional speeds below.
    double fSteady = dice.Range(0.0f, TEXTURE_SECONDS * RATE), fExcited = fSteady, fSinking = fSteady;
    Clip clip = Clip_Make(fSeconds, [&](float t) {
        const float fVoices = Swell(t, reaction.fAttack, reaction.fHold, 0.7f + 0.35f * reaction.fHold);
        // Hands join later than voices and keep going longer.
        const float fHands = Swell(t, reaction.fAttack + 0.6f, reaction.fHold + 0.8f, 2.0f);
        fSteady += 1.0;
        // Reading faster also raises the pitch: cheers run at 0.9 of their speed when quiet and
        // 1.04 at their height. Groans slow down from 1.18 towards 0.82.
        fExcited += 0.9f + 0.14f * fVoices;
        fSinking += 0.82f + 0.36f * std::exp(-t / (reaction.fAttack + reaction.fHold));
        const float fShouts = reaction.fCheer * At(textures.cheer, fExcited) +
                              reaction.fBoo * At(textures.boo, fSteady) +
                              reaction.fGroan * At(textures.groan, fSinking);
        const float fApplause =
            reaction.fClaps * At(textures.claps, fSteady) + reaction.fWhistles * At(textures.whistles, fSteady);
        // One fixed scale for all reactions, instead of an equal loudness for each, keeps a small
        // cheer smaller than a big one.
        return LOUDNESS * (fShouts * fVoices + 0.8f * fApplause * fHands +
                           fMurmur * std::fmin(t, 1.0f) * At(textures.murmur, fSteady));
    });
    Clip_FadeOut(clip, 0.6f);
    return clip;
}

/// Neighbouring loops play together, left and right, so each starts at another point of the textures.
Clip Ambience(const Textures& textures, int iLoop)
{
    // From 0 for the first loop to 1 for the last, which takes at least two loops.
    const float fMood = static_cast<float>(iLoop) / (AMBIENT_LOOP_COUNT - 1);
    double fAt = static_cast<double>(Samples(4.7f * static_cast<float>(iLoop)));
    // Exactly as long as a texture and read at normal speed, so the end meets the beginning and no
    // fade is needed.
    return Clip_Make(TEXTURE_SECONDS, [&](float) {
        fAt += 1.0;
        return (0.052f + 0.02f * fMood) * At(textures.murmur, fAt) +
               (0.006f + 0.04f * fMood * fMood) * At(textures.cheer, fAt) +
               0.022f * fMood * fMood * At(textures.claps, fAt) + 0.004f * fMood * At(textures.whistles, fAt);
    });
}

} // namespace

CrowdBanks Stands_Make(std::span<const Clip> talk)
{
    const Textures textures = MakeTextures(talk);
    Dice dice(4);
    CrowdBanks banks;
    for (int i = 0; i < CROWD_REACTION_COUNT; ++i)
        banks.reactions[i] = React(textures, REACTIONS[i], CROWD_REACTION_SECONDS[i], 0.7f, dice);
    for (int i = 0; i < AMBIENT_LOOP_COUNT; ++i)
        banks.ambience[i] = Ambience(textures, i);
    // The murmur is 0 here, so this swell holds only voices, unlike the reactions above.
    banks.rise = React(textures, {.fCheer = 0.5f, .fGroan = 0.4f, .fAttack = 0.8f, .fHold = 0.3f}, 3.0f, 0.0f, dice);
    return banks;
}
