#pragma once

#include <string>
#include <vector>

#include "platform/storage/Files.h"

namespace orlena {

/// The texts of one lesson, page by page.
class PageTable {
public:
    PageTable() = default;

    /// The rules that a tutorial explains.
    static PageTable ofExplanation(platform::Files& files, int tutorial);
    static PageTable ofTips(platform::Files& files, int tip);

    int size() const { return static_cast<int>(pages_.size()); }
    /// Pages count from 1. Empty for a page that has no entry.
    std::string text(int page) const;

private:
    struct Page {
        int no = 0;
        std::string text;
    };

    PageTable(platform::Files& files, const std::string& name);

    std::vector<Page> pages_;
};

}  // namespace orlena
