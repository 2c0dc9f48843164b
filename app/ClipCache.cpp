/*
 * Stores sound clips in one file, reads them back, and finds the id that can tie such a file to a
 * program. The layout is three text lines (magic, version, then rate and count), followed for each
 * clip by a text line with its name and sample count and then its raw 16-bit samples. Reader and
 * writer must change together, and a new layout needs a new kMagic so that older files are
 * refused.
 */
#include "app/ClipCache.h"

#include <elf.h>
#include <link.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/prefs/FileWriter.h"

namespace host {
namespace {

constexpr std::string_view kMagic = "brindlewick clips 1";
constexpr size_t kMaxSamples = size_t(1) << 26;  // far beyond any clip (25 minutes of mono)

// Callback for dl_iterate_phdr: returning 0 moves on to the next loaded object, any other value
// ends the walk. The string behind out stays empty if the program has no matching note.
int findBuildId(dl_phdr_info* info, size_t, void* out) {
    if (info->dlpi_name && info->dlpi_name[0]) return 0;  // the program itself has no name here
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        const char* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
        const char* end = p + ph.p_memsz;
        while (p + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(p);
            const char* name = p + sizeof(ElfW(Nhdr));
            // Name and descriptor are each padded to 4 bytes: a size of 5 takes up 8.
            const char* desc = name + ((note->n_namesz + 3) & ~3u);
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::string_view(name, 3) == "GNU") {
                std::string hex;
                for (uint32_t k = 0; k < note->n_descsz; ++k) {
                    char byte[3];
                    std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(desc[k]));
                    hex += byte;
                }
                *static_cast<std::string*>(out) = hex;
                return 1;
            }
            p = desc + ((note->n_descsz + 3) & ~3u);
        }
    }
    return 1;
}

}  // namespace

const std::string& programBuildId() {
    static const std::string id = [] {
        std::string hex;
        dl_iterate_phdr(findBuildId, &hex);
        return hex;
    }();
    return id;
}

bool readClipCache(const std::filesystem::path& file, std::string_view version, int sampleRate,
                   const std::vector<std::string>& names, ClipSamples& clips) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives no log line and leaves clips untouched, unlike reject,
    // which clears it.
    if (!in) return false;
    auto reject = [&](const std::string& why) {
        eng::log::info("The saved sounds in " + file.string() + " are not used (" + why + "); they are made again");
        clips.clear();
        return false;
    };
    std::string magic, fileVersion;
    int rate = 0;
    size_t count = 0;
    if (!std::getline(in, magic) || magic != kMagic) return reject("not a sound file");
    if (!std::getline(in, fileVersion) || !(in >> rate >> count) || in.get() != '\n') return reject("damaged");
    if (fileVersion != version || rate != sampleRate) return reject("made by another build");
    for (size_t i = 0; i < count; ++i) {
        std::string name;
        size_t n = 0;
        // Exactly one newline is taken, because the samples start at the very next byte and may
        // themselves look like whitespace. The size is checked before the vector is made, so an
        // oversized number from a damaged file is refused, not allocated.
        if (!(in >> name >> n) || in.get() != '\n' || n > kMaxSamples) return reject("damaged");
        std::vector<int16_t> samples(n);
        if (!in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(n * sizeof(int16_t))))
            return reject("cut short");
        clips[name] = std::move(samples);
    }
    // Clips beyond the requested names are accepted and stay in the result.
    for (const std::string& name : names)
        if (!clips.count(name)) return reject("the clip " + name + " is missing");
    return true;
}

bool writeClipCache(const std::filesystem::path& file, std::string_view version, int sampleRate,
                    const ClipSamples& clips) {
    std::ostringstream out(std::ios::binary);
    out << kMagic << '\n' << version << '\n' << sampleRate << ' ' << clips.size() << '\n';
    for (const auto& [name, samples] : clips) {
        // A name must hold no whitespace, as the reader's >> would stop there and take the rest
        // for the count.
        out << name << ' ' << samples.size() << '\n';
        out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size() * sizeof(int16_t)));
    }
    return eng::replaceFile(file, std::move(out).str());
}

}  // namespace host
