// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/line_list.h"
#include "support/files/file_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using logbook::LineList;
using namespace std::string_literals;

namespace {

// Checks how file bytes turn into lines and back: LF, CR and CR LF end a line on the way in, and
// CR LF follows each line on the way out. The tests build a list by copying bytes, adopting a
// buffer or appending, change it, then compare its lines or bytes with written-out text or with
// the string built here. That string ends the last line too, so a file read without a final line
// end is expected to gain one.
std::string withCrLf(const std::vector<std::string> &lines)
{
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The buffer is exactly as long as the file, with no terminator, and the length goes along
// separately because the bytes may include NUL. For an empty string, new gives a valid pointer to
// zero bytes.
LineList adopted(const std::string &bytes)
{
    std::unique_ptr<char[]> data(new char[bytes.size()]);
    std::memcpy(data.get(), bytes.data(), bytes.size());
    return LineList::adoptFileBytes(std::move(data), bytes.size());
}

} // namespace

TEST(LineSplitting, FileBytesSplitIntoLinesAndComeBackWithCrLf)
{
    struct Case {
        const char *name;
        std::string file;
        std::vector<std::string> lines;
    };
    // CR directly followed by LF is one line end, but LF followed by CR is two, so \n\r\n\r splits
    // as LF, CR LF, CR and gives three empty lines. Literals are broken after \xBF and \xB0
    // because a following a or C would be read as one more hex digit, and the s suffix keeps the
    // bytes beyond a NUL.
    const Case cases[] = {
        {"empty file", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone LF", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"LF CR gives an empty line between", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"LF LF", "a\n\nb", {"a", "", "b"}},
        {"every kind mixed", "a\r\nb\nc\rd\n\re\r\r\n", {"a", "b", "c", "d", "", "e", ""}},
        {"last line without end", "a\r\nb", {"a", "b"}},
        {"single line without end", "abc", {"abc"}},
        {"final line end adds no empty line", "a\r\n", {"a"}},
        {"a lone line end is one empty line", "\r\n", {""}},
        {"two CR LF at the end give an empty last line", "a\r\n\r\n", {"a", ""}},
        {"empty lines only", "\n\r\n\r", {"", "", ""}},
        {"BOM kept as text in the first line",
         "\xEF\xBB\xBF"
         "a\r\nb\r\n",
         {"\xEF\xBB\xBF"
          "a",
          "b"}},
        {"invalid UTF-8", "\xC3\x28\xFF\r\n\x80\xBF\r\n\xE2\x82", {"\xC3\x28\xFF", "\x80\xBF", "\xE2\x82"}},
        {"NUL bytes", "a\0b\r\n\0\r\n\0"s, {"a\0b"s, "\0"s, "\0"s}},
        {"Czech and degree sign",
         "15.1.     8:00         -3\xC2\xB0"
         "C       Počasí\r\n",
         {"15.1.     8:00         -3\xC2\xB0"
          "C       Počasí"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LineList copied = LineList::fromFileBytes(c.file);
        EXPECT_EQ(linesOf(copied), c.lines);
        EXPECT_EQ(linesOf(adopted(c.file)), c.lines);
        EXPECT_EQ(copied.size(), c.lines.size());
        EXPECT_EQ(copied.empty(), c.lines.empty());
        EXPECT_EQ(copied.fileBytes(), withCrLf(c.lines));
        // The saved form reads back as the same lines.
        EXPECT_EQ(LineList::fromFileBytes(copied.fileBytes()), copied);
    }
}

// Later lines move down after an erase: once second is gone, index 2 means fourth. Erasing the
// only line left gives an empty file, without a stray CR LF.
TEST(LineList, ErasedLinesAreLeftOutOfTheFile)
{
    LineList list = LineList::fromFileBytes("first\r\nsecond\nthird\rfourth");
    list.erase(1);
    EXPECT_EQ(list.fileBytes(), "first\r\nthird\r\nfourth\r\n");
    list.erase(2);
    EXPECT_EQ(list.fileBytes(), "first\r\nthird\r\n");
    list.erase(0);
    EXPECT_EQ(list.fileBytes(), "third\r\n");
    list.erase(0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.fileBytes(), "");
}

// Two lines make 0 and 1 the valid indexes, so 2 is the lowest that must throw, for reading as
// well as for erasing.
TEST(LineList, ErasingPastTheEndThrowsAndKeepsTheLines)
{
    LineList list = LineList::fromFileBytes("a\r\nb\r\n");
    EXPECT_THROW(list.erase(2), std::out_of_range);
    EXPECT_THROW(list[2], std::out_of_range);
    EXPECT_EQ(list.fileBytes(), "a\r\nb\r\n");
}

TEST(LineList, LinesAppendedAfterALoadFollowTheLoadedOnes)
{
    // A loaded buffer is exactly full, so the first append must grow it and
    // keep every loaded line intact.
    LineList list = adopted("a\r\n\xFF\0b\r\nlast without end"s);
    list.append("new");
    list.append("");
    // Without the s suffix the literal would be taken as a C string and end before the NUL.
    list.append("with\0nul"s);
    EXPECT_EQ(list.fileBytes(), "a\r\n\xFF\0b\r\nlast without end\r\nnew\r\n\r\nwith\0nul\r\n"s);
}

TEST(LineList, ManyAppendsKeepEveryLine)
{
    LineList list = LineList::fromFileBytes("loaded\r\n");
    std::vector<std::string> expected{"loaded"};
    for (int i = 0; i < 5000; ++i) {
        expected.push_back("line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), 'x'));
        list.append(expected.back());
    }
    EXPECT_EQ(linesOf(list), expected);
    EXPECT_EQ(list.fileBytes(), withCrLf(expected));
}

TEST(LineList, FileBytesGivenInPiecesJoinUpExactly)
{
    // Lines for several pieces, with one line longer than any piece among them.
    std::vector<std::string> lines;
    for (int i = 0; i < 40'000; ++i)
        lines.push_back("řádek " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 89), 'x'));
    lines.insert(lines.begin() + 20'000, std::string(3u << 20, 'L'));
    LineList list;
    for (const std::string &line : lines)
        list.append(line);

    std::string joined;
    int pieces = 0;
    EXPECT_TRUE(list.writeFileBytes([&](std::string_view piece) {
        joined += piece;
        ++pieces;
        return true;
    }));
    EXPECT_EQ(joined, withCrLf(lines));
    // With its CR LF the long line takes 3,145,730 bytes, two more than three pieces of 1 MiB can
    // hold, so a fourth piece is needed even without the short lines.
    EXPECT_GT(pieces, 3);

    // A sink that refuses stops the writing at once.
    int calls = 0;
    EXPECT_FALSE(list.writeFileBytes([&calls](std::string_view) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
}

TEST(LineList, PiecesJoinUpWhereALineEndsExactlyOnAPieceBoundary)
{
    // Pieces are at most 1 MiB. The first line with its CR LF fills the first
    // piece exactly, then a byte less, a byte more, and a line of a full piece.
    constexpr std::size_t piece = 1024 * 1024;
    struct Case {
        const char *name;
        std::size_t firstLength;
    };
    for (const Case c : {Case{"line end on the boundary", piece - 2}, Case{"a byte short", piece - 3},
                         Case{"the CR on the boundary", piece - 1}, Case{"a whole piece of text", piece}}) {
        SCOPED_TRACE(c.name);
        // The third line puts the second boundary to the test. With P for the piece size, a first
        // line of P - 3 makes it end at (P - 1) + 3 + (P - 2) = 2P, exactly on the boundary; a
        // first line of P - 2 pushes its LF one byte past it.
        const std::vector<std::string> lines{std::string(c.firstLength, 'a'), "b", std::string(piece - 4, 'c'), "d"};
        LineList list;
        for (const std::string &line : lines)
            list.append(line);
        std::string joined;
        std::size_t largest = 0;
        EXPECT_TRUE(list.writeFileBytes([&](std::string_view bytes) {
            joined += bytes;
            largest = std::max(largest, bytes.size());
            return true;
        }));
        EXPECT_EQ(joined, withCrLf(lines));
        EXPECT_LE(largest, piece);
    }
}

TEST(LineList, AppendingAfterAnEraseKeepsTheOrder)
{
    LineList list = LineList::fromFileBytes("a\r\nb\r\nc\r\n");
    list.erase(1);
    list.append("d");
    EXPECT_EQ(list.fileBytes(), "a\r\nc\r\nd\r\n");
}

TEST(LineList, ACopyIsIndependentOfItsOriginal)
{
    LineList original = LineList::fromFileBytes("a\r\nb\r\nc\r\n");
    original.erase(0);
    LineList copy(original);
    EXPECT_EQ(copy, original);
    EXPECT_EQ(copy.fileBytes(), "b\r\nc\r\n");

    copy.append("d");
    copy.erase(0);
    EXPECT_EQ(original.fileBytes(), "b\r\nc\r\n");
    EXPECT_EQ(copy.fileBytes(), "c\r\nd\r\n");

    LineList assigned;
    assigned = copy;
    // Self-assignment has to keep the lines; releasing the old buffer before copying from it would
    // lose them.
    original = original;
    EXPECT_EQ(assigned.fileBytes(), "c\r\nd\r\n");
    EXPECT_EQ(original.fileBytes(), "b\r\nc\r\n");

    const LineList empty;
    LineList emptyCopy(empty);
    EXPECT_TRUE(emptyCopy.empty());
    emptyCopy.append("x");
    EXPECT_EQ(emptyCopy.fileBytes(), "x\r\n");
}

TEST(LineList, ListsAreEqualWhenTheirLinesAre)
{
    EXPECT_EQ(LineList::fromFileBytes("a\nb"), lineListOf({"a", "b"}));
    EXPECT_NE(LineList::fromFileBytes("a\nb"), lineListOf({"a", "c"}));
    // Both sides hold the same letters in a row, so equality must also depend on where the lines
    // end. Likewise a\n is one line, not a followed by an empty one.
    EXPECT_NE(LineList::fromFileBytes("ab"), lineListOf({"a", "b"}));
    EXPECT_NE(LineList::fromFileBytes("a\n"), lineListOf({"a", ""}));
}
