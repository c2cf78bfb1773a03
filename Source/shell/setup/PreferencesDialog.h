// Display, detail, attract mode and volumes. Sound changes are heard at once; the rest waits for OK.
#pragma once

#include "league/GameSettings.h"
#include "shell/controls/ShellDialog.h"

struct DisplayModeInfo;
struct DriverInfo;

// Keeps pending choices in its controls rather than in members. Because the volumes are the
// exception and change the game at once, both ways of closing have to deal with them.
class CPreferences_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_MUSIC_VOLUME = 1081,
        IDC_EFFECTS_VOLUME = 1083,
        IDC_CROWD_VOLUME = 1085,
        IDC_ANNOUNCER_VOLUME = 1086,
        IDC_UMPIRE_VOLUME = 1087,
        IDC_HECKLER_VOLUME = 1088,
        IDC_STADIUM_VOLUME = 1089,
        IDC_PLAYER_VOLUME = 1090,
        IDC_ATTRACT_DELAY = 1122,
        IDC_DEVICE = 1679,
        IDC_RESOLUTION = 1681,
        IDC_COLOR_DEPTH = 1682,
        IDC_TEXTURE_DETAIL = 1683,
        IDC_NAME_ON_JERSEY = 1684,
        IDC_PLAYER_QUALITY = 1685,
        IDC_PLAYER_SHADOWS = 1686,
        IDC_PLAYER_LIGHTING = 1687,
        IDC_FILTERING = 1688,
        IDC_BASE_COACHES = 1689,
        IDC_ON_DECK_BATTER = 1690,
        IDC_UMPIRES = 1691,
        IDC_STADIUM_LIGHTING = 1692,
        IDC_STANDS = 1693,
        IDC_SKY = 1694,
        IDC_BLURS = 1695,
        IDC_LENS_FLARES = 1696,
        IDC_WEATHER = 1697,
        IDC_DISSOLVES = 1698,
        IDC_ATTRACT_MODE = 1699,
        IDC_3D_SOUND = 1700,
        IDC_EAX = 1701,
        IDC_HARDWARE_TNL = 1702,
        IDC_MARKERS = 1703,
    };

    CPreferences_Dialog();

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override;
    void OnSelChangeDevice();
    void OnSelChangeResolution();
    void OnAttractMode();
    // `iChannel` is an index into GameSettings::aiVolume, from 0 to NUM_VOLUME_LEVELS - 1, not a
    // control id.
    void OnVolumeReleased(int iChannel);
    void StoreGraphics();
    void StoreAttractMode();
    // Selects the nearest existing row when `iItem` is out of range.
    void Select(int iId, int iItem);
    // The result can be null, and belongs to the engine, so it is not to be deleted.
    const DriverInfo* GetDriver() const;
    const DisplayModeInfo* GetMode() const;

    // A full copy taken in the constructor; OnCancel reads just its volumes.
    GameSettings settingsOnOpening;
};
