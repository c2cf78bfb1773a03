// The menu theme, the ballpark organ and the batters' walk-up riffs, played by a small band of synthesised instruments.
#include "Audio/crowd/CrowdSounds.h"
#include "datagen/sounds/Sounds.h"

#include <cmath>
#include <sstream>

namespace {

// Renders music from text scores, with no recorded samples. A tune's melody string is split into
// notes, each note becomes a clip of one instrument's waveform, and a Band mixes these into its
// track at positions given in beats. The theme adds chords, bass and drums bar by bar, while organ
// pieces and walk-ups end in a shared loudspeaker treatment. Random choices come from dice with
// fixed seeds, so a tune's number alone decides how it sounds.
enum Instrument { ORGAN, BRASS, BASS, GUITAR };

/// Pitches are semitones, middle C being 60.
struct Chord {
    // The octave matters to the bass and guitar, which play from this very pitch; PlayChord folds
    // it away.
    int iRoot;
    bool bMinor = false;
};

constexpr Chord C = {48}, D = {50}, F = {53}, G = {43}, B_FLAT = {46}, A_MINOR = {45, true}, D_MINOR = {50, true},
                E_MINOR = {52, true};

struct Tune {
    float fBeatsPerMinute;
    // Read by the organ pieces alone: the drums and the theme's bass line assume four.
    int nBeatsPerBar;
    const char* pszMelody; ///< Notes such as "F#5:3": the pitch, or "-" for a rest, and the length in half beats.
    // One chord a bar, and at least one, since the players look for the last. Nothing checks that
    // the melody lasts as long: the verse has 64 half beats for its 8 bars.
    std::vector<Chord> bars;
};

const Tune THEME_VERSE = {122,
                          4,
                          "G4:1 C5:2 E5:3 D5:1 C5:1  D5:3 Bb4:3 F4:2  A4:1 C5:2 F5:3 E5:1 D5:1  E5:6 -:2 "
                          "G4:1 C5:2 E5:3 F5:1 G5:1  F5:3 D5:3 Bb4:2  A4:2 C5:2 B4:2 D5:2  C5:6 -:2",
                          {C, B_FLAT, F, C, C, B_FLAT, G, C}};
const Tune THEME_CHORUS = {122,
                           4,
                           "A5:3 G5:1 F5:2 C5:2  G5:3 F5:1 D5:2 B4:2  E5:2 G5:2 B5:3 G5:1  A5:4 E5:2 -:2 "
                           "F5:3 E5:1 D5:2 A5:2  A5:3 G5:1 F5:2 C5:2  D5:2 F#5:2 A5:3 F#5:1  G5:6 -:2",
                           {F, G, E_MINOR, A_MINOR, D_MINOR, F, D, G}};

const Tune ORGAN_PIECES[] = {
    {170, 4, "C5:1 D5:1 E5:1 G5:2 E5:1 A5:2 G5:6", {C, C}},
    {180, 4, "E5:1 E5:1 G5:2 F5:1 F5:1 A5:2 B5:2 C6:6", {F, C}},
    {170, 4, "G4:2 B4:1 D5:1 F5:2 D5:2 E5:1 G5:1 C6:5", {G, C}},
    {190, 4, "C5:2 G4:2 D5:2 G4:2 E5:2 G4:2 F5:1 G5:1 A5:1 B5:1 C6:6", {C, G, C}},
    {170, 4, "A4:1 C5:1 F5:2 A5:2 F5:2 G5:6", {F, C}},
    {200, 4, "C5:1 E5:1 D5:1 F5:1 E5:1 G5:1 F5:1 A5:1 G5:2 B5:2 D6:2 B5:2 C6:7", {C, G, C}},
    {210, 4, "F5:2 F5:1 F5:1 A5:4 G5:2 G5:1 G5:1 B5:4 C6:1 G5:1 C6:1 E6:5", {F, G, C}},
    {170, 4, "D5:1 G5:1 B5:2 A5:1 G5:1 D5:2 E5:6", {G, C}},
    {170, 4, "F5:3 D5:1 Bb4:2 D5:2 C5:6", {B_FLAT, C}},
    {176, 4, THEME_CHORUS.pszMelody, THEME_CHORUS.bars},
    {150, 4, THEME_VERSE.pszMelody, THEME_VERSE.bars},
    {126,
     3,
     "E5:4 G5:2 F5:2 A5:2 C6:2 B5:3 A5:1 G5:2 E5:6 A5:4 E5:2 F5:2 E5:2 D5:2 G5:3 A5:1 B5:2 C6:6",
     {C, F, G, C, A_MINOR, D_MINOR, G, C}},
};

// Takes turns, not radians. Whole turns are dropped first, so the sine's argument stays small
// however long a note lasts: 2.25 turns become 0.25, which gives 1.
float Sine(float fTurns)
{
    return std::sin(TWO_PI * (fTurns - std::floor(fTurns)));
}

float Voice(Instrument iInstrument, float fHertz, float t)
{
    const float fTurns = fHertz * t;
    switch (iInstrument) {
    case ORGAN: {
        // The wobble in turns grows with the pitch, so high and low notes bend by the same share,
        // about half a percent.
        const float fSpun = fTurns + fHertz * 0.00012f * Sine(6.4f * t); // The rotating loudspeaker.
        return 0.4f * Sine(fSpun / 2.0f) + 0.5f * Sine(fSpun) + 0.35f * Sine(2.0f * fSpun) +
               (0.15f + 0.3f * std::exp(-t * 12.0f)) * Sine(3.0f * fSpun) + 0.12f * Sine(4.0f * fSpun);
    }
    case BRASS: {
        const float fBlown = fTurns + fHertz * 0.00014f * std::fmin(t * 2.0f, 1.0f) * Sine(5.3f * t);
        // How strongly the tone modulates its own phase. It climbs from 0 within some hundredths
        // of a second and then settles from about 0.4 to 0.26, which gives the note its bright
        // attack.
        const float fBright = (1.0f - std::exp(-t * 45.0f)) * (0.26f + 0.14f * std::exp(-t * 5.0f));
        return 0.6f * Sine(fBlown + fBright * Sine(fBlown)) +
               0.4f * Sine(fBlown * 1.004f + fBright * Sine(fBlown * 1.004f));
    }
    case BASS: return Sine(fTurns + 0.25f * std::exp(-t * 7.0f) * Sine(fTurns)) * std::exp(-t * 2.0f);
    // The second sine lies a fifth above the first, so with no third it fits major and minor
    // chords alike. The decay sits inside the tanh: the note loses its distortion first and its
    // loudness later.
    case GUITAR: return std::tanh(4.0f * std::exp(-t * 3.0f) * (Sine(fTurns) + 0.8f * Sine(fTurns * 1.498f)));
    }
    return 0.0f;
}

Clip Note(Instrument iInstrument, int iPitch, float fSeconds)
{
    const float fHertz = 440.0f * std::exp2(static_cast<float>(iPitch - 69) / 12.0f);
    // The ramp over the first 1/150 second and the fade below keep the note from clicking where it
    // starts and stops; the organ and brass do not die away by themselves.
    Clip clip =
        Clip_Make(fSeconds, [&](float t) { return Voice(iInstrument, fHertz, t) * std::fmin(t * 150.0f, 1.0f); });
    Clip_FadeOut(clip, 0.04f);
    return clip;
}

int ParsePitch(const std::string& note)
{
    constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7}; // A to G.
    const int iShift = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // Octaves start at C and C4 is 60, hence the added 1. "F#5" gives 5 + 1 + 12 * 6 = 78. An
    // accidental moves the octave digit from the second character to the third.
    return SEMITONES[note[0] - 'A'] + iShift + 12 * (note[iShift ? 2 : 1] - '0' + 1);
}

/// A recording under way; positions and lengths are in beats.
struct Band {
    explicit Band(float fBeatsPerMinute) : fBeat(60.0f / fBeatsPerMinute) {}

    void Play(Instrument iInstrument, int iPitch, float fAt, float fLength, float fGain)
    {
        Clip_Add(track, Note(iInstrument, iPitch, fLength * fBeat), fAt * fBeat, fGain);
    }

    // The 5 makes the remainder count from G, as 55 + 5 is a multiple of 12. C major, 48, gives
    // 60, 64 and 55: the fifth drops below the root instead of leaving the octave.
    void PlayChord(Chord chord, float fAt, float fLength, float fGain)
    {
        // Every voice stays within the octave from the G below middle C.
        for (const int iStep : {0, chord.bMinor ? 3 : 4, 7})
            Play(ORGAN, 55 + (chord.iRoot + iStep + 5) % 12, fAt, fLength, fGain);
    }

    void PlayMelody(Instrument iInstrument, const Tune& tune, float fAt, int iTranspose, float fGain)
    {
        std::istringstream notes(tune.pszMelody);
        for (std::string note; notes >> note;) {
            // Only the last character is read, so a note lasts 9 half beats at most; a longer one
            // has to be split.
            const float fLength = static_cast<float>(note.back() - '0') / 2.0f;
            // A rest only moves the position on. Notes sound for 96 percent of their length, which
            // keeps repeated pitches apart.
            if (note[0] != '-')
                Play(iInstrument, ParsePitch(note) + iTranspose, fAt, fLength * 0.96f, fGain);
            fAt += fLength;
        }
    }

    /// One bar; `uKicks` has a bit for each half beat.
    void PlayDrums(float fAt, unsigned uKicks, bool bFill)
    {
        // The falling exponential in the phase makes the pitch drop from about 141 to 50 hertz.
        const Clip kick = Clip_Make(0.3f, [](float t) {
            return Sine(50.0f * t + 2.6f * (1.0f - std::exp(-t * 35.0f))) * std::exp(-t * 18.0f);
        });
        Clip snare = Clip_Burst(dice, 2600.0f, 0.45f, 0.05f);
        Clip_Add(snare, Clip_Ring(190.0f, 0.035f), 0.0f, 0.6f);
        for (int iHalf = 0; iHalf < 8; ++iHalf) {
            const float fTime = (fAt + static_cast<float>(iHalf) / 2.0f) * fBeat;
            Clip_Add(track, Clip_Burst(dice, 8200.0f, 1.2f, 0.018f), fTime, iHalf % 2 ? 0.09f : 0.15f);
            // The lowest bit is the first half beat, so masks read from right to left: 0b00110001
            // kicks at half beats 0, 4 and 5.
            if (uKicks >> iHalf & 1)
                Clip_Add(track, kick, fTime, 0.55f);
            // The snare falls on the second and fourth beats. A fill adds half beats 5 and 7, and
            // softer strokes midway after 6 and 7.
            if (iHalf % 4 == 2 || (bFill && iHalf > 4))
                Clip_Add(track, snare, fTime, 0.42f);
            if (bFill && iHalf > 5)
                Clip_Add(track, snare, fTime + fBeat / 4.0f, 0.28f);
        }
    }

    float fBeat; ///< Seconds.
    Dice dice{1};
    Clip track;
};

void PlayThemeSection(Band& band, const Tune& tune, float fStart, Instrument iLead, bool bFull)
{
    // Semitones above the bass root, one for each half beat; the eight steps also move fAt on by a
    // bar.
    constexpr int BASS_LINE[] = {0, 0, 12, 0, 0, 7, 12, 7};
    band.PlayMelody(iLead, tune, fStart, 0, 0.24f);
    Clip_Add(band.track, Clip_Burst(band.dice, 6500.0f, 0.6f, 0.4f), fStart * band.fBeat, 0.2f);
    if (bFull)
        band.PlayMelody(BRASS, tune, fStart, -12, 0.14f);
    float fAt = fStart;
    for (const Chord& chord : tune.bars) {
        // The last bar is known by its address, because an equal chord may occur earlier. The loop
        // must therefore go by reference: a copy would never match.
        band.PlayDrums(fAt, bFull ? 0b00111001 : 0b00110001, &chord == &tune.bars.back());
        band.PlayChord(chord, fAt, 1.3f, 0.075f);
        band.PlayChord(chord, fAt + 1.5f, 0.4f, 0.075f);
        band.PlayChord(chord, fAt + 2.5f, 1.3f, 0.065f);
        for (const int iStep : BASS_LINE) {
            band.Play(BASS, chord.iRoot - 12 + iStep, fAt, 0.46f, 0.26f);
            if (bFull)
                band.Play(GUITAR, chord.iRoot, fAt, 0.35f, 0.045f);
            fAt += 0.5f;
        }
    }
}

Clip OverLoudspeakers(Clip clip, float fLoudness)
{
    // A ballpark's horns carry neither the top of the band nor its very bottom, where the first swing of a kick drum
    // would hold the speaker off its centre.
    Clip_LowPass(clip, 4500.0f);
    Clip_HighPass(clip, 40.0f);
    Clip_Reverb(clip, 0.4f, 1.4f);
    // Loudness comes last, as the filters and the reverb change it.
    return Clip_WithLoudness(clip, fLoudness);
}

Clip PlayOrgan(const Tune& tune)
{
    Band band(tune.fBeatsPerMinute);
    band.PlayMelody(ORGAN, tune, 0.0f, 0, 1.0f);
    float fAt = 0.0f;
    for (const Chord& chord : tune.bars) {
        // The last bar is one held chord of three beats, whatever the metre, and the accompaniment
        // ends there.
        if (&chord == &tune.bars.back()) {
            band.Play(ORGAN, chord.iRoot, fAt, 3.0f, 0.6f);
            band.PlayChord(chord, fAt, 3.0f, 0.35f);
            break;
        }
        for (int iBeat = 0; iBeat < tune.nBeatsPerBar; ++iBeat, ++fAt) {
            // In four, the bass plays the root and then the fifth, with chords on the beats
            // between; in three, one root is followed by two chords.
            if (iBeat == 0 || (iBeat == 2 && tune.nBeatsPerBar == 4))
                band.Play(ORGAN, chord.iRoot + (iBeat ? 7 : 0), fAt, 0.8f, 0.7f);
            else
                band.PlayChord(chord, fAt, 0.5f, 0.35f);
        }
    }
    return OverLoudspeakers(band.track, 0.13f);
}

/// Two bars of a riff on the minor pentatonic scale.
Clip PlayWalkUp(int iTune)
{
    // The root stands three times so that it is picked more often.
    constexpr int SCALE[] = {0, 0, 0, 3, 5, 7, 10, 12};
    constexpr Instrument LEADS[] = {GUITAR, GUITAR, BRASS, ORGAN};
    constexpr unsigned KICKS[] = {0b00010001, 0b00110001, 0b01010101, 0b00101001};
    // Separate from the band's own dice. The draws below depend on their order, so inserting one
    // changes the riffs.
    Dice dice(100 + iTune);
    Band band(dice.Range(96.0f, 132.0f));
    const int iKey = dice.Between(40, 47);
    const Instrument iLead = dice.Pick(LEADS);
    const unsigned uKicks = dice.Pick(KICKS);
    for (int iHalf = 0; iHalf < 8;) {
        const int iPitch = iKey + (iHalf ? dice.Pick(SCALE) : 0);
        // A note starting on the last half beat is kept to one, or it would run into the repeat of
        // the riff in the second bar.
        const int nHalves = iHalf < 7 ? dice.Between(1, 2) : 1;
        for (const float fBar : {0.0f, 4.0f}) {
            const float fAt = fBar + static_cast<float>(iHalf) / 2.0f;
            const float fLength = static_cast<float>(nHalves) * 0.45f;
            // The key lies in the bass register: the guitar stays there, while brass and organ
            // play two octaves higher.
            band.Play(iLead, iPitch + (iLead == GUITAR ? 0 : 24), fAt, fLength, 0.22f);
            band.Play(BASS, iPitch, fAt, fLength, 0.25f);
        }
        iHalf += nHalves;
    }
    band.PlayDrums(0.0f, uKicks, false);
    band.PlayDrums(4.0f, uKicks, true);
    Clip_FadeOut(band.track, 1.5f);
    return OverLoudspeakers(band.track, 0.08f);
}

} // namespace

Clip Music_Menu()
{
    // Eight bars of four beats, the length of both theme tunes; a tune of another length would
    // overlap the next section or leave a gap. The verse's tempo serves for the chorus too.
    constexpr float SECTION_BEATS = 32.0f;
    Band band(THEME_VERSE.fBeatsPerMinute);
    PlayThemeSection(band, THEME_VERSE, 0.0f, BRASS, false);
    PlayThemeSection(band, THEME_CHORUS, SECTION_BEATS, BRASS, true);
    PlayThemeSection(band, THEME_VERSE, 2.0f * SECTION_BEATS, ORGAN, false);
    PlayThemeSection(band, THEME_CHORUS, 3.0f * SECTION_BEATS, ORGAN, true);
    Clip_Reverb(band.track, 0.15f, 1.2f);
    // Wrapping follows the reverb, so that the tail is there to be wrapped. The loop is 128 beats,
    // about 63 seconds at 122 beats per minute.
    Clip_Wrap(band.track, 4.0f * SECTION_BEATS * band.fBeat);
    return Clip_WithLoudness(band.track, 0.17f);
}

ClipBank Music_Organ()
{
    ClipBank bank;
    // A piece's place in the table is its id in the bank, so reordering the table renumbers the
    // clips.
    for (int i = 0; i < std::ssize(ORGAN_PIECES); ++i)
        bank[i] = PlayOrgan(ORGAN_PIECES[i]);
    return bank;
}

ClipBank Music_WalkUps()
{
    ClipBank bank;
    for (int i = 0; i < WALK_UP_TUNE_COUNT; ++i)
        bank[i] = PlayWalkUp(i);
    return bank;
}
