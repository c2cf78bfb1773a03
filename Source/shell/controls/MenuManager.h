// A hook on the main frame that can give its menus' commands toolbar pictures and the names of their shortcuts.
// The window layer measures and draws the items, greys disabled pictures and handles the mnemonics.
#pragma once

#include "platform/ui/Ui.h"
#include "shell/controls/SubclassWnd.h"

#include <map>

enum AcceleratorFlag { FSHIFT = 4, FCONTROL = 8, FALT = 16 };

struct ACCEL {
    int iFlags; ///< AcceleratorFlag bits.
    int iKey;   ///< A character or a function key.
    int iCommand;
};

struct Toolbar {
    CBitmap strip; ///< The pictures, side by side.
    CSize pictureSize;
    std::span<const int> commands; ///< 0 is a separator.
};

class CContextMenuManager : public CSubclassWnd {
public:
    void Install(CWnd* pFrame) { HookWindow(pFrame); }

    /// False, adding nothing, without a strip or with another picture size than the first toolbar's.
    bool LoadToolbar(const Toolbar& toolbar);

    /// Releases the pictures and forgets the shortcuts.
    void Destroy();

    bool bShowPictures = false;
    bool bAutoAccelerators = false;
    std::vector<ACCEL> accelerators;

protected:
    LRESULT WindowProc(const MSG& msg) override;

private:
    void OnInitMenuPopup(std::vector<MenuEntry>& popup) const;
    void AppendAccelerators(MenuEntry& item) const;

    CSize pictureSize;
    std::map<int, CBitmap> pictures;
};
