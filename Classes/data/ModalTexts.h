#pragma once

#include <string>
#include <vector>

#include "platform/storage/Files.h"

namespace orlena {

/// The words of one dialog.
struct ModalText {
    std::string category;
    int no = 0;
    std::string title;
    std::string text;
};

/// The complete entries of the modal text table, in file order.
std::vector<ModalText> loadModalTexts(platform::Files& files);

}  // namespace orlena
