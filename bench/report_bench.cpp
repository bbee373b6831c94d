// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The report for print of a year of twelve months of 50,000 lines, against
// writing the same pages' text alone: a PDF of as many pages, each with its
// text as the report's reader finds it (pdftotext, read once before), drawn
// in one piece in the report's type.
#include "bench/ratio_report.h"
#include "support/files/typical_lines.h"

#include "logbook/diary_figures.h"
#include "ui/month_report.h"
#include "ui/present_families.h"
#include "ui/year_table_model.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t linesPerMonth = 50'000;

struct Year {
    logbook::YearTally tally;
    YearTableModel table;
    ReportContents contents;
};

Year *year = nullptr;
QStringList pageTexts;

void makeYear(Year &made)
{
    for (int month = 1; month <= 12; ++month)
        made.tally.addMonth(month, typicalLines(linesPerMonth, month));
    made.table.setFigures(made.tally.figures());
    made.contents.year = &made.table;
    made.contents.days = made.tally.yearDays();
    for (int month = 1; month <= 12; ++month)
        made.contents.series[static_cast<std::size_t>(month - 1)] = &made.tally.series(month);
    made.contents.note = u"Údaje jsou z uložených měsíců."_s;
    made.contents.diary = u"Počasí 2026"_s;
    made.contents.printed = QDate(2027, 1, 3);
}

// The text of each page of `pdf`, as pdftotext reads it; empty when it cannot.
QStringList readPageTexts(const QByteArray &pdf)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(u"report.pdf"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess reader;
    reader.start(QStandardPaths::findExecutable(u"pdftotext"_s), {u"-layout"_s, file.fileName(), u"-"_s});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    pages.removeLast();
    return pages;
}

void report(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reportPdf(year->contents).size());
}

void pageTextsFloor(benchmark::State &state)
{
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(14, 12, 14, 12),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        QFont font = arialFamily();
        font.setPointSizeF(8);
        painter.setFont(font);
        const QRect page = writer.pageLayout().paintRectPixels(300);
        for (qsizetype i = 0; i < pageTexts.size(); ++i) {
            if (i > 0)
                writer.newPage();
            painter.drawText(QRect(QPoint(0, 0), page.size()), Qt::AlignLeft | Qt::AlignTop, pageTexts.at(i));
        }
        painter.end();
        benchmark::DoNotOptimize(bytes.size());
    }
}

// The argument is the lines of each month, as the ratio report pairs runs by it.
BENCHMARK(pageTextsFloor)->Arg(linesPerMonth)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(report)->Arg(linesPerMonth)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Year made;
    makeYear(made);
    year = &made;
    pageTexts = readPageTexts(reportPdf(made.contents));
    if (pageTexts.isEmpty()) {
        std::fprintf(stderr, "pdftotext could not read the report\n");
        return 1;
    }
    std::printf("The report has %lld pages.\n", static_cast<long long>(pageTexts.size()));
    return runAgainstFloors(argc, argv,
                            {{"Report: the PDF of twelve months of 50,000 lines, against writing its pages' text "
                              "alone",
                              "report", "pageTextsFloor", 3.0}});
}
