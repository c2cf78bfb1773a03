// Writes every park for both devices, by day and by night.
#include "datagen/parks/Parks.h"

#include "datagen/common/DataSet.h"
#include "datagen/formats/AssetLibraryWriter.h"
#include "datagen/parks/ParkTextures.h"

#include <algorithm>

namespace {

/// The software device maps upright faces without perspective, which shows on large ones near the camera.
constexpr float SOFTWARE_WALL_CELL_FT = 16;

// Works on copies, because WritePark calls it twice on the same list. The result keeps the order
// of `textures`, so the day's and the night's packs list the same names in the same places.
std::vector<NamedTexture> TexturesAt(const std::vector<ParkTexture>& textures, bool bNight)
{
    std::vector<NamedTexture> named;
    for (const ParkTexture& texture : textures) {
        // An empty `nightImage` means that the day image serves at night too. Either one is then
        // dimmed by `fNightLevel`.
        const bool bLightsUp = bNight && !texture.nightImage.pixels.empty();
        named.push_back({texture.pszName, bLightsUp ? texture.nightImage : texture.image});
        if (bNight)
            Paint_Dim(named.back().image, texture.fNightLevel);
    }
    return named;
}

// Runs once everything is sketched. A sketch missing from this list could lose a texture that it
// uses, and PartsOf would then stop at Data_Fail.
void DropUnused(std::vector<ParkTexture>& textures, const ParkSketch& sketch)
{
    std::erase_if(textures, [&](const ParkTexture& texture) {
        return std::ranges::none_of(std::array{&sketch.ground, &sketch.lines, &sketch.misc, &sketch.scenery,
                                               &sketch.stands, &sketch.fans, &sketch.horizon},
                                    [&](const Sketch* pSketch) {
                                        return std::ranges::count(pSketch->faces, texture.pszName, &Face::material) > 0;
                                    });
    });
}

// Faces follow in the order of the list. It holds pointers, since a list of Sketch values would
// copy each of them first.
Sketch Joined(std::initializer_list<const Sketch*> sketches)
{
    Sketch whole;
    for (const Sketch* pSketch : sketches)
        whole.faces.insert(whole.faces.end(), pSketch->faces.begin(), pSketch->faces.end());
    return whole;
}

// With `bKeepOrder` the parts stay in the order they were sketched in. Otherwise the stable sort
// moves the cut-outs last and leaves the rest as it was.
std::vector<ModelPart> PartsOf(const Sketch& sketch, bool bKeepOrder, const std::vector<ParkTexture>& textures)
{
    std::vector<ModelPart> parts = sketch.Parts(bKeepOrder);
    for (ModelPart& part : parts) {
        const auto it = std::ranges::find(textures, part.material, &ParkTexture::pszName);
        if (it == textures.end())
            Data_Fail("no park texture is named " + part.material);
        // A single pixel with a zero top byte makes the whole part a cut-out. The day image
        // decides for the night as well, since both share the models.
        part.bTransparent = std::ranges::any_of(it->image.pixels, [](std::uint32_t u) { return u >> 24 == 0; });
    }
    // The soft edges of a cut-out blend with whatever has been drawn by then.
    if (!bKeepOrder)
        std::ranges::stable_sort(parts, {}, &ModelPart::bTransparent);
    return parts;
}

std::vector<LibraryFile> HardwareModels(const ParkSketch& sketch, const std::vector<ParkTexture>& textures)
{
    const auto model = [&](const char* pszName, const Sketch& source, bool bKeepOrder) {
        RigidModelOptions options;
        options.placement = PLACED_AS_PARK;
        return LibraryFile{pszName, RigidModel_Write(PartsOf(source, bKeepOrder, textures), options)};
    };
    return {model("Ground.Mod", sketch.ground, true), model("Lines.Mod", sketch.lines, true),
            model("Misc.Mod", sketch.misc, false),
            model("Scenery.Mod", Joined({&sketch.scenery, &sketch.horizon}), false),
            model("Stands.Mod", Joined({&sketch.stands, &sketch.fans}), false)};
}

// The horizon has a group of its own, ahead of all that stands nearer, and keeps its order. The
// fans are only in the hardware's Stands.Mod.
std::vector<ModelGroup> SoftwareGroups(const ParkSketch& sketch, const std::vector<ParkTexture>& textures)
{
    // Cut as a copy, so that the sketch stays whole. A wall from x = 0 to 40 is cut at 16 and 32,
    // into three pieces.
    Sketch walls = sketch.misc;
    walls.CutByGrid(SOFTWARE_WALL_CELL_FT);
    return {{GROUP_GROUND, PartsOf(sketch.ground, true, textures)},
            {GROUP_PLAIN, PartsOf(sketch.lines, true, textures)},
            {GROUP_PLAIN, PartsOf(sketch.horizon, true, textures)},
            {GROUP_SORTED, PartsOf(Joined({&sketch.stands, &sketch.scenery, &walls}), false, textures)}};
}

void WritePark(int iPark)
{
    const ParkPlan plan(iPark);
    ParkSketch sketch;
    Park_SketchField(plan, sketch);
    Park_SketchStands(plan, sketch);
    Park_SketchScenery(plan, sketch);
    std::vector<ParkTexture> textures = Park_PaintTextures(plan);
    DropUnused(textures, sketch);

    // For a folder "abc" the day's files are hwdabc.alb and abcn.tex, the night's hwnabc.alb and
    // abc.tex.
    const std::string name = plan.info.pszFolder, folder = "zov2u2\\stadium\\" + name + "\\";
    // Built once, because the day's and the night's libraries differ only in their textures.
    const std::vector<LibraryFile> models = HardwareModels(sketch, textures);
    for (const bool bNight : {false, true}) {
        const std::vector<NamedTexture> pack = TexturesAt(textures, bNight);
        std::vector<LibraryFile> files;
        for (const NamedTexture& texture : pack)
            files.push_back({texture.name + ".bmp", Image_WriteBmp(texture.image)});
        files.insert(files.end(), models.begin(), models.end());
        Data_Write(folder + (bNight ? "hwn" : "hwd") + name + ".alb", AssetLibrary_Write(files));

        // It is the day's pack whose name ends in "n".
        Data_Write(folder + name + (bNight ? ".tex" : "n.tex"), TexturePack_Write(pack));
        // One model serves both packs, which works because their textures come in the same order.
        if (!bNight)
            Data_Write(folder + name + ".std", GroupedModel_Write(SoftwareGroups(sketch, textures), pack));
    }
    Park_WriteAnimations(plan, folder);
}

// The letters are prepared once, before any park is painted. The last three calls write what the
// parks share, so they stay outside the loop.
const DataSet parks("parks", [] {
    Paint_PrepareLetters();
    Data_ForEach(STADIUM_COUNT, WritePark);
    Sky_WriteAll();
    Props_WriteAll();
    LightBoard_WriteAll();
});

} // namespace
