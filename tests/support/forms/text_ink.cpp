// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/forms/text_ink.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace uitest {

namespace {

// How much darker a pixel must get to count as a character's ink: a quarter
// of black. A stem of one pixel that stands between two columns of pixels
// darkens each by half; the faint rim that smoothing leaves around a letter,
// which a neighbour may share without running into it, stays below.
constexpr int inkDarkening = 64;
// The core of a stroke, nearly black, as every pixel of a letter drawn
// without smoothing is.
constexpr int coreDarkening = 224;
// Two letters whose cores meet at a single pixel, a corner of one beside the
// other, still read as two; cores that meet along more have run together,
// with no lighter pixel between them.
constexpr int coreContactsOfLettersRunTogether = 2;

// The pixels one character adds to its line, with how much it darkens each.
class Ink {
public:
    Ink(const QImage &before, const QImage &after) : m_width(before.width()), m_height(before.height())
    {
        m_darkening.reserve(static_cast<std::size_t>(m_width * m_height));
        for (int y = 0; y < m_height; ++y) {
            const auto *was = reinterpret_cast<const QRgb *>(before.constScanLine(y));
            const auto *is = reinterpret_cast<const QRgb *>(after.constScanLine(y));
            for (int x = 0; x < m_width; ++x)
                m_darkening.push_back(qGray(was[x]) - qGray(is[x]));
        }
    }

    bool isEmpty() const
    {
        return std::none_of(m_darkening.cbegin(), m_darkening.cend(), [](int d) { return d >= inkDarkening; });
    }

    // Whether some pixel is ink of both, or the cores of the two meet along
    // more than a single pixel, side by side or one above the other.
    bool runsInto(const Ink &other) const
    {
        int coreContacts = 0;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                if (darkening(x, y) >= inkDarkening && other.darkening(x, y) >= inkDarkening)
                    return true;
                if (darkening(x, y) >= coreDarkening
                    && std::max({other.darkening(x - 1, y), other.darkening(x + 1, y), other.darkening(x, y - 1),
                                 other.darkening(x, y + 1)})
                        >= coreDarkening)
                    ++coreContacts;
            }
        }
        return coreContacts >= coreContactsOfLettersRunTogether;
    }

private:
    int darkening(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return 0;
        return m_darkening[static_cast<std::size_t>(y * m_width + x)];
    }

    int m_width;
    int m_height;
    std::vector<int> m_darkening;
};

// The ink of every character of `line`: what drawing it adds to the line
// drawn up to it, so that it stands where it stands in the whole line, with
// the line's spacing and kerning.
std::vector<Ink> inkOfEachCharacter(const QString &line, const QFont &font)
{
    // An underline runs under every letter alike: the letters are what is looked at.
    QFont letters = font;
    letters.setUnderline(false);
    letters.setStrikeOut(false);
    const QFontMetrics metrics(letters);
    // Room on every side for letters that reach past their advance.
    const int margin = metrics.height();
    QImage canvas(metrics.horizontalAdvance(line) + 2 * margin, metrics.height() + 2 * margin, QImage::Format_RGB32);
    const auto draw = [&](qsizetype characters) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setFont(letters);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(margin, margin + metrics.ascent()), line.left(characters));
        painter.end();
        return canvas.copy();
    };
    std::vector<Ink> inks;
    QImage before = draw(0);
    for (qsizetype i = 0; i < line.size(); ++i) {
        QImage after = draw(i + 1);
        inks.emplace_back(before, after);
        before = std::move(after);
    }
    return inks;
}

QString where(const QString &characters, qsizetype index) { return u"\"%1\" at %2"_s.arg(characters).arg(index); }

} // namespace

QStringList charactersWithoutInk(const QString &line, const QFont &font)
{
    const std::vector<Ink> inks = inkOfEachCharacter(line, font);
    QStringList missing;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!line.at(i).isSpace() && inks[static_cast<std::size_t>(i)].isEmpty())
            missing.append(where(line.at(i), i));
    }
    return missing;
}

QStringList mergedNeighbours(const QString &line, const QFont &font)
{
    const std::vector<Ink> inks = inkOfEachCharacter(line, font);
    QStringList touching;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (!line.at(i - 1).isSpace() && !line.at(i).isSpace() && inks[index].runsInto(inks[index - 1]))
            touching.append(where(line.mid(i - 1, 2), i - 1));
    }
    return touching;
}

} // namespace uitest
