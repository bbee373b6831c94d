// The program's start-up, built as app/project1.cpp builds it (same font, same
// services, same three windows from the same classes), ending at the main
// window's first paint.
#include "quit_on_first_paint.h"

#include "build_settings.h"
#include "clock.h"
#include "default_font.h"
#include "dialogs.h"
#include "error_report.h"
#include "process_launcher.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(defaultDialogFont());

    MessageBoxDialogs dialogs;
    ErrorReport errorReport(dialogs, [] { std::_Exit(0); });
    SystemProcessLauncher launcher;
    const SystemClock clock;

    TForm1 Form1({dialogs, errorReport, launcher, clock, ClockFormat::fromLocale(QLocale::system()),
                  [] { QCoreApplication::quit(); }, QString::fromUtf8(oblakan::facebookUrl)});
    TForm2 Form2(&Form1);
    TForm3 Form3(&Form1);
    Form1.setSideWindows(&Form2, &Form3);
    QuitOnFirstPaint quit(Form1);
    Form1.show();
    return QApplication::exec();
}
