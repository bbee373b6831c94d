// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>

struct xcb_connection_t;

// A connection to an X display that is told of every top-level window mapped
// on it, the moment the server maps it: the first map of a program started on
// an otherwise idle display is the map of its first window.
class MapWatch {
public:
    explicit MapWatch(const std::string &display);
    ~MapWatch();
    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    // The connection's socket, readable when the server has news.
    int fd() const;
    // Reads what the server has sent; true once a window has been mapped since
    // the last forget().
    bool mapped();
    // Drops the maps seen so far, before the next program starts.
    void forget();

private:
    xcb_connection_t *m_connection = nullptr;
    bool m_mapped = false;
};
