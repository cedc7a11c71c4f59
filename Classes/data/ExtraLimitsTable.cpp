#include "data/ExtraLimitsTable.h"

#include "data/Rows.h"

namespace orlena {

ExtraLimits loadExtraLimits(platform::Files& files, ExtraKind kind) {
    const platform::Value* found = findLast(files.table("stage/extra/extra.plist"), [kind](const auto& row) {
        return ExtraKind{row["no"].asInt(), row["difficult"].asInt(), row["special"].asInt()} == kind;
    });
    if (found == nullptr) return {};
    const platform::Value& row = *found;
    return {.wavesPerStep = row["floor"].asInt(),
            .time = {row["time"].asInt(), row["time_dec"].asInt(), row["min_time"].asInt()},
            .moves = {row["moves"].asInt(), row["moves_dec"].asInt(), row["min_moves"].asInt()}};
}

}  // namespace orlena
