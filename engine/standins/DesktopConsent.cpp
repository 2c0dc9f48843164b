/*
 * Answers the consent calls with success through callbacks_, so the callbacks run from update()
 * and not inside the call. The request parameters and the form passed in are ignored.
 */
#include "engine/standins/DesktopConsent.h"

#include "engine/core/Log.h"

namespace eng {

void DesktopConsent::requestInfoUpdate(const ConsentRequestParameters&,
                                       std::function<void(std::optional<ConsentError>)> onUpdated) {
    log::info("Consent: not required on the desktop");
    callbacks_.schedule(Latency::frames(0), [onUpdated = std::move(onUpdated)] {
        if (onUpdated) onUpdated(std::nullopt);
    });
}

void DesktopConsent::loadForm(std::function<void(std::optional<ConsentForm>, std::optional<ConsentError>)> onLoaded) {
    // The number is taken at the call, so two loads pending together get different forms, 1 and 2
    // for the first pair.
    const ConsentForm form{nextForm_++};
    callbacks_.schedule(Latency::frames(0), [onLoaded = std::move(onLoaded), form] {
        if (onLoaded) onLoaded(form, std::nullopt);
    });
}

void DesktopConsent::showForm(const ConsentForm&, std::function<void(std::optional<ConsentError>)> onDismissed) {
    callbacks_.schedule(Latency::frames(0), [onDismissed = std::move(onDismissed)] {
        if (onDismissed) onDismissed(std::nullopt);
    });
}

}  // namespace eng
