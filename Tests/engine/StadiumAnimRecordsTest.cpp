/*
 * Sends stadium animation records through the script writer, a file and the reader, and checks
 * what the reader gives for a park that has no script.
 */
#include "base/Bytes.h"
#include "base/File.h"
#include "engine/StadiumAnims.h"

#include <gtest/gtest.h>

TEST(StadiumAnimRecords, WhatTheEditorWritesReadsBackSlotForSlot)
{
    std::vector<StadiumAnimRecord> records(SA_EDITABLE_SLOTS);
    records[0] = {.name = "flags", .iLoop = 1, .iSpeed = 3, .assets = {"flag1.bmp", "flag2.bmp", "flag3.bmp"}};
    records[4] = {.name = "water shooting", .bTriggered = true, .iLoop = 2, .iSpeed = 0, .assets = {"jet0"}};
    // Leaves a gap after the first asset, so the empty names between must keep their places.
    records[4].assets[9] = "jet9";
    ASSERT_TRUE(FILE_WriteAll("Zov2u2/Stadium/EDITED/EDITED.sa", Bytes_FromText(SA_FormatAnimScript(records))));

    const std::vector<StadiumAnimRecord> read = SA_ReadAnimRecords("EDITED");
    ASSERT_EQ(read.size(), static_cast<std::size_t>(SA_EDITABLE_SLOTS));
    // Slots 2 and 10 were left blank and must come back blank, not closed up.
    for (const int iSlot : {0, 1, 4, 9}) {
        EXPECT_EQ(read[iSlot].name, records[iSlot].name) << "slot " << iSlot + 1;
        EXPECT_EQ(read[iSlot].bTriggered, records[iSlot].bTriggered) << "slot " << iSlot + 1;
        EXPECT_EQ(read[iSlot].iLoop, records[iSlot].iLoop) << "slot " << iSlot + 1;
        EXPECT_EQ(read[iSlot].assets, records[iSlot].assets) << "slot " << iSlot + 1;
    }
    // Speed is compared for the filled slots alone, and a speed of 0 must stay 0.
    EXPECT_EQ(read[0].iSpeed, 3);
    EXPECT_EQ(read[4].iSpeed, 0);
}

TEST(StadiumAnimRecords, AParkWithoutAScriptStillHasTheLightBoards)
{
    const std::vector<StadiumAnimRecord> read = SA_ReadAnimRecords("NOSUCHPARK");
    ASSERT_EQ(read.size(), static_cast<std::size_t>(SA_EDITABLE_SLOTS));
    EXPECT_TRUE(read[0].name.empty());
    // No script supplied this name, so the reader puts it there itself.
    EXPECT_EQ(read[10].name, "lboard_homerun");
    EXPECT_TRUE(read[17].name.empty()) << "the last slot is always empty";
}
