// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Saves and loads January in the current working folder for the fault tests,
// in a process of its own so that it can be killed, run beside others, or run
// with a shim that makes the disk look full. The states a save replaces are
// kept under the stamp OBLAKAN_SAVE_STAMP, or else under one of the clock's.
//
//   month_saver loop            save A, B, A, B ... writing "." after each save
//   month_saver save <A|B>      save once, print "saved" or the failure
//   month_saver saves <A|B> <n> after one byte on input, save until n saves succeeded (trying
//                               at most 1,000 times as often), print counts
//   month_saver loads           after one byte on input, load until input ends (and read
//                               the copies, which are never loaded), print counts
//   month_saver tagged <T> <n>  after one byte on input, save until n saves succeeded, each
//                               of version A with one line of its own, "T0", "T1", ...;
//                               a save that fails is tried again with the same line;
//                               print counts

#include "logbook/logbook_error.h"
#include "logbook/month_log.h"
#include "support/files/month_versions.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

// The loop only ends by a kill; this keeps it finite should the test die first.
constexpr int maxLoopSaves = 100000;
constexpr int maxLoads = 1000000;

bool isLockedOut(const std::string &message)
{
    for (const char *path : {"log/leden.oblak", "log/leden.csv", "log/leden.txt"}) {
        if (message == logbook::unableToCreate(path))
            return true;
    }
    return false;
}

void awaitGo() { std::cin.get(); }

// The stamp the states a save replaces are kept under: OBLAKAN_SAVE_STAMP, or
// one made of the milliseconds of the clock, in the stamp's shape, so that
// the states kept by saves one after another, in one saver or in many, sort
// in the order they were kept.
std::string saveStamp()
{
    if (const char *given = std::getenv("OBLAKAN_SAVE_STAMP"))
        return given;
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::string digits = std::to_string(now.count() % 1'000'000'000'000);
    digits.insert(0, 12 - digits.size(), '0');
    return digits.substr(0, 4) + '-' + digits.substr(4, 2) + '-' + digits.substr(6, 2) + '-' + digits.substr(8) + "UTC";
}

void save(const logbook::LineList &lines)
{
    const std::string stamp = saveStamp();
    logbook::saveMonth(1, lines, {stamp});
}

void save(char version) { save(monthVersion(version)); }

enum class Copy { Whole, Torn, Held };

// A copy that is there but cannot be opened is held: on Windows a save holds
// each file for the moment between putting it in place and closing it. One
// that is not there at all is torn.
Copy readCopy(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::filesystem::exists(path) ? Copy::Held : Copy::Torn;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return versionOf(bytes) != '?' ? Copy::Whole : Copy::Torn;
}

int saveAlternately()
{
    for (int i = 0; i < maxLoopSaves; ++i) {
        save(i % 2 ? 'B' : 'A');
        if (!(std::cout << '.' << std::flush))
            return 1;
    }
    return 0;
}

int saveOnce(char version)
{
    try {
        save(version);
        std::cout << "saved";
    } catch (const logbook::LogbookError &error) {
        std::cout << error.what();
    }
    return 0;
}

// After one byte on input, saves until `count` saves succeeded, each of the
// lines `linesOf` gives for the number of saves that succeeded before it.
int saveRepeatedly(int count, const std::function<logbook::LineList(int)> &linesOf)
{
    awaitGo();
    int saved = 0;
    int locked = 0;
    std::vector<std::string> others;
    for (int attempt = 0; saved < count && attempt < 1000 * count; ++attempt) {
        try {
            save(linesOf(saved));
            ++saved;
        } catch (const logbook::LogbookError &error) {
            if (isLockedOut(error.what()))
                ++locked;
            else
                others.emplace_back(error.what());
        }
    }
    std::cout << "saved " << saved << " locked " << locked << " other " << others.size() << '\n';
    for (const std::string &message : others)
        std::cout << message << '\n';
    return 0;
}

logbook::LineList tagged(const std::string &tag, int number)
{
    logbook::LineList lines = monthVersion('A');
    lines.append(tag + std::to_string(number));
    return lines;
}

int loadUntilInputEnds()
{
    awaitGo();
    // Reading blocks on every platform; a thread of its own sees the end.
    std::atomic<bool> inputEnded = false;
    std::thread watcher([&inputEnded] {
        while (std::cin.get() != std::char_traits<char>::eof()) {}
        inputEnded = true;
    });
    int whole = 0;
    int locked = 0;
    int torn = 0;
    int wholeCopies = 0;
    int tornCopies = 0;
    std::vector<std::string> others;
    for (int i = 0; i < maxLoads && !inputEnded; ++i) {
        for (const char *copy : {"log/leden.csv", "log/leden.txt"}) {
            const Copy state = readCopy(copy);
            wholeCopies += state == Copy::Whole;
            tornCopies += state == Copy::Torn;
        }
        try {
            const logbook::LineList lines = logbook::loadMonth(1);
            if (lines == monthVersion('A') || lines == monthVersion('B'))
                ++whole;
            else
                ++torn;
        } catch (const logbook::LogbookError &error) {
            if (std::string(error.what()) == logbook::unableToOpen("log/leden.oblak"))
                ++locked;
            else
                others.emplace_back(error.what());
        }
    }
    watcher.join();
    std::cout << "whole " << whole << " locked " << locked << " torn " << torn << " whole-copies " << wholeCopies
              << " torn-copies " << tornCopies << " other " << others.size() << '\n';
    for (const std::string &message : others)
        std::cout << message << '\n';
    return 0;
}

bool isVersion(const std::string &argument) { return argument == "A" || argument == "B"; }

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "loop")
        return saveAlternately();
    if (args.size() == 2 && args[0] == "save" && isVersion(args[1]))
        return saveOnce(args[1][0]);
    if (args.size() == 3 && args[0] == "saves" && isVersion(args[1]))
        return saveRepeatedly(std::stoi(args[2]), [version = args[1][0]](int) { return monthVersion(version); });
    if (args.size() == 1 && args[0] == "loads")
        return loadUntilInputEnds();
    if (args.size() == 3 && args[0] == "tagged")
        return saveRepeatedly(std::stoi(args[2]), [&tag = args[1]](int number) { return tagged(tag, number); });
    std::cerr << "usage: month_saver loop | save A|B | saves A|B <count> | loads | tagged <tag> <count>\n";
    return 2;
}
