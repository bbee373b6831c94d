// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/line_list.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace logbook {

namespace {

// Position of the first CR or LF at or after `from`, or `end`. Both are looked
// for in one pass over the bytes, sixteen at a time where SSE2 is available.
const char *findLineEnd(const char *from, const char *end)
{
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    // A block is loaded only while sixteen whole bytes remain, so the load never reads beyond
    // `end`; the last 0 to 15 bytes are left to the byte loop below.
    for (; end - from >= 16; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        // Bit i of the mask is set when byte i of the block is CR or LF. The lowest set bit is
        // therefore the earliest hit: a block starting "ab\r\n" sets bits 2 and 3, and counting
        // trailing zeros gives 2.
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if (hits != 0)
            return from + std::countr_zero(static_cast<unsigned>(hits));
    }
#endif
    while (from != end && *from != '\r' && *from != '\n')
        ++from;
    return from;
}

} // namespace

// Spans hold offsets rather than pointers, so they can be copied as they are and stay valid for
// the new buffer.
LineList::LineList(const LineList &other) : m_spans(other.m_spans)
{
    // `m_used` is still 0 here, so this only allocates; it is set once the bytes are in place.
    reserve(other.m_used);
    if (other.m_used)
        std::memcpy(m_data.get(), other.m_data.get(), other.m_used);
    m_used = other.m_used;
}

LineList &LineList::operator=(const LineList &other)
{
    // The copy is built in full before it is moved in, so an allocation that throws leaves this
    // list as it was.
    if (this != &other)
        *this = LineList(other);
    return *this;
}

LineList LineList::fromFileBytes(std::string_view bytes)
{
    std::unique_ptr<char[]> data(new char[bytes.size()]);
    if (!bytes.empty())
        std::memcpy(data.get(), bytes.data(), bytes.size());
    return adoptFileBytes(std::move(data), bytes.size());
}

LineList LineList::adoptFileBytes(std::unique_ptr<char[]> data, std::size_t size)
{
    LineList list;
    list.m_data = std::move(data);
    list.m_used = size;
    list.m_capacity = size;
    list.split();
    return list;
}

void LineList::split()
{
    const char *const begin = m_data.get();
    const char *const end = begin + m_used;
    const char *lineStart = begin;
    // For "a\r\n\nb" the spans (offset, length) are {0,1}, {3,0} and {4,1}. Empty input, or a line
    // end as the last byte, leaves `lineStart` at `end` and adds no span.
    while (lineStart != end) {
        const char *lineEnd = findLineEnd(lineStart, end);
        m_spans.push_back({static_cast<std::size_t>(lineStart - begin), static_cast<std::size_t>(lineEnd - lineStart)});
        if (lineEnd == end)
            break;
        lineStart = lineEnd + 1;
        // Only LF straight after CR belongs to the same line end; "\n\r" ends two lines.
        if (*lineEnd == '\r' && lineStart != end && *lineStart == '\n')
            ++lineStart;
    }
}

std::string_view LineList::operator[](std::size_t index) const
{
    // An index past the last line throws std::out_of_range.
    const Span &span = m_spans.at(index);
    return {m_data.get() + span.offset, span.length};
}

void LineList::reserve(std::size_t capacity)
{
    if (capacity <= m_capacity)
        return;
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (m_used)
        std::memcpy(grown.get(), m_data.get(), m_used);
    // This frees the old buffer, so views obtained earlier from operator[] no longer point at
    // valid bytes.
    m_data = std::move(grown);
    m_capacity = capacity;
}

void LineList::append(std::string_view line)
{
    // At least doubling keeps repeated appends from copying the buffer each time; a first line of
    // 5 bytes gets a buffer of 64.
    if (m_capacity - m_used < line.size())
        reserve(std::max(m_used + line.size(), m_capacity * 2 + 64));
    if (!line.empty())
        std::memcpy(m_data.get() + m_used, line.data(), line.size());
    // The span must take `m_used` before it advances, since that is where the line starts.
    m_spans.push_back({m_used, line.size()});
    m_used += line.size();
}

void LineList::erase(std::size_t index)
{
    if (index >= m_spans.size())
        throw std::out_of_range("line index out of range");
    // The bytes stay in the buffer; they are dropped when the list is next rebuilt.
    m_spans.erase(m_spans.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t LineList::fileSize() const
{
    std::size_t total = 0;
    for (const Span &span : m_spans)
        total += span.length + 2;
    return total;
}

std::string LineList::fileBytes() const
{
    std::string bytes;
    bytes.reserve(fileSize());
    writeFileBytes([&bytes](std::string_view piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}

bool LineList::writeFileBytes(const ByteSink &sink) const
{
    // Large enough that the write calls cost little beside the copying.
    static constexpr std::size_t pieceSize = 1024 * 1024;
    std::string piece;
    // A short month needs no more than its own size.
    piece.reserve(std::min(pieceSize, m_used + 2 * m_spans.size()));
    for (const Span &span : m_spans) {
        // The piece is handed on before this line would push it past the limit.
        if (piece.size() + span.length + 2 > pieceSize && !piece.empty()) {
            if (!sink(piece))
                return false;
            piece.clear();
        }
        // A line longer than a piece goes to the sink as it stands.
        if (span.length + 2 > pieceSize) {
            // Any earlier lines were flushed just above, because the same length exceeds the limit
            // there too, so the order holds.
            if (!sink({m_data.get() + span.offset, span.length}) || !sink("\r\n"))
                return false;
            continue;
        }
        piece.append(m_data.get() + span.offset, span.length);
        piece.append("\r\n", 2);
    }
    // An empty list never calls the sink and counts as success.
    return piece.empty() || sink(piece);
}

bool operator==(const LineList &a, const LineList &b)
{
    if (a.size() != b.size())
        return false;
    // Lines are compared by text, not by spans, since erased bytes can shift the offsets of equal
    // lists.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace logbook
