// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The program's real dialogs: how each box looks, and what each answer gives
// back, with the modal box answered through its own keys and buttons.
#include "support/forms/pointer_click.h"
#include "ui/dialogs.h"
#include "ui/toolkit_translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Chooses which box a data row is about: makeBox() turns it into a box to look at, answers() into
// the blocking MessageBoxDialogs call.
enum class Kind { Confirmation, Message, ErrorReport };
// ClickFirst and ClickSecond are places in the row as sorted from left to right, not button roles:
// for a confirmation, ClickSecond presses "&No".
enum class Answer { Enter, Escape, ClickFirst, ClickSecond, Close };
// What a box's function gives back; the message box gives nothing.
enum class Result { Yes, No, Nothing };

// How each kind of box looks: its title, icon and buttons left to right.
struct Look {
    QString title;
    QMessageBox::Icon icon;
    QStringList buttons;
};

// The look answers() expects of the box its answerer met. boxes_data() states the same titles,
// icons and buttons for boxes() on its own, so a change of design has to be made in both.
Look lookOf(Kind kind)
{
    switch (kind) {
    case Kind::Confirmation:
        return {u"Confirmation"_s, QMessageBox::Question, {u"&Yes"_s, u"&No"_s}};
    case Kind::Message:
        return {u"ui_dialogs_test"_s, QMessageBox::NoIcon, {u"&OK"_s}};
    case Kind::ErrorReport:
        return {u"ui_dialogs_test"_s, QMessageBox::Critical, {u"&OK"_s, u"Cancel"_s}};
    }
    return {};
}

// Builds the box without a parent and without showing it; the caller owns it. Unlike the calls in
// answers(), nothing blocks here, so boxes() can examine the box directly.
std::unique_ptr<QMessageBox> makeBox(Kind kind, const QString &text)
{
    switch (kind) {
    case Kind::Confirmation:
        return makeConfirmationBox(nullptr, text);
    case Kind::Message:
        return makeMessageBox(nullptr, text);
    case Kind::ErrorReport:
        return makeErrorReportBox(nullptr, text);
    }
    return {};
}

// The buttons as the user sees them, left to right.
QList<QAbstractButton *> buttonsInRow(const QMessageBox &box)
{
    // QMessageBox gives its buttons in no promised screen order, and the platform's style decides
    // where each one goes, so they are sorted by their global x. The positions only mean something
    // once the box is shown and laid out.
    QList<QAbstractButton *> buttons = box.buttons();
    std::sort(buttons.begin(), buttons.end(), [](const QAbstractButton *a, const QAbstractButton *b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    return buttons;
}

QStringList texts(const QList<QAbstractButton *> &buttons)
{
    QStringList result;
    for (const QAbstractButton *button : buttons)
        result.append(button->text());
    return result;
}

// Answers the next modal box once it is up; what the box showed is kept for
// the test. Every wait is bounded: a box still up after the limit (one that
// ignores its answer, say) is closed by force and the test told, so it fails
// instead of hanging.
class ModalAnswerer : public QObject {
public:
    // Has to be constructed before the call that opens the box, as that call blocks: both timers
    // then fire inside the box's own event loop. The ten seconds count from here, so they cover
    // waiting for the box as well as waiting for it to go.
    explicit ModalAnswerer(Answer answer) : m_answer(answer)
    {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, [this] { tryAnswer(); });
        m_poll.start();
        m_limit.setSingleShot(true);
        m_limit.setInterval(10'000);
        connect(&m_limit, &QTimer::timeout, this, [this] { giveUp(); });
        m_limit.start();
    }

    // Copies taken while the box was up, since the test reads them after the blocking call has
    // returned.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    // Set once a box was found and read, before its answer is given. A box that then ignores the
    // answer leaves both this and timedOut true.
    bool answered = false;
    bool timedOut = false;

private:
    void tryAnswer()
    {
        // Null until a message box is the active modal widget; the poll then simply tries again 10
        // ms later.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // One answer per answerer: another tick would answer the same box again. The limit timer
        // is left running, and it is what catches a box that stays up.
        m_poll.stop();
        // Everything is read before the answer is given, because the answer may hide the box and
        // the button order depends on where the buttons are on screen.
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        const QList<QAbstractButton *> row = buttonsInRow(*box);
        buttons = texts(row);
        answered = true;
        switch (m_answer) {
        case Answer::Enter:
            // Sent to the box, not to a button, so it is the dialog's own handling of Return that
            // picks the default button.
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Answer::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Answer::ClickFirst:
            // The size is checked first, so at(0) is never reached on an empty row. A click that
            // cannot be delivered ends the box at once instead of waiting out the limit.
            if (row.size() < 1 || !testsupport::clickThroughWindow(row.at(0)))
                giveUp();
            break;
        case Answer::ClickSecond:
            if (row.size() < 2 || !testsupport::clickThroughWindow(row.at(1)))
                giveUp();
            break;
        case Answer::Close:
            box->close();
            break;
        }
    }

    // Reached from the limit timer, or from tryAnswer() when a click fails. With no modal dialog
    // up it only records the failure; otherwise ending the dialog lets the blocked call return,
    // and answers() then fails on timedOut.
    void giveUp()
    {
        m_poll.stop();
        timedOut = true;
        // Cast to QDialog rather than QMessageBox, so that another kind of modal dialog in the way
        // is closed too.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Rejected);
    }

    Answer m_answer;
    QTimer m_poll;
    QTimer m_limit;
};

} // namespace

// Lets the data tables carry these enums as column types. The macro must stand at global scope, so
// it comes after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Result)

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // As the program starts: Qt's own words in Czech, the boxes' as designed.
    void initTestCase() { QVERIFY(installToolkitTranslation(*QCoreApplication::instance())); }
    void programTitleIsTheExecutableBaseName();
    void qtsOwnWordsAreCzech();
    // Qt Test runs boxes() once for each row of boxes_data(), matching them by name; answers() and
    // answers_data() pair up the same way.
    void boxes_data();
    void boxes();
    void answers_data();
    void answers();
};

// The same literal title is expected in lookOf() and boxes_data(), so renaming the test executable
// means changing all three.
void DialogsTest::programTitleIsTheExecutableBaseName() { QCOMPARE(programTitle(), u"ui_dialogs_test"_s); }

void DialogsTest::qtsOwnWordsAreCzech()
{
    // An edit field's menu, without the shortcuts after its words.
    QLineEdit field;
    // The caller owns the menu this creates.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList words;
    for (const QAction *action : menu->actions())
        words.append(action->text().section(u'\t', 0, 0));
    // The empty strings are the menu's separators, which have no text.
    QCOMPARE(words,
             (QStringList{u"&Zpět"_s, u"&Znovu"_s, QString(), u"&Vyjmout"_s, u"&Kopírovat"_s, u"&Vložit"_s, u"Smazat"_s,
                          QString(), u"Vybrat vše"_s}));

#ifndef Q_OS_WIN
    // The save dialog is Qt's own here (on Windows it is the system's): its
    // buttons, read while it is open, then cancelled.
    QStringList buttons;
    // Queued before chooseSaveFile() blocks, so it runs inside the dialog's event loop. `buttons`
    // may be captured by reference because it outlives that call.
    QTimer::singleShot(0, [&buttons] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            buttons.append(button->text());
        dialog->reject();
    });
    MessageBoxDialogs dialogs;
    QCOMPARE(dialogs.chooseSaveFile(nullptr, u"Uložit výkaz"_s, QDir::temp().filePath(u"výkaz.pdf"_s),
                                    u"Dokument PDF (*.pdf)"_s),
             QString());
    // Sorted because the order of the buttons differs between styles and does not matter here.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{u"&Uložit"_s, u"Zrušit"_s}));

    // A name typed without its extension gets the file type's.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // "fileNameEdit" is the object name Qt's own dialog gives its name field. Selecting
        // everything first makes the typed "rok 2026" replace the suggested "výkaz.pdf", so the
        // path expected back ends in "rok 2026.pdf".
        auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        name->selectAll();
        QTest::keyClicks(name, u"rok 2026"_s);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(dialogs.chooseSaveFile(nullptr, u"Uložit výkaz"_s, QDir::temp().filePath(u"výkaz.pdf"_s),
                                    u"Dokument PDF (*.pdf)"_s),
             QDir::temp().filePath(u"rok 2026.pdf"_s));
#endif
}

void DialogsTest::boxes_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QString>("escapeButton");

    // Texts are shown as they are, never read as markup.
    const QString markup = u"Unable to open file \"log/<b>leden</b>.oblak\"."_s;
    QTest::newRow("confirmation") << Kind::Confirmation << markup << u"Confirmation"_s << QMessageBox::Question
                                  << QStringList{u"&Yes"_s, u"&No"_s} << u"&Yes"_s << u"&No"_s;
    // The longest question the program asks, with the doubts about a record.
    QTest::newRow("confirmation, doubts about a record")
        << Kind::Confirmation
        << u"Datum 32.1. v kalendáři není. Teplota −60\u00A0°C je mimo rozsah, který stanice v Česku naměří (−45 až "
           u"45\u00A0°C). Srážky 500\u00A0mm jsou mimo rozsah, který stanice v Česku naměří (0 až 300\u00A0mm). "
           u"Přesto přidat?"_s
        << u"Confirmation"_s << QMessageBox::Question << QStringList{u"&Yes"_s, u"&No"_s} << u"&Yes"_s << u"&No"_s;
    // An empty last column means that the box names no escape button; answers_data() still expects
    // Esc and closing to end this box.
    QTest::newRow("message") << Kind::Message << markup << u"ui_dialogs_test"_s << QMessageBox::NoIcon
                             << QStringList{u"&OK"_s} << u"&OK"_s << QString();
    QTest::newRow("error report") << Kind::ErrorReport << markup << u"ui_dialogs_test"_s << QMessageBox::Critical
                                  << QStringList{u"&OK"_s, u"Cancel"_s} << u"&OK"_s << u"Cancel"_s;
}

void DialogsTest::boxes()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(QString, escapeButton);
    auto box = makeBox(kind, text);

    // Shown without exec(), so the test goes on running; the button positions below are only read
    // once the window is exposed.
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));

    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->icon(), icon);
    QCOMPARE(box->text(), text);
    // text() gives back the same string whether or not it is drawn as markup, so the format needs
    // a check of its own.
    QCOMPARE(box->textFormat(), Qt::PlainText);
    const QList<QAbstractButton *> row = buttonsInRow(*box);
    QCOMPARE(texts(row), buttons);
    // Each button's right edge may touch the next one's left edge but not pass it: one at x 100
    // that is 80 wide needs its neighbour at 180 or beyond. A single button has nothing to
    // compare.
    for (qsizetype i = 1; i < row.size(); ++i) {
        const QAbstractButton *left = row.at(i - 1);
        QVERIFY2(left->mapToGlobal(QPoint(left->width(), 0)).x() <= row.at(i)->mapToGlobal(QPoint()).x(),
                 "buttons overlap");
    }
    QVERIFY(box->defaultButton());
    QCOMPARE(box->defaultButton()->text(), defaultButton);
    QCOMPARE(box->escapeButton() ? box->escapeButton()->text() : QString(), escapeButton);
}

void DialogsTest::answers_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<Result>("result");

    // Yes stands for a true return and No for false, so an error report's OK is Yes and its Cancel
    // is No.
    QTest::newRow("confirmation, Enter") << Kind::Confirmation << Answer::Enter << Result::Yes;
    QTest::newRow("confirmation, Yes") << Kind::Confirmation << Answer::ClickFirst << Result::Yes;
    QTest::newRow("confirmation, No") << Kind::Confirmation << Answer::ClickSecond << Result::No;
    QTest::newRow("confirmation, Esc") << Kind::Confirmation << Answer::Escape << Result::No;
    QTest::newRow("confirmation, closed") << Kind::Confirmation << Answer::Close << Result::No;
    QTest::newRow("message, Enter") << Kind::Message << Answer::Enter << Result::Nothing;
    QTest::newRow("message, OK") << Kind::Message << Answer::ClickFirst << Result::Nothing;
    QTest::newRow("message, Esc") << Kind::Message << Answer::Escape << Result::Nothing;
    QTest::newRow("message, closed") << Kind::Message << Answer::Close << Result::Nothing;
    QTest::newRow("error report, Enter") << Kind::ErrorReport << Answer::Enter << Result::Yes;
    QTest::newRow("error report, OK") << Kind::ErrorReport << Answer::ClickFirst << Result::Yes;
    QTest::newRow("error report, Cancel") << Kind::ErrorReport << Answer::ClickSecond << Result::No;
    QTest::newRow("error report, Esc") << Kind::ErrorReport << Answer::Escape << Result::No;
    QTest::newRow("error report, closed") << Kind::ErrorReport << Answer::Close << Result::No;
}

void DialogsTest::answers()
{
    QFETCH(Kind, kind);
    QFETCH(Answer, answer);
    QFETCH(Result, result);
    MessageBoxDialogs dialogs;
    const QString text = u"Opravdu smazat záznam?"_s;
    // Started before the switch, since each call there returns only when its box has gone.
    ModalAnswerer answerer(answer);

    // The message box gives nothing back: that it went away is its answer.
    Result returned = Result::Nothing;
    switch (kind) {
    case Kind::Confirmation:
        returned = dialogs.confirm(nullptr, text) ? Result::Yes : Result::No;
        break;
    case Kind::Message:
        dialogs.showMessage(nullptr, text);
        break;
    case Kind::ErrorReport:
        returned = dialogs.showErrorReport(nullptr, text) ? Result::Yes : Result::No;
        break;
    }

    // Checked before the result: a box closed by force was rejected, which could pass for the No
    // that some rows expect.
    QVERIFY2(!answerer.timedOut, "the box was not answered, or did not go away when answered");
    QVERIFY(answerer.answered);
    const Look look = lookOf(kind);
    QCOMPARE(answerer.title, look.title);
    QCOMPARE(answerer.icon, look.icon);
    QCOMPARE(answerer.buttons, look.buttons);
    QCOMPARE(answerer.text, text);
    if (kind != Kind::Message)
        QCOMPARE(returned, result);
    // For the message box, which returns nothing, this and the call having returned show that it
    // went away.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
