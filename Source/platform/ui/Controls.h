// The standard controls. Setting a value from code raises no notification, except for an edit's text.
#pragma once

#include "platform/ui/Window.h"

enum ControlKind {
    CONTROL_LABEL,     ///< CStatic
    CONTROL_HEADING,   ///< CStatic, bold and gold
    CONTROL_PANEL,     ///< CStatic: a plate behind the controls that follow it, with its caption as a title
    CONTROL_BUTTON,    ///< CButton
    CONTROL_CHECK,     ///< CButton
    CONTROL_RADIO,     ///< CButton; those that follow each other in a layout are a group
    CONTROL_COMBO,     ///< CComboBox
    CONTROL_EDIT,      ///< CEdit
    CONTROL_TEXT_VIEW, ///< CRichEditCtrl
    CONTROL_LIST_BOX,  ///< CListBox
    CONTROL_SLIDER,    ///< CSliderCtrl
    CONTROL_SPIN,      ///< CSliderCtrl: a number with arrows
    CONTROL_PROGRESS,  ///< CSliderCtrl
    CONTROL_CANVAS,    ///< CWnd, for a control of the screen's own to take over
};

enum ControlStyle {
    STYLE_HIDDEN = 1,
    STYLE_DISABLED = 2,
    STYLE_CENTER = 4,
    STYLE_RIGHT = 8,
    STYLE_WRAP = 16,      ///< A label of several lines.
    STYLE_EDITABLE = 32,  ///< A combo box that can be typed into.
    STYLE_READ_ONLY = 64, ///< An edit.
    STYLE_NEW_GROUP = 128,
};

/// For the labels that nothing refers to.
constexpr int IDC_STATIC = -1;

/// One row of a screen's layout table. The order of the rows is the tab order.
struct ControlLayout {
    ControlKind kind;
    int iId;
    CRect rect;
    const char* pszCaption = ""; ///< For a combo or list box its items, divided by '|'.
    int iStyle = 0;              ///< ControlStyle bits.
};

/// Creates a control that belongs to its parent.
CWnd& Control_Create(CWnd& parent, const ControlLayout& layout);

class CStatic : public CWnd {
public:
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;

protected:
    void OnPaint(CDC& dc) override;

    /// Draws the text in the label's font and alignment.
    void DrawCaption(CDC& dc, COLORREF color);

private:
    COLORREF textColor = 0;
    bool bOwnColor = false;
};

struct ButtonState {
    bool bPressed, bFocused, bHovered, bDisabled;
};

/// A push button, check box or radio button; notifies BN_CLICKED.
class CButton : public CWnd {
public:
    void SetCheck(bool bChecked);
    bool GetCheck() const;
    LRESULT WindowProc(const MSG& msg) override;

protected:
    /// Draws a push button on a cleared picture.
    virtual void DrawItem(CDC& dc, const ButtonState& state);

    void OnPaint(CDC& dc) override;

private:
    bool bHeld = false;
    bool bHovered = false;
};

/// A push button drawn from four pictures.
class CBitmapButton : public CButton {
public:
    /// Keeps the button's centre and takes the size of the first picture.
    void SetBitmaps(CBitmap normal, CBitmap pressed, CBitmap focused, CBitmap disabled);

protected:
    void DrawItem(CDC& dc, const ButtonState& state) override;

private:
    CBitmap normalPicture, pressedPicture, focusedPicture, disabledPicture;
};

/// The items of a combo or list box. A position of -1 is none.
class CItemBox : public CWnd {
public:
    int AddString(std::string_view text, LPARAM data = 0);
    void InsertString(int iItem, std::string_view text, LPARAM data = 0);
    void DeleteString(int iItem);
    void ResetContent();
    int GetCount() const;
    std::string GetText(int iItem) const;
    LPARAM GetItemData(int iItem) const;

    /// Ignoring case.
    int FindStringExact(std::string_view text) const;
    void SetCurSel(int iItem);
    int GetCurSel() const;
};

class CComboBox : public CItemBox {};
class CListBox : public CItemBox {};

class CEdit : public CWnd {
public:
    void LimitText(int iCharacters);
    void SelectAll();
};

/// Read-only text in several fonts and colours, dark on paper.
class CRichEditCtrl : public CWnd {
public:
    /// Adds plain text at the end.
    void AppendText(std::string_view text, const CFont& font, COLORREF color);
    void SetWordWrap(bool bWrap);
    void ScrollToTop();
    void ScrollToEnd();

    /// Makes a line, counted from 0, the first one shown.
    void ScrollToLine(int iLine);
};

/// A whole number in a range: a slider, a spin box or a progress bar.
class CSliderCtrl : public CWnd {
public:
    void SetRange(int iLeast, int iMost);
    void SetPos(int iPosition);
    int GetPos() const;
};
