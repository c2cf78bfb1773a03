// The scene's cameras and viewports.
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"

#include <algorithm>

namespace {

constexpr Vector3 OFF_THE_DISPLAY = {-10000.0f, -10000.0f, 1.0f};

/// Feet. Anything nearer to the camera's plane would land too far out to be counted in pixels.
constexpr float NEAREST_PROJECTED = 0.01f;

// The inverse of the camera's frame. Vectors are rows, so the axes fill the columns, and the last
// row moves the camera's position to the origin. With scale 1, a camera at (0, 0, 10) facing +z
// sees the point (0, 0, 15) at view z = -15 + 10 = -5, five feet ahead.
Matrix4 ViewMatrix(const KelmoFrame& frame)
{
    // A camera's right vector points to the left of its picture.
    const Vector3 avAxes[] = {-frame.vRight, frame.vUp, -frame.vForward};
    Matrix4 m = IDENTITY_MATRIX;
    for (int i = 0; i < 3; ++i) {
        const Vector3 vAxis = avAxes[i] / frame.fScale;
        m.m[0][i] = vAxis.x;
        m.m[1][i] = vAxis.y;
        m.m[2][i] = vAxis.z;
        m.m[3][i] = -MATH_Dot(frame.vPosition, vAxis);
    }
    return m;
}

// Needs fFar to differ from fNear and both angles to lie above 0 and below pi, or the divisions
// break down.
Matrix4 ProjectionMatrix(const KelmoCamera& camera)
{
    const float fDepthScale = camera.fFar / (camera.fFar - camera.fNear);
    Matrix4 m{};
    m.m[0][0] = 1.0f / std::tan(camera.fHorizontalFov / 2.0f);
    m.m[1][1] = 1.0f / std::tan(camera.fVerticalFov / 2.0f);
    m.m[2][2] = -fDepthScale;
    // Puts -z, the distance ahead, into w for the later division. With near 1 and far 2000 the
    // depth scale is 2000 / 1999: a point 1 foot ahead gets z = 0, and one 2000 feet ahead gets z
    // = 2000, equal to its w.
    m.m[2][3] = -1.0f;
    m.m[3][2] = -camera.fNear * fDepthScale;
    return m;
}

// Intersects the rectangle with the display. On a 640 x 480 display, {-100, 0, 400, 300} becomes
// {0, 0, 300, 300}. One that lies wholly outside gets a width or height of 0, never a negative
// one.
KelmoRect ClipToDisplay(const KelmoRect& rect)
{
    const float fLeft = std::max(rect.x, 0.0f);
    const float fTop = std::max(rect.y, 0.0f);
    const float fRight = std::min(rect.x + rect.width, static_cast<float>(DEVICE_GetDisplayWidth()));
    const float fBottom = std::min(rect.y + rect.height, static_cast<float>(DEVICE_GetDisplayHeight()));
    return {fLeft, fTop, std::max(fRight - fLeft, 0.0f), std::max(fBottom - fTop, 0.0f)};
}

/// Clip space is spread over the whole rectangle, and then measured against the part that can be seen.
Matrix4 AdjustmentMatrix(const KelmoRect& whole, const KelmoRect& seen)
{
    Matrix4 m = IDENTITY_MATRIX;
    // Nothing can be seen, and the divisions below would be by zero.
    if (seen.width <= 0.0f || seen.height <= 0.0f)
        return m;
    // For a whole of {-100, 0, 400, 300} and a seen part of {0, 0, 300, 300}, the scale is 2/3 and
    // the offset 1/3. So clip x = -0.5 lands on 0, the display's left edge, and x = 1 lands on 1,
    // the right edge.
    m.m[0][0] = whole.width / 2.0f / seen.width;
    m.m[3][0] = (whole.x + whole.width / 2.0f - seen.x) / seen.width;
    // The minus sign turns +y up into +y down.
    m.m[1][1] = -whole.height / 2.0f / seen.height;
    m.m[3][1] = (whole.y + whole.height / 2.0f - seen.y) / seen.height;
    return m;
}

// Recomputes only when flagged, so code that changes the rectangle must also set bRectDirty.
void UpdateRect(KelmoViewport& viewport)
{
    if (!viewport.bRectDirty)
        return;
    viewport.clipped = ClipToDisplay(viewport.rect);
    viewport.mAdjustment = AdjustmentMatrix(viewport.rect, viewport.clipped);
    viewport.bRectDirty = false;
}

} // namespace

int KR_CreateCamera(std::string_view name, KelmoCamera*& pCamera)
{
    // New cameras go to the front. The list shifts its owning pointers, not the cameras, so
    // pointers handed out earlier stay valid.
    pCamera = g_scene.cameras.emplace(g_scene.cameras.begin(), std::make_unique<KelmoCamera>())->get();
    pCamera->frame = Frame_Create({0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, HANDEDNESS_CAMERA, &g_scene.root);
    Log_Record("KelmoCamera: Create", name, pCamera);
    return 0;
}

int KR_DestroyCamera(KelmoCamera* pCamera)
{
    // The search compares addresses without following pCamera, so null or an already destroyed
    // camera just returns 1.
    const auto owned = std::ranges::find(g_scene.cameras, pCamera, &std::unique_ptr<KelmoCamera>::get);
    if (owned == g_scene.cameras.end())
        return 1;
    Log_Record("KelmoCamera: Destroy", "?", pCamera);
    // Viewports hold plain pointers, which must be cleared before the camera is deleted.
    for (const auto& pViewport : g_scene.viewports) {
        if (pViewport->pCamera == pCamera)
            pViewport->pCamera = nullptr;
    }
    g_scene.cameras.erase(owned);
    return 0;
}

int KR_SetCameraPosition(KelmoCamera* pCamera, const Vector3& vPosition)
{
    if (!pCamera)
        return 1;
    pCamera->frame.vPosition = vPosition;
    // The matrices are rebuilt later, in KR_UpdateCamera; a change to the frame without this flag
    // would not show.
    pCamera->bViewDirty = true;
    return 0;
}

int KR_PointCameraAt(KelmoCamera* pCamera, const Vector3& vPoint)
{
    if (!pCamera)
        return 1;
    // The direction is taken from the present position, so move the camera first and point it
    // afterwards. A later move keeps the direction and no longer aims at the point.
    Frame_SetOrientation(pCamera->frame, vPoint - pCamera->frame.vPosition, g_scene.root.vUp);
    pCamera->bViewDirty = true;
    return 0;
}

int KR_SetCameraFov(KelmoCamera* pCamera, float fHorizontal, float fVertical)
{
    if (!pCamera)
        return 1;
    pCamera->fHorizontalFov = fHorizontal;
    pCamera->fVerticalFov = fVertical;
    pCamera->bViewDirty = true;
    // Read by KR_BindViewport, which then recomputes the viewport's rectangle as well.
    pCamera->bChanged = true;
    return 0;
}

int KR_SetCameraClip(KelmoCamera* pCamera, float fNear, float fFar)
{
    if (!pCamera)
        return 1;
    pCamera->fNear = fNear;
    pCamera->fFar = fFar;
    pCamera->bViewDirty = true;
    return 0;
}

// Failing on null matters to KR_ProjectPoint, which relies on it for a viewport without a camera.
int KR_UpdateCamera(KelmoCamera* pCamera)
{
    if (!pCamera)
        return 1;
    if (!pCamera->bViewDirty)
        return 0;
    pCamera->mView = ViewMatrix(pCamera->frame);
    pCamera->mProjection = ProjectionMatrix(*pCamera);
    MATH_MultiplyMatrix4(pCamera->mViewProjection, pCamera->mView, pCamera->mProjection);
    pCamera->bViewDirty = false;
    return 0;
}

int KR_CreateViewport(std::string_view name, KelmoViewport*& pViewport)
{
    // Viewports are drawn in list order, so the newest is drawn over the others.
    pViewport = g_scene.viewports.emplace_back(std::make_unique<KelmoViewport>()).get();
    pViewport->name = name;
    pViewport->rect.width = static_cast<float>(DEVICE_GetDisplayWidth());
    pViewport->rect.height = static_cast<float>(DEVICE_GetDisplayHeight());
    Log_Record("KelmoViewport: Create", name, pViewport);
    return 0;
}

int KR_DestroyViewport(KelmoViewport* pViewport)
{
    const auto owned = std::ranges::find(g_scene.viewports, pViewport, &std::unique_ptr<KelmoViewport>::get);
    if (owned == g_scene.viewports.end())
        return 1;
    // Logged before the erase, which deletes the name along with the viewport.
    Log_Record("KelmoViewport: Destroy", pViewport->name, pViewport);
    if (g_scene.pBillboardViewport == pViewport)
        g_scene.pBillboardViewport = nullptr;
    g_scene.viewports.erase(owned);
    return 0;
}

int KR_SetViewportRect(KelmoViewport* pViewport, const KelmoRect& rect)
{
    if (!pViewport)
        return 1;
    pViewport->rect = rect;
    pViewport->bRectDirty = true;
    return 0;
}

int KR_GetViewportClipRect(const KelmoViewport* pViewport, KelmoRect& clipped)
{
    if (!pViewport)
        return 1;
    clipped = pViewport->clipped;
    return 0;
}

int KR_SetViewportType(KelmoViewport* pViewport, int iType)
{
    if (!pViewport || (iType != VIEWPORT_2D && iType != VIEWPORT_3D))
        return 1;
    pViewport->b3D = iType == VIEWPORT_3D;
    return 0;
}

int KR_SetViewportCamera(KelmoViewport* pViewport, KelmoCamera* pCamera)
{
    if (!pViewport)
        return 1;
    // Not owned by the viewport; null detaches the camera.
    pViewport->pCamera = pCamera;
    return 0;
}

int KR_BindViewport(KelmoViewport* pViewport)
{
    if (!pViewport)
        return 1;
    // A 2D viewport ignores its camera, and a 3D one without a camera is still handed to the
    // device.
    if (KelmoCamera* pCamera = pViewport->b3D ? pViewport->pCamera : nullptr) {
        KR_UpdateCamera(pCamera);
        // The |= keeps a flag that KR_SetViewportRect has already set.
        pViewport->bRectDirty |= pCamera->bChanged;
        KR_SetLodScale(pCamera->fHorizontalFov);
        Render_SetProjectionMatrix(pCamera->mView);
    }
    UpdateRect(*pViewport);
    return DEVICE_SetViewport(*pViewport, pViewport->b3D);
}

int KR_ProjectPoint(KelmoViewport* pViewport, const Vector3& vWorld, Vector3& vPixel)
{
    Vector4 v = {vWorld.x, vWorld.y, vWorld.z, 1.0f};
    // Set before the checks, so that each way out leaves a defined pixel.
    vPixel = OFF_THE_DISPLAY;
    if (!pViewport || KR_UpdateCamera(pViewport->pCamera))
        return 1;
    UpdateRect(*pViewport);

    MATH_TransformVector4(v, v, pViewport->pCamera->mViewProjection);
    MATH_TransformVector4(v, v, pViewport->mAdjustment);
    const KelmoRect& clipped = pViewport->clipped;
    // Here w is the distance ahead, so this rejects points behind the camera and keeps the
    // division away from zero. On a clipped area of {0, 0, 640, 480}, x = 5, y = 2.5 and w = 10
    // give pixel (320, 120). A rejected point still returns 0.
    if (v.w >= NEAREST_PROJECTED)
        vPixel = {clipped.x + clipped.width * v.x / v.w, clipped.y + clipped.height * v.y / v.w, 1.0f};
    return 0;
}
