// The scripts that swap a park's textures: flags, fountains and the light board.
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "datagen/parks/ParkTextures.h"
#include "datagen/parks/Parks.h"
#include "engine/StadiumAnims.h"

namespace {

// Counts the painted frames that follow the source, so the files and script entries run from 2 to
// 10.
constexpr int MOST_FRAMES = 9;
// The light board's seven messages take slots 11 to 17.
constexpr int FIRST_LIGHT_BOARD_SLOT = 11;

struct Animation {
    int iSlot;
    std::string_view name;
    bool bTriggered;
    int iHold; ///< Updates that each frame lasts beyond two.
    const char* pszSource;
    std::vector<Image> frames; ///< After the source.
};

/// The game turns an animation's frames over as it loads them, unlike the texture that they replace.
Image UpsideDown(Image image)
{
    // Each pass swaps a row with its mirror row, so stopping at half the height keeps rows from
    // being swapped back. With an odd height the middle row stays put.
    for (int y = 0; y < image.height / 2; ++y) {
        for (int x = 0; x < image.width; ++x)
            std::swap(image.At(x, y), image.At(x, image.height - 1 - y));
    }
    return image;
}

/// Writes the frames into a folder and gives the animation's section of a script.
std::string WriteFrames(const Animation& animation, const std::string& folder)
{
    std::string script =
        Text_Format("------anim#%d\nname: %s\ntype: %d\nloop: 0\nspeed: %d\nsource: %s.bmp\n", animation.iSlot,
                    std::string(animation.name).c_str(), animation.bTriggered, animation.iHold, animation.pszSource);
    // The source stands as the first picture, so the written frames are numbered from 2.
    int iFrame = 2;
    for (const Image& frame : animation.frames) {
        // The same path names the file and goes into the script. The folder must therefore end in
        // a backslash, and no two animations in one folder may share a slot, or their bitmaps
        // would overwrite each other.
        const std::string path = folder + Text_Format("anim%d_%d.bmp", animation.iSlot, iFrame);
        Data_Write(path, Image_WriteBmp(UpsideDown(frame)));
        script += Text_Format("frame%d: %s\n", iFrame++, path.c_str());
    }
    return script;
}

} // namespace

void LightBoard_WriteAll()
{
    constexpr struct {
        std::string_view trigger;
        const char *pszTop, *pszBottom;
        Rgb ground;
    } MESSAGES[] = {
        {SA_TRIGGER_HOME_RUN, "Home", "run!", 0xD02828},
        {SA_TRIGGER_STRIKEOUT, "Strike", "three!", 0x2850D0},
        {SA_TRIGGER_STOLEN_BASE, "Stolen", "base", 0x209048},
        {SA_TRIGGER_GREAT_PLAY, "Great", "play!", 0x8030B8},
        {SA_TRIGGER_ERROR, "Oops!", "Error", 0x606878},
        {SA_TRIGGER_NEW_PITCHER, "Call to", "the pen", 0x187888},
        {SA_TRIGGER_GREAT_PLAY_2, "Make some", "noise!", 0xC85818},
    };
    const std::string folder = "Zov2u2\\Stadium\\LBAnim\\";
    std::string script;
    int iSlot = FIRST_LIGHT_BOARD_SLOT;
    for (const auto& message : MESSAGES) {
        Animation animation = {iSlot++, message.trigger, true, 8, TEX_LIGHT_BOARD, {}};
        for (int i = 0; i < MOST_FRAMES; ++i)
            animation.frames.push_back(
                Park_PaintLightBoard(message.pszTop, message.pszBottom, 0xFFE050, message.ground, i));
        script += WriteFrames(animation, folder);
    }
    Data_Write(folder + "LBAnim.sa", Bytes_FromText(script));
}

void Park_WriteAnimations(const ParkPlan& plan, const std::string& folder)
{
    std::string script;
    // Under a closed roof the flags get no section. If the park has no fountain either, the script
    // stays empty but is still handed to Data_Write.
    if (!plan.info.bRoofClosed) {
        Animation flags = {1, "flags", false, 3, TEX_FLAG, {}};
        // Phase 0 is skipped, so this writes FLAG_FRAMES - 1 frames.
        for (int i = 1; i < FLAG_FRAMES; ++i)
            flags.frames.push_back(Park_PaintFlag(plan, i));
        script += WriteFrames(flags, folder);
    }
    if (plan.iPark == STADIUM_KAUFFMAN) {
        Animation water = {2, SA_TRIGGER_FOUNTAINS, true, 8, TEX_FOUNTAIN, {}};
        // The height follows half a sine wave. Frames 1 and 9 are about 0.31 of the way from rest
        // to 0.95, and frame 5 reaches 0.95. Dividing by MOST_FRAMES + 1 keeps both end frames
        // above the rest height.
        for (int i = 1; i <= MOST_FRAMES; ++i)
            water.frames.push_back(
                Park_PaintFountain(MATH_Lerp(FOUNTAIN_AT_REST, 0.95f, MATH_Sin(i * MATH_PI / (MOST_FRAMES + 1))), i));
        script += WriteFrames(water, folder);
    }
    Data_Write(folder + plan.info.pszFolder + ".sa", Bytes_FromText(script));
}
