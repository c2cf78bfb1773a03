// The animation library, and the table that ties each task to one of its animations.
#include "base/Text.h"
#include "engine/Animation.h"
#include "field/actors/Actor.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::size_t MAX_LINE_LENGTH = 255;
constexpr std::size_t LINE_END_LENGTH = 2;

ActorTask aTasks[TASK_COUNT];
bool bTableLoaded = false;

std::string_view TakeLine(std::string_view& rest)
{
    // A line is taken to end in \r\n, and both characters are dropped with it: "AB\r\nCD" yields
    // "AB" and leaves "CD". The limit on the removal keeps a last line without an ending from
    // cutting past the end of the text.
    const std::string_view line = rest.substr(0, std::min(rest.find('\r'), MAX_LINE_LENGTH));
    rest.remove_prefix(std::min(line.size() + LINE_END_LENGTH, rest.size()));
    return line;
}

std::string_view TakeWord(std::string_view& rest)
{
    constexpr std::string_view BLANKS = " \t\n";
    // With no word left the search gives npos and the whole rest is dropped. The empty word then
    // makes the parsers below fall back to their defaults, so a row may leave out its last
    // columns.
    rest.remove_prefix(std::min(rest.find_first_not_of(BLANKS), rest.size()));
    const std::string_view word = rest.substr(0, rest.find_first_of(BLANKS));
    rest.remove_prefix(word.size());
    return word;
}

template <class Number>
Number ParseNumber(std::string_view word, Number fallback)
{
    // from_chars leaves its output alone when it can read no number, so the fallback survives.
    std::from_chars(word.data(), word.data() + word.size(), fallback);
    return fallback;
}

ActorTaskKind ParseKind(std::string_view word)
{
    constexpr std::pair<std::string_view, ActorTaskKind> LETTERS[] = {{"S", TASK_KIND_STOP},
                                                                      {"C", TASK_KIND_CYCLE},
                                                                      {"PI", TASK_KIND_PING_PONG},
                                                                      {"H", TASK_KIND_HOLD},
                                                                      {"PR", TASK_KIND_PREVIOUS}};
    for (const auto& [letters, iKind] : LETTERS) {
        // Only the leading letters count: "PING" is a PI, while a bare "P" matches neither P entry
        // and ends as TASK_KIND_ONCE.
        if (Text_EqualNoCase(word.substr(0, letters.size()), letters))
            return iKind;
    }
    return TASK_KIND_ONCE;
}

float ParseSpeed(std::string_view word)
{
    constexpr float MAX_SPEED = 1000.0f;
    const float fSpeed = ParseNumber(word, 1.0f);
    // A NaN fails both comparisons and so becomes 1 as well.
    return fSpeed >= 0.0f && fSpeed <= MAX_SPEED ? fSpeed : 1.0f;
}

ActorTask ParseRow(std::string_view line)
{
    ActorTask task;
    // Each TakeWord eats one column of the line, so these statements must keep the order of the
    // columns.
    Text_Copy(task.achName, TakeWord(line));
    task.iKind = ParseKind(TakeWord(line));
    if (KR_FindAnimSequence(Actor_GetAnimLibrary(), TakeWord(line), task.iAnimation) != 0)
        task.iAnimation = 0;
    task.bGrounded = Text_EqualNoCase(TakeWord(line), "GROUNDED");
    task.fSpeed = ParseSpeed(TakeWord(line));
    task.bLoop = ParseNumber(TakeWord(line), 0) == 1;
    return task;
}

} // namespace

bool Actor_LoadAnimLibrary()
{
    KelmoAnim* pLibrary = Actor_GetAnimLibrary();
    return pLibrary || KR_CreateAnim(ANIM_LIBRARY_PATH, pLibrary) == 0;
}

void Actor_FreeAnimLibrary()
{
    KR_DestroyAnim(Actor_GetAnimLibrary());
}

KelmoAnim* Actor_GetAnimLibrary()
{
    // No pointer is kept, since the engine frees every asset when a world ends.
    KelmoAnim* pLibrary = nullptr;
    Asset_FindAnim(ANIM_LIBRARY_PATH, pLibrary);
    return pLibrary;
}

int Actor_ParseTaskTable(std::string_view text)
{
    bTableLoaded = false;
    std::ranges::fill(aTasks, ActorTask{});
    int nRows = 0;
    while (!text.empty() && nRows < TASK_COUNT) {
        const std::string_view line = TakeLine(text);
        if (line.starts_with('*'))
            break;
        // Only kept rows move the count, and a row's place is its task number: the third one fills
        // task 2, however many comment lines stand before it.
        if (!line.empty() && !line.starts_with('#'))
            aTasks[nRows++] = ParseRow(line);
    }
    return nRows;
}

bool Actor_LoadTaskTable()
{
    if (bTableLoaded)
        return true;
    const std::optional<Bytes> file = Asset_ReadFile(TASK_FILE_PATH);
    // The parse itself clears bTableLoaded, so the flag is set from its result. A missing file or
    // a table without rows leaves it false, and the next call tries again.
    bTableLoaded = file && Actor_ParseTaskTable(Bytes_AsText(*file)) > 0;
    return bTableLoaded;
}

const ActorTask& Actor_GetTask(int iTask)
{
    // A number outside the table gets the TASK_NONE row instead of reading past the array.
    return aTasks[Task_InRange(iTask, 0, TASK_COUNT - 1) ? iTask : TASK_NONE];
}

float Actor_GetTaskSpeed(int iTask)
{
    return Actor_GetTask(iTask).fSpeed * (iTask == TASK_STRETCH_STRAIGHT_CATCH ? g_actors.fStretchCatchRate : 1.0f);
}

int Actor_GetTaskLength(int iTask)
{
    int nFrames = 0;
    KR_GetAnimLength(Actor_GetAnimLibrary(), Actor_GetTask(iTask).iAnimation, nFrames);
    return nFrames;
}
