/*
 * Turns a label into an underlined link that opens its target when clicked, coloured by whether
 * the mouse is over it and whether the last attempt to open it worked.
 */
#include "shell/controls/HyperLink.h"

#include "base/Text.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Dialog.h"

namespace {

constexpr COLORREF LINK_COLOR = RGB(130, 190, 255);
constexpr COLORREF VISITED_COLOR = RGB(200, 160, 255);
constexpr COLORREF HOVER_COLOR = RGB(245, 190, 65);

constexpr struct {
    OpenResult code;
    const char* pszText;
} OPEN_ERRORS[] = {
    {OPEN_FILE_NOT_FOUND, "The specified file was not found."},
    {OPEN_PATH_NOT_FOUND, "The specified path was not found."},
    {OPEN_ACCESS_DENIED, "The operating system denied\naccess to the specified file."},
    {OPEN_NO_ASSOCIATION, "There is no application associated\nwith the given filename extension."},
};

} // namespace

void CHyperLink::PreSubclassWindow()
{
    CFont font = GetFont();
    font.bUnderline = true;
    SetFont(font);
    SetHandCursor(true);
    // Gives the link its first colour, before any mouse event.
    SetOver(false);
}

void CHyperLink::SetOver(bool bNowOver)
{
    bOver = bNowOver;
    // Hovering takes precedence over visited.
    SetTextColor(bOver ? HOVER_COLOR : bVisited ? VISITED_COLOR : LINK_COLOR);
}

void CHyperLink::OnMouseMove(CPoint point, bool /*bLeftHeld*/)
{
    SetOver(GetClientRect().Contains(point));
}

void CHyperLink::OnMouseLeave()
{
    SetOver(false);
}

void CHyperLink::OnLButtonUp(CPoint point)
{
    // Letting go of the button outside the label opens nothing.
    if (GetClientRect().Contains(point))
        OnClicked();
}

void CHyperLink::OnClicked()
{
    const OpenResult result = Desktop_Open(target);
    bVisited = result == OPEN_DONE;
    // The hover state is unchanged; the call only picks the colour again now that bVisited may
    // differ.
    SetOver(bOver);
    if (!bVisited) {
        Desktop_Beep();
        ShowOpenError(result);
    }
}

void CHyperLink::ShowOpenError(int iCode)
{
    // Stands for any code that the table lacks; a match below replaces it.
    std::string reason = Text_Format("Unknown Error (%d) occurred.", iCode);
    for (const auto& [code, pszText] : OPEN_ERRORS)
        if (code == iCode)
            reason = pszText;
    Ui_MessageBox("Unable to open hyperlink:\n\n" + reason);
}
