#pragma once
// Settings of the platform services that are not game logic: identifiers the services are
// configured with. They live here, not in the classes that use them, and are never written to the
// log.
#include <string>

namespace game {

struct ServiceSettings {
    // The one test device of the consent request's debug settings: 32 upper-case hexadecimal digits.
    static inline std::string consentTestDeviceId = "7A3F19C2D84B4E6F9A0B5C1D2E3F4A5B";
};

}  // namespace game
