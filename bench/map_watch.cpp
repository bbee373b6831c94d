// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "bench/map_watch.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <xcb/xcb.h>

MapWatch::MapWatch(const std::string &display)
{
    m_connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot connect to the X display " + display);
    }
    // Maps of the root window's children are the top-level windows' maps.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *error = xcb_request_check(
        m_connection, xcb_change_window_attributes_checked(m_connection, screen->root, XCB_CW_EVENT_MASK, &events));
    if (error) {
        std::free(error);
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot watch the windows of the X display " + display);
    }
}

MapWatch::~MapWatch() { xcb_disconnect(m_connection); }

int MapWatch::fd() const { return xcb_get_file_descriptor(m_connection); }

bool MapWatch::mapped()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The top bit only says that another client sent the event.
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            m_mapped = true;
        std::free(event);
    }
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("the connection to the X display was lost");
    return m_mapped;
}

void MapWatch::forget()
{
    mapped();
    m_mapped = false;
}
