// SPDX-License-Identifier: MIT
#include <xcb/xcb.h>

#include "ui/toolkit/x11/x11.h"

namespace ulmero::toolkit::x11 {

// Opens an X connection that closes when its last shared owner goes.
std::optional<std::shared_ptr<void>> Connect(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        // Even a failed xcb_connect returns an object to be freed.
        xcb_disconnect(connection);
        // The optional is engaged here, holding a null pointer.
        return std::shared_ptr<void>();
    }
    return std::shared_ptr<void>(connection, [](void* open) { xcb_disconnect(static_cast<xcb_connection_t*>(open)); });
}

} // namespace ulmero::toolkit::x11
