#pragma once
// Installs the desktop implementations of the platform packages (adverts, consent, analytics,
// remote configuration) in place of the default fakes. The host calls it once at start-up, after
// the preferences store has its directory and before the first scene loads:
//
//   eng::installDesktopPackages(eng::prefs().filePath().parent_path());
//
// `dataDir` holds the analytics events file (analytics_events.jsonl) and the local remote
// configuration (remote_config.json); an empty path keeps events in the log and uses the
// configuration defaults.
#include <filesystem>

namespace eng {

void installDesktopPackages(const std::filesystem::path& dataDir);

}  // namespace eng
