/*
 * Checks that the model of a hidden field marker is moved far off the field, whether play hid the
 * marker through its function or a replay's frame cleared the flag directly. The fixture builds a
 * small scene with just the marker group and its models, marks the world as built and sets up the
 * markers.
 */
#include "presentation/field/FieldMarkerModels.h"

#include "engine/Group.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "field/actors/Actor.h"
#include "field/ball/FieldMarkers.h"
#include "presentation/world/GameWorld.h"

#include <gtest/gtest.h>

namespace {

class FieldMarkerModels : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(KR_InitScene("SCENE"), 0);
        ASSERT_EQ(KR_CreateGroup("markers", g_world.apGroups[GROUP_MARKER], nullptr), 0);
        // Taken by reference, so that each new model is stored in the world's own table.
        for (KelmoMeshObject*& pMarker : g_world.apMarkers)
            ASSERT_EQ(KR_CreateMeshObject("MARKER", g_world.apGroups[GROUP_MARKER], pMarker), 0);
        g_world.bBuilt = true;
        Cursor_InitAll();
    }

    void TearDown() override
    {
        // Clears the world's pointers to the scene's objects before the scene itself is closed.
        g_world = {};
        KR_ExitScene();
    }
};

TEST_F(FieldMarkerModels, AHiddenRingWaitsOutsideTheParkHoweverItWasHidden)
{
    const struct {
        const char* how;
        void (*hide)();
    } cases[] = {
        {"by play", [] { Cursor_Show(MARKER_CHASER, false); }},
        {"by a replay's frame", [] { g_fieldMarkers.aMarkers[MARKER_CHASER].bVisible = false; }},
    };
    for (const auto& [how, hide] : cases) {
        // Both cases first show the ring under the shortstop, so the second does not start with a
        // ring that the first already moved away.
        Actor_Get(SHORTSTOP).vPosition = {60.0f, 0.0f, 110.0f};
        Cursor_ShowUnderActor(MARKER_CHASER, SHORTSTOP);
        Cursor_UpdateAll();
        const KelmoMeshObject& ring = *g_world.apMarkers[MARKER_CHASER];
        ASSERT_FLOAT_EQ(ring.frame.vPosition.x, 60.0f) << how;
        ASSERT_FLOAT_EQ(ring.frame.vPosition.z, 110.0f) << how;

        hide();
        // The second way of hiding only clears a flag, so it is this update that has to hide the
        // model and move it.
        Cursor_UpdateAll();
        EXPECT_FALSE(ring.uFlags & OBJECT_VISIBLE) << how;
        // Turning the markers on shows their models before the next frame places them.
        EXPECT_GE(ring.frame.vPosition.x, 900.0f) << how;
        EXPECT_GE(ring.frame.vPosition.z, 900.0f) << how;
    }
}

} // namespace
