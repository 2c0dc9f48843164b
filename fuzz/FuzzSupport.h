#pragma once
// What the fuzz targets share: a quiet log and a scratch directory for the file-reading targets.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzzsupport {

inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Bad input is the point here: its warnings would only slow the run down.
inline void silenceLog() {
    static const bool once = [] {
        eng::log::setSink([](eng::LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

// An empty directory of this process's own (in memory where the system has /dev/shm).
inline const std::filesystem::path& freshDirectory() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        return base / ("brindlewick-fuzz-" + std::to_string(getpid()));
    }();
    static const bool cleanupAtExit = [] { return std::atexit([] { std::filesystem::remove_all(dir); }) == 0; }();
    (void)cleanupAtExit;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace fuzzsupport
