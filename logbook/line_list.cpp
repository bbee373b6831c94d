#include "line_list.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace logbook {

namespace {

// Position of the next `c` at or after `from`, or `end`.
const char *findByte(const char *from, const char *end, char c)
{
    const void *hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return hit ? static_cast<const char *>(hit) : end;
}

} // namespace

LineList::LineList(const LineList &other)
    : m_spans(other.m_spans)
{
    reserve(other.m_used);
    if (other.m_used)
        std::memcpy(m_data.get(), other.m_data.get(), other.m_used);
    m_used = other.m_used;
}

LineList &LineList::operator=(const LineList &other)
{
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
    // Track the next CR and the next LF separately so each memchr runs over a
    // stretch of the buffer only once, whichever kind of line end the file uses.
    const char *nextCr = findByte(begin, end, '\r');
    const char *nextLf = findByte(begin, end, '\n');
    const char *lineStart = begin;
    while (lineStart != end) {
        if (nextCr < lineStart)
            nextCr = findByte(lineStart, end, '\r');
        if (nextLf < lineStart)
            nextLf = findByte(lineStart, end, '\n');
        const char *lineEnd = std::min(nextCr, nextLf);
        m_spans.push_back({static_cast<std::size_t>(lineStart - begin),
                           static_cast<std::size_t>(lineEnd - lineStart)});
        if (lineEnd == end)
            break;
        lineStart = lineEnd + 1;
        if (*lineEnd == '\r' && lineStart != end && *lineStart == '\n')
            ++lineStart;
    }
}

std::string_view LineList::operator[](std::size_t index) const
{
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
    m_data = std::move(grown);
    m_capacity = capacity;
}

void LineList::append(std::string_view line)
{
    if (m_capacity - m_used < line.size())
        reserve(std::max(m_used + line.size(), m_capacity * 2 + 64));
    if (!line.empty())
        std::memcpy(m_data.get() + m_used, line.data(), line.size());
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

std::string LineList::fileBytes() const
{
    std::size_t total = 0;
    for (const Span &span : m_spans)
        total += span.length + 2;
    std::string bytes;
    bytes.reserve(total);
    for (const Span &span : m_spans) {
        bytes.append(m_data.get() + span.offset, span.length);
        bytes.append("\r\n", 2);
    }
    return bytes;
}

bool operator==(const LineList &a, const LineList &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace logbook
