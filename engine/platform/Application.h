#pragma once
// Application services: what the game asks of the running program and the device, and what the
// host tells it. Reached through eng::app(); Engine::reset() discards it, so every test starts from
// the defaults below with nothing recorded.
//
// Game side:
//   app().quit();                        // asks the host to end the program
//   app().openUrl(app().storePageUrl()); // handed to the host, recorded
//   app().identifier();                  // the program's, given at start-up (Application::setIdentity)
//   app().isEditor();                    // always false: there is no editor
//   app().internetReachability() == NetworkReachability::NotReachable
//   app().showNotice("Link copied");     // a short message for the player (the host shows it)
//
// Host side (and tests):
//   app().quitRequested();               // read once per frame; the host then closes
//   app().setUrlHandler([](const std::string& url) { ... });
//   app().setInternetReachability(NetworkReachability::ViaLocalAreaNetwork);
//   app().setFocus(false);               // window lost the focus: behaviours' onApplicationFocus(false)
//   app().setClipboardHandler(...); app().setNoticeHandler(...);
//
// Main thread only. Without a handler, opened addresses, clipboard texts and notices are only
// recorded (openedUrls(), clipboard(), notices()).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace eng {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

class Application : public Service {
public:
    int serviceOrder() const override { return service_order::Application; }
    using TextHandler = std::function<void(const std::string&)>;

    // ---- quitting
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- web addresses (also mailto: links)
    void openUrl(std::string url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void setUrlHandler(TextHandler handler) { urlHandler_ = std::move(handler); }

    // ---- who the program is: given once at start-up, kept by Engine::reset(), which brings the
    // settings below back to it. Empty until set.
    struct Identity {
        std::string identifier;  // the store listing's id
        std::string privacyPageUrl;
    };
    // Also applies to the live service.
    static void setIdentity(Identity identity);
    static const Identity& identity();

    // ---- settings (plain values with defaults; the host may change them)
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string id) { identifier_ = std::move(id); }
    // The store's address without a path, e.g. "https://store.example.com".
    const std::string& storeAddress() const { return storeAddress_; }
    void setStoreAddress(std::string address) { storeAddress_ = std::move(address); }
    // storeAddress() + "/store/apps/details?id=" + identifier() percent-encoded (urlEncode).
    std::string storePageUrl() const;
    const std::string& privacyPageUrl() const { return privacyPageUrl_; }
    void setPrivacyPageUrl(std::string url) { privacyPageUrl_ = std::move(url); }
    bool isEditor() const { return false; }

    // ---- device state
    NetworkReachability internetReachability() const { return reachability_; }
    void setInternetReachability(NetworkReachability r) { reachability_ = r; }
    // Records the focus and delivers onApplicationFocus(hasFocus) to every live behaviour at once
    // (on every call, so the host can report the focus a newly started game has).
    void setFocus(bool hasFocus);
    bool hasFocus() const { return focus_; }

    // ---- clipboard and notices
    void copyToClipboard(std::string text);
    // The last text put on the clipboard (empty before any).
    const std::string& clipboard() const { return clipboard_; }
    void setClipboardHandler(TextHandler handler) { clipboardHandler_ = std::move(handler); }
    void showNotice(std::string text);
    const std::vector<std::string>& notices() const { return notices_; }
    void setNoticeHandler(TextHandler handler) { noticeHandler_ = std::move(handler); }

    static constexpr const char* kDefaultStoreAddress = "https://store.example.com";

private:
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
    TextHandler urlHandler_;
    std::string identifier_ = identity().identifier;
    std::string storeAddress_ = kDefaultStoreAddress;
    std::string privacyPageUrl_ = identity().privacyPageUrl;
    NetworkReachability reachability_ = NetworkReachability::ViaLocalAreaNetwork;
    bool focus_ = true;
    std::string clipboard_;
    TextHandler clipboardHandler_;
    std::vector<std::string> notices_;
    TextHandler noticeHandler_;
};

// The engine's application service.
Application& app();

// Percent-encoding of text for a URL query or a mailto: link: letters, digits and "-_.~" stay,
// every other byte (a blank too) becomes %XX with upper-case hex digits.
std::string urlEncode(std::string_view text);

// True for an absolute https address whose host is a plain DNS name: the scheme is exactly
// "https" (any case), "://" follows, the host is dot-separated labels of letters, digits and
// inner hyphens, an optional port is 1 to 5 digits, and what follows (if anything) starts with
// '/', '?' or '#' and holds no blank or control character. No user part ("a@b"), no IP-literal
// tricks, no backslashes: "https://example.com.evil.test" is accepted as the host it names, but
// "https://example.com@evil.test" and "https:/x" are not.
bool isHttpsAddress(std::string_view url);

}  // namespace eng
