// The menus of a person who only manages: he gives his orders for the coming pitch, and sets the defensive alignment.
#pragma once

#include <cstdint>

void Menu_CreateManageOnlyPanel();
void Menu_FreeManageOnlyPanel();

/// Runs the requested menu (ManageOnlyRequest bits) for one frame; action 0 reads the pad. True once "Done" is chosen.
bool Menu_RunManageOnly(int iRequests, int iPad, int iAction);

bool Menu_IsManageOnlyOpen();

/// Takes the menu down unfinished; the orders given so far stand.
void Menu_CloseManageOnly();

/// Applies a PlayCommand from the other machine; an impossible alignment is ignored.
void Menu_ApplyPlayCommand(int iCommand, std::uint32_t iValue);
