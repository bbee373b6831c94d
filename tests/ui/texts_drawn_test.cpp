// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Every character of the program's texts reaches the screen: each text of the
// windows and of the dialogs, taken from the control that shows it and drawn
// in that control's font, leaves ink for each of its characters, and no two
// neighbouring characters run into each other.
#include "known_text_faults.h"
#include "support/forms/main_window_helpers.h"
#include "support/forms/text_ink.h"
#include "ui/dialogs.h"
#include "ui/program_look.h"
#include "ui/unit4.h"
#include "ui/year_table_model.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A button's caption as it is drawn: "&Yes" shows as "Yes", "&&" as "&".
QString shownCaption(const QAbstractButton &button)
{
    QString caption;
    const QString text = button.text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        caption.append(text.at(i));
    }
    return caption;
}

// One row for each text a control of `window` shows (its own controls, not
// those of windows inside it), named after the window and the control.
void addTextsOf(const QWidget &window, const QString &windowName)
{
    for (const QObject *child : window.children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = shownCaption(*button);
        if (!text.isEmpty())
            QTest::addRow("%s %s", qPrintable(windowName), qPrintable(widget->objectName())) << text << widget->font();
    }
}

// The message and the buttons of a dialog box as the program builds it.
void addTextsOf(const QMessageBox &box, const QString &boxName)
{
    const auto *message = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    QVERIFY(message);
    QCOMPARE(message->text(), box.text());
    QTest::addRow("%s", qPrintable(boxName)) << message->text() << message->font();
    for (const QAbstractButton *button : box.buttons())
        QTest::addRow("%s %s", qPrintable(boxName), qPrintable(shownCaption(*button)))
            << shownCaption(*button) << button->font();
}

} // namespace

class TextsDrawnTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCharacterLeavesInkApartFromItsNeighbours_data();
    void everyCharacterLeavesInkApartFromItsNeighbours();
};

void TextsDrawnTest::initTestCase()
{
    // As the program does before creating its windows.
    applyProgramLook();
}

void TextsDrawnTest::everyCharacterLeavesInkApartFromItsNeighbours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");

    FormFixture fixture;
    QVERIFY(uitest::showForm(fixture));
    addTextsOf(*fixture.form, u"Form1"_s);
    addTextsOf(*fixture.form2, u"Form2"_s);
    // The overview as it opens on a month, and the headings of its table.
    // January has a kept state, for the page of kept states to show and take back.
    QVERIFY(QDir().mkpath(u"zálohy"_s));
    QFile kept(u"zálohy/leden.oblak.2026-12-15-0800UTC"_s);
    QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("1.1.     7:00\r\n") > 0);
    kept.close();
    auto *form4 = new TForm4(fixture.dialogs, fixture.errorReport, *fixture.form, fixture.form.get());
    fixture.form->setOverviewWindow(form4);
    form4->refresh(1);
    QTRY_VERIFY(!form4->reading());
    addTextsOf(*form4, u"Form4"_s);
    auto *keptStates = form4->findChild<QWidget *>(u"KeptStates"_s);
    QVERIFY(keptStates);
    addTextsOf(*keptStates, u"Form4 kept states"_s);
    const auto *table = form4->findChild<QTableView *>(u"YearTable"_s);
    QVERIFY(table);
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        const QString heading = YearTableModel::heading(column);
        QTest::addRow("Form4 heading %s", qPrintable(QString(heading).replace(u'\n', u' ')))
            << heading << table->horizontalHeader()->font();
    }
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QString heading = YearTableModel::rowHeading(row);
        QTest::addRow("Form4 row %s", qPrintable(heading)) << heading << table->verticalHeader()->font();
    }

    // The dialogs' messages, as the handlers ask them: the way back to the
    // menu answered No, then on the entry screen a delete answered No and an
    // add with an empty time; in the overview, taking January back answered
    // No, and again once a line is added and not saved; last an add whose day,
    // temperature and precipitation are all in doubt, answered No.
    QVERIFY(uitest::click(uitest::control(*fixture.form, u"Button29"_s)));
    QVERIFY(uitest::click(uitest::control(*fixture.form, u"Button4"_s)));
    QVERIFY(uitest::click(uitest::control(*fixture.form, u"Button2"_s)));
    QVERIFY(uitest::click(uitest::control(*fixture.form, u"Button3"_s)));
    QVERIFY(uitest::click(uitest::control(*fixture.form, u"Label23"_s)));
    QTRY_VERIFY(!form4->reading());
    QVERIFY(QTest::qWaitForWindowExposed(form4));
    form4->findChild<QTabWidget *>(u"Pages"_s)->setCurrentWidget(keptStates);
    auto *takeBack = form4->findChild<QPushButton *>(u"TakeBack"_s);
    QVERIFY(uitest::click(takeBack));
    uitest::type(uitest::control(*fixture.form, u"Edit2"_s), u"7:00"_s);
    QVERIFY(uitest::click(uitest::control(*fixture.form, u"Button3"_s)));
    QVERIFY(uitest::click(takeBack));
    const QStringList doubtful{u"32"_s, u"7:00"_s, u"-60"_s, u"500"_s};
    for (qsizetype i = 0; i < doubtful.size(); ++i)
        uitest::type(uitest::control(*fixture.form, u"Edit"_s + QString::number(i + 1)), doubtful.at(i));
    QVERIFY(uitest::click(uitest::control(*fixture.form, u"Button3"_s)));
    QCOMPARE(fixture.dialogs.shown.size(), 6);
    for (const ScriptedDialogs::Shown &shown : std::as_const(fixture.dialogs.shown)) {
        if (shown.kind == ScriptedDialogs::Shown::Confirmation)
            addTextsOf(*makeConfirmationBox(nullptr, shown.text), u"Confirmation: "_s + shown.text);
        else
            addTextsOf(*makeMessageBox(nullptr, shown.text), u"Message: "_s + shown.text);
    }
    // The error report's buttons; its message is the failure's own.
    const auto report = makeErrorReportBox(nullptr, u"-"_s);
    for (const QAbstractButton *button : report->buttons())
        QTest::addRow("Error report %s", qPrintable(shownCaption(*button))) << shownCaption(*button) << button->font();
}

void TextsDrawnTest::everyCharacterLeavesInkApartFromItsNeighbours()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QStringList faults;
    for (const QString &line : text.split(u'\n')) {
        for (const QString &missing : uitest::charactersWithoutInk(line, font))
            faults.append(missing + u" leaves no ink in \""_s + line + u'"');
        for (const QString &pair : uitest::mergedNeighbours(line, font))
            faults.append(pair + u" run into each other in \""_s + line + u'"');
    }
    const QByteArray knownFault = knownTextFault(QString::fromUtf8(QTest::currentDataTag())).toUtf8();
    if (!knownFault.isEmpty())
        QEXPECT_FAIL("", knownFault.constData(), Continue);
    QVERIFY2(faults.isEmpty(),
             qPrintable(QFontInfo(font).family() + u' ' + QString::number(font.pixelSize()) + u" px: "_s
                        + faults.join(u"; "_s)));
}

QTEST_MAIN(TextsDrawnTest)
#include "texts_drawn_test.moc"
