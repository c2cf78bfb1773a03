// Works the windows as a user would, through real input events, for tests and measurements.
#pragma once

#include "platform/ui/Dialog.h"

/// Queues a step. Steps run one at a time, each when the windows have settled, in whichever message loop is running
/// then; so a step can act on a modal screen that the one before it opened.
void Driver_Then(std::function<void()> step);

/// Queues a step that holds the later ones back until it answers true.
void Driver_Until(std::function<bool()> condition);

/// Pumps messages until every step has run.
void Driver_Run();

/// Points are in the frame.
void Driver_MoveMouse(CPoint point);
void Driver_SetButton(CPoint point, bool bDown, bool bRight = false);
void Driver_Click(CPoint point, bool bRight = false);
void Driver_Click(const CWnd& window);
void Driver_Drag(CPoint from, CPoint to);

void Driver_SetKey(int iKey, bool bDown);
void Driver_PressKey(int iKey);
void Driver_Type(std::string_view text);

/// Picks an item of a combo box with the keyboard.
void Driver_Choose(CComboBox& combo, int iItem);

/// Picks a command from the menu bar; false when it is missing or disabled.
bool Driver_ChooseMenu(int iId);

/// The uppermost shown dialog, or null.
CDialog* Driver_TopDialog();

/// The name of a window's C++ class.
std::string Driver_ClassName(const CWnd& window);

/// The shown controls that lie outside the window, overlap each other or cut their caption off.
std::vector<std::string> Driver_FindLayoutFaults(const CWnd& window);

/// The whole window as it is shown.
CBitmap Driver_Screenshot();
