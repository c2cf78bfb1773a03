/*
 * Keeps the accelerated device's state between calls and draws with it through Gfx. Setters change
 * the render state and three matrices in one shared object; the matrices are also sent, combined,
 * whenever the display is open. A frame runs from BeginFrame through viewport, material, depth
 * mode and draws to EndFrame, which presents it. SetMaterial and SetDepthMode overwrite flags that
 * the finer setters change, so those come after them. Blended indexed draws of a park are queued,
 * and EndPark draws them before the viewport changes, an ordinary object follows or the frame
 * ends.
 */
#include "engine/devices/HardwareDevice.h"

#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/devices/DeviceTexture.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/devices/HardwareSlots.h"

namespace {

constexpr std::uint32_t CLEAR_COLOR = 0x00000080;
constexpr std::uint32_t FOG_COLOR = 0xff404040;
constexpr float FOG_DENSITY_PER_FT = 0.002f;
constexpr float NEAR_PLANE_FT = 1.0f;
constexpr float FAR_PLANE_FT = 2000.0f;
// One foot's share of the depth range: PixelProjection takes z = -1 to 0 and z = -2000 to 1.
constexpr float DEPTH_PER_FT = 1.0f / (FAR_PLANE_FT - NEAR_PLANE_FT);

/// From x and y in [0, w] with +y down, to [-w, w] with +y up.
constexpr Matrix4 ADJUSTED_TO_CLIP = {{{2, 0, 0, 0}, {0, -2, 0, 0}, {0, 0, 1, 0}, {-1, 1, 0, 1}}};

/// A translucent draw of a park, waiting for the backdrop behind it.
struct HeldDraw {
    // A full copy, because the setters may have changed hardware.render by the time DrawHeld runs.
    GfxState render;
    Matrix4 transform;
    BoundBuffers buffers;
    int iFirstIndex, iIndexCount;
};

struct HardwareState {
    GfxState render;
    bool bHoldTranslucent = false;
    std::vector<HeldDraw> held;
    TextureScale textureScale = {1, 1};
    bool bFiltering = true;
    Matrix4 world = IDENTITY_MATRIX;
    Matrix4 view = IDENTITY_MATRIX;
    Matrix4 projection = IDENTITY_MATRIX;
} hardware;

// Vectors are rows, so the matrix applied first stands on the left: world, then view, then
// projection.
Matrix4 ModelToClip()
{
    Matrix4 transform;
    MATH_MultiplyMatrix4(transform, hardware.view, hardware.projection);
    MATH_MultiplyMatrix4(transform, hardware.world, transform);
    return transform;
}

// While the display is closed the matrices are only stored; BeginFrame sends a transform again
// once it is open.
void SendTransform()
{
    if (DX_IsHardwareOpen())
        Gfx_SetTransform(ModelToClip().m);
}

/// Translucent pieces are drawn once what lies behind them is; the marks are no longer needed by then.
void DrawHeld()
{
    if (hardware.held.empty())
        return;
    for (HeldDraw& draw : hardware.held) {
        draw.render.cover = COVER_IGNORE;
        Gfx_SetTransform(draw.transform.m);
        Gfx_DrawIndexed(draw.render, draw.buffers.vertices, draw.buffers.indices, draw.iFirstIndex, draw.iIndexCount);
    }
    hardware.held.clear();
    // The held draws have replaced the device's transform with their own.
    SendTransform();
}

void EndPark()
{
    DrawHeld();
    hardware.bHoldTranslucent = false;
    hardware.render.cover = COVER_IGNORE;
}

void ResetViewAndWorld()
{
    hardware.view = hardware.world = IDENTITY_MATRIX;
    SendTransform();
}

// Drops whatever holds a handle of the drawing context: queued draws, buffers, texture slots and
// the texture in render. Clearing render also resets fog, cull mode and the other flags, so they
// have to be set again.
void ForgetDeviceObjects()
{
    hardware.held.clear();
    hardware.bHoldTranslucent = false;
    Buffers_ForgetDeviceObjects();
    Tram_ForgetAll();
    hardware.render = {};
}

/// The camera's own projection, so that a point is drawn where KR_ProjectPoint says.
Matrix4 CameraProjection(const KelmoViewport& viewport)
{
    Matrix4 projection;
    MATH_MultiplyMatrix4(projection, viewport.pCamera->mProjection, viewport.mAdjustment);
    MATH_MultiplyMatrix4(projection, projection, ADJUSTED_TO_CLIP);
    return projection;
}

Matrix4 DefaultProjection()
{
    // At z = -1 the depth comes to 0; at z = -2000 it comes to 2000 with w = 2000, which divides
    // to 1.
    const float fDepthScale = FAR_PLANE_FT * DEPTH_PER_FT;
    return {{{1 / std::tan(CAMERA_DEFAULT_FOV / 2), 0, 0, 0},
             {0, 1 / std::tan(Scene_VerticalFov(CAMERA_DEFAULT_FOV) / 2), 0, 0},
             {0, 0, -fDepthScale, -1},
             {0, 0, -NEAR_PLANE_FT * fDepthScale, 0}}};
}

Matrix4 PixelProjection(const KelmoRect& rect)
{
    // With rect.x = 100 and width = 200 the scale is 0.01 and the offset -2, so pixel 100 lands on
    // -1 and pixel 300 on 1. Pixel rows run down while clip space runs up, hence the minus.
    const float fScaleX = 2 / rect.width, fScaleY = 2 / rect.height;
    return {{{fScaleX, 0, 0, 0},
             {0, -fScaleY, 0, 0},
             {0, 0, -DEPTH_PER_FT, 0},
             {-1 - rect.x * fScaleX, 1 + rect.y * fScaleY, -NEAR_PLANE_FT * DEPTH_PER_FT, 1}}};
}

template <class Vertex>
int DrawFromMemory(void (*draw)(const GfxState&, std::span<const Vertex>), std::span<const Vertex> vertices)
{
    if (!DX_IsHardwareOpen())
        return 1;
    // An empty list counts as success. These draws go out at once, even while a park holds back
    // its translucent ones.
    if (!vertices.empty())
        draw(hardware.render, vertices);
    return 0;
}

} // namespace

int KelmoDevD3D_InitApp()
{
    Log_Write("KelmoDevD3D: InitApp\n");
    Buffers_DestroyAll();
    Tram_ForgetAll();
    return 0;
}

int KelmoDevD3D_ExitApp()
{
    Log_Write("KelmoDevD3D: ExitApp\n");
    return 0;
}

int KelmoDevD3D_InitGameWorld()
{
    Log_Write("KelmoDevD3D: InitGameWorld\n");
    return 0;
}

int KelmoDevD3D_ExitGameWorld()
{
    Log_Write("KelmoDevD3D: ExitGameWorld\n");
    // Comes first, while the handles are still there to destroy; ForgetDeviceObjects would only
    // zero them.
    Buffers_DestroyAll();
    ForgetDeviceObjects();
    if (DX_IsHardwareOpen())
        DX_Exit3D();
    return 0;
}

int KelmoDevD3D_Init3D(int iMode, int iWidth, int iHeight)
{
    Log_Write("KelmoDevD3D: Init3D\n");
    if (DX_IsHardwareOpen())
        ForgetDeviceObjects();
    if (!DX_Init3D(iMode | DX_MODE_DIRECT3D, iWidth, iHeight))
        return 1;
    KelmoDevD3D_SetFog(false);
    return 0;
}

int KelmoDevD3D_Exit3D()
{
    Log_Write("KelmoDevD3D: Exit3D\n");
    ForgetDeviceObjects();
    DX_Exit3D();
    return 0;
}

int KelmoDevD3D_CanDraw(bool& bCanDraw)
{
    bCanDraw = DX_IsHardwareOpen() && Gfx_IsUsable();
    if (bCanDraw || !DX_IsHardwareOpen())
        return 0;
    // Reached only with an open device that can't be used. SendBound and Tram_Find make the
    // dropped objects anew from system memory as later draws need them.
    ForgetDeviceObjects();
    return DX_ResetDevice() ? 0 : 1;
}

int KelmoDevD3D_BeginFrame()
{
    if (DX_IsHardwareOpen())
        Gfx_Clear(CLEAR_COLOR);
    ResetViewAndWorld();
    return 0;
}

int KelmoDevD3D_EndFrame()
{
    // Held draws belong to this frame, so they go out before it is presented.
    if (DX_IsHardwareOpen())
        EndPark();
    if (DX_IsHardwareOpen() && !DX_Present())
        DX_ShowError(DX_ERROR_GENERIC, DX_ERROR_FATAL);
    return 0;
}

int KelmoDevD3D_SetViewport(const KelmoViewport& viewport, bool b3D)
{
    const KelmoRect& rect = viewport.clipped;
    // The negated test also refuses a width or height that is not a number.
    if (!DX_IsHardwareOpen() || !(rect.width >= 1 && rect.height >= 1))
        return 1;
    // A held draw keeps its transform but not its viewport, so the queue has to be emptied under
    // the old one.
    EndPark();
    Gfx_SetViewport(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                    static_cast<int>(rect.height));
    // A view drawn over another has a backdrop of its own.
    if (b3D)
        Gfx_ClearMarks();
    // Each branch sets the projection before the view, because setting the view sends the combined
    // transform.
    if (!b3D) {
        hardware.projection = PixelProjection(rect);
        ResetViewAndWorld();
    } else if (viewport.pCamera) {
        hardware.projection = CameraProjection(viewport);
        KelmoDevD3D_SetViewMatrix(viewport.pCamera->mView);
        Render_SetProjectionMatrix(viewport.pCamera->mView);
    } else {
        hardware.projection = DefaultProjection();
        KelmoDevD3D_SetViewMatrix(IDENTITY_MATRIX);
    }
    return 0;
}

void KelmoDevD3D_SetViewMatrix(const Matrix4& view)
{
    hardware.view = view;
    SendTransform();
}

void KelmoDevD3D_SetWorldMatrix(const Matrix4& world)
{
    hardware.world = world;
    SendTransform();
}

void KelmoDevD3D_TransformByView(Vector4& out, const Vector4& v)
{
    MATH_TransformVector4(out, v, hardware.view);
}

void KelmoDevD3D_TransformByProjection(Vector4& out, const Vector4& v)
{
    MATH_TransformVector4(out, v, hardware.projection);
}

TextureScale KelmoDevD3D_GetTextureScale()
{
    return hardware.textureScale;
}

void Hardware_UnbindTexture(GfxTexture texture)
{
    if (hardware.render.texture == texture)
        hardware.render.texture = 0;
}

void KelmoDevD3D_SetMaterial(const KelmoMaterial* pMaterial, int iShade, bool bAlpha)
{
    GfxState& render = hardware.render;
    render.bWireframe = iShade == SHADE_WIREFRAME;
    render.bGouraud = iShade == SHADE_GOURAUD || iShade == SHADE_TEXTURED_GOURAUD;
    render.bModulateAlpha = render.bBlend = render.bAlphaTest = false;

    TextureImage* pImage = Upload_FindImage(pMaterial, iShade);
    if (!pImage) {
        render.texture = 0;
    } else if (const std::optional<BoundTexture> bound = Tram_Find(pImage)) {
        render.texture = bound->texture;
        render.bBlend = render.bAlphaTest = bAlpha;
        hardware.textureScale = bound->scale;
    }
}

void KelmoDevD3D_SetDepthMode(std::uint32_t renderWord)
{
    const std::uint32_t mode = renderWord & DEPTH_MODE_MASK;
    GfxState& render = hardware.render;
    render.bDepthTest = mode != DEPTH_MODE_OFF;
    render.bDepthWrite = mode == DEPTH_MODE_WRITE || mode == DEPTH_MODE_TEST_AND_WRITE;
    // Writing without testing still has bDepthTest on, and DEPTH_ALWAYS then lets each pixel pass.
    render.depthCompare = mode == DEPTH_MODE_WRITE ? DEPTH_ALWAYS : DEPTH_LESS_EQUAL;
    render.bLinearFilter = hardware.bFiltering && (renderWord & DEPTH_WORD_FILTER_BIT);

    const bool bPark = renderWord & DEPTH_WORD_PARK_BIT, bBackdrop = renderWord & DEPTH_WORD_BACKDROP_BIT;
    // A park's opaque pieces mark the pixels they cover and its blended ones are held; the
    // backdrop then fills only unmarked pixels, and the first object with neither bit brings out
    // the held pieces over both. This has to run before the assignments below, since EndPark
    // resets the same two fields.
    if (!bPark && !bBackdrop && DX_IsHardwareOpen())
        EndPark();
    hardware.bHoldTranslucent = bPark;
    render.cover = bBackdrop ? COVER_ONLY_UNMARKED : bPark ? COVER_MARK : COVER_IGNORE;
}

void KelmoDevD3D_EndGroup()
{
    if (DX_IsHardwareOpen())
        EndPark();
}

// Takes effect at the next SetDepthMode, which combines it with the object's own filter bit.
void KelmoDevD3D_SetFiltering(bool bOn)
{
    hardware.bFiltering = bOn;
}

void KelmoDevD3D_SetFog(bool bOn)
{
    hardware.render.fFogDensity = bOn ? FOG_DENSITY_PER_FT : 0.0f;
    hardware.render.fogColor = bOn ? FOG_COLOR : 0;
}

void KelmoDevD3D_SetCullMode(CullMode cull)
{
    hardware.render.cull = cull;
}

void KelmoDevD3D_SetAlphaBlend(bool bOn)
{
    hardware.render.bBlend = hardware.render.bModulateAlpha = bOn;
}

void KelmoDevD3D_SetDepthCompare(DepthCompare compare)
{
    hardware.render.bDepthTest = hardware.render.bDepthWrite = true;
    hardware.render.depthCompare = compare;
}

void KelmoDevD3D_UsePointFilter()
{
    hardware.render.bLinearFilter = false;
}

void KelmoDevD3D_UseGouraud()
{
    hardware.render.bGouraud = true;
}

int KelmoDevD3D_DrawIndexed(int iFirstFace, int iFaceCount)
{
    if (!DX_IsHardwareOpen())
        return 1;
    // Buffers_PrepareFaces refuses a count of 0, but drawing nothing is a success here. A negative
    // count goes on to it and fails.
    if (iFaceCount == 0)
        return 0;
    const std::optional<BoundBuffers> buffers = Buffers_PrepareFaces(iFirstFace, iFaceCount);
    if (!buffers)
        return 1;
    // The bound buffers are already up to date on the device, so the entry needs only their
    // handles. Faces become indices: first face 10 with count 5 gives first index 30 with count
    // 15.
    if (hardware.bHoldTranslucent && hardware.render.bBlend) {
        hardware.held.push_back({.render = hardware.render,
                                 .transform = ModelToClip(),
                                 .buffers = *buffers,
                                 .iFirstIndex = iFirstFace * 3,
                                 .iIndexCount = iFaceCount * 3});
        return 0;
    }
    Gfx_DrawIndexed(hardware.render, buffers->vertices, buffers->indices, iFirstFace * 3, iFaceCount * 3);
    return 0;
}

int KelmoDevD3D_DrawTriangles(int iTriangleCount)
{
    const std::span<const DeviceVertex> vertices = Buffers_GetBoundVertices();
    // The division drops a partial triangle, so 7 vertices allow 2. The vertices are drawn from
    // the system copy, and no device buffer is made or updated.
    if (iTriangleCount < 0 || iTriangleCount > std::ssize(vertices) / 3)
        return 1;
    return KelmoDevD3D_DrawTriangleList(vertices.first(iTriangleCount * 3));
}

int KelmoDevD3D_DrawTriangleList(std::span<const DeviceVertex> vertices)
{
    return DrawFromMemory(Gfx_DrawTriangles, vertices);
}

int KelmoDevD3D_DrawLineList(std::span<const DeviceVertex> vertices)
{
    return DrawFromMemory(Gfx_DrawLines, vertices);
}

int KelmoDevD3D_DrawScreenTriangles(std::span<const ScreenVertex> vertices)
{
    return DrawFromMemory(Gfx_DrawScreenTriangles, vertices);
}
