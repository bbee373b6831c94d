// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/unit3.h"

#include "ui/default_font.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

// The calendar's short day names where all seven fit a seventh of its width,
// as its cells draw them; else a letter or two, so that no name is cut.
QCalendarWidget::HorizontalHeaderFormat fittingDayNames(const QCalendarWidget &calendar)
{
    const int textMargins = 2 * (calendar.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &calendar) + 1);
    const int frame = 2 * calendar.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &calendar);
    const int room = (calendar.width() - frame) / 7 - textMargins;
    const QFontMetrics metrics(calendar.font());
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (metrics.horizontalAdvance(calendar.locale().dayName(day, QLocale::ShortFormat)) > room)
            return QCalendarWidget::SingleLetterDayNames;
    }
    return QCalendarWidget::ShortDayNames;
}

} // namespace

TForm3::TForm3(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(u"Form3"_s);
    setWindowTitle(u"Kalendář"_s);
    setFixedSize(155, 153);
    setFont(compactDialogFont());
}

void TForm3::setVisible(bool visible)
{
    // The calendar is the costliest widget of the program and many sessions
    // never open it, so it is made just before the window first shows.
    if (visible && !Calendar1)
        createCalendar();
    QWidget::setVisible(visible);
}

void TForm3::createCalendar()
{
    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName(u"Calendar1"_s);
    Calendar1->setGeometry(0, 0, 155, 153);
    Calendar1->setNavigationBarVisible(true);
    Calendar1->setHorizontalHeaderFormat(fittingDayNames(*Calendar1));
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The date stored in the window's design, not today.
    Calendar1->setSelectedDate(QDate(2011, 9, 17));
    // Keys pick days from the start, rather than pressing the month arrows.
    Calendar1->setFocus();
}
