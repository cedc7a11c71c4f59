/*
 * Turns each row of the news table into a notice, keeping the order of the file.
 */
#include "data/Notices.h"

#include "data/Rows.h"

namespace orlena {

std::vector<Notice> loadNotices(platform::Files& files) {
    return readRows(files.table("res/info/infomation.plist"), [](const platform::Value& row) {
        return Notice{
            .date = row["date"].asString(), .text = row["info"].asString(), .lines = row["line"].asInt()};
    });
}

}  // namespace orlena
