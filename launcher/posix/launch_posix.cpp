// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "launcher/launch.h"

#include "launcher/diary_folder.h"
#include "launcher/launcher_paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace oblakan::launch {
namespace {

fs::path homeFolder()
{
    if (const char *home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    if (const passwd *user = ::getpwuid(::getuid());
        user != nullptr && user->pw_dir != nullptr && *user->pw_dir != '\0')
        return user->pw_dir;
    throw fs::filesystem_error("no home folder", fs::path(u8"~"),
                               std::make_error_code(std::errc::no_such_file_or_directory));
}

// Empty when xdg-user-dir is not installed or fails.
std::string askDocumentsFolder()
{
    FILE *answer = ::popen("xdg-user-dir DOCUMENTS 2>/dev/null", "re");
    if (answer == nullptr)
        return {};
    std::string text;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, answer)) > 0;)
        text.append(buffer, got);
    if (::pclose(answer) != 0)
        return {};
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

} // namespace

fs::path diaryFolder() { return chooseDiaryFolder(homeFolder(), askDocumentsFolder()); }

fs::path templatesFolder() { return templatesPath; }

fs::path programPath() { return oblakan::programPath; }

// Qt's offscreen and minimal platforms, and a session without a display, have
// no screen that anyone looks at.
bool someoneCanSeeABox()
{
    const std::string platform = isSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    if (platform.starts_with("offscreen") || platform.starts_with("minimal"))
        return false;
    return !platform.empty() || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

// The program takes the launcher's place, so it is the program that the
// desktop sees start, and "Zpět do menu" restarts it in the same folder.
std::error_code startProgram()
{
    char program[] = "oblakan";
    char *const arguments[] = {program, nullptr};
    ::execv(oblakan::programPath, arguments);
    return {errno, std::generic_category()};
}

} // namespace oblakan::launch
