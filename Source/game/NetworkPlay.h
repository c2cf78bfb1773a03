// What play asks of the network in a game between two machines: the barriers where both meet between the phases of
// play, which machine leads the frames, and the commands that both take in the same frame. The network names its
// services as the program starts; a program without it plays on one machine, where play asks nothing of them.
#pragma once

#include <cstdint>

enum NetSynchPoint : int {
    SYNCH_READY = 0,
    SYNCH_START = 1,
    SYNCH_ENDPREGAME = 2,
    SYNCH_ENDPREATBAT = 3,
    SYNCH_ENDMENUS = 4,
    SYNCH_PITCHINIT = 5,
    SYNCH_POSTPITCH = 6,
    SYNCH_BATTERNOTDONE = 7,
    SYNCH_NEXTBATTER = 8,
    SYNCH_NEXTBATTER_SUBSTITUTION = 9,
    SYNCH_POSTHALFINNING_SUBSTITUTION = 10,
    SYNCH_PICKOFF = 11,
    SYNCH_WILDPITCH = 12,
    SYNCH_NOTIFICATION = 13,
    SYNCH_ENDGAME = 14,
    SYNCH_BRAWL = 15,
    SYNCH_NEXTHALFINNING = 16,
    SYNCH_POSTHALFINNING = 17,
    SYNCH_PAUSE = 18,
    SYNCH_ENDPAUSE = 19,
    SYNCH_BULLPEN = 20,
    SYNCH_ENDBULLPEN = 21,
    SYNCH_LINEUP = 22,
    SYNCH_ENDLINEUP = 23,
    SYNCH_POINT_COUNT = 24,
};

/// The kinds of play commands.
enum PlayCommandKind : int {
    PLAY_KIND_MENU_COMMAND = 0,   ///< A manage-only menu's command, by its value.
    PLAY_KIND_MENUS_DONE = 3,     ///< Value 0: the manage-only menu that the argument names (ManageOnlyMenu) is done.
    PLAY_KIND_NETWORK_PAUSE = 4,  ///< Both machines stop in the same frame,
    PLAY_KIND_NETWORK_RESUME = 5, ///< and go on in the same frame.
};

/// The values of play commands, which take effect in the same frame on both machines.
enum PlayCommand : int {
    PLAY_COMMAND_ALIGNMENT = 18,
    PLAY_COMMAND_ORDERS = 19,
    PLAY_COMMAND_TOGGLE_HOLD_RUNNER = 20,
    PLAY_COMMAND_TOGGLE_BUNT_DEFENSE = 21,
};

struct NetworkServices {
    void (*reachSynchPoint)(NetSynchPoint iPoint); ///< Arrives at a barrier; both machines go on once both have.
    void (*planMasterForBatting)();                ///< The batting side's machine leads from the next frame,
    void (*planMasterForFielding)();               ///< or the fielding side's.
    bool (*arePadsShared)();                       ///< False while a manager's menu takes this machine's pads.
    void (*queuePlayCommand)(int iKind, int iValue, std::uint32_t iArgument);
    void (*toggleChatOverlay)();
    void (*runFrame)(); ///< One step of a network game, which runs play in lock step.
};

/// The network's services, or those of a game on one machine, which do nothing.
const NetworkServices& Game_Network();
void Game_SetNetworkServices(const NetworkServices& services);
