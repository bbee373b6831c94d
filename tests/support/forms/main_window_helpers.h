// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "support/forms/form_fixture.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TForm4;

class QTableView;
class QWidget;

namespace uitest {

// A control of the main window by its object name; the help and calendar
// windows are children too, so only the window's own controls are searched.
template<typename Widget = QWidget>
Widget *control(const TForm1 &form, const QString &name)
{
    return form.findChild<Widget *>(name, Qt::FindDirectChildrenOnly);
}

// "Button4", "Button5", ... for a run of numbered controls.
QStringList numbered(const QString &kind, int first, int last);

// The month captions the buttons must read, January first.
const QStringList &monthCaptions();
// The month's file stem, e.g. "leden" for 1.
QString stem(int month);

// What each screen shows; everything else in the lists of another screen is hidden.
QStringList bottomStrip();
QStringList menuScreen();
QStringList entryScreen(); // without the reminder Label12
QStringList logScreenButtons();

// Controls whose visibility is not as expected, as "Name: shown" / "Name: hidden".
QStringList visibilityMismatches(const TForm1 &form, const QStringList &shown, const QStringList &hidden);

// The captions of the buttons `names` that begin with an accented capital
// whose accent is drawn whole: the button's pixels change, in as many rows as
// the accent takes, when the capital loses it.
QStringList captionsWithTheirFirstAccentDrawn(const TForm1 &form, const QStringList &names);

// Shows the main window and waits until it is on screen.
[[nodiscard]] bool showForm(FormFixture &fixture);

// A diary of `january` and eleven empty months, the main window shown and its
// overview opened by the "Přehled" link, on screen and done reading; null
// where it does not open.
TForm4 *openOverviewOnJanuary(FormFixture &fixture, const QByteArray &january);

// A left click on a control, as a user would: through the window at the
// control's centre, only on a control that is seen there and not covered.
[[nodiscard]] bool click(QWidget *control);
// A left click on row `row` of the list, the same way.
[[nodiscard]] bool clickRow(QTableView *list, int row);

// Types `text` into an edit key by key (letters beyond ASCII as key events carrying them).
void type(QWidget *edit, const QString &text);

// The rows the list shows, top to bottom, and the selected rows.
QStringList rows(const QTableView *list);
QList<int> selectedRows(const QTableView *list);

// Everything a user can see of the window and what the program holds: each
// control's visibility, place and text, the list's rows and selection, mesic.
QStringList describe(const TForm1 &form);

// Every file under log/ with its bytes, to see that nothing was written.
QMap<QString, QByteArray> logFolder(const FormFixture &fixture);

} // namespace uitest
