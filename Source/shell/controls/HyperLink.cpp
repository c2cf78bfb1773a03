#include "shell/controls/HyperLink.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/Dialog.h"

namespace {

constexpr COLORREF LINK_COLOR = RGB(130, 190, 255);
constexpr COLORREF VISITED_COLOR = RGB(200, 160, 255);
constexpr COLORREF HOVER_COLOR = RGB(245, 190, 65);

} // namespace

void CHyperLink::PreSubclassWindow()
{
    CFont font = GetFont();
    font.bUnderline = true;
    SetFont(font);
    SetHandCursor(true);
    SetOver(false);
}

void CHyperLink::SetOver(bool bNowOver)
{
    bOver = bNowOver;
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
    if (GetClientRect().Contains(point))
        OnClicked();
}

void CHyperLink::OnClicked()
{
    bVisited = Desktop_Open(target);
    SetOver(bOver);
    if (!bVisited)
        Ui_MessageBox(
            "Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename extension.");
}
