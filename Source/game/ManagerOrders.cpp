/*
 * Keeps the orders and the alignment as two whole words in one global; setting either replaces it,
 * merging no bits.
 */
#include "game/ManagerOrders.h"

ManageOnlyState g_manageOnly;

std::uint32_t Menu_GetManageOnlyFlags()
{
    return g_manageOnly.iManageOnlyFlags;
}

void Menu_SetManageOnlyFlags(std::uint32_t iOrders)
{
    g_manageOnly.iManageOnlyFlags = iOrders;
}

std::uint32_t Menu_GetAlignmentFlags()
{
    return g_manageOnly.iDefensiveAlignment;
}

void Menu_SetAlignmentFlags(std::uint32_t iAlignment)
{
    g_manageOnly.iDefensiveAlignment = iAlignment;
}
