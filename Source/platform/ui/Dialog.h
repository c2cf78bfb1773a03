// A screen or popup inside the main frame, built from a layout table. Enter and Escape are its commands IDOK and
// IDCANCEL. A screen gives its layout to the constructor, and fills its controls and message map in OnInitDialog.
#pragma once

#include "platform/ui/Controls.h"

struct DialogLayout {
    CSize size;
    std::span<const ControlLayout> controls;
    const char* pszTitle = ""; ///< Drawn in a band of DIALOG_TITLE_HEIGHT by the default paint handler.
};

constexpr int DIALOG_TITLE_HEIGHT = 32;

class CDialog : public CWnd {
public:
    explicit CDialog(const DialogLayout& dialogLayout) : layout(dialogLayout) {}

    /// Runs the screen until it ends, in a message loop of its own; IDCANCEL when the program is quitting.
    int DoModal();

    /// Opens the screen without waiting for it.
    void Create();

    /// Ends a modal screen when the running handler has returned, or destroys a modeless one.
    void EndDialog(int iResult);

    /// The controls by id. Asking for one that the layout lacks is a programming error and stops the program.
    CWnd& Item(int iId) const { return ItemAs<CWnd>(iId); }
    CStatic& Label(int iId) const { return ItemAs<CStatic>(iId); }
    CButton& Button(int iId) const { return ItemAs<CButton>(iId); }
    CComboBox& Combo(int iId) const { return ItemAs<CComboBox>(iId); }
    CListBox& ListBox(int iId) const { return ItemAs<CListBox>(iId); }
    CEdit& Edit(int iId) const { return ItemAs<CEdit>(iId); }
    CRichEditCtrl& TextView(int iId) const { return ItemAs<CRichEditCtrl>(iId); }
    CSliderCtrl& Slider(int iId) const { return ItemAs<CSliderCtrl>(iId); }

    void EnableItems(std::initializer_list<int> ids, bool bEnable) const;
    void ShowItems(std::initializer_list<int> ids, bool bShow) const;

    /// Short forms of MapCommand.
    void OnClick(int iId, std::function<void()> handler) { MapCommand(iId, BN_CLICKED, std::move(handler)); }
    void OnSelect(int iId, std::function<void()> handler) { MapCommand(iId, CBN_SELCHANGE, std::move(handler)); }

    bool PreTranslateMessage(const MSG& msg) override;

    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

protected:
    /// The controls exist and the dialog is centred, but not shown yet.
    virtual void OnInitDialog() {}

    /// A plain plate with the title.
    void OnPaint(CDC& dc) override;
    void OnCommand(int iId, Notification notification) override;
    void OnClose() override { OnCancel(); }

private:
    template <class Control>
    Control& ItemAs(int iId) const
    {
        if (auto* pControl = dynamic_cast<Control*>(GetDlgItem(iId)))
            return *pControl;
        // A handler may go on after it has closed its screen.
        static Control gone;
        CheckClosed(iId);
        return gone;
    }

    void CheckClosed(int iId) const;
    void MoveFocus(bool bBackward);
    void PostUnlessDisabled(int iId);

    DialogLayout layout;
    bool bModal = false;
    bool bEnded = false;
    int iModalResult = IDCANCEL;
};

enum MessageButtons { MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL };

/// Shows a message over everything and waits for the answer. Without a display it goes to standard error, and the
/// answer is the last button.
CommandId Ui_MessageBox(std::string_view text, MessageButtons buttons = MB_OK, std::string_view title = "");

/// Lets a test answer in the user's place; null asks the user again.
void Ui_SetMessageAnswerer(std::function<CommandId(std::string_view text, MessageButtons buttons)> answerer);
