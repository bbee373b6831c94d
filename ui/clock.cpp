// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/clock.h"

#include "platform/time_locale.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Text between the hour and the minutes in a time pattern, without quotes.
QString separatorAfterHour(const QString &pattern, qsizetype hourEnd)
{
    // A negative hourEnd makes this search start from the end of the pattern, so the check below
    // tests both values before either is used for cutting.
    const qsizetype minute = pattern.indexOf(u'm', hourEnd);
    if (hourEnd < 0 || minute < 0)
        return u":"_s;
    // For "H:mm" hourEnd is 1 and minute 2, which leaves ":"; "HH'h'mm" leaves "'h'", and dropping
    // the quotes gives "h".
    QString separator = pattern.mid(hourEnd, minute - hourEnd);
    separator.remove(u'\'');
    return separator.isEmpty() ? u":"_s : separator;
}

} // namespace

ClockFormat ClockFormat::fromLocale(const QLocale &locale)
{
    ClockFormat format;
    format.m_locale = locale;
    // The C locale returns before its own patterns are read, with the hour left without a leading
    // zero.
    if (locale.language() == QLocale::C) {
        format.m_timeSeparator = u":"_s;
        format.m_datePattern = u"M/d/yy"_s;
        return format;
    }
    const QString timePattern = locale.timeFormat(QLocale::ShortFormat);
    const auto isHour = [](QChar c) { return c == u'H' || c == u'h'; };
    // The first run of H or h sets the hour's style: "HH:mm" gives hour 0 and hourEnd 2, so a
    // leading zero; "h:mm" ends at 1, so none. Without an hour both iterators stand at the end and
    // both positions become -1, which gives no zero and ":".
    const auto hourAt = std::find_if(timePattern.cbegin(), timePattern.cend(), isHour);
    const auto hourEndAt = std::find_if_not(hourAt, timePattern.cend(), isHour);
    const qsizetype hour = hourAt == timePattern.cend() ? -1 : hourAt - timePattern.cbegin();
    const qsizetype hourEnd = hour < 0 ? -1 : hourEndAt - timePattern.cbegin();
    format.m_hourLeadingZero = hour >= 0 && hourEnd - hour >= 2;
    format.m_timeSeparator = separatorAfterHour(timePattern, hourEnd);
    format.m_datePattern = locale.dateFormat(QLocale::ShortFormat);
    return format;
}

ClockFormat ClockFormat::fromUserSettings()
{
    // An unknown name gives the C locale, and with it the defaults.
    return fromLocale(QLocale(QString::fromStdString(platform::timeLocaleName())));
}

QString ClockFormat::time(QTime time) const
{
    // Only the hour depends on the locale's padding: five past seven begins "07" or "7", while
    // minutes and seconds keep two digits.
    const QString hour =
        m_hourLeadingZero ? u"%1"_s.arg(time.hour(), 2, 10, QLatin1Char('0')) : QString::number(time.hour());
    return hour + m_timeSeparator + u"%1"_s.arg(time.minute(), 2, 10, QLatin1Char('0')) + m_timeSeparator
        + u"%1"_s.arg(time.second(), 2, 10, QLatin1Char('0'));
}

// The locale is kept beside the pattern because names of days or months in a pattern are written
// in its language.
QString ClockFormat::date(QDate date) const { return m_locale.toString(date, m_datePattern); }
