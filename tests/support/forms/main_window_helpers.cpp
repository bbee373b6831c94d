// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/forms/main_window_helpers.h"

#include "support/forms/pointer_click.h"
#include "ui/unit4.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>
#include <QTest>

#include <cstring>

using namespace Qt::StringLiterals;

namespace uitest {

namespace {

// The rows in which two images of one size and format differ.
int differingRows(const QImage &a, const QImage &b)
{
    int rows = 0;
    // A row counts once however many of its pixels differ, as the comparison adds 0 or 1. The
    // height and row length come from `a`, so `b` must match it.
    for (int y = 0; y < a.height(); ++y)
        rows += std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.bytesPerLine())) != 0;
    return rows;
}

// The rows an accent takes, drawn whole: `accented` and `bare` in `font`, on
// a canvas with room to spare above and below.
int accentRows(const QWidget &widget, const QString &accented, const QString &bare)
{
    const QFontMetrics metrics(widget.font());
    const qreal ratio = widget.devicePixelRatioF();
    // Sized in device pixels, so that its rows can be compared with those of a grabbed button: at
    // a ratio of 2 and a font height of 15, 4 * 15 * 2 gives 120 rows. The baseline lies halfway
    // down, two font heights from the top.
    QImage canvas(QSize(metrics.horizontalAdvance(accented) + 20, 4 * metrics.height()) * ratio,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    // Both texts start at the same point on the same baseline, so only the letters themselves can
    // make rows differ.
    const auto draw = [&](const QString &text) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setFont(widget.font());
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 2 * metrics.height()), text);
        painter.end();
        return canvas.copy();
    };
    return differingRows(draw(accented), draw(bare));
}

} // namespace

QStringList captionsWithTheirFirstAccentDrawn(const TForm1 &form, const QStringList &names)
{
    QStringList drawn;
    for (const QString &name : names) {
        auto *button = control<QAbstractButton>(form, name);
        const QString caption = button->text();
        // Form D splits an accented letter into its base and a combining mark: "Ú" becomes two
        // characters, the first a plain "U", while "L" stays one and its button is skipped. "Únor"
        // is thus compared with "Unor".
        const QString decomposed = caption.left(1).normalized(QString::NormalizationForm_D);
        if (caption.isEmpty() || !caption.at(0).isUpper() || decomposed.size() < 2)
            continue;
        // The bare letter has the accented one's width, so only the accent differs.
        const QString bare = decomposed.left(1) + caption.mid(1);
        // The button is drawn with each text in turn and gets its own caption back at once, so the
        // window is left as it was.
        const QImage withAccent = button->grab().toImage();
        button->setText(bare);
        const QImage withoutAccent = button->grab().toImage();
        button->setText(caption);
        // Every row of the accent, not just some: a clipped one loses its top.
        const int whole = accentRows(*button, caption, bare);
        // Without the check for more than 0, a font that draws both letters alike would pass with
        // 0 equal to 0.
        if (whole > 0 && differingRows(withAccent, withoutAccent) == whole)
            drawn.append(caption);
    }
    return drawn;
}

// Both ends are included: "Edit" from 1 to 3 gives Edit1, Edit2 and Edit3. A `last` below `first`
// gives an empty list.
QStringList numbered(const QString &kind, int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names.append(kind + QString::number(i));
    return names;
}

// Month m stands at index m - 1, in the same order as the stems in stem().
const QStringList &monthCaptions()
{
    static const QStringList captions{u"Leden"_s,    u"Únor"_s,  u"Březen"_s, u"Duben"_s, u"Květen"_s,   u"Červen"_s,
                                      u"Červenec"_s, u"Srpen"_s, u"Září"_s,   u"Říjen"_s, u"Listopad"_s, u"Prosinec"_s};
    return captions;
}

// `month` must be 1 to 12, as it is used less one as an index. The stems carry no accents, unlike
// the captions: 10 gives "rijen" for "Říjen".
QString stem(int month)
{
    static const QStringList stems{u"leden"_s,    u"unor"_s,  u"brezen"_s, u"duben"_s, u"kveten"_s,   u"cerven"_s,
                                   u"cervenec"_s, u"srpen"_s, u"zari"_s,   u"rijen"_s, u"listopad"_s, u"prosinec"_s};
    return stems.at(month - 1);
}

QStringList bottomStrip()
{
    return QStringList{u"Bevel1"_s, u"Label7"_s, u"Image1"_s} + numbered(u"Label"_s, 16, 19)
        + QStringList{u"Label22"_s, u"Label23"_s, u"Bevel2"_s, u"Image3"_s, u"Label21"_s, u"Button29"_s};
}

QStringList menuScreen()
{
    return QStringList{u"Label13"_s, u"Label14"_s} + numbered(u"Button"_s, 4, 16) + QStringList{u"Button30"_s};
}

// Label7 is left out of the run of labels because it belongs to bottomStrip().
QStringList entryScreen()
{
    return numbered(u"Label"_s, 1, 6) + numbered(u"Label"_s, 8, 11) + numbered(u"Edit"_s, 1, 6)
        + numbered(u"Button"_s, 1, 3) + QStringList{u"ListBox1"_s};
}

QStringList logScreenButtons() { return numbered(u"Button"_s, 17, 28); }

// An empty result means that all is as expected. A name that the window lacks is reported from
// either list, so a mistyped one can't pass as hidden. Call it once the window is shown: Qt counts
// no child of a hidden window as visible.
QStringList visibilityMismatches(const TForm1 &form, const QStringList &shown, const QStringList &hidden)
{
    QStringList mismatches;
    const auto check = [&](const QString &name, bool expected) {
        const QWidget *widget = control(form, name);
        if (!widget)
            mismatches.append(name + u": missing"_s);
        else if (widget->isVisible() != expected)
            mismatches.append(name + (widget->isVisible() ? u": shown"_s : u": hidden"_s));
    };
    for (const QString &name : shown)
        check(name, true);
    for (const QString &name : hidden)
        check(name, false);
    return mismatches;
}

// show() only asks for the window; clicks need it exposed, so the result is false when that does
// not happen in time.
bool showForm(FormFixture &fixture)
{
    fixture.form->show();
    return QTest::qWaitForWindowExposed(fixture.form.get());
}

// The month files are written before the link is clicked, so that the reading finds all twelve.
TForm4 *openOverviewOnJanuary(FormFixture &fixture, const QByteArray &january)
{
    fixture.writeLog(u"leden.oblak"_s, january);
    for (int other = 2; other <= 12; ++other)
        fixture.writeLog(stem(other) + u".oblak"_s, QByteArray());
    auto *overview = new TForm4(fixture.dialogs, fixture.errorReport, *fixture.form, fixture.form.get());
    fixture.form->setOverviewWindow(overview);
    // The steps depend on this order: the click needs the main window on screen, and only the
    // click starts what the two waits look for. The first failure skips the rest.
    if (!showForm(fixture) || !click(control(*fixture.form, u"Label23"_s))
        || !QTest::qWaitFor([overview] { return !overview->reading(); }) || !QTest::qWaitForWindowExposed(overview))
        return nullptr;
    // The figures' texts lay the window out once more.
    QCoreApplication::processEvents();
    return overview;
}

// Null gives false, so the result of control() can be passed straight in even when no such control
// exists.
bool click(QWidget *control) { return testsupport::clickThroughWindow(control); }

bool clickRow(QTableView *list, int row)
{
    // Visibility is tested before the model is used, because a list never shown has none.
    if (!list || !list->isVisible() || row >= list->model()->rowCount())
        return false;
    // visualRect() is in the viewport's coordinates, so the click goes to the viewport too. The
    // list isn't scrolled: with a viewport 200 high, a row centred at 250 gives false.
    const QRect area = list->visualRect(list->model()->index(row, 0));
    if (!list->viewport()->rect().contains(area.center()))
        return false;
    return testsupport::clickThroughWindow(list->viewport(), area.center());
}

void type(QWidget *edit, const QString &text)
{
    // keyClicks() finds its keys from ASCII characters only. In "déšť" the "d" goes that way, and
    // the other three letters go as events with no known key that carry the letter as text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClicks(edit, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QStringList rows(const QTableView *list)
{
    QStringList texts;
    // A list never shown yet has no model, and no lines.
    const QAbstractItemModel *model = list->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        texts.append(model->index(row, 0).data().toString());
    return texts;
}

QList<int> selectedRows(const QTableView *list)
{
    QList<int> selected;
    if (!list->selectionModel())
        return selected;
    // The selection model gives its indexes unsorted, so the rows needn't come top to bottom.
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
        selected.append(index.row());
    return selected;
}

// Made to be taken before and after an action and compared: equal lists mean that nothing recorded
// here changed.
QStringList describe(const TForm1 &form)
{
    QStringList state{u"mesic=%1"_s.arg(form.mesic), u"fullprogpath=%1"_s.arg(form.fullprogpath)};
    for (const QObject *child : form.children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        // Child windows such as help and the calendar are skipped, along with children that aren't
        // widgets.
        if (!widget || widget->isWindow())
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            text = edit->text();
        const QRect place = widget->geometry();
        // The text is filled in last, so a "%1" that a user typed into an edit stays as it is and
        // isn't taken for a place to fill.
        state.append(
            u"%1 %2 %3,%4 %5x%6 [%7]"_s.arg(widget->objectName(), widget->isVisible() ? u"shown"_s : u"hidden"_s)
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height())
                .arg(text));
    }
    const auto *list = control<QTableView>(form, u"ListBox1"_s);
    for (const QString &row : rows(list))
        state.append(u"row [%1]"_s.arg(row));
    for (int row : selectedRows(list))
        state.append(u"selected %1"_s.arg(row));
    return state;
}

QMap<QString, QByteArray> logFolder(const FormFixture &fixture)
{
    QMap<QString, QByteArray> files;
    const QDir folder(fixture.folder.filePath(u"log"_s));
    // Hidden and system files are listed too, so a stray one shows up in a comparison; subfolders
    // are not.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(folder.filePath(name));
        // A file that can't be opened keeps its entry with a marker for its bytes, so it differs
        // from both a missing file and an empty one.
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

} // namespace uitest
