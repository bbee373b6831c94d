// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

struct xcb_connection_t;

// A connection to an X display that is told of every top-level window mapped
// on it, the moment the server maps it: the first map of a program started on
// an otherwise idle display is the map of its first window. Windows smaller
// than 100 × 100 pixels are passed over: Wine maps 1 × 1 helper windows of its
// own (of the program's and of its desktop process) before a program's window.
class MapWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit MapWatch(const std::string &display);
    ~MapWatch();
    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    // The connection's socket, readable when the server has news.
    int fd() const;
    // Reads what the server has sent; when the first window was mapped since
    // the last forget(), as this connection read the news.
    std::optional<Clock::time_point> firstMap();
    // Drops the maps seen so far, before the next program starts.
    void forget();

private:
    xcb_connection_t *m_connection = nullptr;
    // The size of each top-level window, as created and as configured since.
    std::map<std::uint32_t, std::pair<int, int>> m_sizes;
    std::optional<Clock::time_point> m_firstMap;
};
