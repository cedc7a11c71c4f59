/*
 * Finds the row whose three columns together match the extra kind, and hands out its limits only
 * if they are playable.
 */
#include "data/ExtraLimitsTable.h"

#include "data/Rows.h"
#include "platform/base/Log.h"

namespace orlena {

std::optional<ExtraLimits> loadExtraLimits(platform::Files& files, ExtraKind kind) {
    const platform::Value* found = findLast(files.table("stage/extra/extra.plist"), [kind](const auto& row) {
        return ExtraKind{row["no"].asInt(), row["difficult"].asInt(), row["special"].asInt()} == kind;
    });
    if (found != nullptr) {
        const platform::Value& row = *found;
        const ExtraLimits limits{
            .wavesPerStep = row["floor"].asInt(),
            .time = {row["time"].asInt(), row["time_dec"].asInt(), row["min_time"].asInt()},
            .moves = {row["moves"].asInt(), row["moves_dec"].asInt(), row["min_moves"].asInt()}};
        // Limits that fail this test fall through to the same report as a missing row. Only the
        // last matching row is considered, so an earlier one is not tried instead.
        if (limits.playable()) return limits;
    }
    platform::reportMissing("limits", fmt::format("extra {}", kind.serial()));
    return std::nullopt;
}

}  // namespace orlena
