// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/month_report.h"

#include "logbook/counted_days.h"
#include "ui/day_table_model.h"
#include "ui/month_chart.h"
#include "ui/present_families.h"
#include "ui/reading_text.h"
#include "ui/year_table_model.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Type sizes for paper, in points.
constexpr double tablePoints = 8;
constexpr double textPoints = 9;
constexpr double titlePoints = 10;
constexpr int resolution = 300;
// The height of every month's chart, in millimetres: one size, so that a
// degree and a millimetre of rain are as long in every month.
constexpr double chartMillimetres = 52;
// Under it, the line the observer signs the month on.
const QString signatureLine = u"Podpis pozorovatele: ……………………………………      Datum: ……………………"_s;

// How the figures are made, in the words of the report's last section.
// How a station of `rules` has its terms, as the definitions say it.
QString termsText(const logbook::StationRules &rules)
{
    if (rules.clock == logbook::StationRules::Clock::WinterTimeAllYear)
        return u"7, 14 a 21 h každý den (hodiny stanice ukazují celý rok zimní čas)"_s;
    const QString summer = rules.year
        ? u"v letním čase roku %1 (od poslední neděle v březnu do soboty před poslední nedělí v říjnu)"_s.arg(
            *rules.year)
        : u"v letním čase na hodinách (od 25. března do 31. října)"_s;
    return u"7, 14 a 21 h mimo letní čas, 8, 15 a 22 h "_s + summer
        + u", ledaže víc odečtů dne leží u 7, 14 a 21 h, jako u pozorovatele, který celý rok drží zimní čas; při "
          "shodě platí 8, 15 a 22 h"_s;
}

QString definitions(const logbook::StationRules &rules)
{
    QStringList counted;
    for (const logbook::CountedDayRule &rule : logbook::countedDayRules)
        counted.append(fromUtf8(rule.singular) + u" má "_s + fromUtf8(logbook::countedDayRuleText(rule)));
    QString countedText = counted.join(u", "_s);
    countedText[0] = countedText[0].toUpper();
    return u"Denní průměr je (t1 + t2 + 2·t3) / 4 z odečtů v klimatologických termínech: "_s + termsText(rules)
        + u". Odečtem termínu je odečet nejbližší jeho hodině, nejvýš 30 minut od ní (ze dvou stejně blízkých ten "
          "dřívější); ostatní odečty dne se počítají do jeho nejnižšího a nejvyššího odečtu. Nemá-li den odečet ve "
          "všech třech termínech, je jeho průměr průměrem všech jeho odečtů a je označen *. Údaje dne se počítají "
          "z jeho odečtů přesně a zaokrouhlují se jednou, na desetiny, pětka od nuly. Údaje měsíce se počítají "
          "z řádků dnů, jak jsou zapsány (průměr měsíce je průměr denních průměrů), údaje roku z dnů jeho měsíců "
          "a průměr roku z průměrů měsíců; i ty se zaokrouhlují na desetiny, pětka od nuly. "_s
        + YearTableModel::incompleteMeanNote() + u" "_s + countedText
        + u". Srážky dne jsou součet jeho změřených srážek; stopy (st.) se počítají jako 0 mm. Všechny údaje jsou "
          "z odečtů zapsaných v deníku, ne z maximálního a minimálního teploměru."_s;
}

QFont reportFont(double points, bool bold = false)
{
    QFont font = arialFamily();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Lengths on the page in device pixels.
double fromMillimetres(double millimetres) { return millimetres * resolution / 25.4; }
// Lengths in a document's formats (borders, padding, margins), which the
// layout takes as pixels of a screen of 96 dots per inch and scales to the
// writer's resolution itself.
double documentLength(double points) { return points * 96.0 / 72.0; }

QString monthCaption(int month) { return YearTableModel::rowHeading(month - 1); }

bool hasPage(const ReportContents &contents, int month)
{
    return contents.days[static_cast<std::size_t>(month - 1)].figures.daysWithRecord > 0
        && !logbook::isUnreadMonth(contents.unreadMonths, month);
}

// A document laid out in pages of `body`, the room between a page's header
// and footer in the writer's own pixels; a table longer than a page goes on
// with its heading row again on the next.
std::unique_ptr<QTextDocument> pageDocument(QPaintDevice &device, const QSizeF &body)
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(reportFont(tablePoints));
    document->setDocumentMargin(0);
    document->setPageSize(body);
    // Words stay whole; a column is as wide as its longest word.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    return document;
}

void insertParagraph(QTextCursor &cursor, const QString &text, double points, bool bold = false, double spaceBefore = 0)
{
    QTextBlockFormat block;
    block.setTopMargin(documentLength(spaceBefore));
    QTextCharFormat characters;
    characters.setFont(reportFont(points, bold));
    if (cursor.block().length() > 1 || cursor.position() > 0)
        cursor.insertBlock(block, characters);
    else {
        cursor.setBlockFormat(block);
        cursor.setCharFormat(characters);
    }
    cursor.insertText(text, characters);
}

// A table of `rows` under a heading row, with rules between rows and
// columns, as wide as the page.
QTextTable *insertTable(QTextCursor &cursor, int rows, int columns)
{
    QTextTableFormat format;
    format.setBorderCollapse(true);
    // The layout draws no border thinner than one of its pixels: 0,75 point.
    format.setBorder(1);
    format.setBorderBrush(QColor(0x90, 0x90, 0x90));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellPadding(documentLength(1.2));
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    format.setTopMargin(documentLength(4));
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    cursor.movePosition(QTextCursor::End);
    return cursor.insertTable(rows + 1, columns, format);
}

void setCell(QTextTable &table, int row, int column, QString text, Qt::Alignment alignment, bool bold = false,
             const QColor &colour = Qt::black)
{
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
    QTextCharFormat characters;
    characters.setFont(reportFont(tablePoints, bold));
    characters.setForeground(colour);
    // Line ends of the window's headings stay within their cell.
    cursor.insertText(text.replace(u'\n', QChar::LineSeparator), characters);
}

void setRowBackground(QTextTable &table, int row, const QColor &colour)
{
    for (int column = 0; column < table.columns(); ++column) {
        QTextTableCell cell = table.cellAt(row, column);
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setBackground(colour);
        cell.setFormat(format);
    }
}

std::unique_ptr<QTextDocument> yearDocument(const ReportContents &contents, QPaintDevice &device, const QSizeF &body)
{
    auto document = pageDocument(device, body);
    QTextCursor cursor(document.get());
    // Laid out once, at the end, rather than at each cell.
    cursor.beginEditBlock();
    insertParagraph(cursor, u"Rok po měsících"_s, titlePoints, true);
    const YearTableModel &year = *contents.year;
    QTextTable *table = insertTable(cursor, year.rowCount(), year.columnCount() + 1);
    // The months' and the year's names whole on one line, the figures alike.
    constexpr double nameWidth = 13;
    QList<QTextLength> widths{QTextLength(QTextLength::PercentageLength, nameWidth)};
    for (int column = 0; column < year.columnCount(); ++column)
        widths.append(QTextLength(QTextLength::PercentageLength, (100 - nameWidth) / year.columnCount()));
    QTextTableFormat format = table->format();
    format.setColumnWidthConstraints(widths);
    table->setFormat(format);
    setCell(*table, 0, 0, QString(), Qt::AlignLeft, true);
    for (int column = 0; column < year.columnCount(); ++column)
        setCell(*table, 0, column + 1, year.headerData(column, Qt::Horizontal).toString(), Qt::AlignCenter, true);
    const int yearRow = year.rowCount() - 1;
    for (int row = 0; row < year.rowCount(); ++row) {
        const bool isYear = row == yearRow;
        setCell(*table, row + 1, 0, year.headerData(row, Qt::Vertical).toString(), Qt::AlignLeft, isYear);
        for (int column = 0; column < year.columnCount(); ++column) {
            // A reading's day under it, so that the columns stay narrow.
            QString text = year.index(row, column).data().toString();
            text.replace(u" ("_s, QString(QChar::LineSeparator) + u"("_s);
            setCell(*table, row + 1, column + 1, text, Qt::AlignRight, isYear);
        }
    }
    // The year's row set apart.
    setRowBackground(*table, yearRow + 1, QColor(0xE8, 0xE8, 0xE8));
    setRowBackground(*table, 0, QColor(0xF4, 0xF4, 0xF4));
    cursor.movePosition(QTextCursor::End);
    insertParagraph(cursor, contents.note, textPoints, false, 6);
    insertParagraph(cursor, u"Jak se údaje počítají"_s, titlePoints, true, 10);
    insertParagraph(cursor, definitions(contents.station.rules()), textPoints, false, 3);
    cursor.endEditBlock();
    return document;
}

// A typed word longer than its column (a web address, say) breaks in it
// rather than running off the page: a zero-width space after every 20
// characters of a run without spaces.
QString breakable(const QString &text)
{
    constexpr int longestRun = 20;
    QString made;
    made.reserve(text.size());
    int run = 0;
    for (const QChar character : text) {
        made.append(character);
        run = character.isSpace() ? 0 : run + 1;
        if (run >= longestRun && !character.isHighSurrogate()) {
            made.append(QChar(0x200B));
            run = 0;
        }
    }
    return made;
}

// The station as a month's report names it: "Stanice Praha-Libuš (č. P1PLIB01),
// Praha 4, 303 m n. m., 50° 00′ s. š., 14° 26′ v. d.; pozorovatel Jana Nováková";
// empty for an empty card.
QString stationText(const logbook::StationCard &card)
{
    QStringList parts;
    QString name = fromUtf8(card.name);
    if (!card.number.empty()) {
        const QString number = u"č. "_s + fromUtf8(card.number);
        name = name.isEmpty() ? number : name + u" ("_s + number + u")"_s;
    }
    for (const QString &part : {name, fromUtf8(card.place),
                                card.altitude.empty() ? QString() : fromUtf8(card.altitude) + u"\u00A0m n.\u00A0m."_s,
                                fromUtf8(card.latitude), fromUtf8(card.longitude)}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    QString text = parts.isEmpty() ? QString() : u"Stanice "_s + parts.join(u", "_s);
    if (!card.observer.empty())
        text += (text.isEmpty() ? u"Pozorovatel "_s : u"; pozorovatel "_s) + fromUtf8(card.observer);
    return text;
}

std::unique_ptr<QTextDocument> monthDocument(const logbook::MonthDays &days, const QString &caption,
                                             const logbook::StationCard &station, QPaintDevice &device,
                                             const QSizeF &body)
{
    auto document = pageDocument(device, body);
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    const std::optional<int> year = station.rules().year;
    insertParagraph(cursor, caption + (year ? u" %1"_s.arg(*year) : QString()) + u" po dnech"_s, titlePoints, true);
    if (const QString named = stationText(station); !named.isEmpty())
        insertParagraph(cursor, named, textPoints, false, 2);
    const int columns = DayTableModel::columns();
    QTextTable *table = insertTable(cursor, static_cast<int>(days.rows.size()), columns + 1);
    // The day and the numbers narrow, the texts the rest.
    QList<QTextLength> widths{QTextLength(QTextLength::PercentageLength, 4.5),
                              QTextLength(QTextLength::PercentageLength, 8.5)};
    for (int column = 1; column < columns; ++column) {
        const bool number = DayTableModel::isNumber(column);
        widths.append(QTextLength(QTextLength::PercentageLength, number ? 7 : (column == columns - 1 ? 16 : 22)));
    }
    QTextTableFormat format = table->format();
    format.setColumnWidthConstraints(widths);
    table->setFormat(format);
    setCell(*table, 0, 0, u"Den"_s, Qt::AlignLeft, true);
    for (int column = 0; column < columns; ++column)
        setCell(*table, 0, column + 1, DayTableModel::heading(column), Qt::AlignCenter, true);
    setRowBackground(*table, 0, QColor(0xF4, 0xF4, 0xF4));
    bool plainMean = false;
    for (std::size_t index = 0; index < days.rows.size(); ++index) {
        const logbook::DayRow &row = days.rows[index];
        const int at = static_cast<int>(index) + 1;
        // A day without a record stands back.
        const QColor colour = row.recorded ? QColor(Qt::black) : QColor(0x70, 0x70, 0x70);
        setCell(*table, at, 0, u"%1."_s.arg(row.day), Qt::AlignLeft, false, colour);
        if (!row.recorded) {
            // Said once across the row.
            table->mergeCells(at, 1, 1, columns);
            setCell(*table, at, 1, DayTableModel::text(row, 0), Qt::AlignLeft, false, colour);
            continue;
        }
        for (int column = 0; column < columns; ++column) {
            const bool number = DayTableModel::isNumber(column);
            const QString text = DayTableModel::text(row, column);
            setCell(*table, at, column + 1, number || column == 0 ? text : breakable(text),
                    number ? Qt::AlignRight : Qt::AlignLeft, false, colour);
        }
        plainMean = plainMean || row.plainMean;
    }
    cursor.movePosition(QTextCursor::End);
    insertParagraph(cursor, monthFiguresText(days), textPoints, false, 4);
    if (plainMean)
        insertParagraph(cursor, DayTableModel::plainMeanNote(), textPoints);
    cursor.endEditBlock();
    return document;
}

// A page's header and footer, in its top and bottom margin.
void drawPageFrame(QPainter &painter, const QRectF &page, const QString &what, const ReportContents &contents,
                   int number, int pages)
{
    painter.save();
    painter.setFont(reportFont(tablePoints));
    painter.setPen(Qt::black);
    const double line = QFontMetricsF(painter.font(), painter.device()).height();
    const QRectF header(page.left(), page.top(), page.width(), line);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, u"Oblakan – výkaz deníku: "_s + what);
    // The station by its name where the card gives one, else the diary's folder.
    const QString station = fromUtf8(contents.station.name);
    painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter,
                     station.isEmpty() ? u"deník: "_s + contents.diary : u"stanice: "_s + station);
    painter.drawLine(QPointF(page.left(), header.bottom() + line / 4),
                     QPointF(page.right(), header.bottom() + line / 4));
    const QRectF footer(page.left(), page.bottom() - line, page.width(), line);
    painter.drawLine(QPointF(page.left(), footer.top() - line / 4), QPointF(page.right(), footer.top() - line / 4));
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
                     u"Vytištěno "_s + czech.toString(contents.printed, u"d. M. yyyy"_s));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, u"strana %1 z %2"_s.arg(number).arg(pages));
    painter.restore();
}

// Page `page` of a document at `at`.
void drawDocumentPage(QPainter &painter, QTextDocument &document, int page, const QPointF &at)
{
    const double height = document.pageSize().height();
    painter.save();
    painter.translate(at.x(), at.y() - page * height);
    document.drawContents(&painter, QRectF(0, page * height, document.pageSize().width(), height));
    painter.restore();
}

// The height the last page of a document takes: to the foot of its last
// paragraph, since a document in pages is as high as all its pages.
double lastPageHeight(const QTextDocument &document)
{
    const double end = document.documentLayout()->blockBoundingRect(document.lastBlock()).bottom();
    return end - (document.pageCount() - 1) * document.pageSize().height();
}

} // namespace

namespace {

// A month's pages: its days, then its chart under them, or on a page of its
// own where the last page of days has no room left for it.
struct MonthPart {
    int month = 0;
    std::unique_ptr<QTextDocument> days;
    bool chartAlone = false;
    int pages() const { return days->pageCount() + (chartAlone ? 1 : 0); }
};

// The pages of the report, laid out in the writer's pixels.
struct Layout {
    QRectF yearPage;
    QRectF monthPage;
    QRectF yearBody;
    QRectF monthBody;
    double frameLine = 0;
    std::unique_ptr<QTextDocument> year;
    std::vector<MonthPart> months;
    int pages() const
    {
        int pages = year->pageCount();
        for (const MonthPart &part : months)
            pages += part.pages();
        return pages;
    }
};

QPageLayout pageLayout(QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(14, 12, 14, 12), QPageLayout::Millimeter);
}

QRectF paintRect(QPageLayout::Orientation orientation)
{
    return QRectF(QPointF(0, 0), pageLayout(orientation).paintRectPixels(resolution).size());
}

Layout layOut(const ReportContents &contents, QPaintDevice &device)
{
    Layout layout;
    layout.frameLine = QFontMetricsF(reportFont(tablePoints), &device).height();
    const auto bodyOf = [&layout](const QRectF &page) {
        return page.adjusted(0, 2 * layout.frameLine, 0, -2 * layout.frameLine);
    };
    // The year's wide table on a page turned on its side, the months' tall ones upright.
    layout.yearPage = paintRect(QPageLayout::Landscape);
    layout.monthPage = paintRect(QPageLayout::Portrait);
    layout.yearBody = bodyOf(layout.yearPage);
    layout.monthBody = bodyOf(layout.monthPage);
    layout.year = yearDocument(contents, device, layout.yearBody.size());
    // The chart and the signature's line under it.
    const double chartRoom = fromMillimetres(chartMillimetres) + 4 * layout.frameLine;
    for (int month = 1; month <= 12; ++month) {
        if (!hasPage(contents, month))
            continue;
        MonthPart part;
        part.month = month;
        part.days = monthDocument(contents.days[static_cast<std::size_t>(month - 1)], monthCaption(month),
                                  contents.station, device, layout.monthBody.size());
        part.chartAlone = lastPageHeight(*part.days) + chartRoom > layout.monthBody.height();
        layout.months.push_back(std::move(part));
    }
    return layout;
}

} // namespace

QByteArray reportPdf(const ReportContents &contents)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(u"Oblakan – výkaz deníku"_s);
    writer.setCreator(u"Oblakan"_s);
    writer.setResolution(resolution);
    const Layout layout = layOut(contents, writer);
    const int pages = layout.pages();
    int number = 0;

    writer.setPageLayout(pageLayout(QPageLayout::Landscape));
    QPainter painter(&writer);
    for (int page = 0; page < layout.year->pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        drawPageFrame(painter, layout.yearPage, u"rok"_s, contents, ++number, pages);
        drawDocumentPage(painter, *layout.year, page, layout.yearBody.topLeft());
    }

    // The charts of one report on one scale, so that the months compare.
    std::vector<const logbook::MonthSeries *> charted;
    for (const MonthPart &part : layout.months)
        charted.push_back(contents.series[static_cast<std::size_t>(part.month - 1)]);
    const ChartScale scale = chartScaleOf(charted);
    writer.setPageLayout(pageLayout(QPageLayout::Portrait));
    const QRectF &body = layout.monthBody;
    for (const MonthPart &part : layout.months) {
        const QString caption = monthCaption(part.month);
        for (int page = 0; page < part.days->pageCount(); ++page) {
            writer.newPage();
            drawPageFrame(painter, layout.monthPage, caption, contents, ++number, pages);
            drawDocumentPage(painter, *part.days, page, body.topLeft());
        }
        double top = body.top() + lastPageHeight(*part.days) + layout.frameLine;
        if (part.chartAlone) {
            writer.newPage();
            drawPageFrame(painter, layout.monthPage, caption, contents, ++number, pages);
            top = body.top();
        }
        painter.setFont(reportFont(tablePoints));
        const QRectF chart(body.left(), top, body.width(), fromMillimetres(chartMillimetres));
        drawMonthChart(painter, chart, *contents.series[static_cast<std::size_t>(part.month - 1)],
                       caption + u": teploty a srážky"_s, scale);
        // The observer signs the month.
        painter.setFont(reportFont(textPoints));
        painter.drawText(QRectF(body.left(), chart.bottom() + layout.frameLine, body.width(), 2 * layout.frameLine),
                         Qt::AlignLeft | Qt::AlignBottom, signatureLine);
    }
    painter.end();
    return bytes;
}
