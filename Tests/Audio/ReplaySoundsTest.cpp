// The sound track of a replay, in a real match: what the players said during a play is said again in its replay.
#include "Audio/Listening.h"
#include "Audio/crowd/Crowd.h"
#include "app/GameEngine.h"
#include "field/actors/Actor.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "presentation/GfxOptions.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/Replay.h"
#include "presentation/world/Glue.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace {

// Plays computer matches frame by frame until each kind of player's voice has turned up in a
// recorded play, and checks that the replay's track sounds it at its frame and not before. When a
// recording stops, the test sorts the play's sound events with KindOf and hands the first event of
// each new kind to ReplayAlone. That moves the shared g_recording.iCurrent back to the event,
// listens, and then restores the frame and the bank volumes so that the live match can go on.
enum VoiceKind { VOICE_CALL_FOR_FLY, VOICE_TAKE, VOICE_DIVE, VOICE_HIT_BATTER, VOICE_KIND_COUNT };

// Indexed by VoiceKind, so the order here must follow the enum.
constexpr const char* VOICE_KIND_NAMES[] = {"a fielder calling for a fly", "a fielder's take", "a dive grunt",
                                            "a hit batter's cry"};

bool IsOneOf(int iSound, std::span<const int> aiSounds)
{
    return std::ranges::count(aiSounds, iSound) > 0;
}

/// Which of the players' voices an event of the track is; a take that is also a grunt tells neither apart.
std::optional<VoiceKind> KindOf(const ReplaySoundEvent& event)
{
    // A sound id means something only within its bank: the cry is a range of ids among the player
    // voices but a single id among the game effects.
    const bool bCry = event.iBank == SOUND_BANK_PLAYER_VOICES
                          ? event.iSound >= VOICE_CRY_FIRST && event.iSound <= VOICE_CRY_LAST
                          : event.iBank == SOUND_BANK_GAME_SFX && event.iSound == SFX_BATTER_CRY;
    // A cry from anyone but the batter ends here and is not tried as a fielder's voice.
    if (bCry)
        return event.iActor == BATTER ? std::optional(VOICE_HIT_BATTER) : std::nullopt;
    if (event.iBank != SOUND_BANK_PLAYER_VOICES || !Actor_IsFielder(event.iActor))
        return std::nullopt;
    const bool bTake = IsOneOf(event.iSound, VOICES_GLOVE) || IsOneOf(event.iSound, VOICES_TAG);
    const bool bDive = IsOneOf(event.iSound, VOICES_DIVE);
    if (IsOneOf(event.iSound, VOICES_CALLING_FOR_BALL))
        return VOICE_CALL_FOR_FLY;
    // Equal flags mean that the id is in both lists or in neither, and then the kind stays
    // unknown.
    if (bTake != bDive)
        return bTake ? VOICE_TAKE : VOICE_DIVE;
    return std::nullopt;
}

class ReplaySounds : public Listening {
protected:
    void SetUp() override
    {
        Listening::SetUp();
        g_gfxOptions.bDirect3D = 0;
        ASSERT_TRUE(GLUE_InitApp());
    }

    void TearDown() override
    {
        GameEngine_CloseMatch();
        Listening::TearDown();
    }

    static void OpenMatch(std::uint32_t uSeed)
    {
        ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(uSeed, 0)));
        ASSERT_STREQ(GameEngine_OpenMatch(false), nullptr);
        Replay_SetAutoReplayLevel(REPLAYS_NONE);
    }

    struct Replayed {
        double fBefore = 0; ///< Level on the frame before the event's.
        double fPeak = 0;   ///< On the event's frame and after.
    };

    /// Plays the recorded play's track from just before the event to its frame, with nothing else to be heard.
    static Replayed ReplayAlone(const ReplaySoundEvent& event)
    {
        Sound_StopAll();
        // The event's own bank keeps its level while the others are silenced, so what is heard
        // comes from that bank. Its volume is saved too, which lets the restoring loop treat every
        // bank alike.
        std::array<int, SOUND_BANK_COUNT> aiVolumes{};
        for (int iBank = 0; iBank < SOUND_BANK_COUNT; ++iBank) {
            aiVolumes[iBank] = Sound_GetBank(static_cast<SoundBank>(iBank)).iVolumeOffset;
            if (iBank != event.iBank)
                Sound_SetBankVolume(static_cast<SoundBank>(iBank), SOUND_SILENT);
        }
        const int iAfterPlay = Replay_GetCurrentFrame();
        // The frame is moved by hand: for an event on frame 120 the track is sought and played at
        // 119, where it must be quiet, and then played at 120 without seeking again.
        g_recording.iCurrent = event.iFrame - 1;
        Crowd_SeekReplaySounds();
        Crowd_PlayReplaySounds();
        Replayed replayed;
        replayed.fBefore = Listen(0.3f, Sound_StepGame).Level();
        g_recording.iCurrent = event.iFrame;
        Crowd_PlayReplaySounds();
        replayed.fPeak = Listen(1.5f, Sound_StepGame).fPeak;

        // Sounds are stopped before the volumes return, so that nothing silenced becomes audible.
        Sound_StopAll();
        for (int iBank = 0; iBank < SOUND_BANK_COUNT; ++iBank)
            Sound_SetBankVolume(static_cast<SoundBank>(iBank), aiVolumes[iBank]);
        g_recording.iCurrent = iAfterPlay;
        return replayed;
    }
};

} // namespace

TEST_F(ReplaySounds, EveryKindOfPlayersVoiceIsHeardAgainInTheReplay)
{
    std::map<VoiceKind, int> nReplayed;
    for (std::uint32_t uSeed = 1; uSeed <= 20 && std::ssize(nReplayed) < VOICE_KIND_COUNT; ++uSeed) {
        OpenMatch(uSeed);
        // The end of a play is the frame on which bRunning turns from true to false; bRecording
        // holds the value of the frame before. It starts false for each match, so a play is never
        // taken as over before it was seen running.
        for (bool bRecording = false; !g_flow.bGameOver && std::ssize(nReplayed) < VOICE_KIND_COUNT;) {
            Game_Frame();
            const bool bPlayOver = bRecording && !g_recording.bRunning;
            bRecording = g_recording.bRunning;
            if (!bPlayOver)
                continue;
            for (const ReplaySoundEvent& event : Crowd_GetReplaySounds()) {
                const std::optional<VoiceKind> kind = KindOf(event);
                // One event of a kind is enough, as each replay costs 1.8 seconds of listening.
                if (!kind || nReplayed.contains(*kind))
                    continue;
                const Replayed heard = ReplayAlone(event);
                EXPECT_LT(heard.fBefore, QUIET) << VOICE_KIND_NAMES[*kind] << " is heard before its frame";
                EXPECT_GT(heard.fPeak, 0.02) << VOICE_KIND_NAMES[*kind] << " is not heard at its frame";
                nReplayed[*kind] = event.iSound;
            }
        }
        GameEngine_CloseMatch();
    }
    // The seeds can run out before every kind has occurred; that fails here instead of passing
    // unnoticed.
    for (int iKind = 0; iKind < VOICE_KIND_COUNT; ++iKind)
        EXPECT_TRUE(nReplayed.contains(static_cast<VoiceKind>(iKind)))
            << "no play recorded " << VOICE_KIND_NAMES[iKind];
}
