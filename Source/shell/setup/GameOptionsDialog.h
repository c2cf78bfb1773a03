// The rules of a single game and the roster set it is played with: the first screen on the road to a game.
#pragma once

#include "base/Bytes.h"
#include "league/GameSettings.h"
#include "shell/controls/ShellDialog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct NetSetupMsg;

class CGameOptions_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_HIGHLIGHTS = 1025,
        IDC_INNINGS = 1026,
        IDC_GAME_SPEED = 1027,
        IDC_DAY_NIGHT = 1028,
        IDC_DH_RULE = 1040,
        IDC_WIND = 1041,
        IDC_GUESS_PITCH = 1042,
        IDC_ERRORS = 1043,
        IDC_PITCHER_WARMUP = 1044,
        IDC_ONE_PITCH = 1045,
        IDC_WALK_UP = 1046,
        IDC_INJURIES = 1047,
        IDC_MOVEABLE_PITCHER = 1048,
        IDC_MOUND_VISITS = 1049,
        IDC_RAIN = 1050,
        IDC_OK = 1061,
        IDC_STATUS = 1064,
        IDC_OPEN_CUSTOM = 1067,
        IDC_ROSTER = 1070,
        IDC_VARIABLE_UMPIRE = 1120,
        IDC_MAIN_MENU = 1430,
    };

    CGameOptions_Dialog();

    void OnOK() override;

private:
    void OnInitDialog() override;
    void LoadSettings();
    void StoreSettings();
    void OnOptionChanged();
    void OnRosterChanged();
    bool OnOpenCustom();
    std::string GetRosterFolder() const;
    bool LoadRoster();
    void ReturnToMainMenu();
    void Proceed();

    // Between two machines the host owns the settings and the other machine mirrors them.
    void OnTimer(int iId) override;
    void OnNetworkNotice(int iKind, std::uint32_t idFrom, ByteSpan message);
    void OnSetupMessage(ByteSpan message, std::uint32_t idFrom);
    void RefuseOtherPlayer(const std::string& problem);
    void ReceiveSeason();
    void SendSettings();
    void UpdateStatusText();
    void SendRosterCheck(std::string_view hostFolder);
    void OnRosterCheck(const NetSetupMsg& message);

    std::string customFolder;
    GameSettings sentSettings{};
    int iSentRoster = -1;
    bool bSetupReceived = false;
    bool bRostersAgree = false; ///< On the host: the other machine has answered with the same roster files.
    bool bRefused = false;      ///< The other machine's version cannot play with this one.
    CColorStatic status;
};

/// The network status line: the second player's name, as his own text apart from the line's, or that he is awaited,
/// and the kind of game.
std::string Shell_DescribeNetworkStatus(int nPlayers, std::string_view secondPlayer, bool bSeasonGame,
                                        bool bPlayoffGame);

/// Why two machines cannot agree on settings: another major version or another protocol; none when they can.
std::optional<std::string> Shell_CheckRemoteVersion(unsigned uRemoteMajor, unsigned uRemoteMinor,
                                                    unsigned uRemoteProtocol);

/// What keeps two machines from playing with these roster files, whose checksums each has read; none when they may.
/// A season or playoff game brings its own teams.
std::optional<std::string> Shell_CheckRemoteRoster(const std::uint32_t (&auLocal)[3],
                                                   const std::uint32_t (&auRemote)[3], bool bSeasonPlay, bool bCustom);

/// All-Star teams are not remembered as the next game's pairing.
void Shell_ForgetAllStarPairing();

/// The clubs that a side without one starts from.
constexpr int DEFAULT_TEAMS[] = {2, 17};
