#pragma once
// The notice that the saved game was damaged: shown once, at start, over every scene until the
// player closes it with a click or Enter, so the loss is never silent.
#include <imgui.h>

#include <filesystem>
#include <string>

#include "app/FontSet.h"

namespace host {

class SaveDamageNotice {
public:
    // Shows the notice (and logs it) when `keptCopy` names a kept copy; nothing when it is empty.
    void raise(const std::filesystem::path& keptCopy);
    bool shown() const { return !text_.empty(); }
    // Closes the notice; true when it was shown (the click or key that closed it goes no further).
    bool dismiss();
    void draw(ImDrawList& list, const FontSet& fonts, int width, int height) const;

private:
    std::string text_;
};

}  // namespace host
