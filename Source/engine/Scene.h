// The scene: its cameras and viewports, and the pass that draws a frame.
//
// The spaces, which are the same on both devices. Vectors are rows, so a point goes through the matrices from left to
// right: v x mWorld x mView x mProjection x mAdjustment.
//
//   Model     Right-handed: +y up, +z the way it faces, and so +x to its own left.
//   World     Feet, right-handed: +y up, home plate at the origin, third base along +x and first base along +z.
//             A heading is 0 along +z and 90 degrees along +x.
//   View      +x to the right of the picture, +y up, and the camera looks along -z.
//   Clip      w is the distance ahead of the camera. What is seen has x and y in [-w, w], +y up, and z from 0 at the
//             near plane to w at the far plane. This square fills the viewport's whole rectangle.
//   Adjusted  The part of the viewport that lies on the display has x and y in [0, w], +y down; z and w are as before.
//   Pixels    From the display's top left corner: clipped.x + clipped.width * x / w, and y likewise.
//
// Nothing on this way mirrors, so a face whose corners run clockwise seen from its front does so in the picture too.
//
// The root frame faces centre field, heading 45, and so does every new object and camera. Turning an object about Y
// adds to that heading, whereas setting its orientation replaces it. Hence:
//   left alone, or turned by 0   model +z is centre field, and +x the third-base side (sky, software stadium)
//   turned by 315 degrees        model space is world space (lines)
//   turned by 225 degrees        model (x, y, z) is world (-z, y, x) (hardware stadium): in its ".mod" files x runs to
//                                first base, y to third base and z up
#pragma once

#include "engine/Group.h"
#include "engine/Object.h"

struct DisplayModeInfo;
struct DriverInfo;

/// 50 degrees.
constexpr float CAMERA_DEFAULT_FOV = 0.87266463f;

/// The vertical field of view that goes with a horizontal one, whatever the display's shape; radians.
inline float Scene_VerticalFov(float fHorizontal)
{
    return 2.0f * std::atan(0.8f * std::tan(fHorizontal / 2.0f));
}

struct KelmoCamera {
    bool bViewDirty = true;
    bool bChanged = false; ///< The field of view has changed since a viewport last drew through it.
    KelmoFrame frame;
    float fHorizontalFov = CAMERA_DEFAULT_FOV;
    float fVerticalFov = Scene_VerticalFov(CAMERA_DEFAULT_FOV);
    float fNear = 1.0f;
    float fFar = 2000.0f;
    Matrix4 mView = IDENTITY_MATRIX;
    Matrix4 mProjection = IDENTITY_MATRIX;
    Matrix4 mViewProjection = IDENTITY_MATRIX;
};

enum ViewportType : int { VIEWPORT_2D = 2, VIEWPORT_3D = 3 };

struct KelmoViewport {
    std::string name;
    bool bEnabled = true;
    bool b3D = false;
    bool bRectDirty = true;
    KelmoRect rect; ///< As asked for: it may reach beyond the display.
    KelmoCamera* pCamera = nullptr;
    Matrix4 mAdjustment = IDENTITY_MATRIX;
    KelmoRect clipped; ///< What lies on the display.
};

struct KelmoScene {
    std::string name;
    KelmoFrame root = Frame_Create({0.70710677f, 0.0f, 0.70710677f}, {0.0f, 1.0f, 0.0f}, HANDEDNESS_OBJECT, nullptr);
    std::vector<KelmoGroup*> topGroups;
    KelmoViewport* pBillboardViewport = nullptr;

    // The scene owns all of these, whether they are drawn or not.
    std::vector<std::unique_ptr<KelmoObject>> objects;
    std::vector<std::unique_ptr<KelmoGroup>> groups;
    std::vector<std::unique_ptr<KelmoViewport>> viewports;
    std::vector<std::unique_ptr<KelmoCamera>> cameras;
};

/// For the engine's own modules.
extern KelmoScene g_scene;

int KR_InitScene(std::string_view name);

/// Destroys every group, object, asset, viewport and camera.
int KR_ExitScene();

/// Each enabled viewport in turn draws the enabled top-level groups of its kind.
int KR_RenderScene();

/// Visits only the objects that are directly in a top-level group.
int KR_FixupScene();

int KR_CreateCamera(std::string_view name, KelmoCamera*& pCamera);

/// Viewports that used it are left without a camera.
int KR_DestroyCamera(KelmoCamera* pCamera);

int KR_SetCameraPosition(KelmoCamera* pCamera, const Vector3& vPosition);

/// From its present position, with the world's up.
int KR_PointCameraAt(KelmoCamera* pCamera, const Vector3& vPoint);

/// The full angles, in radians.
int KR_SetCameraFov(KelmoCamera* pCamera, float fHorizontal, float fVertical);

int KR_SetCameraClip(KelmoCamera* pCamera, float fNear, float fFar);

/// Brings its three matrices up to date.
int KR_UpdateCamera(KelmoCamera* pCamera);

/// A 2D viewport over the whole 3D display, drawn after those that exist.
int KR_CreateViewport(std::string_view name, KelmoViewport*& pViewport);
int KR_DestroyViewport(KelmoViewport* pViewport);

int KR_SetViewportRect(KelmoViewport* pViewport, const KelmoRect& rect);

/// As of the last time it was bound or projected through.
int KR_GetViewportClipRect(const KelmoViewport* pViewport, KelmoRect& clipped);

/// Fails for anything but a ViewportType.
int KR_SetViewportType(KelmoViewport* pViewport, int iType);
int KR_SetViewportCamera(KelmoViewport* pViewport, KelmoCamera* pCamera);

/// Brings the viewport and its camera up to date and hands them to the device.
int KR_BindViewport(KelmoViewport* pViewport);

/// The pixel at which a world point is drawn, with z 1. A point that is not in front of the camera, and any point
/// when this fails for want of a viewport or a camera, lands far off the display.
int KR_ProjectPoint(KelmoViewport* pViewport, const Vector3& vWorld, Vector3& vPixel);

/// The first call builds the list. Fails past its end.
int KR_GetDriver(int iDriver, const DriverInfo*& pDriver);
int KR_GetDriverMode(int iDriver, int iMode, const DisplayModeInfo*& pMode);
