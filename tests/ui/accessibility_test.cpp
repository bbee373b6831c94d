// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// What a screen reader says of each control the user can reach on the three
// screens: the fields by the labels beside them, the rest by what they are.
#include "support/forms/main_window_helpers.h"
#include "ui/program_look.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using uitest::control;

namespace {

// Every control a user can reach: by Tab, or with the pointer (the links, the
// Like picture and the licence badge).
QStringList reachableControls(const TForm1 &form)
{
    static const QStringList pointerOnly{u"Label22"_s, u"Label23"_s, u"Image3"_s, u"Image1"_s};
    QStringList names;
    for (const QObject *child : form.children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (!widget || widget->isWindow() || !widget->isVisible())
            continue;
        if ((widget->focusPolicy() & Qt::TabFocus) || pointerOnly.contains(widget->objectName()))
            names.append(widget->objectName());
    }
    names.sort();
    return names;
}

QMap<QString, QString> expectedNames()
{
    QMap<QString, QString> names{
        {u"Edit1"_s, u"Datum:"_s},
        {u"Edit2"_s, u"Čas:"_s},
        {u"Edit3"_s, u"Teplota:"_s},
        {u"Edit4"_s, u"Srážky:"_s},
        {u"Edit5"_s, u"Počasí:"_s},
        {u"Edit6"_s, u"Poznámky:"_s},
        {u"ListBox1"_s, u"Záznamy měsíce"_s},
        {u"Button1"_s, u"Uložit"_s},
        {u"Button2"_s, u"Smazat"_s},
        {u"Button3"_s, u"Přidat"_s},
        {u"Button16"_s, u"Zobrazit logy"_s},
        {u"Button29"_s, u"Zpět do menu"_s},
        {u"Button30"_s, u"Jak nastavit nový rok"_s},
        {u"Label22"_s, u"Kalendář"_s},
        {u"Label23"_s, u"Přehled"_s},
        {u"Image3"_s, u"To se mi líbí: stránka programu na Facebooku"_s},
        {u"Image1"_s, u"Licence programu"_s},
    };
    for (int month = 1; month <= 12; ++month) {
        names.insert(u"Button"_s + QString::number(3 + month), uitest::monthCaptions().at(month - 1));
        names.insert(u"Button"_s + QString::number(16 + month), uitest::monthCaptions().at(month - 1));
    }
    return names;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void namesEveryReachableControl_data();
    void namesEveryReachableControl();
    void licenceBadgeDescribesTheLicence();
};

void AccessibilityTest::initTestCase() { applyProgramLook(); }

void AccessibilityTest::namesEveryReachableControl_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("reachable");
    QTest::newRow("menu screen") << QString() << 19;
    QTest::newRow("entry screen") << u"Button4"_s << 15;
    QTest::newRow("log screen") << u"Button16"_s << 18;
}

void AccessibilityTest::namesEveryReachableControl()
{
    QFETCH(QString, opener);
    QFETCH(int, reachable);
    FormFixture fixture;
    fixture.writeLog(u"leden.oblak"_s, "řádka\r\n");
    QVERIFY(uitest::showForm(fixture));
    if (!opener.isEmpty())
        QVERIFY(uitest::click(control(*fixture.form, opener)));

    const QStringList controls = reachableControls(*fixture.form);
    // Each screen's own controls and the bottom strip, so no screen is left out.
    QCOMPARE(controls.size(), reachable);
    const QMap<QString, QString> expected = expectedNames();
    QStringList wrong;
    for (const QString &name : controls) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control(*fixture.form, name));
        const QString said = accessible ? accessible->text(QAccessible::Name) : u"(no interface)"_s;
        if (said != expected.value(name, u"(unexpected control)"_s))
            wrong.append(name + u": "_s + said);
    }
    QCOMPARE(wrong, QStringList());
}

void AccessibilityTest::licenceBadgeDescribesTheLicence()
{
    FormFixture fixture;
    QAccessibleInterface *badge = QAccessible::queryAccessibleInterface(control(*fixture.form, u"Image1"_s));
    QVERIFY(badge);
    // The notice the bubble shows, for a reader that cannot hover.
    QCOMPARE(badge->text(QAccessible::Description), control<QLabel>(*fixture.form, u"Label15"_s)->text());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
