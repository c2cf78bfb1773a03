/*
 * Finds picture files by name, decodes them and draws them into windows. The drawing functions go
 * through LoadPicture, which shares one bounded list of decoded pictures between them. The list
 * lives at file scope and has no lock, and a picture stays in it until newer ones push it out or
 * Shell_ReleasePictures empties it.
 */
#include "app/ShellArt.h"

#include "app/Shell.h"
#include "app/ShellText.h"
#include "base/File.h"
#include "base/Text.h"
#include "league/Clubs.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "shell/lineups/TeamOrder.h"

#include <algorithm>

namespace {

// At this count the front entry goes before a new one is added, so the list never holds more than
// 96.
constexpr std::size_t CACHED_PICTURES = 96;
/// The largest picture, a full backdrop, is 1.4 megabytes.
constexpr std::size_t PICTURE_FILE_MAX_BYTES = 16u << 20;
// With the height of SIDE_PICTURE it ends at 79 + 470 = 549, above BACKDROP_FOOTER_TOP.
constexpr CPoint SIDE_PICTURE_PLACE = {0, 79};
constexpr CRect DATE_PLACE = {520, 0, 784, BACKDROP_HEADER_BOTTOM - 4};

/// Screens repaint often, so the latest pictures are kept, the most recent last.
std::vector<std::pair<std::string, CBitmap>> cache;

// A file that can't be read is kept as an empty bitmap, so later repaints don't try the disk again
// until the entry is dropped.
CBitmap LoadPicture(const std::string& path)
{
    const auto it = std::ranges::find(cache, path, [](const auto& entry) { return entry.first; });
    if (it != cache.end()) {
        // Moves the hit to the back and shifts the later entries down by one, which keeps the
        // least recently used picture at the front, where eviction takes it.
        std::rotate(it, it + 1, cache.end());
        return cache.back().second;
    }
    if (cache.size() == CACHED_PICTURES)
        cache.erase(cache.begin());
    const std::optional<Bytes> file = FILE_ReadAll(path, PICTURE_FILE_MAX_BYTES);
    return cache.emplace_back(path, file ? CBitmap::Decode(*file) : CBitmap()).second;
}

bool IsClub(int iClub)
{
    return iClub >= 0 && iClub < MAX_TEAMS;
}

void DrawClubLogo(int iClub, bool bSmall, int x, int y, CWnd* pWindow)
{
    // Guards the CLUBS lookup: a number outside the table draws nothing.
    if (IsClub(iClub))
        CDC(pWindow).DrawBitmap(
            Shell_LoadShellBitmap(Text_Format("TeamLogos%s\\%s.bmp", bSmall ? "Small" : "", CLUBS[iClub].pszKey)), x,
            y);
}

} // namespace

int Shell_GetPortrait(const PlayerRecord& player)
{
    const int iSkin = std::clamp<int>(player.iSkin, SKIN_LIGHT, SKIN_DARK) - SKIN_LIGHT;
    // The set comes first, then the place in it. For the middle skin tone with facial hair and an
    // id remainder of 30, this is (1 * 2 + 1) * 24 + 30 % 24 = 78. The same record gives the same
    // portrait each time.
    return (iSkin * 2 + (player.bFacialHair != 0)) * PHOTOS_PER_SET +
           std::abs(player.id) % MIRROR_ID_OFFSET % PHOTOS_PER_SET;
}

CBitmap Shell_LoadShellBitmap(std::string_view name)
{
    return LoadPicture(SHELL_ART_FOLDER + std::string(name));
}

void Shell_ReleasePictures()
{
    cache.clear();
}

void Shell_PaintBackdrop(CDC& dc, const CWnd& window, std::string_view name)
{
    // The fill comes first, so a missing picture leaves a plain dark window instead of old pixels.
    dc.FillRect(window.GetClientRect(), THEME_NIGHT);
    dc.StretchBitmap(Shell_LoadShellBitmap(name), window.GetClientRect());
}

void Shell_LoadButtonBitmaps(CBitmapButton* pButton, ButtonKind kind)
{
    const auto load = [kind](int iState) {
        // Kind 9 in state 0 gives "Buttons\009U.bmp".
        return Shell_LoadShellBitmap(Text_Format("Buttons\\%03d%c.bmp", kind, BUTTON_STATE_LETTERS[iState]));
    };
    pButton->SetBitmaps(load(0), load(1), load(2), load(3));
}

void Shell_DrawBitmapFile(CWnd* pWindow, std::string_view path, int x, int y, int iWidth, int iHeight)
{
    const CBitmap picture = LoadPicture('\\' + std::string(path));
    // One natural dimension is enough to draw unscaled; the other is then ignored.
    if (iWidth == NATURAL_SIZE || iHeight == NATURAL_SIZE)
        CDC(pWindow).DrawBitmap(picture, x, y);
    else
        CDC(pWindow).StretchBitmap(picture, Box(x, y, iWidth, iHeight));
}

void Shell_DrawResourceBitmap(CWnd* pWindow, int iResource, int x, int y, int iWidth, int iHeight)
{
    Shell_DrawBitmapFile(pWindow, Text_Format("%sResources\\%d.bmp", SHELL_ART_FOLDER, iResource), x, y, iWidth,
                         iHeight);
}

void Shell_DrawTeamLogo(int iTeam, bool bSmall, int x, int y, CWnd* pWindow)
{
    // Checked before the translation, and DrawClubLogo checks the translated number again.
    if (IsClub(iTeam))
        DrawClubLogo(Shell_TeamOrderFromName(iTeam, g_pGame->bCustomLeague), bSmall, x, y, pWindow);
}

void Shell_DrawStadiumHomeLogo(int iListPosition, int x, int y, CWnd* pWindow)
{
    DrawClubLogo(Shell_GetStadiumHomeClub(iListPosition), false, x, y, pWindow);
}

void Shell_DrawPlayerPhoto(CWnd* pWindow, const PlayerRecord* pPlayer, int x, int y)
{
    if (pPlayer)
        CDC(pWindow).DrawBitmap(Shell_LoadShellBitmap(Text_Format("Photos\\%03d.bmp", Shell_GetPortrait(*pPlayer))), x,
                                y);
}

void Shell_DrawBullpenPicture(int iClub, CWnd* pWindow)
{
    const std::string name = Text_Format("BullpenSidePics\\%s.bmp", IsClub(iClub) ? CLUBS[iClub].pszKey : "VN_sidePic");
    CDC(pWindow).DrawBitmap(Shell_LoadShellBitmap(name), SIDE_PICTURE_PLACE.x, SIDE_PICTURE_PLACE.y);
}

void Shell_PaintSeasonDate(CDC& dc)
{
    if (!Shell_IsInSeason())
        return;
    CDC dateDc = dc;
    dateDc.SetFont({15, true});
    dateDc.SetTextColor(THEME_GOLD);
    dateDc.DrawText(Shell_FormatSeasonDate(g_season.iYear, g_season.cur_day), DATE_PLACE, DT_RIGHT | DT_VCENTER);
}
