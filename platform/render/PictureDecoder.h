#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/PackedImage.h"

namespace platform {

/// The work of making a picture ready for the graphics driver. Whichever thread asks first does it.
class Decoding {
public:
    struct Result {
        /// The picture, then copies of half the size each, from which it shrinks without shimmering. None
        /// when the file is damaged.
        std::vector<PackedImage> levels;
        bool opaque = true;
        /// All outside this is clear.
        Rect content;
    };

    explicit Decoding(std::filesystem::path file) : file_(std::move(file)) {}
    /// For a picture made in memory.
    explicit Decoding(Image image);

    const Result& result();

private:
    void append(Image strip);

    std::filesystem::path file_;
    std::once_flag once_;
    Result result_;
};

/// A thread that decodes pictures between their being asked for and their first being drawn. For a new scene
/// that is the first half of the fade, so its first frame need not wait for them.
class PictureDecoder {
public:
    PictureDecoder();

    /// Work that nobody holds any more by its turn is passed over.
    void add(std::weak_ptr<Decoding> decoding);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<std::weak_ptr<Decoding>> queue_;
    /// Last, so that it stops before what it uses goes.
    std::jthread worker_;
};

}  // namespace platform
