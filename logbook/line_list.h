// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace logbook {

// The ordered lines of one month, kept as the bytes they were read or typed as,
// so bytes that are not valid UTF-8 survive a load and a save unchanged.
// All lines share one buffer, which keeps a month of a million lines cheap to
// load, show and save.
class LineList {
public:
    LineList() = default;
    LineList(const LineList &other);
    LineList &operator=(const LineList &other);
    LineList(LineList &&) noexcept = default;
    LineList &operator=(LineList &&) noexcept = default;

    // Splits a month file's bytes into lines: CR LF, a lone LF and a lone CR
    // each end a line; a last line without an end still counts; a line end at
    // the very end adds no empty line.
    static LineList fromFileBytes(std::string_view bytes);
    // Same, taking over a buffer of `size` bytes the caller has filled.
    static LineList adoptFileBytes(std::unique_ptr<char[]> data, std::size_t size);

    std::size_t size() const { return m_spans.size(); }
    bool empty() const { return m_spans.empty(); }
    std::string_view operator[](std::size_t index) const;

    void append(std::string_view line);
    void erase(std::size_t index);

    // Receives bytes piece by piece; returns false to stop.
    using ByteSink = std::function<bool(std::string_view)>;

    // The file form: every line followed by CR LF.
    std::string fileBytes() const;
    // Its length in bytes.
    std::size_t fileSize() const;
    // The same bytes given to `sink` in pieces of a bounded size, so a long
    // month is written without a copy of the whole file. False when the sink stopped.
    bool writeFileBytes(const ByteSink &sink) const;

    friend bool operator==(const LineList &a, const LineList &b);

private:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };

    void split();
    void reserve(std::size_t capacity);

    std::unique_ptr<char[]> m_data;
    std::size_t m_used = 0;
    std::size_t m_capacity = 0;
    std::vector<Span> m_spans;
};

// A year's lines, January's first.
using YearLines = std::array<LineList, 12>;

} // namespace logbook
