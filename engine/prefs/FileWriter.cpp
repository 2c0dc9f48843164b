/*
 * Replaces files by writing a temporary neighbour and renaming it over the target, either flushed
 * to disk or not. BackgroundWriter runs the flushed variant on one worker thread, fed through a
 * single slot, next_. The mutex guards the slot and the flags but is released during the disk
 * work, so write() does not wait for the disk. One condition variable serves both directions: it
 * wakes the worker for new work or stopping, and wakes wait() when a job ends.
 */
#include "engine/prefs/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string errnoText() { return std::strerror(errno); }

// Writes the whole buffer, retrying after interruptions and short writes.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 counts as failure too, since retrying without progress could loop forever.
        if (n <= 0) return false;
        // After a short write the next round continues from the offset: with 4 of 10 bytes taken,
        // it passes the remaining 6.
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself lasting; failure here only weakens durability, so it is not reported.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool replace(const fs::path& file, const std::string& text, bool durably) {
    const fs::path dir = file.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        log::error("Could not create the directory " + dir.string() + ": " + ec.message());
        return false;
    }
    // Placed beside the target so that the rename stays within one directory.
    const fs::path tmp = file.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::error("Could not write the file " + tmp.string() + ": " + errnoText());
        return false;
    }
    const bool written = writeAll(fd, text) && (!durably || ::fsync(fd) == 0);
    // Taken before close(), which may overwrite errno.
    const std::string writeError = written ? "" : errnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        log::error("Could not write the file " + tmp.string() + ": " + (written ? errnoText() : writeError));
        ::unlink(tmp.c_str());
        return false;
    }
    // Reached only once the text is completely written and closed, because rename swaps the new
    // file in as a whole.
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        log::error("Could not replace the file " + file.string() + " by " + tmp.string() + ": " + errnoText());
        ::unlink(tmp.c_str());
        return false;
    }
    if (durably) syncDirectory(dir);
    return true;
}

}  // namespace

bool replaceFileDurably(const fs::path& file, const std::string& text) { return replace(file, text, true); }

bool replaceFile(const fs::path& file, const std::string& text) { return replace(file, text, false); }

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void BackgroundWriter::write(fs::path file, std::string text) {
    {
        std::lock_guard lock(mutex_);
        next_ = Job{std::move(file), std::move(text)};
        // The thread starts with the first write; holding the lock here keeps two callers from
        // both starting one.
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void BackgroundWriter::wait() {
    std::unique_lock lock(mutex_);
    // Both tests are needed: while a job is being written the slot is already empty and only busy_
    // shows it.
    changed_.wait(lock, [this] { return !next_ && !busy_; });
}

bool BackgroundWriter::lastFailed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return next_ || stopping_; });
        // A waiting job wins over stopping_, so the destructor's join returns only after that job
        // has been tried.
        if (!next_) return;  // stopping, and everything handed over is written
        Job job = std::move(*next_);
        next_.reset();
        // Set under the same lock that empties the slot, so wait() never sees the job in neither
        // place.
        busy_ = true;
        lock.unlock();
        const bool ok = replaceFileDurably(job.file, job.text);
        lock.lock();
        busy_ = false;
        failed_ = !ok;
        changed_.notify_all();
    }
}

}  // namespace eng
