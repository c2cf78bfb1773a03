#include "datagen/common/DataSet.h"

#include "base/File.h"
#include "base/Text.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::vector<const DataSet*>& Registry()
{
    static std::vector<const DataSet*> sets;
    return sets;
}

} // namespace

DataSet::DataSet(std::string_view setName, void (*generateSet)()) : name(setName), generate(generateSet)
{
    Registry().push_back(this);
}

std::vector<const DataSet*> Data_AllSets()
{
    std::vector<const DataSet*> sets = Registry();
    std::ranges::sort(sets, {}, &DataSet::name);
    return sets;
}

void Data_SetFolder(const std::string& folder)
{
    setenv("VN2002_HOME", folder.c_str(), 1);
    setenv("VN2002_DATA", folder.c_str(), 1);
}

void Data_Write(std::string_view path, ByteSpan contents)
{
    // Sets are made apart and then merged, so a folder that two of them spell differently would come out twice.
    // Only under Stats do folders keep their case, since the game shows their names.
    std::string spelled(path);
    if (const std::size_t nameStart = path.find_last_of("/\\") + 1; !Text_Lower(path).starts_with("stats"))
        spelled.replace(0, nameStart, Text_Lower(path.substr(0, nameStart)));
    if (!FILE_WriteAll(spelled, contents))
        Data_Fail("cannot write " + FILE_GetWritablePath(path));
}

void Data_Fail(std::string_view message)
{
    std::fprintf(stderr, "vn2002-datagen: %s\n", std::string(message).c_str());
    std::_Exit(EXIT_FAILURE);
}

void Data_ForEach(int iCount, const std::function<void(int)>& job)
{
    std::atomic<int> iNext = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (int i = iNext++; i < iCount; i = iNext++)
                job(i);
        });
    }
}
