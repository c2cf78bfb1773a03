// The player card: who a player is, how he hits, pitches and fields, and his statistics season by season at each
// level. It reads the season's record and changes nothing; what it derives is worked out on a copy.
#pragma once

#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

#include <utility>

/// The player that the next card shows.
void Shell_SetPlayerCardPlayer(PlayerRecord* pPlayer);

/// Every label of the card and its text, for this player as stored and as his statistics rate him.
std::vector<std::pair<int, std::string>> PlayerCard_GetLabelTexts(const PlayerRecord& player);

/// Year rows of the Majors, AAA, AA and Rookie, newest first within each, over the last 31 seasons, then the career
/// row of the Majors. The split is a Hand, HAND_BOTH for the total.
std::vector<CPlayerListRow> PlayerCard_BuildBattingRows(const PlayerRecord& player, int iSplit);
std::vector<CPlayerListRow> PlayerCard_BuildPitchingRows(const PlayerRecord& player, int iSplit);

/// The same without a career row, for each position; the designated hitter's rows come first.
std::vector<CPlayerListRow> PlayerCard_BuildFieldingRows(const PlayerRecord& player);

class CPlayerDetails_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_BATTING_LIST = 1371,
        IDC_PITCHING_LIST = 1374,
        IDC_FIELDING_LIST = 1375,
        IDC_NAME = 1377,
        IDC_AGE = 1378,
        IDC_THROWS = 1379,
        IDC_BATS = 1380,
        IDC_ARM = 1381,
        IDC_POSITION = 1382,
        IDC_SPEED = 1383,
        IDC_COMPLEXION = 1384,
        IDC_FACIAL_HAIR = 1385,
        IDC_STANCE = 1386,
        IDC_ROLE = 1387,
        IDC_PULL = 1388,
        IDC_MIDDLE = 1389,
        IDC_OPPOSITE = 1390,
        IDC_GROUND_BALLS = 1391,
        IDC_PITCH_1 = 1392,
        IDC_WEIGHT = 1393,
        IDC_INJURED = 1394,
        IDC_PITCH_2 = 1395,
        IDC_HEIGHT = 1396,
        IDC_PITCH_3 = 1397,
        IDC_PITCH_4 = 1398,
        IDC_PITCH_5 = 1399,
        IDC_PITCH_6 = 1400,
        IDC_ENDURANCE = 1401,
        IDC_PITCH_GROUND_BALLS = 1402,
        IDC_DELIVERY = 1403,
        IDC_AT_PITCHER = 1404,
        IDC_AT_SHORTSTOP = 1405,
        IDC_AT_CATCHER = 1406,
        IDC_AT_LEFT_FIELD = 1407,
        IDC_AT_FIRST_BASE = 1408,
        IDC_AT_CENTER_FIELD = 1409,
        IDC_AT_SECOND_BASE = 1410,
        IDC_AT_RIGHT_FIELD = 1411,
        IDC_AT_THIRD_BASE = 1412,
        IDC_AT_DH = 1413,
        IDC_INFIELD_RANGE = 1414,
        IDC_OUTFIELD_RANGE = 1415,
        IDC_HANDS = 1416,
        IDC_SCOUTING_REPORT = 1653,
        IDC_BATTING_STATS = 1654,
        IDC_PITCHING_STATS = 1655,
        IDC_FIELDING_STATS = 1656,
        IDC_SPLIT = 1657,
    };

    CPlayerDetails_Dialog();

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void FillLists();
    void ShowList(int iListId);

    PlayerRecord* pPlayer;
    CPlayerListCtrl batting, pitching, fielding;
};
