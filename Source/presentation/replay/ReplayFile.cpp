/*
 * Turns the current recording, its sound events and its effect log into one file and back, and
 * walks the highlight register to show stored plays in turn. Writing and reading follow the same
 * sequence of header, player ids, frames, sounds and effects, so a change to one needs the same
 * change to the other. Loading fills local copies first and replaces the shared state after the
 * last check. The reel keeps its place in iNextPlay between calls: each step loads one play,
 * requests playback through g_replay and puts up the caption.
 */
#include "presentation/replay/ReplayFile.h"

#include "Audio/crowd/Crowd.h"
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/File.h"
#include "base/Random.h"
#include "base/Text.h"
#include "game/Highlights.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"
#include "presentation/overlays/Banners.h"
#include "presentation/overlays/HudPanel.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/Replay.h"
#include "presentation/world/SceneEffects.h"
#include "shell/season/BoxScore.h"

#include <algorithm>

namespace {

using Wordings = const char* const[2];
// The row is the number of runners; the column is one of two wordings of the same thing, which
// DrawWording picks at random.
constexpr Wordings RUNNERS_ON[] = {
    {"none on", "bases empty"}, {"one on", "one man on"}, {"two on", "two men on"}, {"bases juiced", "bases loaded"}};
constexpr Wordings MEN_OUT[] = {{"nobody out", "no outs"}, {"one man out", "one out"}, {"two men out", "two outs"}};

constexpr float CAPTION_LEFT = 30, CAPTION_ABOVE_BOTTOM = 120, CAPTION_WIDTH = 270;

/// The register's number of the next play that the reel tries.
int iNextPlay = 0;

template <class Item>
void WriteList(ByteWriter& writer, std::span<const Item> items)
{
    writer.U32(static_cast<std::uint32_t>(items.size()));
    for (const Item& item : items)
        writer.Write(item);
}

// Reads back what WriteList wrote. The count is compared with nMost before it sizes anything, so a
// damaged count asks for no items instead of a huge vector. A failure is not returned from here:
// the caller has to ask the reader once the last list is through.
template <class Item>
std::vector<Item> ReadList(ByteReader& reader, std::size_t nMost, bool (*isValid)(const Item&))
{
    const std::size_t nItems = reader.U32();
    std::vector<Item> items = reader.ReadVector<Item>(reader.Require(nItems <= nMost) ? nItems : 0);
    reader.Require(std::ranges::all_of(items, isValid));
    return items;
}

/// The header, the players' ids and three full lists, each behind its count.
constexpr std::size_t REPLAY_FILE_MAX_BYTES = sizeof(ReplayFileHeader) + REPLAY_PLAYER_SLOTS * sizeof(std::int32_t) +
                                              3 * sizeof(std::uint32_t) + MAX_REPLAY_FRAMES * sizeof(ReplayFrame) +
                                              MAX_REPLAY_SOUNDS * sizeof(ReplaySoundEvent) +
                                              MAX_REPLAY_EFFECTS * sizeof(ReplayEffect);

// A marker's actor is stored in five bits and may come back as a number that no actor has. The
// task of a blending actor is let through, because ApplyActor does not use it.
bool IsValidFrame(const ReplayFrame& frame)
{
    const ReplayStaging staging = Replay_UnpackFrame(frame);
    return std::ranges::all_of(staging.aMarkers, [](const auto& marker) { return marker.iActor < ACTOR_COUNT; }) &&
           std::ranges::all_of(staging.aActors,
                               [](const auto& actor) { return actor.bBlending || actor.iTask < TASK_COUNT; });
}

bool IsValidSound(const ReplaySoundEvent& sound)
{
    return sound.iBank >= 0 && sound.iBank < SOUND_BANK_COUNT && sound.iSound >= 0 &&
           sound.iActor >= REPLAY_SOUND_AT_BALL && sound.iActor < ACTOR_COUNT;
}

// Relies on the kinds from EFFECT_DUST to EFFECT_BAT_TRAIL being numbered in one run; a kind added
// outside it would make its files refused.
bool IsValidEffect(const ReplayEffect& effect)
{
    return effect.iKind >= EFFECT_DUST && effect.iKind <= EFFECT_BAT_TRAIL;
}

// A count without a row gives an empty text: three runners give "bases juiced" or "bases loaded",
// but three outs give "".
const char* DrawWording(std::span<const Wordings> wordings, int iCount)
{
    return iCount >= 0 && iCount < std::ssize(wordings) ? wordings[iCount][RANDOM_Index(RANDOM_SHOW, 2)] : "";
}

std::string NameIn(const char* pszFormat, const PlayerRecord* pPlayer)
{
    return pPlayer ? Text_Format(pszFormat, Text_Format("%s %s", pPlayer->achFirstName, pPlayer->achLastName).c_str())
                   : std::string();
}

} // namespace

int Replay_WriteFile(std::string_view path)
{
    ByteWriter writer;
    writer.Write(g_recording.header);
    // Pointers mean nothing in another run of the game, so the players are stored by id.
    for (const PlayerRecord* pPlayer : g_recording.apPlayers)
        writer.I32(GameDay_PlayerPointerToId(pPlayer));
    WriteList<ReplayFrame>(writer, g_recording.frames);
    WriteList(writer, Crowd_GetReplaySounds());
    WriteList<ReplayEffect>(writer, std::span(g_effectLog.aEntries).first(g_effectLog.nEntries));
    return FILE_WriteAll(path, writer.bytes) ? FILE_OK : FILE_FAILED;
}

int Replay_ReadFile(std::string_view path)
{
    // A file that cannot be read is treated as an empty one, which leaves a single path for
    // failure below.
    const Bytes file = FILE_ReadAll(path, REPLAY_FILE_MAX_BYTES).value_or(Bytes());
    ByteReader reader(file);
    ReplayRecording loaded;
    loaded.bMade = true;
    reader.Read(loaded.header);
    for (PlayerRecord*& pPlayer : loaded.apPlayers)
        pPlayer = GameDay_PlayerIdToPointer(reader.I32());
    loaded.frames = ReadList(reader, MAX_REPLAY_FRAMES, IsValidFrame);
    const std::vector<ReplaySoundEvent> sounds = ReadList(reader, MAX_REPLAY_SOUNDS, IsValidSound);
    const std::vector<ReplayEffect> effects = ReadList(reader, MAX_REPLAY_EFFECTS, IsValidEffect);
    // Bytes after the last list mean the file is not what it says it is.
    if (!reader.Require(reader.AtEnd()))
        return FILE_FAILED;

    // Sounds and effects are replaced together with the frames, so that all three belong to the
    // same play.
    g_recording = std::move(loaded);
    Crowd_SetReplaySounds(sounds);
    g_effectLog = {};
    g_effectLog.nEntries = static_cast<int>(effects.size());
    std::ranges::copy(effects, g_effectLog.aEntries.begin());
    return FILE_OK;
}

std::string Replay_GetPlayPath(int iPlay)
{
    return Text_Format("\\Stats\\Saves\\Replays\\Play%03i", iPlay);
}

void Replay_PlayHighlights(int iCount, bool bSelect)
{
    if (bSelect)
        Register_SelectHighlightPlays(iCount);
    iNextPlay = 0;
    g_replay.bEndedByPause = false;
    Replay_NextHighlight();
}

bool Replay_NextHighlight()
{
    g_replay.bViewingHighlights = true;
    g_replay.bRequested = false;
    // Plays that are not selected or cannot be read are passed over. The counter moves on after a
    // hit as well: with plays 2 and 5 selected and 2 damaged, this loads 5 and leaves iNextPlay at
    // 6 for the next call.
    for (; !g_replay.bRequested && iNextPlay < Register_GetPlayCount(); ++iNextPlay)
        g_replay.bRequested =
            g_register.aPlays[iNextPlay].bSelected && Replay_ReadFile(Replay_GetPlayPath(iNextPlay)) == FILE_OK;
    if (!g_replay.bRequested)
        return true;
    Replay_SetControlPad(Replay_GetControlPad());
    // Replay_ApplyFrame sets the recorded view only while the camera is frozen.
    Camera_Freeze();
    Replay_BuildHighlightCaption();
    return false;
}

std::array<std::string, 3> Replay_BuildHighlightCaption()
{
    const ReplayFileHeader& header = g_recording.header;
    const char* pszRunners = DrawWording(RUNNERS_ON, header.nRunners);
    const char* pszOuts = DrawWording(MEN_OUT, header.iOuts);
    std::array lines = {Text_Format("%s %i%s, %s, %s", header.iSideAtBat == SIDE_VISITORS ? "Top" : "Bottom",
                                    header.iInning, BoxScore_OrdinalSuffix(header.iInning), pszRunners, pszOuts),
                        NameIn("%s pitches", g_recording.apPlayers[PITCHER]),
                        NameIn("to %s ", g_recording.apPlayers[BATTER])};
    Hud_MoveNotice(CAPTION_LEFT, static_cast<float>(Hud_ScreenSize().y) - CAPTION_ABOVE_BOTTOM);
    Hud_SetNoticeWidth(CAPTION_WIDTH);
    Hud_ShowNotice(NOTICE_LEFT, "", lines[0], lines[1], lines[2]);
    return lines;
}
