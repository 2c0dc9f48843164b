#pragma once
// Replacing a file so that a crash or a kill at any moment leaves either the old or the new one:
// the text goes to FILE.tmp, is flushed to disk and renamed over FILE, then the directory is
// flushed. Failures are logged and leave FILE as it was.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace eng {

// Creates the directory if needed. Returns false, with an error in the log, when FILE is unchanged.
bool replaceFileDurably(const std::filesystem::path& file, const std::string& text);

// The same replacement without the flushes to disk, for files that can be made again (caches): a
// crash may lose the new text, but never leaves half of it in FILE.
bool replaceFile(const std::filesystem::path& file, const std::string& text);

// replaceFileDurably on a worker thread of its own, so the caller's frame pays only for handing
// the text over. Texts are written in the order given; one handed over while an earlier one still
// waits replaces it (only the newest state matters). Any thread may call; the destructor finishes
// what was handed over.
class BackgroundWriter {
public:
    BackgroundWriter() = default;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    ~BackgroundWriter();

    void write(std::filesystem::path file, std::string text);
    // Returns once nothing handed over is waiting or being written.
    void wait();
    // True when the last finished write failed (cleared by the next one that succeeds).
    bool lastFailed() const;

private:
    struct Job {
        std::filesystem::path file;
        std::string text;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> next_;
    bool busy_ = false;
    bool stopping_ = false;
    bool failed_ = false;
    std::thread worker_;
};

}  // namespace eng
