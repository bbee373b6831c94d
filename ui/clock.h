// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The source of the current local time; tests set it instead of waiting.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// How the clock writes the time and the date, taken once from the user's
// regional settings.
class ClockFormat {
public:
    // The C or POSIX locale means no regional setting: ":" and "M/d/yy".
    static ClockFormat fromLocale(const QLocale &locale);
    // The formats of the locale the user chose for times and dates.
    static ClockFormat fromUserSettings();

    // 24-hour time with two-digit minutes and seconds, and no AM/PM part.
    QString time(QTime time) const;
    QString date(QDate date) const;

private:
    QLocale m_locale;
    QString m_timeSeparator;
    bool m_hourLeadingZero = false;
    QString m_datePattern;
};
