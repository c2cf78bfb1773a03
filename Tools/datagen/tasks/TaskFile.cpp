// The task file: one row for each task id, in order.
#include "datagen/common/DataSet.h"
#include "datagen/common/MotionTable.h"

namespace {

// Builds the task table as text from the motion table and writes it in one go, closed by a line
// with "*".
void WriteTaskFile()
{
    // Indexed by the row's iKind, so the order must follow its values.
    constexpr const char* KIND_LETTERS[] = {"O", "S", "C", "PI", "H", "PR"};
    std::string text = "# The game knows a task by its row: add and remove none.\r\n"
                       "# task          end animation   feet     speed in place\r\n";
    for (int iTask = 0; iTask < TASK_COUNT; ++iTask) {
        const MotionRow& row = Motion_GetRow(iTask);
        const std::string name = Motion_GetName(iTask);
        // Task 7 starts with "007_". The last column is 1 for a motion that doesn't travel.
        text += Text_Format("%03d_%-11s %-3s %-11s %-8s 1.0   %d\r\n", iTask, name.c_str(), KIND_LETTERS[row.iKind],
                            name.c_str(), row.root.fRise > 0.0f ? "AIRBORNE" : "GROUNDED", !Motion_Travels(row));
    }
    Data_Write(TASK_FILE_PATH, Bytes_FromText(text + "*\r\n"));
}

const DataSet tasks("tasks", WriteTaskFile);

} // namespace
