// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "bench/map_watch.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <xcb/xcb.h>

// Notes when the first window of at least 100 × 100 pixels is mapped on an X display. The
// constructor asks for the events of the root window's children, and firstMap() drains them
// without blocking. A map event carries no size, so sizes are collected in m_sizes from the create
// and configure events before it. The time found stays in m_firstMap until forget() clears it.
MapWatch::MapWatch(const std::string &display)
{
    m_connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        // xcb_connect() returns an object even on failure, and it must still be released. The
        // destructor does not run when the constructor throws.
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot connect to the X display " + display);
    }
    // Maps of the root window's children are the top-level windows' maps.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The checked request waits for the server's answer, so a refusal shows here and not later
    // among the events.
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

std::optional<MapWatch::Clock::time_point> MapWatch::firstMap()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        const auto readAt = Clock::now();
        // The top bit only says that another client sent the event.
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            m_sizes[created->window] = {created->width, created->height};
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto *configured = reinterpret_cast<xcb_configure_notify_event_t *>(event);
            m_sizes[configured->window] = {configured->width, configured->height};
            break;
        }
        case XCB_DESTROY_NOTIFY:
            m_sizes.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
            break;
        case XCB_MAP_NOTIFY: {
            // A window whose creation was not seen has no size here and is passed over. Both sides
            // must reach the limit: 100 × 100 counts, 99 × 400 does not.
            const auto size = m_sizes.find(reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
            constexpr int smallest = 100;
            if (!m_firstMap && size != m_sizes.end() && size->second.first >= smallest
                && size->second.second >= smallest)
                m_firstMap = readAt;
            break;
        }
        }
        std::free(event);
    }
    // A null event means either an empty queue or a broken connection; only this check tells them
    // apart.
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("the connection to the X display was lost");
    return m_firstMap;
}

void MapWatch::forget()
{
    // Reads the waiting events first, or an old map still queued would be taken for the next
    // program's. The sizes are kept.
    firstMap();
    m_firstMap.reset();
}
