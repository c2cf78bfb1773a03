// The picture is drawn upside down for OpenGL, so that its window coordinates and its read-back both start at the
// top row. What is clockwise on the screen is therefore OpenGL's front face.
#include "platform/gfx/Gfx.h"

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// These numbers must match the layout locations in VERTEX_SHADER.
constexpr GLuint ATTRIBUTE_POSITION = 0;
constexpr GLuint ATTRIBUTE_COLOR = 1;
constexpr GLuint ATTRIBUTE_UV = 2;

// The ground is seen at a grazing angle, where the level that OpenGL would choose smears it.
constexpr float MIP_LEVEL_BIAS = -1.0f;

// Each combination is a program of its own: a branch per pixel is costly where OpenGL runs on the processor.
enum ShaderFeature {
    // The features are bits, and their sum is the index into Context::programs: all five give 1 +
    // 2 + 4 + 8 + 16 = 31, so 32 slots hold every combination.
    FEATURE_TEXTURE = 1,
    FEATURE_GOURAUD = 2,
    FEATURE_MODULATE_ALPHA = 4,
    FEATURE_ALPHA_TEST = 8,
    FEATURE_FOG = 16,
    FEATURE_COMBINATIONS = 32
};

// AttachShader turns each set bit into a #define through this table. A feature without an entry
// here would get a program slot of its own but the same shader text.
constexpr struct {
    ShaderFeature feature;
    const char* pszMacro;
} FEATURE_MACROS[] = {{FEATURE_TEXTURE, "TEXTURE"},
                      {FEATURE_GOURAUD, "GOURAUD"},
                      {FEATURE_MODULATE_ALPHA, "MODULATE_ALPHA"},
                      {FEATURE_ALPHA_TEST, "ALPHA_TEST"},
                      {FEATURE_FOG, "FOG"}};

// Negating y turns the picture over. Depth arrives from 0 to w and OpenGL wants -w to w, hence 2z
// - w: 0 becomes -w and w stays w. A 0xAARRGGBB colour lies in little-endian memory as blue,
// green, red, alpha, which zyxw puts back in order. AttachShader supplies the version line and
// SHADING.
constexpr char VERTEX_SHADER[] = R"(
uniform mat4 transform;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 bgra;
layout(location = 2) in vec2 vertexUv;
SHADING out vec4 diffuse;
out vec2 uv;
void main()
{
    vec4 clip = transform * vec4(position, 1.0);
    gl_Position = vec4(clip.x, -clip.y, 2.0 * clip.z - clip.w, clip.w);
    diffuse = bgra.zyxw;
    uv = vertexUv;
})";

// The alpha limit lies halfway between 7 and 8 of 255, so rounding can't move either across it: 7
// is dropped and 8 stays. gl_FragCoord.w is 1/w, so the division gives density times w. With
// density 0.01 and w 100 the thickness is 1, and exp(-1) leaves about 37% of the pixel's own
// colour.
constexpr char FRAGMENT_SHADER[] = R"(
uniform sampler2D image;
uniform vec4 fog;
SHADING in vec4 diffuse;
in vec2 uv;
out vec4 color;
void main()
{
#ifdef TEXTURE
    color = texture(image, uv);
#ifdef GOURAUD
    color.rgb *= diffuse.rgb;
#endif
#ifdef MODULATE_ALPHA
    color.a *= diffuse.a;
#endif
#else
    color = diffuse;
#endif
#ifdef ALPHA_TEST
    if (color.a < 7.5 / 255.0)
        discard;
#endif
#ifdef FOG
    float thickness = fog.a / gl_FragCoord.w;
    color.rgb = mix(fog.rgb, color.rgb, exp(-thickness * thickness));
#endif
})";

struct Transform {
    float m[4][4];
};

// Uniforms belong to a program, so the last matrix sent is remembered for each one. A newly linked
// program's uniforms are zero, which is what the zeroed copy here says.
struct Program {
    GLuint name = 0;
    GLint transformLocation = -1;
    GLint fogLocation = -1;
    Transform transform{}; ///< as last sent
};

// Members are destroyed in reverse order, so the context goes before the surface it was made
// current on.
struct Context {
    QOffscreenSurface surface;
    QOpenGLContext context;
    QOpenGLFunctions_3_3_Core functions;

    int iWidth = 0, iHeight = 0;
    int aiViewport[4] = {};
    GLuint pointSampler = 0, linearSampler = 0;
    GfxBuffer streamBuffer = 0;
    Program programs[FEATURE_COMBINATIONS];
    Transform modelToClip{}, screenToClip{};
    // Whoever changes a binding or switch that SendState sets must reset this, or Prepare will
    // skip a state that is no longer in force.
    std::optional<GfxState> applied; ///< what OpenGL is set to, when known
};

// Not destroyed at exit, when the window system has already gone.
Context* pOpen = nullptr;

// Other code may have made another context current since the last call, so each access checks and
// switches back. Needs pOpen to be set.
QOpenGLFunctions_3_3_Core& Gl()
{
    if (QOpenGLContext::currentContext() != &pOpen->context)
        pOpen->context.makeCurrent(&pOpen->surface);
    return pOpen->functions;
}

// Mesa's driver sets up process-wide state once, in statics of its own, and is unloaded when the window system's
// display closes with the application. That state would then be orphaned, and the leak check at exit would find it
// with no library left to name. So the driver, once loaded, stays until the process ends.
void KeepDriverLoaded()
{
    static bool bKept = false;
    if (std::exchange(bKept, true))
        return;
    // RTLD_NOLOAD loads nothing: it adds a reference to a library already in memory, so the
    // driver's normal release no longer brings its count to zero. Returning 0 lets the walk go on
    // to the next library.
    dl_iterate_phdr(
        [](dl_phdr_info* pInfo, std::size_t, void*) {
            if (std::string_view(pInfo->dlpi_name).ends_with("_dri.so"))
                dlopen(pInfo->dlpi_name, RTLD_NOW | RTLD_NOLOAD); // never closed
            return 0;
        },
        nullptr);
}

// Works without pOpen, so that Gfx_ProbeAdapter can use a passing context; that is why it calls no
// helper that goes through Gl(). On success the new context is left current.
std::unique_ptr<Context> CreateContext()
{
    if (!qGuiApp)
        return nullptr;
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);

    auto pContext = std::make_unique<Context>();
    pContext->context.setFormat(format);
    if (!pContext->context.create())
        return nullptr;
    KeepDriverLoaded();
    // The surface takes the format the context really got, which may differ from the one asked
    // for.
    pContext->surface.setFormat(pContext->context.format());
    pContext->surface.create();
    if (!pContext->context.makeCurrent(&pContext->surface) || !pContext->functions.initializeOpenGLFunctions())
        return nullptr;
    return pContext;
}

// For 0xff804020 a shift of 16 gives red, 0x80 / 255 = 0.502; 8 is green, 0 is blue and 24 is
// alpha.
float Channel(std::uint32_t color, int iShift)
{
    return static_cast<float>(color >> iShift & 0xff) / 255.0f;
}

// Acts on the framebuffer that is bound at the time. The buffer's name is not kept, because it is
// freed along with the context.
void AttachRenderbuffer(GLenum attachment, GLenum format)
{
    auto& gl = Gl();
    GLuint buffer = 0;
    gl.glGenRenderbuffers(1, &buffer);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    gl.glRenderbufferStorage(GL_RENDERBUFFER, format, pOpen->iWidth, pOpen->iHeight);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// Leaves its framebuffer bound for the life of the context; the clears, draws and read-back all
// rely on that. The size must already be in pOpen.
bool CreateFramebuffer()
{
    auto& gl = Gl();
    GLuint framebuffer = 0;
    gl.glGenFramebuffers(1, &framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
    return gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// A bound sampler overrides the texture's own filter settings, so one texture can be drawn either
// way without being changed. Wrapping stays at OpenGL's default, which repeats.
GLuint CreateSampler(GLint minFilter, GLint magFilter)
{
    auto& gl = Gl();
    GLuint sampler = 0;
    gl.glGenSamplers(1, &sampler);
    gl.glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    gl.glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magFilter);
    gl.glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, MIP_LEVEL_BIAS);
    return sampler;
}

// Sets once what GfxState does not cover, so nothing here is sent again by SendState. The core
// profile draws only with a vertex array bound, and this one stays bound.
void SetFixedState()
{
    auto& gl = Gl();
    GLuint vertexArray = 0;
    gl.glGenVertexArrays(1, &vertexArray);
    gl.glBindVertexArray(vertexArray);
    for (const GLuint attribute : {ATTRIBUTE_POSITION, ATTRIBUTE_COLOR, ATTRIBUTE_UV})
        gl.glEnableVertexAttribArray(attribute);
    gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Programs without Gouraud shading take the whole triangle's colour from its first vertex.
    gl.glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    gl.glDisable(GL_DITHER);
    pOpen->pointSampler = CreateSampler(GL_NEAREST, GL_NEAREST);
    pOpen->linearSampler = CreateSampler(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    pOpen->streamBuffer = Gfx_CreateBuffer();
}

// Puts the text together in the order GLSL asks for: the version first, then the macros, then the
// body. Both stages must be given the same features, so that their SHADING qualifiers and macros
// agree.
void AttachShader(GLuint program, GLenum stage, int iFeatures, const char* pszBody)
{
    std::string source = "#version 330 core\n";
    source += iFeatures & FEATURE_GOURAUD ? "#define SHADING smooth\n" : "#define SHADING flat\n";
    for (const auto& [feature, pszMacro] : FEATURE_MACROS) {
        if (iFeatures & feature)
            source += std::string("#define ") + pszMacro + "\n";
    }
    source += pszBody;

    auto& gl = Gl();
    const GLuint shader = gl.glCreateShader(stage);
    const char* pszSource = source.c_str();
    gl.glShaderSource(shader, 1, &pszSource, nullptr);
    gl.glCompileShader(shader);
    gl.glAttachShader(program, shader);
    // Only marks the shader: it lives on while it is attached to the program.
    gl.glDeleteShader(shader);
}

// Builds a program the first time its combination is drawn and keeps it. Texture, Gouraud and fog
// give 1 + 2 + 16 = 19. Alpha modulation counts only with a texture, because without one the
// vertex alpha is used anyway; both settings then share a program.
Program& FindProgram(const GfxState& state)
{
    const int iFeatures = (state.texture ? FEATURE_TEXTURE : 0) | (state.bGouraud ? FEATURE_GOURAUD : 0) |
                          (state.texture && state.bModulateAlpha ? FEATURE_MODULATE_ALPHA : 0) |
                          (state.bAlphaTest ? FEATURE_ALPHA_TEST : 0) | (state.fFogDensity > 0 ? FEATURE_FOG : 0);
    Program& program = pOpen->programs[iFeatures];
    if (program.name == 0) {
        auto& gl = Gl();
        program.name = gl.glCreateProgram();
        AttachShader(program.name, GL_VERTEX_SHADER, iFeatures, VERTEX_SHADER);
        AttachShader(program.name, GL_FRAGMENT_SHADER, iFeatures, FRAGMENT_SHADER);
        gl.glLinkProgram(program.name);
        program.transformLocation = gl.glGetUniformLocation(program.name, "transform");
        program.fogLocation = gl.glGetUniformLocation(program.name, "fog");
    }
    return program;
}

// Builds the program of a default GfxState, which has Gouraud shading and no texture, and so finds
// out while opening whether the driver takes these shaders.
bool ShadersWork()
{
    GLint linked = GL_FALSE;
    Gl().glGetProgramiv(FindProgram({}).name, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

void Enable(GLenum capability, bool bOn)
{
    if (bOn)
        Gl().glEnable(capability);
    else
        Gl().glDisable(capability);
}

GLenum DepthFunction(DepthCompare compare)
{
    return compare == DEPTH_LESS ? GL_LESS : compare == DEPTH_LESS_EQUAL ? GL_LEQUAL : GL_ALWAYS;
}

// The marks are one stencil bit. Tested before shading, as long as the shader keeps all its pixels, so that a pixel
// already marked costs a backdrop next to nothing.
void SendCover(GfxCover cover)
{
    auto& gl = Gl();
    Enable(GL_STENCIL_TEST, cover != COVER_IGNORE);
    // The mark is written only where the depth test passes too, so a hidden pixel does not count
    // as covered.
    if (cover == COVER_MARK) {
        gl.glStencilFunc(GL_ALWAYS, 1, 1);
        gl.glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        // Passes only where the bit is still 0, and changes no mark. After COVER_IGNORE these
        // values lie idle, since the test is off.
        gl.glStencilFunc(GL_EQUAL, 0, 1);
        gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

// The program has to be in use before the fog is sent, because glUniform writes to the current
// program.
void SendState(const GfxState& state, const Program& program)
{
    auto& gl = Gl();
    gl.glUseProgram(program.name);
    gl.glBindTexture(GL_TEXTURE_2D, state.texture);
    gl.glBindSampler(0, state.bLinearFilter ? pOpen->linearSampler : pOpen->pointSampler);
    Enable(GL_BLEND, state.bBlend);
    Enable(GL_DEPTH_TEST, state.bDepthTest);
    gl.glDepthMask(state.bDepthWrite);
    gl.glDepthFunc(DepthFunction(state.depthCompare));
    Enable(GL_CULL_FACE, state.cull != CULL_NONE);
    gl.glCullFace(state.cull == CULL_CLOCKWISE ? GL_FRONT : GL_BACK);
    gl.glPolygonMode(GL_FRONT_AND_BACK, state.bWireframe ? GL_LINE : GL_FILL);
    SendCover(state.cover);
    // A program without the fog feature never reads the uniform, so nothing is sent for it.
    if (state.fFogDensity > 0) {
        gl.glUniform4f(program.fogLocation, Channel(state.fogColor, 16), Channel(state.fogColor, 8),
                       Channel(state.fogColor, 0), state.fFogDensity);
    }
}

// Sends only what changed since the last draw. The features follow from the state alone, so an
// equal state means that this same program is still in use, and the matrix below reaches the right
// one even when SendState is skipped.
void Prepare(const GfxState& state, const Transform& transform)
{
    Program& program = FindProgram(state);
    if (pOpen->applied != state) {
        SendState(state, program);
        pOpen->applied = state;
    }
    // The same bits are the same matrix; a matrix that differs only in a zero's sign is merely sent again.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    if (std::memcmp(&program.transform, &transform, sizeof transform) != 0) {
        // Sent without transposing: rows meant for row vectors are read by GLSL as columns for
        // column vectors, and the product is the same.
        Gl().glUniformMatrix4fv(program.transformLocation, 1, GL_FALSE, transform.m[0]);
        program.transform = transform;
    }
}

// Serves both vertex types by their member names; the stride steps over fields that are not
// described, such as rhw. Bytes are normalised, so a colour byte of 255 reaches the shader as 1.0,
// while floats pass unchanged.
template <class Vertex>
void BindVertices(GfxBuffer buffer)
{
    auto& gl = Gl();
    const auto describe = [&gl](GLuint attribute, GLint iCount, GLenum type, std::size_t offset) {
        gl.glVertexAttribPointer(attribute, iCount, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                                 reinterpret_cast<const void*>(offset));
    };
    // Must come first: each attribute description records the buffer that is bound when it is
    // made.
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describe(ATTRIBUTE_POSITION, 3, GL_FLOAT, offsetof(Vertex, x));
    describe(ATTRIBUTE_COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(ATTRIBUTE_UV, 2, GL_FLOAT, offsetof(Vertex, u));
}

// Fills the stream buffer, which BindVertices has just bound, with new storage for each draw, so
// earlier draws keep the data they were given.
template <class Vertex>
void DrawFromMemory(GLenum primitive, const GfxState& state, const Transform& transform,
                    std::span<const Vertex> vertices)
{
    Prepare(state, transform);
    BindVertices<Vertex>(pOpen->streamBuffer);
    Gl().glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STREAM_DRAW);
    Gl().glDrawArrays(primitive, 0, static_cast<GLsizei>(vertices.size()));
}

} // namespace

// Borrows the open context or makes one that lasts for this call. The name belongs to the driver,
// so it is copied into the result before that context goes.
std::optional<std::string> Gfx_ProbeAdapter()
{
    const std::unique_ptr<Context> pProbe = pOpen ? nullptr : CreateContext();
    if (!pOpen && !pProbe)
        return std::nullopt;
    const GLubyte* pName = (pProbe ? pProbe->functions : Gl()).glGetString(GL_RENDERER);
    return pName ? reinterpret_cast<const char*>(pName) : "OpenGL";
}

bool Gfx_Open(int iWidth, int iHeight)
{
    Gfx_Close();
    // Set before anything else because the helpers reach OpenGL through pOpen, and
    // CreateFramebuffer then reads the size from it.
    pOpen = CreateContext().release();
    if (!pOpen)
        return false;
    pOpen->iWidth = iWidth;
    pOpen->iHeight = iHeight;
    if (!CreateFramebuffer() || !ShadersWork()) {
        Gfx_Close();
        return false;
    }
    SetFixedState();
    Gfx_SetViewport(0, 0, iWidth, iHeight);
    return true;
}

// Does nothing when no picture is open, so Gfx_Open can call it both before starting and after a
// failure.
void Gfx_Close()
{
    // The context shares nothing, so all its objects go with it.
    delete std::exchange(pOpen, nullptr);
}

bool Gfx_IsUsable()
{
    return pOpen && pOpen->context.makeCurrent(&pOpen->surface);
}

int Gfx_GetMaxTextureSize()
{
    GLint iSize = 0;
    Gl().glGetIntegerv(GL_MAX_TEXTURE_SIZE, &iSize);
    return iSize;
}

GfxTexture Gfx_CreateTexture()
{
    GLuint texture = 0;
    Gl().glGenTextures(1, &texture);
    return texture;
}

bool Gfx_LoadTexture(GfxTexture texture, int iWidth, int iHeight, std::span<const std::uint32_t> texels)
{
    // Widened before multiplying, so that large sides can't overflow an int: 65536 x 65536 would.
    if (std::ssize(texels) != std::ptrdiff_t{iWidth} * iHeight)
        return false;
    auto& gl = Gl();
    // The binding below replaces the one that the last draw set.
    pOpen->applied.reset();
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, iWidth, iHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
    gl.glGenerateMipmap(GL_TEXTURE_2D);
    return gl.glGetError() == GL_NO_ERROR;
}

// Deleting a bound texture unbinds it, and OpenGL may give its name out again. Without the reset,
// a new texture with the old name would look as if it were already bound.
void Gfx_DestroyTexture(GfxTexture texture)
{
    pOpen->applied.reset();
    Gl().glDeleteTextures(1, &texture);
}

GfxBuffer Gfx_CreateBuffer()
{
    GLuint buffer = 0;
    Gl().glGenBuffers(1, &buffer);
    return buffer;
}

// Goes through the copy target, which leaves the vertex and index bindings alone.
void Gfx_FillBuffer(GfxBuffer buffer, std::span<const std::uint8_t> bytes)
{
    Gl().glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    Gl().glBufferData(GL_COPY_WRITE_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

void Gfx_DestroyBuffer(GfxBuffer buffer)
{
    Gl().glDeleteBuffers(1, &buffer);
}

void Gfx_Clear(std::uint32_t color)
{
    auto& gl = Gl();
    pOpen->applied.reset();
    // Depth writes may be off from the last draw, and glClear obeys that mask. Because this
    // changes drawing state, the remembered state is dropped above.
    gl.glDepthMask(GL_TRUE);
    gl.glClearColor(Channel(color, 16), Channel(color, 8), Channel(color, 0), Channel(color, 24));
    gl.glClearStencil(0);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// glClear pays no heed to the viewport, so the scissor confines it. The scissor is turned off
// again because Gfx_Clear must reach the whole picture; it is no part of GfxState, so the
// remembered state still holds.
void Gfx_ClearMarks()
{
    auto& gl = Gl();
    const int* aiViewport = pOpen->aiViewport;
    gl.glScissor(aiViewport[0], aiViewport[1], aiViewport[2], aiViewport[3]);
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glClearStencil(0);
    gl.glClear(GL_STENCIL_BUFFER_BIT);
    gl.glDisable(GL_SCISSOR_TEST);
}

// Also builds the matrix from picture pixels to clip space. With x = 100 and a width of 200 the
// scale is 0.01 and the offset -1 - 1 = -2, so pixel 100 lands on -1 and pixel 300 on 1. Rows
// count downwards, hence the negative y scale. An empty side counts as 1 to avoid dividing by
// zero.
void Gfx_SetViewport(int x, int y, int iWidth, int iHeight)
{
    Gl().glViewport(x, y, iWidth, iHeight);
    std::ranges::copy(std::initializer_list<int>{x, y, iWidth, iHeight}, pOpen->aiViewport);
    const float fScaleX = 2.0f / static_cast<float>(std::max(iWidth, 1));
    const float fScaleY = 2.0f / static_cast<float>(std::max(iHeight, 1));
    pOpen->screenToClip = {{{fScaleX, 0, 0, 0},
                            {0, -fScaleY, 0, 0},
                            {0, 0, 1, 0},
                            {-1 - static_cast<float>(x) * fScaleX, 1 + static_cast<float>(y) * fScaleY, 0, 1}}};
}

void Gfx_SetTransform(const float (&aafMatrix)[4][4])
{
    std::memcpy(pOpen->modelToClip.m, aafMatrix, sizeof aafMatrix);
}

// OpenGL takes a byte offset into the index buffer, so first index 6 becomes 12.
void Gfx_DrawIndexed(const GfxState& state, GfxBuffer vertices, GfxBuffer indices, int iFirstIndex, int iIndexCount)
{
    Prepare(state, pOpen->modelToClip);
    BindVertices<DeviceVertex>(vertices);
    Gl().glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    Gl().glDrawElements(GL_TRIANGLES, iIndexCount, GL_UNSIGNED_SHORT,
                        reinterpret_cast<const void*>(iFirstIndex * sizeof(std::uint16_t)));
}

void Gfx_DrawTriangles(const GfxState& state, std::span<const DeviceVertex> vertices)
{
    DrawFromMemory(GL_TRIANGLES, state, pOpen->modelToClip, vertices);
}

void Gfx_DrawLines(const GfxState& state, std::span<const DeviceVertex> vertices)
{
    DrawFromMemory(GL_LINES, state, pOpen->modelToClip, vertices);
}

// The matrix leaves w at 1, so there is no perspective, and rhw is not used. Fog then has the same
// thickness everywhere, the density itself.
void Gfx_DrawScreenTriangles(const GfxState& state, std::span<const ScreenVertex> vertices)
{
    DrawFromMemory(GL_TRIANGLES, state, pOpen->screenToClip, vertices);
}

// The span must hold exactly the size given to Gfx_Open.
bool Gfx_ReadPicture(std::span<std::uint32_t> pixels)
{
    if (std::ssize(pixels) != pOpen->iWidth * pOpen->iHeight)
        return false;
    auto& gl = Gl();
    gl.glReadPixels(0, 0, pOpen->iWidth, pOpen->iHeight, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    return gl.glGetError() == GL_NO_ERROR;
}

bool Gfx_SavePng(const std::string& path, int iWidth, int iHeight, std::span<const std::uint32_t> pixels)
{
    if (std::ssize(pixels) != iWidth * iHeight)
        return false;
    // The image only wraps the pixels and copies none, so they must stay in place until it is
    // saved. RGB32 ignores the alpha byte.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), iWidth, iHeight, QImage::Format_RGB32);
    return image.save(QString::fromStdString(path), "PNG");
}
