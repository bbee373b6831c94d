// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Each case is written as January's log, loaded, saved back, and compared both as lines and byte
// for byte in the files of the month. CR LF, LF and a lone CR each end a line, and an end at the
// very end of the file opens no further line. A BOM, NUL bytes and invalid UTF-8 are content and
// must survive unchanged.
std::string fiftyMegabyteLine()
{
    std::string line;
    // The literal is split because a hex escape takes in every hex digit that follows, and the C
    // would become part of \xB0.
    const std::string piece = "Teplota -3,5\xC2\xB0"
                              "C, sněží; ";
    line.reserve(50u << 20);
    while (line.size() + piece.size() <= (50u << 20))
        line += piece;
    return line;
}

} // namespace

TEST(BadInput, OddFilesLoadWithoutACrashAndSaveBackWithCrLf)
{
    struct Case {
        const char *name;
        std::string file;
        std::vector<std::string> lines;
        std::string saved;
    };
    const std::string big = fiftyMegabyteLine();
    // "\r\n\n\r\n\r\r" reads as CR LF, LF, CR LF, CR, CR: five empty lines, saved as five CR LF.
    // The s suffix keeps NUL bytes that would otherwise end the text.
    const Case cases[] = {
        {"zero bytes", "", {}, ""},
        {"every line end mix",
         "a\r\nb\nc\rd\n\re\r\r\nf\n\ng\r\rh",
         {"a", "b", "c", "d", "", "e", "", "f", "", "g", "", "h"},
         "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n\r\nf\r\n\r\ng\r\n\r\nh\r\n"},
        {"ends in a lone CR", "a\rb\r", {"a", "b"}, "a\r\nb\r\n"},
        {"line ends only", "\r\n\n\r\n\r\r", {"", "", "", "", ""}, "\r\n\r\n\r\n\r\n\r\n"},
        {"a BOM alone", "\xEF\xBB\xBF", {"\xEF\xBB\xBF"}, "\xEF\xBB\xBF\r\n"},
        {"a BOM before lines",
         "\xEF\xBB\xBF"
         "a\nb",
         {"\xEF\xBB\xBF"
          "a",
          "b"},
         "\xEF\xBB\xBF"
         "a\r\nb\r\n"},
        {"NUL bytes", "\0\0\r\n\0a\0\n\0"s, {"\0\0"s, "\0a\0"s, "\0"s}, "\0\0\r\n\0a\0\r\n\0\r\n"s},
        {"invalid UTF-8",
         "\xC0\xAF\r\n\xED\xA0\x80\r\n\xF8\x88\x80\x80\x80\r\n\xC5",
         {"\xC0\xAF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80", "\xC5"},
         "\xC0\xAF\r\n\xED\xA0\x80\r\n\xF8\x88\x80\x80\x80\r\n\xC5\r\n"},
        {"a 50 MB single line without an end", big, {big}, big + "\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        writeFile("log/leden.oblak", c.file);
        const logbook::LineList loaded = logbook::loadMonth(1);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the 50 MB line.
        EXPECT_TRUE(linesOf(loaded) == c.lines) << loaded.size() << " lines";
        logbook::saveMonth(1, loaded, testSave);
        for (const std::string &path : monthFiles(1))
            EXPECT_TRUE(readFile(path) == c.saved) << path << " differs";
    }
}
