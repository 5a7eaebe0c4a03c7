/*
 * Maps a port-open failure to the LinkText key for its cause. The port name is the first argument,
 * and any known extra (holder, group or system words) is the second.
 */
#include "link/port_open_failure.h"

#include "link/link_texts.h"

namespace skarvion {

LinkText PortOpenFailureText(const PortOpenFailure& failure) {
    const auto withPort = [&](std::string_view key, std::vector<std::string> more = {}) {
        LinkText text = LinkTextFor(key);
        text.arguments.push_back(failure.port);
        for (std::string& argument : more)
            text.arguments.push_back(std::move(argument));
        return text;
    };
    switch (failure.error) {
    case PortOpenError::NotChosen:
        // No port is chosen, so this text takes no port argument.
        return LinkTextFor("PORT_NOT_CHOSEN");
    case PortOpenError::NotFound:
        return withPort(failure.adapterTakerRunning ? "PORT_NOT_FOUND_BRLTTY" : "PORT_NOT_FOUND");
    case PortOpenError::Busy:
        // The holder adds to the text only when it was found; otherwise the plain busy message is
        // used.
        if (!failure.holder.empty()) return withPort("PORT_BUSY_BY", {failure.holder});
        return withPort("PORT_BUSY");
    case PortOpenError::NoAnswer:
        return withPort("PORT_NO_ANSWER");
    case PortOpenError::AccessDenied:
        if (failure.ownerGroup.empty()) return withPort("PORT_DENIED");
        return withPort("PORT_DENIED_GROUP", {failure.ownerGroup});
    case PortOpenError::Other:
        break;
    }
    // Other, and any case that breaks out of the switch, ends here, with the system's words when
    // there are any.
    if (failure.systemText.empty()) return withPort("PORT_FAILED");
    return withPort("PORT_FAILED_BECAUSE", {failure.systemText});
}

} // namespace skarvion
