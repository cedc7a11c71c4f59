#pragma once

#include <algorithm>
#include <vector>

#include "platform/storage/Value.h"

namespace orlena {

/// Reads each dictionary of a table or save file with `read`. Entries of any other type are passed over.
template <class Read>
auto readRows(const platform::Array& rows, Read read) {
    std::vector<std::invoke_result_t<Read, const platform::Value&>> records;
    for (const platform::Value& row : rows) {
        if (row.isDictionary()) records.push_back(read(row));
    }
    return records;
}

template <class Record, class Write>
platform::Array writeRows(const std::vector<Record>& records, Write write) {
    platform::Array rows;
    for (const Record& record : records) rows.emplace_back(write(record));
    return rows;
}

/// Where several entries match, every format lets the last one win. Null when none does.
template <class Record, class Test>
const Record* findLast(const std::vector<Record>& records, const Test& matches) {
    const auto found = std::find_if(records.rbegin(), records.rend(), matches);
    return found == records.rend() ? nullptr : &*found;
}

}  // namespace orlena
