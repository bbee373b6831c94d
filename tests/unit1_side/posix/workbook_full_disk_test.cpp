// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The workbook's scratch files filling the disk, as a limit on the size of
// the files the process writes (RLIMIT_FSIZE) makes them: the C library's
// writes into them fail, which libxlsxwriter does not check, and the overview
// says so instead of saving a workbook short of its rows.
#include "logbook/record_line.h"
#include "support/forms/main_window_helpers.h"
#include "ui/program_look.h"
#include "ui/unit4.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// The file size limit lowered while it lives, a write beyond it failing
// (EFBIG) instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit lowered = m_before;
        lowered.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool set() const { return m_set; }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
    bool m_set = false;
};

} // namespace

class WorkbookFullDiskTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }
    void aFullDiskUnderTheScratchFilesIsTold();
};

void WorkbookFullDiskTest::aFullDiskUnderTheScratchFilesIsTold()
{
    // Twice the lines written at one turn, a sheet of rows of some 400 KB.
    QByteArray january;
    for (std::size_t line = 0; line < 2 * TForm4::workbookLinesPerTurn; ++line)
        january += QByteArray::fromStdString(
                       logbook::recordLine({std::to_string(line % 31 + 1), "7:00", "1", "0", "jasno", "ranní mráz"}, 1))
            + "\r\n";
    FormFixture fixture;
    TForm4 *overview = uitest::openOverviewOnJanuary(fixture, january);
    QVERIFY(overview);
    const QString path = QDir(fixture.folder.path()).filePath(u"sešit.xlsx"_s);
    fixture.dialogs.savePaths = {path};
    {
        // More than the workbook itself takes, less than its sheet's rows.
        const FileSizeLimit limit(64 * 1024);
        QVERIFY(limit.set());
        QVERIFY(uitest::click(overview->findChild<QPushButton *>(u"SaveWorkbook"_s)));
        QVERIFY(QTest::qWaitFor([overview] { return !overview->writingWorkbook(); }));
    }
    QCOMPARE(fixture.dialogs.shown.size(), 1);
    QCOMPARE(fixture.dialogs.shown.first().text, u"Soubor se nepodařilo uložit: Stream write error."_s);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(overview->findChild<QPushButton *>(u"SaveWorkbook"_s)->isEnabled());
}

QTEST_MAIN(WorkbookFullDiskTest)
#include "workbook_full_disk_test.moc"
