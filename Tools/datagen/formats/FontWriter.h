// Writes a bitmap font: the ".fnt" table, and the ".bmp" page that goes beside it. See Docs/Images.md.
#pragma once

#include "datagen/formats/ImageWriter.h"

struct FontArt {
    int iFirstCode = '!';
    int iLineHeight = 0;
    int iExtraAdvance = 0; ///< After every glyph; may be negative.
    int iSpaceWidth = 0;

    /// One for each code from iFirstCode on, as wide as it advances and with its top at the top of the line.
    /// Transparent rows above and below are cut off; an empty image stands for a character that is missing.
    std::vector<Image> glyphs;
};

/// A letter painted by itself is as wide as its extent rounded up, which leaves more room after some letters than
/// after others ("Cha ngeup"). This cuts each glyph to its ink and follows it with the same gap of iGap transparent
/// columns; the digits all take the widest one's width, their ink centred, so that figures stay in columns.
void Font_SpaceEvenly(FontArt& font, int iGap);

struct FontFiles {
    Bytes table;
    Bytes page;
};

/// Packs the glyphs into the smallest square page with a side that is a power of two. The software device shrinks a
/// page above 256 pixels.
FontFiles Font_Write(const FontArt& font);
