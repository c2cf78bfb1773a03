// vn2002-datagen DIR [SET...]: writes the default data set, or only the named sets of it.
#include "datagen/common/DataSet.h"

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2)
        Data_Fail("usage: vn2002-datagen DIR [SET...]");
    Data_SetFolder(argv[1]);

    const std::vector<const DataSet*> all = Data_AllSets();
    std::vector<const DataSet*> chosen = argc > 2 ? std::vector<const DataSet*>() : all;
    for (int i = 2; i < argc; ++i) {
        const auto it = std::ranges::find(all, std::string_view(argv[i]), &DataSet::name);
        if (it == all.end())
            Data_Fail(std::string("there is no data set named ") + argv[i]);
        chosen.push_back(*it);
    }

    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (chosen.size() > 1)
            std::fprintf(stderr, "[%zu/%zu] %s\n", i + 1, chosen.size(), std::string(chosen[i]->name).c_str());
        chosen[i]->generate();
    }
}
