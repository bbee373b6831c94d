// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The launcher of the installed program. The program reads log/ from the
// folder it is started in and never makes it, so the launcher makes the
// user's diary folder where it is missing and starts the program in it.
#include "launcher/diary_folder.h"
#include "launcher/launcher_paths.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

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

// Qt's offscreen and minimal platforms, and a session without a display, have
// no screen that anyone looks at: there the message goes to standard error only.
bool someoneCanSeeABox()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return false;
    return !platform.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Started from the menu, standard error goes where nobody reads it, so the
// message is shown in a box as well.
int reportFailure(int &argc, char **argv, const QString &czech, const QString &english,
                  const fs::filesystem_error &failure)
{
    const QString text = czech + u'\n' + english + u"\n\n"_s + QString::fromUtf8(failure.path1().c_str()) + u": "_s
        + QString::fromStdString(failure.code().message());
    std::fprintf(stderr, "oblakan-start: %s\n", text.toUtf8().constData());
    if (someoneCanSeeABox()) {
        QApplication application(argc, argv);
        QApplication::setWindowIcon(QIcon::fromTheme(u"oblakan"_s));
        QMessageBox::critical(nullptr, u"Oblakan"_s, text);
    }
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1) {
        std::fprintf(stderr, "usage: oblakan-start\n(it takes no arguments; see oblakan-start(1))\n");
        return 2;
    }
    try {
        const fs::path diary = oblakan::chooseDiaryFolder(homeFolder(), askDocumentsFolder());
        oblakan::prepareDiaryFolder(diary, oblakan::templatesPath);
        if (::chdir(diary.c_str()) != 0)
            throw fs::filesystem_error("cannot enter", diary, std::error_code(errno, std::generic_category()));
    } catch (const fs::filesystem_error &failure) {
        return reportFailure(argc, argv, u"Složku deníku se nepodařilo připravit, Oblakan proto nelze spustit."_s,
                             u"The diary folder could not be set up, so Oblakan cannot start."_s, failure);
    }
    // The program takes the launcher's place, so it is the program that the
    // desktop sees start, and "Zpět do menu" restarts it in the same folder.
    char program[] = "oblakan";
    char *const arguments[] = {program, nullptr};
    ::execv(oblakan::programPath, arguments);
    const fs::filesystem_error failure("cannot start", fs::path(oblakan::programPath),
                                       std::error_code(errno, std::generic_category()));
    return reportFailure(argc, argv, u"Program Oblakan se nepodařilo spustit."_s,
                         u"The Oblakan program could not be started."_s, failure);
}
