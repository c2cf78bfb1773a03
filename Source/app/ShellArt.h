// Draws the front end's pictures. One that is missing or damaged is left out. Positions are in the window.
#pragma once

#include "app/ShellArtTable.h"
#include "platform/ui/Dialog.h"

struct PlayerRecord;

constexpr int NATURAL_SIZE = -1;

/// A picture of the shell's art folder.
CBitmap Shell_LoadShellBitmap(std::string_view name);

/// Lets go of the pictures kept for repainting, as the windows close: a later start reads the files again.
void Shell_ReleasePictures();

/// Copies that picture over a window's whole client area.
void Shell_PaintBackdrop(CDC& dc, const CWnd& window, std::string_view name);

/// Loads the four pictures of a button kind and sizes the button to them.
void Shell_LoadButtonBitmaps(CBitmapButton* pButton, ButtonKind kind);

void Shell_DrawBitmapFile(CWnd* pWindow, std::string_view path, int x, int y, int iWidth = NATURAL_SIZE,
                          int iHeight = NATURAL_SIZE);
void Shell_DrawResourceBitmap(CWnd* pWindow, int iResource, int x, int y, int iWidth = NATURAL_SIZE,
                              int iHeight = NATURAL_SIZE);

/// Of a season team.
void Shell_DrawTeamLogo(int iTeam, bool bSmall, int x, int y, CWnd* pWindow);

/// Of the club that plays in the park at this position of the stadium lists.
void Shell_DrawStadiumHomeLogo(int iListPosition, int x, int y, CWnd* pWindow);

/// The number of the stock portrait that stands for him.
int Shell_GetPortrait(const PlayerRecord& player);

/// Nothing for no player.
void Shell_DrawPlayerPhoto(CWnd* pWindow, const PlayerRecord* pPlayer, int x, int y);

/// A standard club's side picture, or the default one, at the window's left edge.
void Shell_DrawBullpenPicture(int iClub, CWnd* pWindow);

/// In a season, its date at the top right.
void Shell_PaintSeasonDate(CDC& dc);
