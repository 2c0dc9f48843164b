// Brindlewick for the Linux desktop.
#include <chrono>
#include <cstdio>

#include "app/HostApp.h"
#include "app/HostOptions.h"

namespace {
// Taken while the program's statics are set up, before main: the start of the time to the first frame.
const auto launched = std::chrono::steady_clock::now();
}  // namespace

int main(int argc, char** argv) {
    host::ParseResult parsed = host::parseOptions(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "brindlewick: %s\n\n%s", parsed.error.c_str(), host::usageText().c_str());
        return 2;
    }
    if (parsed.options.version) {
        std::fputs(host::versionText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.help) {
        std::fputs(host::usageText().c_str(), stdout);
        return 0;
    }
    host::HostApp app(parsed.options, launched);
    return app.run();
}
