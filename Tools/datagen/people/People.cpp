// Everything the people on the field are drawn with: skeleton, bodies, skins, uniforms and lettering.
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "datagen/formats/AssetLibraryWriter.h"
#include "datagen/formats/Skeleton.h"
#include "datagen/people/Bodies.h"
#include "datagen/people/Skins.h"
#include "datagen/people/Uniforms.h"
#include "league/Clubs.h"
#include "platform/ui/Ui.h"
#include "presentation/world/PlayerModel.h"

namespace {

const std::string BODY_FOLDER = "Zov2u2/Player/";
// Built from BODY_FOLDER, so it must stay below it: these strings initialise in order.
const std::string TEXTURE_FOLDER = BODY_FOLDER + "Texture/";

// With three skins, heads 1 to 6 go into the main library and 7 to 24 into their own.
constexpr int DEFAULT_HEAD_COUNT = 2 * SKIN_COUNT, HEAD_COUNT = 8 * SKIN_COUNT;

// The name is the base, two digits of code and one of variant: mitt81 with 0 and 1 gives
// mitt81001.tga. A uniform's variant is 0 at home and 1 on the road.
LibraryFile TextureFile(const std::string& base, int iCode, int iVariant, const Image& image)
{
    return {Text_Format("%s%02d%d.tga", base.c_str(), iCode, iVariant), Image_WriteTga(image)};
}

void WriteBodies()
{
    constexpr std::pair<BodyFamily, const char*> FAMILIES[] = {
        {BODY_BATTER, "bat"}, {BODY_CATCHER, "cat"}, {BODY_COMMON, "pit"}};
    // These only name the files, as in bat150.amd. Body_Build goes by the detail index, so the two
    // must keep the same order.
    constexpr int NOMINAL_FACES[BODY_DETAIL_COUNT] = {150, 400, 650, 1000, 1500};
    const NamedTexture textures[] = {{PLAIN_TEXTURE, Image(8, 8, 0xffc0c0c0)}, {MASK_TEXTURE, Gear_PaintMask()}};
    for (const auto& [family, pszName] : FAMILIES) {
        for (int iDetail = 0; iDetail < BODY_DETAIL_COUNT; ++iDetail) {
            Data_Write(BODY_FOLDER + Text_Format("%s%d.amd", pszName, NOMINAL_FACES[iDetail]),
                       SkinnedModel_Write(Body_Build(family, iDetail), textures));
        }
    }
    Data_Write(BODY_FOLDER + "player.hir", Skeleton_WriteHierarchy());
}

// Adds one outfit to the library's files, but writes its font straight to disk as a loose file.
// Umpires have no lettering and stop before that.
void AddUniform(std::vector<LibraryFile>& files, int iTeam, bool bRoad)
{
    const int iCode = PlayerModel_GetTeamArtNumber(iTeam);
    for (const NamedTexture& texture : Uniform_Paint(iTeam, bRoad))
        files.push_back(TextureFile(texture.name, iCode, bRoad, texture.image));
    if (iTeam == UMPIRE_TEAM)
        return;
    const LibraryFile font = TextureFile("font00", iCode, bRoad, Uniform_PaintFont(iTeam, bRoad));
    Data_Write(TEXTURE_FOLDER + font.name, font.contents);
}

void WriteTextures()
{
    std::vector<LibraryFile> files = {TextureFile("mitt81", 0, 1, Gear_PaintGlove())}, ownHeads;
    for (int iSkin = 1; iSkin <= SKIN_COUNT; ++iSkin) {
        files.push_back(TextureFile("arm50", 0, iSkin, Skin_PaintArm(iSkin)));
        files.push_back(TextureFile("hand80", 0, iSkin, Skin_PaintHand(iSkin)));
    }
    for (int iHead = 1; iHead <= HEAD_COUNT; ++iHead) {
        (iHead <= DEFAULT_HEAD_COUNT ? files : ownHeads)
            .push_back({Text_Format("head60%03d.tga", iHead), Image_WriteTga(Skin_PaintHead(iHead))});
    }
    for (int iTeam = 0; iTeam < std::ssize(CLUBS); ++iTeam) {
        AddUniform(files, iTeam, false);
        AddUniform(files, iTeam, true);
    }
    // Umpires have a single outfit, so only variant 0 exists.
    AddUniform(files, UMPIRE_TEAM, false);
    Data_Write(TEXTURE_FOLDER + "plyrtex_qtb.alb", AssetLibrary_Write(files));
    Data_Write(TEXTURE_FOLDER + "headqtb.alb", AssetLibrary_Write(ownHeads));
}

// The offscreen UI has to start first, since the wordmarks, cap badges and fonts in WriteTextures
// are drawn through a device context.
const DataSet people("people", [] {
    Ui_StartOffscreen();
    WriteBodies();
    WriteTextures();
});

} // namespace
