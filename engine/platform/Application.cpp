#include "engine/platform/Application.h"

#include "engine/core/Engine.h"

namespace eng {

Application& app() { return Engine::get().service<Application>(); }

namespace {
Application::Identity& programIdentity() {
    static Application::Identity identity;
    return identity;
}
}  // namespace

void Application::setIdentity(Identity identity) {
    programIdentity() = std::move(identity);
    if (Application* live = Engine::get().findService<Application>()) {
        live->identifier_ = programIdentity().identifier;
        live->privacyPageUrl_ = programIdentity().privacyPageUrl;
    }
}

const Application::Identity& Application::identity() { return programIdentity(); }

void Application::openUrl(std::string url) {
    openedUrls_.push_back(url);
    if (urlHandler_) urlHandler_(url);
}

std::string Application::storePageUrl() const { return storeAddress_ + "/store/apps/details?id=" + identifier_; }

void Application::setFocus(bool hasFocus) {
    focus_ = hasFocus;
    Engine::get().sendApplicationFocus(hasFocus);
}

void Application::copyToClipboard(std::string text) {
    clipboard_ = std::move(text);
    if (clipboardHandler_) clipboardHandler_(clipboard_);
}

void Application::showNotice(std::string text) {
    notices_.push_back(text);
    if (noticeHandler_) noticeHandler_(text);
}

std::string urlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (keep) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace eng
