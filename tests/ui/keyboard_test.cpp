// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The main window from the keyboard alone: Tab and Shift+Tab between the
// controls, Space and Enter on the buttons, the arrows inside the list. Every
// key goes through the window, as a real key press does, to whatever has the
// focus.
#include "support/forms/main_window_helpers.h"
#include "ui/program_look.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using uitest::control;

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wholeEntryFromTheKeyboard();
    void listIsOneTabStop_data();
    void listIsOneTabStop();
    void logScreenFromTheKeyboard();

private:
    // Presses `key` and tells which control has the focus afterwards.
    QString press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses Tab `count` times and tells the controls the focus passed.
    QStringList tab(int count);
    // Types `text` key by key into whatever has the focus.
    void type(const QString &text);
    QString focused() const;

    QTableView *list() const { return control<QTableView>(form(), u"ListBox1"_s); }
    TForm1 &form() const { return *m_fixture->form; }

    std::unique_ptr<FormFixture> m_fixture;
};

void KeyboardTest::initTestCase() { applyProgramLook(); }

void KeyboardTest::init()
{
    m_fixture = std::make_unique<FormFixture>();
    QVERIFY(uitest::showForm(*m_fixture));
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

void KeyboardTest::cleanup() { m_fixture.reset(); }

QString KeyboardTest::focused() const
{
    const QWidget *widget = QApplication::focusWidget();
    return widget ? widget->objectName() : u"(none)"_s;
}

QString KeyboardTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form().windowHandle(), key, modifiers);
    return focused();
}

QStringList KeyboardTest::tab(int count)
{
    QStringList passed;
    for (int i = 0; i < count; ++i)
        passed.append(press(Qt::Key_Tab));
    return passed;
}

void KeyboardTest::type(const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, form().windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void KeyboardTest::wholeEntryFromTheKeyboard()
{
    m_fixture->writeLog(u"unor.oblak"_s, {});
    // The menu: the first month has the focus; Tab to "Únor", Space chooses it.
    QCOMPARE(focused(), u"Button4"_s);
    QCOMPARE(tab(1), QStringList{u"Button5"_s});
    QCOMPARE(press(Qt::Key_Space), u"Edit1"_s);
    QCOMPARE(form().mesic, 2);

    // Six fields with Tab between them, then on past the list, "Uložit" and
    // "Smazat" to "Přidat", and Space.
    const QStringList fields{u"15"_s, u"8:00"_s, u"-3"_s, u"2"_s, u"sníh"_s, u"ráno mlha"_s};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        type(fields.at(i));
        if (i + 1 < fields.size())
            QCOMPARE(press(Qt::Key_Tab), u"Edit"_s + QString::number(i + 2));
    }
    QCOMPARE(tab(4), (QStringList{u"ListBox1"_s, u"Button1"_s, u"Button2"_s, u"Button3"_s}));
    QCOMPARE(press(Qt::Key_Space), u"Edit1"_s);
    const QString first = u"15.2.     8:00         -3°C       2mm       sníh       ráno mlha"_s;
    QCOMPARE(uitest::rows(list()), QStringList{first});

    // A second line, added with Enter.
    type(u"16"_s);
    QCOMPARE(press(Qt::Key_Tab), u"Edit2"_s);
    type(u"9:30"_s);
    QCOMPARE(tab(8).last(), u"Button3"_s);
    QCOMPARE(press(Qt::Key_Enter), u"Edit1"_s);
    const QString second = u"16.2.     9:30         °C       mm              "_s;
    QCOMPARE(uitest::rows(list()), (QStringList{first, second}));
    QVERIFY(control(form(), u"Label12"_s)->isVisible());

    // "Uložit" with Enter writes both lines to the three files.
    QCOMPARE(tab(7).last(), u"Button1"_s);
    QCOMPARE(press(Qt::Key_Return), u"Button1"_s);
    const QByteArray both = (first + u"\r\n"_s + second + u"\r\n"_s).toUtf8();
    for (const QString &name : {u"unor.oblak"_s, u"unor.csv"_s, u"unor.txt"_s})
        QCOMPARE(m_fixture->readLog(name), both);
    QVERIFY(!control(form(), u"Label12"_s)->isVisible());

    // Back to the list, where the focus is on the first line: Down picks the
    // second, "Smazat" with Space asks and deletes it, "Uložit" with Space
    // saves the rest.
    QCOMPARE(press(Qt::Key_Tab, Qt::ShiftModifier), u"ListBox1"_s);
    QCOMPARE(press(Qt::Key_Down), u"ListBox1"_s);
    QCOMPARE(uitest::selectedRows(list()), QList<int>{1});
    QCOMPARE(tab(2), (QStringList{u"Button1"_s, u"Button2"_s}));
    m_fixture->dialogs.answers.push_back(true);
    press(Qt::Key_Space);
    QCOMPARE(m_fixture->dialogs.shown.size(), 1);
    QCOMPARE(uitest::rows(list()), QStringList{first});
    QCOMPARE(press(Qt::Key_Tab, Qt::ShiftModifier), u"Button1"_s);
    press(Qt::Key_Space);
    const QByteArray rest = (first + u"\r\n"_s).toUtf8();
    for (const QString &name : {u"unor.oblak"_s, u"unor.csv"_s, u"unor.txt"_s})
        QCOMPARE(m_fixture->readLog(name), rest);
    QCOMPARE(m_fixture->errorReport.messages, QStringList());
}

void KeyboardTest::listIsOneTabStop_data()
{
    QTest::addColumn<QString>("opener"); // the menu button that leads to the screen
    QTest::addColumn<QString>("month");  // the button that shows January there
    QTest::addColumn<QString>("before"); // the control Shift+Tab reaches from the list
    QTest::addColumn<QString>("after");  // the control Tab reaches from the list

    QTest::newRow("entry screen") << u"Button4"_s << QString() << u"Edit6"_s << u"Button1"_s;
    QTest::newRow("log screen") << u"Button16"_s << u"Button17"_s << u"Button29"_s << u"Button17"_s;
}

void KeyboardTest::listIsOneTabStop()
{
    QFETCH(QString, opener);
    QFETCH(QString, month);
    QFETCH(QString, before);
    QFETCH(QString, after);
    m_fixture->writeLog(u"leden.oblak"_s, "první\r\ndruhá\r\ntřetí\r\n");
    QVERIFY(uitest::click(control(form(), opener)));
    if (!month.isEmpty())
        QVERIFY(uitest::click(control(form(), month)));
    QCOMPARE(uitest::rows(list()).size(), 3);

    // The focus comes to the first line; the arrows choose among the lines.
    list()->setFocus(Qt::TabFocusReason);
    QCOMPARE(list()->currentIndex().row(), 0);
    QCOMPARE(press(Qt::Key_Down), u"ListBox1"_s);
    QCOMPARE(uitest::selectedRows(list()), QList<int>{1});
    // Tab leaves the list at once, and Shift+Tab comes back to it, and the line
    // "Smazat" would delete stays the one the arrows chose.
    QCOMPARE(press(Qt::Key_Tab), after);
    QCOMPARE(press(Qt::Key_Tab, Qt::ShiftModifier), u"ListBox1"_s);
    QCOMPARE(press(Qt::Key_Tab, Qt::ShiftModifier), before);
    QCOMPARE(press(Qt::Key_Tab), u"ListBox1"_s);
    QCOMPARE(uitest::selectedRows(list()), QList<int>{1});
    QCOMPARE(press(Qt::Key_Down), u"ListBox1"_s);
    QCOMPARE(uitest::selectedRows(list()), QList<int>{2});
    QCOMPARE(press(Qt::Key_Up), u"ListBox1"_s);
    QCOMPARE(press(Qt::Key_Up), u"ListBox1"_s);
    QCOMPARE(uitest::selectedRows(list()), QList<int>{0});
}

void KeyboardTest::logScreenFromTheKeyboard()
{
    m_fixture->writeLog(u"brezen.oblak"_s, "1.3.     7:00\r\n");
    // "Zobrazit logy" follows the twelve month buttons.
    QCOMPARE(focused(), u"Button4"_s);
    QCOMPARE(tab(12).last(), u"Button16"_s);
    QCOMPARE(press(Qt::Key_Space), u"Button17"_s);
    QVERIFY(control(form(), u"Button17"_s)->isVisible());

    QCOMPARE(tab(2), (QStringList{u"Button18"_s, u"Button19"_s}));
    press(Qt::Key_Space);
    QCOMPARE(uitest::rows(list()), QStringList{u"1.3.     7:00"_s});
    QVERIFY(list()->isVisible());
    QCOMPARE(form().mesic, 0);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
