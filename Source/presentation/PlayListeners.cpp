/*
 * Makes six calls in a fixed sequence and keeps no state of its own, so the order of the
 * statements is the contract.
 */
#include "presentation/PlayListeners.h"

#include "Audio/PlayAudio.h"
#include "presentation/camera/PlayCamera.h"
#include "presentation/field/PlayField.h"
#include "presentation/overlays/PlayOverlays.h"
#include "presentation/replay/PlayReplay.h"
#include "presentation/world/PlayWorld.h"

void PlayListeners_Listen()
{
    PlayAudio_Listen();
    PlayReplay_Listen();
    PlayCamera_Listen();
    PlayOverlays_Listen();
    PlayWorld_Listen();
    PlayField_Listen();
}
