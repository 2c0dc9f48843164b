#pragma once
// The share button: sends an invitation to play through the phone's share sheet (an Android send
// intent with a chooser). A press while a share is under way does nothing; the share counts as under
// way until the application has the focus back.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace game {

class ShareButton : public eng::BehaviourOf<ShareButton> {
public:
    eng::Ref<eng::Button> shareButton;
    bool isFocus = false;
    bool isProcessing = false;

    static constexpr const char* kSubject = "Brindlewick";
    static constexpr const char* kInvitation = "Hey, I'm playing an amazing Brindlewick. Join me in the game: ";
    // The invitation followed by the store page address, which ends with the application identifier.
    static std::string invitationText();

    void onStart() override;
    void onApplicationFocus(bool hasFocus) override;

    void OnShareButtonClick();
    eng::Routine ShareText();
    eng::Routine ShareTextAndroid(std::string subject, std::string message);
    // A mail-link share that no path of the game starts.
    eng::Routine ShareTextIOS(std::string subject, std::string message);
};

}  // namespace game
