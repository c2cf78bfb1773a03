// The pages behind the pause pages: volumes, graphics, the defensive alignment and the custom cameras.
#pragma once

#include "presentation/menus/MenuPage.h"

MenuPage Menu_AudioPage();
MenuPage Menu_CustomCamerasPage();

/// Half 0 or 1.
void Menu_OpenGraphicsPage(int iHalf);
MenuItem Menu_PitchPreviewItem();

void Menu_OpenAlignmentPage();

/// The items of the alignment page, which the manage-only menus show too.
MenuPage Menu_DescribeAlignment(void (*done)());

/// Notes the alignment before its page changes it. If it differs at the commit, the fielders move to their new spots,
/// in a network game when both machines have the word.
void Menu_BeginAlignment();
void Menu_CommitAlignment();
