/*
 * Keeps what the game asks of the host and passes it on at once where a handler is set. Requests
 * are stored before the handler or the behaviours hear of them, so code that reads the service
 * back from there finds the new state. The program's identity lives apart from the service, which
 * copies it when constructed. The free functions below encode text for addresses and check https
 * addresses by hand, byte by byte.
 */
#include "engine/platform/Application.h"

#include "engine/core/Engine.h"

namespace eng {

Application& app() { return Engine::get().service<Application>(); }

namespace {
Application::Identity& programIdentity() {
    // A static inside the function outlives every Application instance and is ready on first use,
    // however early setIdentity is called.
    static Application::Identity identity;
    return identity;
}
}  // namespace

void Application::setIdentity(Identity identity) {
    programIdentity() = std::move(identity);
    // An instance that already exists took its copies at construction, so they are refreshed here,
    // replacing values set through setIdentifier or setPrivacyPageUrl.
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

std::string Application::storePageUrl() const {
    return storeAddress_ + "/store/apps/details?id=" + urlEncode(identifier_);
}

void Application::setFocus(bool hasFocus) {
    focus_ = hasFocus;
    Engine::get().sendApplicationFocus(hasFocus);
}

void Application::copyToClipboard(std::string text) {
    clipboard_ = std::move(text);
    // Passes the member because text has been moved from.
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
    // Unsigned, so that bytes from 0x80 up give a table index of 0 to 15: 0xC3 becomes "%C3", from
    // 12 and 3.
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

namespace {

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    size_t start = 0;
    for (;;) {
        const size_t dot = host.find('.', start);
        const std::string_view label = host.substr(start, dot == std::string_view::npos ? host.size() - start : dot - start);
        // An empty label covers leading, doubled and trailing dots: "a." leaves an empty label
        // after its dot and is refused.
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!isAlnum(c) && c != '-') return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

}  // namespace

bool isHttpsAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // Requires at least one character after the scheme and keeps url[i] below in range.
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        const char c = url[i];
        const char lower = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        if (lower != scheme[i]) return false;
    }
    const std::string_view rest = url.substr(scheme.size());
    const size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    const size_t colon = authority.find(':');
    // A user part fails here, since '@' is not allowed in a label; in "u:1@h" the host "u" passes,
    // but the port "1@h" is refused below.
    if (!isHostName(authority.substr(0, colon))) return false;
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (c < '0' || c > '9') return false;
    }
    if (end == std::string_view::npos) return true;
    // The cast keeps bytes from 0x80 up from comparing as negative, so UTF-8 text in the path is
    // accepted.
    for (char c : rest.substr(end))
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '\\') return false;
    return true;
}

}  // namespace eng
