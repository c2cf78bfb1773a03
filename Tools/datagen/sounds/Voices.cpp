// Umpires, players, hecklers and vendors: their lines, spoken by the speech synthesiser and roughened into shouts.
#include "Audio/SoundIds.h"
#include "Audio/crowd/CrowdSounds.h"
#include "base/Text.h"
#include "datagen/sounds/Sounds.h"
#include "datagen/sounds/Synthesiser.h"

#include <cmath>

namespace {

// Turns tables of lines into banks of shouted clips keyed by sound id. Each function picks a
// talker and a text for an id, Record has the synthesiser speak that pair once and keeps the plain
// result, and Shout makes a pitched, roughened and echoing copy of it for the bank. Many ids can
// thus share one recording and still differ. The recordings are shared by all the functions
// without a lock and are handed out at the end as raw material for the crowd's murmur.
enum Talker { DEEP_MAN, LIGHT_MAN, WOMAN, TALKER_COUNT };

struct Line {
    // The key of the clip in the umpire's bank.
    int iSound;
    const char* pszText;
    float fStretch = 1.0f; ///< Above 1 is drawn out.
};

constexpr Line UMPIRE_LINES[] = {
    {UMPIRE_VOICE_PLAY_BALL, "Play ball!", 1.5f},
    {UMPIRE_VOICE_BALL, "Ball."},
    {UMPIRE_VOICE_STRIKE, "Strike!", 1.2f},
    {UMPIRE_VOICE_STRIKE_EMPHATIC, "Stee rike!", 1.4f},
    {UMPIRE_VOICE_STRIKE_THREE, "Strike three!", 1.3f},
    {UMPIRE_VOICE_SAFE_1, "Safe!", 1.1f},
    {UMPIRE_VOICE_SAFE_2, "He's safe!"},
    {UMPIRE_VOICE_SAFE_EMPHATIC, "Safe! Safe!", 1.1f},
    {UMPIRE_VOICE_OUT_1, "Out!", 1.2f},
    {UMPIRE_VOICE_OUT_2, "He's out!"},
    {UMPIRE_VOICE_OUT_EMPHATIC, "You're out!", 1.4f},
    {UMPIRE_VOICE_FOUL, "Foul!", 1.3f},
    {UMPIRE_VOICE_FOUL_BALL, "Foul ball!", 1.1f},
    {UMPIRE_VOICE_INFIELD_FLY, "Infield fly! Batter's out!"},
};

constexpr const char* CRIES[] = {"Ow!", "Ah!", "Oh!"};
constexpr const char* GRUNTS[] = {"Uh!", "Huh!", "Ha!"};
constexpr const char* CALLS_FOR_BALL[] = {"I got it!", "Mine! Mine!", "I got it, I got it!", "My ball!"};
constexpr int VOICE_CHATTER = 121;

struct HeckleLines {
    Heckle heckle;
    std::vector<const char*> lines; ///< Further takes repeat these in other voices.
};

// Lines beyond a heckle's number of takes are not used, and each list needs at least one, because
// its size divides the take number.
const HeckleLines HECKLES[] = {
    {HECKLE_THROW_IT_BACK, {"Throw it back!"}},
    {HECKLE_TAKE_THAT, {"Ha! Take that!"}},
    {HECKLE_HOME_RUN_ALLOWED, {"Oh, not now!", "You have got to be kidding!", "Keep it in the park!"}},
    {HECKLE_RALLY, {"Here comes the rally!", "Keep it going!"}},
    {HECKLE_HEADHUNTER, {"He did that on purpose!", "Throw him out, ump!"}},
    {HECKLE_SWING_AND_MISS, {"Thanks for the breeze!"}},
    {HECKLE_BRING_HIM_HOME, {"Bring him home!", "Ninety feet away!"}},
    {HECKLE_OH_NO, {"Oh no!", "Come on!"}},
    {HECKLE_PITCH_TO_HIM, {"Pitch to him!", "Chicken!", "What are you afraid of?"}},
    {HECKLE_UMPIRE, {"Open your eyes, blue!", "You're missing a good game, ump!", "Terrible call!", "Come on, blue!"}},
    {HECKLE_ENCOURAGE, {"Let's go, boys!", "Here we go now!", "We love you guys!", "Come on, let's go!"}},
    {HECKLE_NEED_RUNS, {"We need some runs!", "Get something started!", "Wake up the bats!", "Just get on base!"}},
    {HECKLE_VISITING_BATTER,
     {"Hey batter batter!", "Your bus is leaving!", "Hold the thin end!", "He can't hit!", "Your shoe's untied!"}},
    {HECKLE_EASY_OUT, {"Easy out!", "Everybody move in!"}},
    {HECKLE_VISITING_PITCHER, {"He's got nothing!", "Rag arm!", "My grandma throws harder!"}},
    {HECKLE_SIT_DOWN, {"Sit down!", "Grab some pine!", "See you later!", "Who's next?", "Thanks for coming!"}},
    {HECKLE_GOOD_EYE, {"Good eye!", "Make him work!", "Wait for yours!"}},
    {HECKLE_TAKE_HIM_OUT, {"Take him out!", "Get somebody warm!", "He's done, skipper!", "Hit the showers!"}},
    {HECKLE_THROW_STRIKES, {"Throw strikes!", "Go right after him!", "Come on, get this guy!"}},
    {HECKLE_DROP_IT, {"Drop it!", "Look out!", "It's in your eyes!"}},
    {HECKLE_DELIGHT, {"Yeah!", "How about that!", "Unbelievable!"}},
    {HECKLE_BIG_HIT_NOW, {"Big hit right here!", "Be a hero!"}},
    {HECKLE_RUN_ALLOWED, {"Stop the bleeding!", "Get somebody out!", "Wake up out there!"}},
    {HECKLE_SWING_THE_BAT, {"Swing the bat!", "That was your pitch!", "What are you waiting for?"}},
    {HECKLE_DRIVE_ONE, {"Drive one!", "Give it a ride!"}},
    {HECKLE_KEEP_RUNNING, {"Run! Run! Run!"}},
    {HECKLE_THAT_WAS_OUTSIDE, {"That was outside!"}},
    {HECKLE_NO_WAY, {"No way!"}},
    {HECKLE_GOOD_CALL, {"Good call, blue!"}},
    {HECKLE_WHERE_WAS_THAT, {"Where was that one?"}},
    {HECKLE_BOO, {"Boo!"}},
    {HECKLE_REGULAR, {"Forty years I've had this seat!"}},
    {HECKLE_GLASSES, {"Borrow my glasses, ump!"}},
};

constexpr const char* VENDOR_CALLS[] = {"Hot dogs! Get your hot dogs!",
                                        "Peanuts! Fresh roasted peanuts!",
                                        "Cold drinks here!",
                                        "Popcorn! Hot popcorn!",
                                        "Programs! Get your programs!",
                                        "Ice cream! Who wants ice cream?",
                                        "Lemonade! Ice cold lemonade!",
                                        "Pretzels here!",
                                        "Cotton candy!",
                                        "Red hots! Red hots here!"};
constexpr const char* VENDOR_ANSWERS[] = {"Over here!", "I'll take one!", "Two, please!", "Up here, buddy!"};
// Three rounds of the four answers.
constexpr int VENDOR_ANSWER_COUNT = 12;

// Speech before it is roughened, by talker and text. The stretch is not part of the key, so a text
// that comes up twice for a talker keeps the stretch of its first recording.
std::map<std::pair<Talker, std::string>, Clip> recordings;

const Clip& Record(Talker iTalker, const std::string& text, float fStretch)
{
    constexpr SynthVoice VOICES[TALKER_COUNT] = {SYNTH_DEEP_MAN, SYNTH_LIGHT_MAN, SYNTH_WOMAN};
    // Hertz, by Talker, as is the table above; both must follow the order of that enum.
    constexpr float RAISED_VOICE_HERTZ[TALKER_COUNT] = {150.0f, 175.0f, 250.0f};
    // Looking up a new key inserts an empty clip, and emptiness is what marks a line as still to
    // be spoken. The reference returned stays valid while other lines are added, as a map does not
    // move its entries.
    Clip& clip = recordings[{iTalker, text}];
    if (clip.empty()) {
        const SynthManner raised = {
            .fStretch = fStretch, .fPitchHertz = RAISED_VOICE_HERTZ[iTalker], .fPitchSpread = 24.0f};
        // A common peak makes the distortion in Shout bite equally hard on all talkers.
        clip = Clip_WithPeak(Synth_Say(VOICES[iTalker], text, raised), 1.0f);
    }
    return clip;
}

/// A strained voice is brighter and rougher than a speaking one. `fPitch` above 1 makes a smaller person of him.
Clip Shout(const Clip& spoken, float fPitch, float fWet, float fPeak)
{
    // Works on a copy, so the recording stays plain for the next sound that uses it.
    Clip clip = Clip_Speed(spoken, fPitch);
    Resonator strain(1900.0f, 0.8f);
    // The resonator lifts the range around 1900 hertz, and tanh then squashes the sum to between
    // -1 and 1. It has to see the samples in order, since it remembers the earlier ones.
    for (float& f : clip)
        f = std::tanh(1.3f * f + 3.0f * strain(f));
    // The strain bends the wave further one way than the other, which would push the speaker off its centre.
    Clip_HighPass(clip, 40.0f);
    Clip_Reverb(clip, fWet, 0.9f);
    // Set last, so that the peak is the one asked for whatever the reverb has added.
    return Clip_WithPeak(clip, fPeak);
}

/// The same words sound different for each sound id.
Clip ShoutFromTheStands(int iSound, Talker iTalker, const char* pszText, float fStretch)
{
    // Seeded by the sound id, so a clip keeps its pitch from run to run and does not depend on
    // which others were made before it.
    Dice dice(iSound);
    return Shout(Record(iTalker, pszText, fStretch), dice.Range(0.94f, 1.16f), 0.4f, 0.5f);
}

void AddPlayerTakes(ClipBank& bank, std::span<const int> aiSounds, std::span<const char* const> lines, float fPeak)
{
    for (const int iSound : aiSounds) {
        Dice dice(iSound);
        // The talker changes every three ids and the line with each id, so with three lines each
        // talker gets through all of them before the other takes over. Id 7 gives 7 / 3 % 2 = 0,
        // the light man, and 7 % 3 = 1, the second line.
        const Clip& spoken = Record(iSound / 3 % 2 ? DEEP_MAN : LIGHT_MAN, lines[iSound % lines.size()], 0.9f);
        bank[iSound] = Shout(spoken, dice.Range(0.92f, 1.1f), 0.12f, fPeak);
    }
}

} // namespace

// Takes 0 to 3, one for each pitch below. Umpires 0 and 2 share the deep man's recordings, 1 and 3
// the light man's, so the pitch alone tells the two of a pair apart.
ClipBank Voices_Umpire(int iUmpire)
{
    constexpr float PITCHES[] = {1.04f, 0.9f, 1.14f, 1.0f};
    ClipBank bank;
    for (const Line& line : UMPIRE_LINES) {
        const Clip& spoken = Record(iUmpire % 2 ? LIGHT_MAN : DEEP_MAN, line.pszText, line.fStretch);
        // A called ball is spoken more quietly than the other calls.
        bank[line.iSound] = Shout(spoken, PITCHES[iUmpire], 0.15f, line.iSound == UMPIRE_VOICE_BALL ? 0.5f : 0.7f);
    }
    return bank;
}

ClipBank Voices_Players()
{
    ClipBank bank;
    // Each id goes in as a span of one, because the cries are given as a first and last id while
    // the groups below are lists.
    for (int iSound = VOICE_CRY_FIRST; iSound <= VOICE_CRY_LAST; ++iSound)
        AddPlayerTakes(bank, {&iSound, 1}, CRIES, 0.6f);
    // Peaks fall with the effort: grunts at the glove or a tag are the quietest, dives a little
    // louder, and calls for the ball as loud as cries.
    AddPlayerTakes(bank, VOICES_GLOVE, GRUNTS, 0.25f);
    AddPlayerTakes(bank, VOICES_TAG, GRUNTS, 0.25f);
    AddPlayerTakes(bank, VOICES_DIVE, GRUNTS, 0.35f);
    AddPlayerTakes(bank, VOICES_CALLING_FOR_BALL, CALLS_FOR_BALL, 0.6f);
    AddPlayerTakes(bank, {&VOICE_CHATTER, 1}, CALLS_FOR_BALL, 0.6f);
    return bank;
}

ClipBank Voices_Hecklers()
{
    ClipBank bank;
    for (const auto& [heckle, lines] : HECKLES) {
        for (int iTake = 0; iTake < heckle.nTakes; ++iTake) {
            // Takes past the end of the list start over: with three lines, take 4 speaks the
            // second one.
            const auto iLine = static_cast<int>(iTake % lines.size());
            // Chosen by line and not by take, so a repeated line reuses its recording and differs
            // only in the pitch drawn for its id.
            const auto iTalker = static_cast<Talker>((heckle.iFirst + iLine) % TALKER_COUNT);
            bank[heckle.iFirst + iTake] = ShoutFromTheStands(heckle.iFirst + iTake, iTalker, lines[iLine], 1.1f);
        }
    }
    return bank;
}

ClipBank Voices_Vendors()
{
    ClipBank bank;
    // Both tables of vendor texts have an even number of entries, so odd and even ids tie each
    // text to one talker, and repeats differ in pitch alone.
    for (int i = 0; i < VENDOR_CALL_COUNT; ++i)
        bank[i] = ShoutFromTheStands(i, i % 2 ? DEEP_MAN : LIGHT_MAN, VENDOR_CALLS[i % std::size(VENDOR_CALLS)], 1.3f);
    // Answers start one above the base, so the base id itself gets no clip.
    for (int i = VENDOR_ANSWER_BASE + 1; i <= VENDOR_ANSWER_BASE + VENDOR_ANSWER_COUNT; ++i)
        bank[i] = ShoutFromTheStands(i, i % 2 ? WOMAN : LIGHT_MAN, VENDOR_ANSWERS[i % std::size(VENDOR_ANSWERS)], 1.0f);
    return bank;
}

ClipBank Voices_Chants()
{
    ClipBank bank;
    for (int i = 0; i < std::ssize(CHANTED_NAMES); ++i) {
        // The finished text is the recording's key, so each name is a recording of its own.
        const std::string text = Text_Format("Let's go, %s!", CHANTED_NAMES[i]);
        bank[i] = ShoutFromTheStands(i, static_cast<Talker>(i % TALKER_COUNT), text.c_str(), 1.2f);
    }
    return bank;
}

// Returns copies of what has been recorded up to this call, so the functions whose speech belongs
// in the murmur must run first. The clips come sorted by talker and text, which makes the result
// independent of the order in which they were recorded.
std::vector<Clip> Voices_GetRecordings()
{
    std::vector<Clip> clips;
    for (const auto& [line, clip] : recordings)
        clips.push_back(clip);
    return clips;
}
