// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The launcher of the installed program. The program reads log/ from the
// folder it is started in and never makes it, so the launcher makes the
// user's diary folder where it is missing and starts the program in it.
#include "launcher/diary_folder.h"
#include "launcher/launch.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

namespace {

// Started from the menu, standard error goes where nobody reads it, so the
// message is shown in a box as well.
int reportFailure(int &argc, char **argv, const QString &czech, const QString &english,
                  const fs::filesystem_error &failure)
{
    // The path as its bytes (UTF-8 on POSIX, whatever they are), the system's
    // message in its own code page.
    const std::u8string path = failure.path1().u8string();
    const QString text = czech + u'\n' + english + u"\n\n"_s
        + QString::fromUtf8(reinterpret_cast<const char *>(path.c_str()), static_cast<qsizetype>(path.size())) + u": "_s
        + QString::fromLocal8Bit(failure.code().message());
    std::fprintf(stderr, "oblakan-start: %s\n", text.toUtf8().constData());
    if (oblakan::launch::someoneCanSeeABox()) {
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
        const fs::path diary = oblakan::launch::diaryFolder();
        oblakan::prepareDiaryFolder(diary, oblakan::launch::templatesFolder());
        fs::current_path(diary);
    } catch (const fs::filesystem_error &failure) {
        return reportFailure(argc, argv, u"Složku deníku se nepodařilo připravit, Oblakan proto nelze spustit."_s,
                             u"The diary folder could not be set up, so Oblakan cannot start."_s, failure);
    }
    const std::error_code error = oblakan::launch::startProgram();
    if (!error)
        return EXIT_SUCCESS;
    return reportFailure(argc, argv, u"Program Oblakan se nepodařilo spustit."_s,
                         u"The Oblakan program could not be started."_s,
                         fs::filesystem_error("cannot start", oblakan::launch::programPath(), error));
}
