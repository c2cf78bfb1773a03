/*
 * Hooks the frame's window procedure and, when a popup is about to open, edits its entries in
 * place. LoadToolbar cuts a strip into one bitmap per command, and the popup handler finds them by
 * command id. Shortcut names are built from the accelerator table at each opening, so a changed
 * table shows in the next popup. Both additions depend on their public switches.
 */
#include "shell/controls/MenuManager.h"

#include <utility>

namespace {

constexpr std::pair<AcceleratorFlag, const char*> MODIFIERS[] = {
    {FALT, "Alt+"}, {FCONTROL, "Ctrl+"}, {FSHIFT, "Shift+"}};

std::string NameShortcut(const ACCEL& shortcut)
{
    std::string name;
    for (const auto& [flag, pszName] : MODIFIERS)
        if (shortcut.iFlags & flag)
            name += pszName;
    if (shortcut.iKey >= VK_F1)
        return name + 'F' + std::to_string(shortcut.iKey - VK_F1 + 1);
    return name + static_cast<char>(shortcut.iKey);
}

} // namespace

bool CContextMenuManager::LoadToolbar(const Toolbar& toolbar)
{
    const auto [iWidth, iHeight] = toolbar.pictureSize;
    const bool bFirst = pictureSize.cx == 0;
    if (!toolbar.strip || (!bFirst && (iWidth != pictureSize.cx || iHeight != pictureSize.cy)))
        return false;
    pictureSize = toolbar.pictureSize;
    int iPicture = 0;
    for (const int iCommand : toolbar.commands) {
        if (iCommand == 0 || pictures.contains(iCommand))
            continue;
        CBitmap& picture = pictures[iCommand] = CBitmap(iWidth, iHeight);
        CDC(picture).DrawBitmap(toolbar.strip, -iWidth * iPicture++, 0);
    }
    return true;
}

void CContextMenuManager::Destroy()
{
    pictures.clear();
    // A zero width marks that no toolbar is loaded, so the next one may bring another picture
    // size.
    pictureSize = {};
    accelerators.clear();
}

LRESULT CContextMenuManager::WindowProc(const MSG& msg)
{
    // The frame comes first, so that it can bring the commands' states up to date.
    const LRESULT result = CSubclassWnd::WindowProc(msg);
    if (msg.message == WM_INITMENUPOPUP)
        OnInitMenuPopup(*reinterpret_cast<std::vector<MenuEntry>*>(msg.wParam));
    return result;
}

void CContextMenuManager::OnInitMenuPopup(std::vector<MenuEntry>& popup) const
{
    for (MenuEntry& item : popup) {
        if (const auto it = pictures.find(item.iId); bShowPictures && it != pictures.end())
            item.picture = it->second;
        if (bAutoAccelerators && !accelerators.empty())
            AppendAccelerators(item);
    }
}

void CContextMenuManager::AppendAccelerators(MenuEntry& item) const
{
    // Cutting at the tab drops names added at an earlier opening, which would otherwise pile up.
    // The search starts at 1, so a leading tab stays.
    item.text = item.text.substr(0, item.text.find('\t', 1));
    const char* pszSeparator = "\t";
    // Later table entries are named first: F3 followed by Ctrl+O for one command gives "Ctrl+O,
    // F3" after the tab.
    for (auto it = accelerators.rbegin(); it != accelerators.rend(); ++it)
        if (it->iCommand == item.iId)
            item.text += std::exchange(pszSeparator, ", ") + NameShortcut(*it);
}
