// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Every state a save on the entry screen replaces, kept whole in zálohy/: the
// month as it was before a delete and before an add, and, after the month's
// files failed to load, the files nobody has seen, or, where they can be
// neither kept nor moved, the save changes nothing. Checked as a user does
// it, from the month button to "Uložit", and byte for byte on disk.
#include "support/forms/main_window_helpers.h"
#include "ui/program_look.h"
#include "unreadable_primary.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using uitest::control;

namespace {

// The fixture's clock reads 16 December 2026, 9:05:07 UTC.
const QString stamp = u".2026-12-16-0905UTC"_s;
const QByteArray savedLine = "3.2.     7:00         -1°C       0mm       mlha       \r\n";

// Every file under `folder` of the working folder with its bytes; a folder
// inside shows as its files.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        // A file kept as it was may be one its user could not read.
        file.setPermissions(file.permissions() | QFileDevice::ReadOwner);
        files.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

} // namespace

class KeptStatesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }
    void init();
    void cleanup() { m_fixture.reset(); }

    void saveKeepsTheFilesThatFailedToLoad_data();
    void saveKeepsTheFilesThatFailedToLoad();
    void aFileThatCannotBeKeptIsNotReplaced();
    void filesThatComeBackAfterAFailedSaveAreKept();
    void theMonthStaysUnreadUntilASaveGoesThrough();
    void aMonthThatLoadedIsSavedWithNoCopy();
    void everySaveKeepsTheStateItReplaces();

private:
    // February chosen on the menu, a line typed and added, then "Uložit".
    [[nodiscard]] bool chooseFebruaryAddAndSave();
    [[nodiscard]] bool save() { return uitest::click(button("Button1")); }

    QPushButton *button(const char *name) const
    {
        return control<QPushButton>(*m_fixture->form, QString::fromLatin1(name));
    }
    QLineEdit *field(int number) const
    {
        return control<QLineEdit>(*m_fixture->form, u"Edit"_s + QString::number(number));
    }
    void writeFebruary(const QByteArray &bytes) const
    {
        for (const QString &name : {u"unor.oblak"_s, u"unor.csv"_s, u"unor.txt"_s})
            m_fixture->writeLog(name, bytes);
    }
    // February's three files, alike, kept once in zálohy/.
    static QMap<QString, QByteArray> februaryKept(const QByteArray &bytes)
    {
        return {{u"zálohy/unor.oblak"_s + stamp, bytes}};
    }
    QMap<QString, QByteArray> februaryJustSaved() const
    {
        return {{u"log/unor.oblak"_s, savedLine}, {u"log/unor.csv"_s, savedLine}, {u"log/unor.txt"_s, savedLine}};
    }

    std::unique_ptr<FormFixture> m_fixture;
};

void KeptStatesTest::init()
{
    m_fixture = std::make_unique<FormFixture>();
    QVERIFY(uitest::showForm(*m_fixture));
}

bool KeptStatesTest::chooseFebruaryAddAndSave()
{
    if (!uitest::click(button("Button5")))
        return false;
    const QStringList texts{u"3"_s, u"7:00"_s, u"-1"_s, u"0"_s, u"mlha"_s, QString()};
    for (int i = 0; i < texts.size(); ++i) {
        if (!uitest::click(field(i + 1)))
            return false;
        uitest::type(field(i + 1), texts.at(i));
    }
    return uitest::click(button("Button3")) && save();
}

void KeptStatesTest::saveKeepsTheFilesThatFailedToLoad_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("kept"); // the month's files kept in zálohy/, by their own names

    QTest::newRow("a folder in place of the primary")
        << u"folder"_s << u"Unable to open file \"log/unor.oblak\""_s
        << QStringList{u"unor.oblak/uvnitř.txt"_s, u"unor.csv"_s, u"unor.txt"_s};
    QTest::newRow("the primary missing, its copies there")
        << u"missing"_s << u"Unable to open file \"log/unor.oblak\""_s << QStringList{u"unor.csv"_s, u"unor.txt"_s};
    if (UnreadablePrimary::keptWhileHeld)
        QTest::newRow(UnreadablePrimary::name) << u"system"_s << u"Unable to open file \"log/unor.oblak\""_s
                                               << QStringList{u"unor.oblak"_s, u"unor.csv"_s, u"unor.txt"_s};
}

void KeptStatesTest::saveKeepsTheFilesThatFailedToLoad()
{
    QFETCH(QString, way);
    QFETCH(QString, error);
    QFETCH(QStringList, kept);
    const QByteArray old = "1.2.     8:00         -5°C       1mm       sníh       \r\n\xff\xfe\r\n";
    const QByteArray inside = "nikdo nečetl\r\n";
    if (way == u"folder"_s) {
        QVERIFY(QDir(m_fixture->logPath(QString())).mkdir(u"unor.oblak"_s));
        m_fixture->writeLog(u"unor.oblak/uvnitř.txt"_s, inside);
    } else if (way == u"system"_s) {
        m_fixture->writeLog(u"unor.oblak"_s, old);
    }
    m_fixture->writeLog(u"unor.csv"_s, old + "csv");
    m_fixture->writeLog(u"unor.txt"_s, old + "txt");
    m_fixture->writeLog(u"leden.oblak"_s, "January stays\r\n");

    {
        std::optional<UnreadablePrimary> unreadable;
        if (way == u"system"_s) {
            unreadable.emplace(m_fixture->logPath(u"unor.oblak"_s));
            QVERIFY(unreadable->made());
        }
        QVERIFY(chooseFebruaryAddAndSave());
    }
    // A second save replaces only what the first one wrote.
    QVERIFY(save());

    QCOMPARE(m_fixture->errorReport.messages, QStringList{error});
    const QMap<QString, QByteArray> contents{{u"unor.oblak"_s, old},
                                             {u"unor.oblak/uvnitř.txt"_s, inside},
                                             {u"unor.csv"_s, old + "csv"},
                                             {u"unor.txt"_s, old + "txt"}};
    QMap<QString, QByteArray> expectedCopies;
    for (const QString &name : kept) {
        const qsizetype slash = name.indexOf(u'/');
        const QString copy = slash < 0 ? QString(name + stamp) : QString(name.left(slash) + stamp + name.mid(slash));
        expectedCopies.insert(u"zálohy/"_s + copy, contents.value(name));
    }
    QCOMPARE(filesUnder(u"zálohy"_s), expectedCopies);
    QMap<QString, QByteArray> log = februaryJustSaved();
    log.insert(u"log/leden.oblak"_s, "January stays\r\n");
    QCOMPARE(filesUnder(u"log"_s), log);
}

void KeptStatesTest::aFileThatCannotBeKeptIsNotReplaced()
{
    if (UnreadablePrimary::keptWhileHeld)
        QSKIP("here every unreadable primary can be kept");
    const QByteArray old = "1.2. nikdo nečetl\r\n";
    writeFebruary(old);
    const QMap<QString, QByteArray> before = filesUnder(u"log"_s);
    {
        UnreadablePrimary unreadable(m_fixture->logPath(u"unor.oblak"_s));
        QVERIFY(unreadable.made());
        QVERIFY(chooseFebruaryAddAndSave());
        QCOMPARE(
            m_fixture->errorReport.messages,
            (QStringList{u"Unable to open file \"log/unor.oblak\""_s, u"Unable to create file \"log/unor.oblak\""_s}));
        QVERIFY(!QFileInfo::exists(u"zálohy"_s));
        QVERIFY(control(*m_fixture->form, u"Label12"_s)->isVisible());
    }
    QCOMPARE(filesUnder(u"log"_s), before);

    // Once the other program lets go, the same save goes through.
    QVERIFY(save());
    QCOMPARE(m_fixture->errorReport.messages.size(), 2);
    QCOMPARE(filesUnder(u"zálohy"_s), februaryKept(old));
    QCOMPARE(filesUnder(u"log"_s), februaryJustSaved());
}

void KeptStatesTest::filesThatComeBackAfterAFailedSaveAreKept()
{
    // The diary on a stick that dropped out: no log/ to load from or save to.
    QVERIFY(QDir(m_fixture->folder.path()).rmdir(u"log"_s));
    QVERIFY(chooseFebruaryAddAndSave());
    QCOMPARE(m_fixture->errorReport.messages,
             (QStringList{u"Unable to open file \"log/unor.oblak\""_s, u"Unable to create file \"log/unor.oblak\""_s}));

    // Back again, with the month's lines that were never shown.
    const QByteArray old = "1.2. nikdo nečetl\r\n";
    QVERIFY(QDir(m_fixture->folder.path()).mkdir(u"log"_s));
    writeFebruary(old);
    QVERIFY(save());

    QCOMPARE(m_fixture->errorReport.messages.size(), 2);
    QCOMPARE(filesUnder(u"zálohy"_s), februaryKept(old));
    QCOMPARE(filesUnder(u"log"_s), februaryJustSaved());
}

void KeptStatesTest::theMonthStaysUnreadUntilASaveGoesThrough()
{
    QVERIFY(QDir(m_fixture->folder.path()).rmdir(u"log"_s));
    QVERIFY(chooseFebruaryAddAndSave());
    QCOMPARE(m_fixture->errorReport.messages.size(), 2);

    // Back with a folder where the primary goes, which only a month that was
    // never read moves aside.
    QVERIFY(QDir(m_fixture->folder.path()).mkpath(u"log/unor.oblak"_s));
    m_fixture->writeLog(u"unor.oblak/konflikt.txt"_s, "z jiného počítače\r\n");
    QVERIFY(save());

    QCOMPARE(m_fixture->errorReport.messages.size(), 2);
    QCOMPARE(
        filesUnder(u"zálohy"_s),
        (QMap<QString, QByteArray>{{u"zálohy/unor.oblak"_s + stamp + u"/konflikt.txt"_s, "z jiného počítače\r\n"}}));
    QCOMPARE(filesUnder(u"log"_s), februaryJustSaved());
}

void KeptStatesTest::aMonthThatLoadedIsSavedWithNoCopy()
{
    // An empty month file holds nothing to keep.
    writeFebruary(QByteArray());

    QVERIFY(chooseFebruaryAddAndSave());

    QVERIFY(m_fixture->errorReport.messages.isEmpty());
    QVERIFY(!QFileInfo::exists(u"zálohy"_s));
    QCOMPARE(filesUnder(u"log"_s), februaryJustSaved());
}

void KeptStatesTest::everySaveKeepsTheStateItReplaces()
{
    const QByteArray first = "1.1.     7:00         -2°C       0mm       jasno       \r\n";
    const QByteArray second = "2.1.     7:00         -4°C       1mm       sníh       \r\n";
    const QByteArray added = "3.1.     7:00         -1°C       0mm       mlha       \r\n";
    for (const QString &name : {u"leden.oblak"_s, u"leden.csv"_s, u"leden.txt"_s})
        m_fixture->writeLog(name, first + second);
    QVERIFY(uitest::click(button("Button4")));

    // The first line deleted and saved, a line added and saved a minute later,
    // then saved again unchanged.
    auto *list = control<QTableView>(*m_fixture->form, u"ListBox1"_s);
    QVERIFY(uitest::clickRow(list, 0));
    m_fixture->dialogs.answers = {true};
    QVERIFY(uitest::click(button("Button2")));
    QVERIFY(save());
    m_fixture->clock.time = m_fixture->clock.time.addSecs(60);
    const QStringList texts{u"3"_s, u"7:00"_s, u"-1"_s, u"0"_s, u"mlha"_s, QString()};
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY(uitest::click(field(i + 1)));
        uitest::type(field(i + 1), texts.at(i));
    }
    QVERIFY(uitest::click(button("Button3")));
    QVERIFY(save());
    QVERIFY(save());

    QVERIFY(m_fixture->errorReport.messages.isEmpty());
    QCOMPARE(filesUnder(u"zálohy"_s),
             (QMap<QString, QByteArray>{{u"zálohy/leden.oblak.2026-12-16-0905UTC"_s, first + second},
                                        {u"zálohy/leden.oblak.2026-12-16-0906UTC"_s, second}}));
    const QByteArray saved = second + added;
    QCOMPARE(filesUnder(u"log"_s),
             (QMap<QString, QByteArray>{
                 {u"log/leden.csv"_s, saved}, {u"log/leden.oblak"_s, saved}, {u"log/leden.txt"_s, saved}}));
}

QTEST_MAIN(KeptStatesTest)
#include "kept_states_test.moc"
