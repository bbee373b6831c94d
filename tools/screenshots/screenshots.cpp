// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Renders the program's windows and dialogs offscreen into PNG files, one per
// screen or window, for the README and for checking the layout by eye.
#include "app/error_report_box.h"
#include "logbook/month_log.h"
#include "logbook/record_line.h"
#include "support/fakes/fakes.h"
#include "ui/dialogs.h"
#include "ui/program_look.h"
#include "ui/toolkit_translation.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/unit4.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// January's saved lines, as the program writes them.
const QByteArray januaryLog = "1.1.     7:00         -5°C       0mm       jasno       ranní mráz\r\n"
                              "2.1.     7:15         -2°C       3mm       sněžení       čerstvý sníh 5 cm\r\n"
                              "3.1.     14:00         1°C       0mm       zataženo       \r\n";

// A July as an observer keeps it: read at 7, 14 and 21 o'clock, for ten days
// at 8, 15 and 22 by the summer clock, twice on two days, not on three.
QByteArray julyLog()
{
    struct Day {
        int day;
        std::array<const char *, 3> hours;
        std::array<const char *, 3> temperatures;
        const char *precipitation;
        const char *weather;
        const char *notes;
    };
    static constexpr std::array<const char *, 3> winterHours{"7:00", "14:00", "21:00"};
    static constexpr std::array<const char *, 3> summerHours{"8:00", "15:00", "22:00"};
    QByteArray log;
    for (int day = 1; day <= 31; ++day) {
        if (day == 9 || day == 10 || day == 27)
            continue;
        const bool summerClock = day >= 12 && day <= 21;
        const int warmth = (day * 7) % 9;
        const std::array<std::string, 3> temperatures{std::to_string(13 + warmth) + ",5", std::to_string(22 + warmth),
                                                      std::to_string(16 + warmth) + ",2"};
        const std::string precipitation = day % 6 == 0 ? "4,2" : (day % 4 == 0 ? "0,3" : "0");
        const std::array<const char *, 3> weather{"jasno", day % 6 == 0 ? "bouřka" : "polojasno", "skoro jasno"};
        const int readings = day == 24 || day == 25 ? 2 : 3;
        for (int i = 0; i < readings; ++i) {
            const std::string dayText = std::to_string(day);
            const std::string precipitationText = i == 0 ? precipitation : std::string();
            log += logbook::recordLine({dayText, (summerClock ? summerHours : winterHours)[static_cast<std::size_t>(i)],
                                        temperatures[static_cast<std::size_t>(i)], precipitationText,
                                        weather[static_cast<std::size_t>(i)], day == 6 && i == 1 ? "kroupy 5 mm" : ""},
                                       7);
            log += "\r\n";
        }
    }
    return log;
}

// What every picture shares: a working folder with January's and July's logs
// and the other months empty, the stand-ins the windows need, and the folder the files go to.
class Studio {
public:
    explicit Studio(QString outputFolder) : m_outputFolder(std::move(outputFolder)) {}

    bool prepareLogFolder();
    std::unique_ptr<TForm1> newMainWindow();
    void save(QWidget *widget, const QString &name);
    // Saves one of the overview's exports as `name` beside the pictures, by
    // its button, and runs the event loop until it is written.
    void saveExport(TForm4 &overview, const char *button, const QString &name);
    Dialogs &dialogs() { return m_dialogs; }
    ErrorReport &errorReport() { return m_errorReport; }
    // A failure means a picture would not show what it claims to.
    bool succeeded() const { return m_writeFailures == 0 && m_errorReport.messages.isEmpty(); }

private:
    QString m_outputFolder;
    QTemporaryDir m_workingFolder;
    // No dialog is answered, nothing is started, and the clock stands still.
    ScriptedDialogs m_dialogs;
    RecordingErrorReport m_errorReport;
    RecordingLauncher m_launcher;
    FixedBrowser m_browser;
    FixedClock m_clock;
    int m_writeFailures = 0;
};

bool Studio::prepareLogFolder()
{
    // The report's header names the diary's folder.
    const QString diary = m_workingFolder.filePath(u"Počasí 2026"_s);
    if (!m_workingFolder.isValid() || !QDir().mkpath(diary + u"/log"_s) || !QDir::setCurrent(diary))
        return false;
    QFile january(u"log/leden.oblak"_s);
    if (!january.open(QIODevice::WriteOnly) || january.write(januaryLog) != januaryLog.size())
        return false;
    QFile july(u"log/cervenec.oblak"_s);
    if (!july.open(QIODevice::WriteOnly) || july.write(julyLog()) != julyLog().size())
        return false;
    // Every other month empty, as a new diary has them.
    for (const char *stem :
         {"unor", "brezen", "duben", "kveten", "cerven", "srpen", "zari", "rijen", "listopad", "prosinec"}) {
        QFile month(u"log/"_s + QString::fromLatin1(stem) + u".oblak"_s);
        if (!month.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

std::unique_ptr<TForm1> Studio::newMainWindow()
{
    auto form = std::make_unique<TForm1>(Form1Services{m_dialogs, m_errorReport, m_launcher, m_browser, m_clock,
                                                       ClockFormat::fromLocale(QLocale()), [] {},
                                                       u"https://www.facebook.com/oblakan"_s});
    form->show();
    return form;
}

void Studio::save(QWidget *widget, const QString &name)
{
    widget->show();
    // Under Wine a window gets its size and lays itself out some events
    // after it is shown.
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QString path = m_outputFolder + u'/' + name + u".png"_s;
    if (widget->grab().save(path)) {
        std::printf("%s\n", qPrintable(path));
    } else {
        ++m_writeFailures;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

void Studio::saveExport(TForm4 &overview, const char *button, const QString &name)
{
    const QString path = m_outputFolder + u'/' + name;
    m_dialogs.savePaths = {path};
    overview.findChild<QPushButton *>(QString::fromLatin1(button))->click();
    while (overview.writingWorkbook())
        QCoreApplication::processEvents();
    if (QFile::exists(path)) {
        std::printf("%s\n", qPrintable(path));
    } else {
        ++m_writeFailures;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

void tick(TForm1 &form) { QMetaObject::invokeMethod(form.findChild<QTimer *>(u"Timer1"_s), "timeout"); }

void click(TForm1 &form, const char *button) { form.findChild<QPushButton *>(QString::fromLatin1(button))->click(); }

void type(TForm1 &form, const char *edit, const QString &text)
{
    form.findChild<QLineEdit *>(QString::fromLatin1(edit))->setText(text);
}

void hoverOverBadge(TForm1 &form)
{
    QWidget *badge = form.findChild<QLabel *>(u"Image1"_s);
    const QPointF at = QRectF(badge->rect()).center();
    QMouseEvent move(QEvent::MouseMove, at, badge->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(badge, &move);
}

void pictureMainWindow(Studio &studio)
{
    auto menu = studio.newMainWindow();
    studio.save(menu.get(), u"menu-at-start"_s);
    tick(*menu);
    studio.save(menu.get(), u"menu"_s);
    hoverOverBadge(*menu);
    studio.save(menu.get(), u"licence-bubble"_s);

    auto entry = studio.newMainWindow();
    tick(*entry);
    click(*entry, "Button4");
    const QStringList observation{u"4"_s, u"7:30"_s, u"-8"_s, u"12"_s, u"vánice"_s, u"závěje, ledovka"_s};
    const char *const edits[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    for (int i = 0; i < observation.size(); ++i)
        type(*entry, edits[i], observation[i]);
    click(*entry, "Button3");
    type(*entry, "Edit1", u"5"_s);
    type(*entry, "Edit2", u"8:00"_s);
    studio.save(entry.get(), u"entry"_s);

    auto log = studio.newMainWindow();
    tick(*log);
    click(*log, "Button16");
    click(*log, "Button17");
    studio.save(log.get(), u"log"_s);
    click(*log, "Button18");
    studio.save(log.get(), u"no-records"_s);
}

void pictureSideWindows(Studio &studio)
{
    TForm2 help;
    studio.save(&help, u"help"_s);
    TForm3 calendar;
    studio.save(&calendar, u"calendar"_s);
    // The main window, unseen, is where the overview takes a state back.
    auto owner = studio.newMainWindow();
    owner->hide();
    TForm4 overview(studio.dialogs(), studio.errorReport(), *owner);
    overview.refresh(7);
    while (overview.reading())
        QCoreApplication::processEvents();
    studio.save(&overview, u"overview"_s);
    overview.findChild<QTabWidget *>(u"Pages"_s)->setCurrentIndex(1);
    studio.save(&overview, u"overview-chart"_s);
    // The report and the workbook as the observer saves them; run.sh turns
    // the report's pages and the workbook's first sheet into pictures.
    studio.saveExport(overview, "SavePdf", u"report.pdf"_s);
    studio.saveExport(overview, "SaveWorkbook", u"workbook.xlsx"_s);
#ifndef Q_OS_WIN
    // Qt's own save dialog, in Czech as the program shows it on Debian (on
    // Windows the save dialog is the system's).
    QFileDialog save(&overview, u"Uložit výkaz"_s, QDir::current().filePath(u"oblakan-výkaz.pdf"_s),
                     u"Dokument PDF (*.pdf)"_s);
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.selectFile(u"oblakan-výkaz.pdf"_s);
    studio.save(&save, u"save-dialog"_s);
#endif
    // Two of July's lines deleted by mistake and saved: the state before is
    // kept, and the page shows the lines it has.
    logbook::LineList fewer = logbook::loadMonth(7);
    fewer.erase(5);
    fewer.erase(5);
    logbook::saveMonth(7, fewer, {"2026-12-16-0905UTC"});
    overview.refresh(7);
    while (overview.reading())
        QCoreApplication::processEvents();
    overview.findChild<QTabWidget *>(u"Pages"_s)->setCurrentWidget(overview.findChild<QWidget *>(u"KeptStates"_s));
    studio.save(&overview, u"overview-kept-states"_s);
}

void pictureDialogs(Studio &studio)
{
    auto owner = studio.newMainWindow();
    studio.save(makeConfirmationBox(owner.get(), u"Opravdu smazat záznam?"_s).get(), u"confirmation-delete"_s);
    studio.save(makeConfirmationBox(owner.get(),
                                    u"Opravdu zpět do menu? Stisknutím na Yes se aplikace restartuje ! "
                                    "Před návratem zkontrolujte uložení vašich položek !!"_s)
                    .get(),
                u"confirmation-restart"_s);
    // As the program shows it: it goes on after the message rather than ending.
    studio.save(makeMessageBox(owner.get(), u"Nevyplněny všechny pole !"_s).get(), u"message"_s);
    studio.save(
        makeErrorReportBox(owner.get(), ErrorReportBox::reportText(u"Unable to open file \"log/leden.oblak\""_s)).get(),
        u"error-report"_s);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The same look as the program itself.
    applyProgramLook();
    installToolkitTranslation(application);
    // Pictured as a Czech observer sees it: the clock and the calendar follow
    // the regional settings.
    QLocale::setDefault(QLocale(u"cs_CZ"_s));
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString outputFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(outputFolder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    Studio studio(outputFolder);
    if (!studio.prepareLogFolder()) {
        std::fprintf(stderr, "cannot prepare a working folder with log/\n");
        return 1;
    }
    pictureMainWindow(studio);
    pictureSideWindows(studio);
    pictureDialogs(studio);
    return studio.succeeded() ? 0 : 1;
}
