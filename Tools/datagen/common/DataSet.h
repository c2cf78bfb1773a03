// A data set is one folder of the generator. It registers itself with one object and writes its files from there:
//     const DataSet tuning("tuning", [] { Data_Write("tune.txt", ...); });
#pragma once

#include "base/Bytes.h"

#include <functional>
#include <string>

struct DataSet {
    /// The name is the folder's.
    DataSet(std::string_view setName, void (*generateSet)());

    std::string_view name;
    void (*generate)();
};

/// Every set, by name.
std::vector<const DataSet*> Data_AllSets();

/// Names the folder that is written. The game's file layer writes and reads there too, so a set may use its writers.
void Data_SetFolder(const std::string& folder);

/// Writes one file by its game path; safe from any thread. A failure ends the generator.
void Data_Write(std::string_view path, ByteSpan contents);

/// Ends the generator with a message.
[[noreturn]] void Data_Fail(std::string_view message);

/// Calls `job` for 0 to iCount - 1 on all cores. Jobs share nothing, so the result does not depend on their order.
void Data_ForEach(int iCount, const std::function<void(int)>& job);
