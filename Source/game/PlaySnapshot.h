// A copy of all that play depends on outside the game record and the statistics.
#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <span>
#include <vector>

class ByteReader;
class ByteWriter;

class PlaySnapshot {
public:
    static PlaySnapshot Take();

    /// The names of the modules, in the order in which they are kept.
    static std::span<const char* const> ModuleNames();

    /// Each module as it lay in memory, with null for its player pointers.
    const std::vector<Bytes>& Modules() const { return modules; }

    /// For the game record that was current when it was taken, or a copy of that.
    void Restore() const;

    void Write(ByteWriter& out) const;

    /// False when the stored modules are not of this program's sizes, or a player is on neither roster.
    bool Read(ByteReader& in);

private:
    std::vector<Bytes> modules;        ///< As they lie in memory, with null for their player pointers.
    std::vector<std::int32_t> players; ///< What those pointed to: places in the two rosters.
};
