#pragma once
// Saving the game while it is played, so that a crash, a kill or a power cut loses little: at the
// end of a frame, while the preferences store has unsaved changes, it is saved in the background
// (Preferences::saveInBackground) at most every kInterval seconds of real time, and at once at the
// end of a frame in which the game asked for it (after a purchase, a delivery, a sale). Nothing is
// written while nothing changed.
//
//   eng::startAutosave();       // the host, once at start
//   eng::requestAutosave();     // the game, after an event worth keeping at once
//
// Without startAutosave() (tests that do not ask for it) requests do nothing.
#include "engine/core/Service.h"

namespace eng {

class Autosave : public Service {
public:
    static constexpr double kInterval = 30.0;

    int serviceOrder() const override { return service_order::Autosave; }
    void onEndOfFrame() override;
    void request() { requested_ = true; }

private:
    bool started_ = false;
    bool requested_ = false;
    double lastCheck_ = 0;  // the last save, or the last look that found nothing to save
};

void startAutosave();
void requestAutosave();

}  // namespace eng
