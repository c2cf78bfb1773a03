// The front end's own buttons and labels.
#pragma once

#include "platform/ui/Controls.h"

/// In a network game, hands Backspace and F12 to the chat from whichever button or list has the focus; true if so.
/// In a box that is typed into, Backspace edits the text and only F12 goes to the chat.
bool Shell_RouteChatKey(const MSG& msg);
bool Shell_IsChatKey(int iVirtualKey, bool bInEdit);

/// A picture button that lights up, by taking the focus, while the mouse is over it.
class CHoverButton : public CBitmapButton {
public:
    void EnableHover(bool bOn) { bHoverEnabled = bOn; }
    bool IsHoverEnabled() const { return bHoverEnabled; }

protected:
    void OnMouseMove(CPoint point, bool bLeftHeld) override;
    void OnMouseLeave() override;

private:
    bool bHoverEnabled = true;
    bool bHighlighted = false;
    HWND hSavedFocus = 0;
};

enum ButtonBadge { BADGE_NONE = 0, BADGE_DAY_GAME = 2, BADGE_NIGHT_GAME = 3 };

/// A button with its own colours, bevel, picture and badge: a day of the calendar. Its setters don't redraw it.
class CColorButton : public CButton {
public:
    /// The depth is the number of bevel rings: positive raised, negative sunken.
    bool Attach(int iId, CWnd* pParent, COLORREF face, COLORREF text, COLORREF disabledText, int iDepth);
    void SetColors(COLORREF face, COLORREF text, COLORREF disabledText);
    void SetBadge(ButtonBadge kind) { badge = kind; }
    void SetImageName(std::string_view name) { imageName = name; }

protected:
    void DrawItem(CDC& dc, const ButtonState& state) override;

private:
    COLORREF faceColor = 0, textColor = 0, disabledTextColor = 0;
    int iEdgeDepth = 0;
    ButtonBadge badge = BADGE_NONE;
    std::string imageName;
};

void Shell_DrawBevel(CDC& dc, CRect rect, int iDepth);

/// A label with its own colours and font, which can blink.
class CColorStatic : public CStatic {
public:
    void SetText(std::string_view text) { SetWindowText(text); }
    void SetBold(bool bBold);
    void SetFontHeight(int iHeight);
    void SetColors(COLORREF back, COLORREF text, bool bBold);
    void SetBlink(bool bOn);

protected:
    void OnPaint(CDC& dc) override;
    void OnTimer(int iId) override;

private:
    COLORREF backColor = Translucent(0, 0);
    bool bBlinkedOff = false;
};
