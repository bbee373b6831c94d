// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The menu screen as the program starts: every control of the main window in
// its place, with its text, look, stacking and keyboard order.
#include "support/forms/main_window_helpers.h"
#include "support/forms/window_frame.h"
#include "ui/default_font.h"
#include "ui/program_look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using uitest::control;

namespace {

// Tries the three kinds of control that carry text. Anything else, such as a frame or the table,
// gives a null string, which QString's comparison treats as equal to an empty one.
QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return {};
}

// Position among the window's own controls: later ones are drawn on top.
qsizetype layer(const TForm1 &form, const QString &name)
{
    // Qt keeps an object's child widgets in stacking order, so the index in this list serves as
    // the layer. Non-widgets such as the clock timer, and children that are windows themselves,
    // are left out because they do not take part in that stacking.
    QList<const QWidget *> controls;
    for (const QObject *child : form.children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isWindow())
            controls.append(widget);
    }
    // A control that is not a direct child of the window gives -1, which is below every real
    // layer.
    return controls.indexOf(control(form, name));
}

} // namespace

// Checks the main window as it opens against tables of expected values. A slot ending in _data
// fills the table for the test of the same name, which runs once per row and uses the row's name
// as the object name of the control to look up. init() builds a new window for each run, so a test
// may show hidden controls or move the focus without affecting the next one.
class StartScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void styledTexts_data();
    void styledTexts();
    void otherControlsUseTheDefaultFont();
    void defaultFontIsAskedForByANameTheSystemHas();
    void linksShowAHandPointer_data();
    void linksShowAHandPointer();
    void pictures_data();
    void pictures();
    void frames();
    void wrappedInvitationFitsItsTwoLines();
    void monthButtonsShowTheAccentsOverCapitals();
    void licenceNoticeHasFourLines();
    void staticTextsLieUnderButtonsEditsAndTheList();
    void licenceBubbleLiesOverTheBottomStrip();
    void tabOrder();
    void tabSkipsHiddenControls();
    void window();
    void clockTicksEverySecond();

private:
    std::unique_ptr<FormFixture> m_fixture;
    TForm1 &form() { return *m_fixture->form; }
};

void StartScreenTest::initTestCase()
{
    // As the program does before creating its windows.
    applyProgramLook();
}

void StartScreenTest::init()
{
    m_fixture = std::make_unique<FormFixture>();
    // The screen as it opens: a slow run must not tick the clock past its
    // first texts before they are checked.
    auto *clock = form().findChild<QTimer *>(u"Timer1"_s);
    // A failed check in init() keeps the test itself from running, so the missing timer is never
    // used.
    QVERIFY(clock);
    // The timer is stopped before the window is shown, because showing it processes events and
    // could deliver a tick. Label17 and Label19 must still hold their first texts when controls()
    // reads them.
    clock->stop();
    QVERIFY(uitest::showForm(*m_fixture));
}

void StartScreenTest::cleanup() { m_fixture.reset(); }

void StartScreenTest::controls_data()
{
    // Compared with the widget's actual class name, so a ClickableLabel does not pass where a
    // plain QLabel is expected, although it can be used as one.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("exactSize"); // false: a static text that sizes itself to its text
    QTest::addColumn<QString>("text");   // null: checked elsewhere
    QTest::addColumn<bool>("shown");

    // Keeps the values in the order of the addColumn calls above; Qt Test matches them to the
    // columns by position.
    const auto row = [](const char *name, const char *className, QRect geometry, bool exactSize, const QString &text,
                        bool shown) {
        QTest::newRow(name) << QString::fromLatin1(className) << geometry << exactSize << text << shown;
    };
    // Not the same as QString(): this one is not null, so controls() compares the text, whereas a
    // null string makes it skip the comparison.
    const QString none = u""_s;
    // With exactSize false the width and height in the row are not compared. Here the label must
    // start at 280, 422, but it need not be 51 by 16; it only has to be large enough for its text.
    row("Label22", "ClickableLabel", {280, 422, 51, 16}, false, u"Kalendář"_s, true);
    row("Label23", "ClickableLabel", {344, 422, 44, 16}, false, u"Přehled"_s, true);
    row("Bevel2", "QFrame", {108, 441, 371, 31}, true, none, true);
    row("Image3", "ClickableLabel", {117, 445, 51, 23}, true, none, true);
    row("Label21", "QLabel", {176, 443, 296, 26}, true,
        u"Líbí se vám tato aplikace? Pokud ano, dejte nám prosím svůj hlas na Facebooku. "
        "Kliknutím na Like se zobrazí stránka FB."_s,
        true);
    row("ListBox1", "QTableView", {128, 40, 352, 301}, true, none, false);
    row("Button1", "QPushButton", {166, 352, 75, 25}, true, u"Uložit"_s, false);
    row("Bevel1", "QFrame", {10, 384, 471, 2}, true, none, true);
    row("Label7", "QLabel", {8, 392, 203, 16}, false, u"Oblakan"_s, true);
    row("Label1", "QLabel", {10, 16, 57, 20}, false, u"Datum:"_s, false);
    row("Edit1", "QLineEdit", {10, 40, 72, 21}, true, none, false);
    row("Label2", "QLabel", {10, 72, 37, 20}, false, u"Čas:"_s, false);
    row("Edit2", "QLineEdit", {10, 96, 72, 21}, true, none, false);
    row("Label3", "QLabel", {10, 128, 64, 20}, false, u"Teplota:"_s, false);
    row("Edit3", "QLineEdit", {10, 152, 72, 21}, true, none, false);
    row("Label4", "QLabel", {10, 184, 60, 20}, false, u"Srážky:"_s, false);
    row("Edit4", "QLineEdit", {10, 208, 72, 21}, true, none, false);
    row("Label5", "QLabel", {10, 240, 59, 20}, false, u"Počasí:"_s, false);
    row("Edit5", "QLineEdit", {10, 264, 72, 21}, true, none, false);
    row("Label6", "QLabel", {10, 296, 88, 20}, false, u"Poznámky:"_s, false);
    row("Edit6", "QLineEdit", {10, 320, 112, 21}, true, none, false);
    row("Label8", "QLabel", {88, 47, 25, 14}, false, u"2012"_s, false);
    row("Label9", "QLabel", {88, 152, 13, 14}, false, u"°C"_s, false);
    row("Label10", "QLabel", {88, 208, 17, 14}, false, u"mm"_s, false);
    row("Button2", "QPushButton", {88, 352, 75, 25}, true, u"Smazat"_s, false);
    row("Button3", "QPushButton", {10, 352, 75, 25}, true, u"Přidat"_s, false);
    row("Label11", "QLabel", {128, 16, 48, 20}, false, u"Zápis:"_s, false);
    row("Label12", "QLabel", {253, 347, 159, 33}, false, u"<< Nezapomeň uložit \npřed zavřením programu"_s, false);
    row("Label13", "QLabel", {10, 8, 244, 30}, false, u"Vítejte zpět uživateli !"_s, true);
    row("Label14", "QLabel", {10, 40, 313, 14}, false,
        u"Vyberte si prosím měsíc a zahajte svůj zápis naměřených hodnot."_s, true);
    row("Image1", "ClickableLabel", {10, 412, 90, 34}, true, none, true);
    row("Label16", "QLabel", {128, 412, 62, 14}, false, u"Aktuální čas:"_s, true);
    row("Label17", "QLabel", {198, 412, 44, 14}, false, u"zjišťuji..."_s, true);
    row("Label18", "QLabel", {128, 424, 79, 14}, false, u"Aktuální datum: "_s, true);
    row("Label19", "QLabel", {208, 424, 44, 14}, false, u"zjišťuji..."_s, true);
    row("Image2", "QLabel", {102, 412, 384, 63}, true, none, false);
    // The text is left null because licenceNoticeHasFourLines() checks it.
    row("Label15", "QLabel", {136, 415, 336, 57}, false, QString(), false);
    row("Button16", "QPushButton", {10, 352, 75, 25}, true, u"Zobrazit logy"_s, true);
    row("Label20", "QLabel", {56, 176, 377, 30}, false, u"Žádné záznamy pro tento měsíc !"_s, false);
    row("Button29", "QPushButton", {8, 448, 93, 25}, true, u"Zpět do menu"_s, true);
    row("Button30", "QPushButton", {88, 352, 153, 25}, true, u"Jak nastavit nový rok"_s, true);

    // The month buttons: two columns of six on the menu, two rows of six on the log screen.
    static constexpr int menuLefts[] = {160, 248};
    static constexpr int menuTops[] = {80, 112, 144, 176, 208, 240};
    // The steps between columns are 78, 78, 77, 77 and 77 pixels, so the positions are listed and
    // not calculated. With buttons 75 wide, the gaps are 3 or 2 pixels.
    static constexpr int logLefts[] = {10, 88, 166, 243, 320, 397};
    static constexpr int logTops[] = {0, 18};
    // The menu fills column by column and the log screen row by row, so division and remainder
    // change places. For i = 7, Button11 is in column 7 / 6 = 1 and row 7 % 6 = 1, at 248, 112;
    // Button24 is in column 1 of the second row, at 88, 18. Both carry caption 7, the eighth
    // month.
    for (int i = 0; i < 12; ++i) {
        const QString caption = uitest::monthCaptions().at(i);
        // A named array keeps the characters alive while row() uses the pointer to them.
        const QByteArray menuName = "Button" + QByteArray::number(4 + i);
        row(menuName.constData(), "QPushButton", {menuLefts[i / 6], menuTops[i % 6], 75, 25}, true, caption, true);
        const QByteArray logName = "Button" + QByteArray::number(17 + i);
        // The log buttons are 18 high and their rows start at 0 and 18, so the two rows touch
        // without overlapping.
        row(logName.constData(), "QPushButton", {logLefts[i % 6], logTops[i / 6], 75, 18}, true, caption, false);
    }
}

void StartScreenTest::controls()
{
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(bool, exactSize);
    QFETCH(QString, text);
    QFETCH(bool, shown);

    QWidget *widget = control(form(), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    // Must be read before the show() below, which would make every row look visible. It can be
    // true only because init() has already shown the window.
    QCOMPARE(widget->isVisible(), shown);
    // A static text hidden at start is sized to its text when it is first shown.
    widget->show();
    QCOMPARE(widget->pos(), geometry.topLeft());
    if (exactSize) {
        QCOMPARE(widget->size(), geometry.size());
    } else {
        // A lower bound, since the text's size depends on the font the system supplies. A label
        // larger than its text is accepted.
        QVERIFY2(widget->width() >= widget->sizeHint().width(), "the text is cut off at the right");
        QVERIFY2(widget->height() >= widget->sizeHint().height(), "the text is cut off at the bottom");
    }
    if (!text.isNull())
        QCOMPARE(shownText(widget), text);
}

void StartScreenTest::styledTexts_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("colour");

    const QColor black(0, 0, 0);
    // Sizes are in pixels, so the expected values do not depend on the screen's resolution.
    QTest::newRow("Label22") << 12 << false << true << QColor(0, 0, 255);
    QTest::newRow("Label23") << 12 << false << true << QColor(0, 0, 255);
    QTest::newRow("Label7") << 12 << false << false << QColor(0xC0, 0xC0, 0xC0);
    // These seven headings share one look, so one loop adds a row for each.
    for (const char *heading : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label11"})
        QTest::newRow(heading) << 16 << true << false << black;
    QTest::newRow("Label12") << 13 << true << false << QColor(255, 0, 0);
    QTest::newRow("Label13") << 24 << true << false << black;
    QTest::newRow("Label15") << 11 << false << false << black;
    QTest::newRow("Label20") << 24 << true << false << black;
}

void StartScreenTest::styledTexts()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QColor, colour);

    const QWidget *widget = control(form(), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    // QWidget::font() tells what was asked for, not the face the system found, so the family check
    // below tests the request.
    const QFont font = widget->font();
    // Arial, or where the system has none Liberation Sans, made to its metrics.
    QCOMPARE(font.family(), QFontDatabase::families().contains(u"Arial"_s) ? u"Arial"_s : u"Liberation Sans"_s);
    // QFont gives -1 here for a font sized in points, so this also fails if the size was not set
    // in pixels.
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
    // WindowText is the palette role a QLabel draws its text with.
    QCOMPARE(widget->palette().color(QPalette::WindowText), colour);
}

void StartScreenTest::otherControlsUseTheDefaultFont()
{
    // These are the same fourteen controls as the rows of styledTexts_data(). A control given its
    // own font belongs in both lists; missing from this one, it is reported below as having a font
    // of its own.
    const QStringList styled{u"Label1"_s,  u"Label2"_s,  u"Label3"_s,  u"Label4"_s,  u"Label5"_s,
                             u"Label6"_s,  u"Label7"_s,  u"Label11"_s, u"Label12"_s, u"Label13"_s,
                             u"Label15"_s, u"Label20"_s, u"Label22"_s, u"Label23"_s};
    // Names are collected and compared at the end, so one failure lists every control concerned
    // and not just the first.
    QStringList ownFont;
    for (const QObject *child : form().children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (!widget || widget->isWindow() || styled.contains(widget->objectName()))
            continue;
        // The program's font, not one the system keeps for that kind of widget.
        if (widget->testAttribute(Qt::WA_SetFont) || widget->font() != QApplication::font())
            ownFont.append(widget->objectName());
    }
    QCOMPARE(ownFont, QStringList());
}

void StartScreenTest::defaultFontIsAskedForByANameTheSystemHas()
{
    // The dialog font's first family that the system has is asked for alone,
    // so no stand-in is looked for, and the same face is drawn as without.
    const QFont program = QApplication::font();
    const QStringList present = QFontDatabase::families();
    const QStringList named = defaultDialogFont().families();
    // If the system has none of the named families, there is no name to insist on, and only the
    // face and size checks after this block apply.
    if (std::any_of(named.begin(), named.end(),
                    [&present](const QString &family) { return present.contains(family); })) {
        // The list must hold exactly one family. A longer list would mean that alternatives are
        // still being asked for.
        QCOMPARE(program.families(), QStringList{program.family()});
        QVERIFY2(present.contains(program.family()), qPrintable(program.family()));
    }
    // QFontInfo describes the font actually used, so this compares the drawn face even where the
    // two requests name different families.
    QCOMPARE(QFontInfo(program).family(), QFontInfo(defaultDialogFont()).family());
    QCOMPARE(program.pixelSize(), defaultDialogFont().pixelSize());
}

void StartScreenTest::linksShowAHandPointer_data()
{
    QTest::addColumn<Qt::CursorShape>("shape");
    QTest::newRow("Label22") << Qt::PointingHandCursor;
    QTest::newRow("Label23") << Qt::PointingHandCursor;
    QTest::newRow("Image3") << Qt::PointingHandCursor;
    // Image1 is a ClickableLabel like the rows above but keeps the arrow, so the hand does not
    // come with the class.
    QTest::newRow("Image1") << Qt::ArrowCursor;
    QTest::newRow("Label21") << Qt::ArrowCursor;
}

void StartScreenTest::linksShowAHandPointer()
{
    QFETCH(Qt::CursorShape, shape);
    const QWidget *widget = control(form(), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    // A widget without a cursor of its own returns its parent's, so the arrow rows would also fail
    // if the window itself had another cursor.
    QCOMPARE(widget->cursor().shape(), shape);
}

void StartScreenTest::pictures_data()
{
    QTest::addColumn<QSize>("pictureSize");
    // Each picture is smaller than the box controls_data() gives its label: 46 by 22 in 51 by 23
    // here, 88 by 31 in 90 by 34, and 380 by 63 in 384 by 63. The spare pixels are what make
    // stretching or centring show.
    QTest::newRow("Image3") << QSize(46, 22);
    QTest::newRow("Image1") << QSize(88, 31);
    QTest::newRow("Image2") << QSize(380, 63);
}

void StartScreenTest::pictures()
{
    QFETCH(QSize, pictureSize);
    auto *picture = control<QLabel>(form(), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(picture);
    // A picture hidden at start is decoded when it is first shown.
    picture->show();
    // Drawn at its own size at the top-left corner: neither stretched nor centred.
    QCOMPARE(picture->pixmap().size(), pictureSize);
    QVERIFY(!picture->hasScaledContents());
    // A QLabel centres its content vertically by default, so the top alignment has to be set.
    // Centred, Image1 would sit lower in its 3 spare pixels.
    QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // A frame would take room inside the label and push the picture away from the corner.
    QCOMPARE(picture->frameShape(), QFrame::NoFrame);
}

void StartScreenTest::frames()
{
    // Bevel2 is the box around Image3 and Label21. Bevel1 is only 2 pixels high, so it is a line
    // and not a panel.
    const auto *box = control<QFrame>(form(), u"Bevel2"_s);
    const auto *line = control<QFrame>(form(), u"Bevel1"_s);
    QVERIFY(box && line);
    QCOMPARE(box->frameShape(), QFrame::Panel);
    QCOMPARE(box->frameShadow(), QFrame::Sunken);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);
}

void StartScreenTest::wrappedInvitationFitsItsTwoLines()
{
    const auto *invitation = control<QLabel>(form(), u"Label21"_s);
    QVERIFY(invitation);
    QVERIFY(invitation->wordWrap());
    // The mask drops the horizontal part of the alignment, which is not under test here.
    QCOMPARE(invitation->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
    // The label's width is fixed, so a wider font shows up as more lines. The height needed at 296
    // pixels must stay within the 26 the box has.
    QVERIFY2(invitation->heightForWidth(invitation->width()) <= invitation->height(),
             "the wrapped text is taller than its box");
}

void StartScreenTest::monthButtonsShowTheAccentsOverCapitals()
{
    // Button4 to Button15 are the menu's month buttons. The four expected captions start with an
    // accented capital, whose mark is the highest part of the text and the first to be lost if the
    // button cuts it off. They are listed in button order.
    QCOMPARE(uitest::captionsWithTheirFirstAccentDrawn(form(), uitest::numbered(u"Button"_s, 4, 15)),
             QStringList({u"Únor"_s, u"Červen"_s, u"Červenec"_s, u"Říjen"_s}));
}

void StartScreenTest::licenceNoticeHasFourLines()
{
    const auto *notice = control<QLabel>(form(), u"Label15"_s);
    QVERIFY(notice);
    // split() keeps empty parts, so a blank line would count: four lines mean exactly three line
    // breaks.
    const QStringList lines = notice->text().split(u'\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(notice->text().contains(u"Oblakan"_s));
    QVERIFY(notice->text().contains(u"Creative Commons"_s));
    // The notice stays inside the bubble drawn around it.
    const QRect bubble = control(form(), u"Image2"_s)->geometry();
    // The size hint is used because the notice is still hidden, and a hidden text gets its size
    // when first shown. The bubble covers x from 102 up to 486 and y from 412 up to 475, so from
    // its corner at 136, 415 the notice may take 350 by 60 pixels.
    QVERIFY(bubble.contains(QRect(notice->pos(), notice->sizeHint())));
}

void StartScreenTest::staticTextsLieUnderButtonsEditsAndTheList()
{
    // Here -1 means none found yet. The search for the highest layer can start from it directly,
    // but the one for the lowest needs the extra test below, or -1 would stay the smallest value.
    qsizetype topmostStatic = -1;
    qsizetype lowestInteractive = -1;
    QString topmostName;
    QString lowestName;
    for (const QObject *child : form().children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        const qsizetype index = layer(form(), widget->objectName());
        // Whatever is not a button, an edit or the table counts as static, frames and pictures
        // included.
        const bool interactive = qobject_cast<const QAbstractButton *>(widget)
            || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTableView *>(widget);
        if (interactive && (lowestInteractive < 0 || index < lowestInteractive)) {
            lowestInteractive = index;
            lowestName = widget->objectName();
        }
        if (!interactive && index > topmostStatic) {
            topmostStatic = index;
            topmostName = widget->objectName();
        }
    }
    // If the highest static control is below the lowest interactive one, every other pair is in
    // order too, so one comparison is enough. The two names are kept for the failure message. With
    // no interactive control at all the check fails.
    QVERIFY2(topmostStatic < lowestInteractive, qPrintable(topmostName + u" is drawn over "_s + lowestName));
    // The list lies over the no-records message it shares the screen with.
    QVERIFY(layer(form(), u"ListBox1"_s) > layer(form(), u"Label20"_s));
}

void StartScreenTest::licenceBubbleLiesOverTheBottomStrip()
{
    QVERIFY(layer(form(), u"Label15"_s) > layer(form(), u"Image2"_s));
    // The labels and the picture of the bottom strip that the bubble has to cover.
    const QStringList underTheBubble =
        uitest::numbered(u"Label"_s, 16, 19) + QStringList{u"Label22"_s, u"Label23"_s, u"Image3"_s, u"Label21"_s};
    for (const QString &name : underTheBubble)
        QVERIFY2(layer(form(), u"Image2"_s) > layer(form(), name), qPrintable(name));

    // What the pointer meets with the bubble up: the notice, else the bubble.
    control(form(), u"Image2"_s)->show();
    control(form(), u"Label15"_s)->show();
    const QWidget *notice = control(form(), u"Label15"_s);
    QCOMPARE(form().childAt(notice->geometry().center()), notice);
    // The point is inside Label16, which starts at x = 128, but left of the notice at 136, so it
    // shows whether the bubble or the label is on top.
    QCOMPARE(form().childAt(QPoint(130, 413)), control(form(), u"Image2"_s)); // over Label16
    QCOMPARE(form().childAt(QPoint(105, 470)), control(form(), u"Image2"_s)); // left of the notice
}

void StartScreenTest::tabOrder()
{
    // 37 stops: six edits, the list and thirty buttons. Hidden controls are included, because the
    // focus chain itself takes no account of visibility.
    const QStringList expected =
        uitest::numbered(u"Edit"_s, 1, 6) + QStringList{u"ListBox1"_s} + uitest::numbered(u"Button"_s, 1, 30);
    QWidget *first = control(form(), u"Edit1"_s);
    QVERIFY(first);
    QStringList order;
    QWidget *widget = first;
    // The chain is a ring, so the walk ends on coming back to Edit1. The size limit stops it after
    // one name too many, which is enough for the comparison to fail.
    do {
        // The chain also runs through widgets inside other controls, such as the parts of the
        // table. The parent check drops those, and the focus policy check drops controls that Tab
        // does not stop at.
        if (widget->parentWidget() == &form() && (widget->focusPolicy() & Qt::TabFocus))
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first && order.size() <= expected.size());
    QCOMPARE(order, expected);
}

void StartScreenTest::tabSkipsHiddenControls()
{
    // Without an active window there is no focus widget, and the key presses below would have
    // nowhere to go.
    QApplication::setActiveWindow(&form());
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    control(form(), u"Button4"_s)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), control(form(), u"Button4"_s));

    // Starting from Button4, the fifteen presses pass over the hidden Button17 to Button28, going
    // from Button16 straight to Button29. After Button30 the focus wraps past the hidden edits,
    // the list and Button1 to Button3, back to Button4.
    const QStringList expected =
        uitest::numbered(u"Button"_s, 5, 16) + QStringList{u"Button29"_s, u"Button30"_s, u"Button4"_s};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The key goes to whichever control has the focus at that moment, as it would for a user,
        // so each press continues from where the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    QCOMPARE(visited, expected);
}

void StartScreenTest::window()
{
    QCOMPARE(form().windowTitle(), u"Oblakan"_s);
    QCOMPARE(form().size(), QSize(486, 479));
    // The user cannot resize it.
    QCOMPARE(form().minimumSize(), QSize(486, 479));
    // Both limits are needed: with the minimum alone the window could still be enlarged.
    QCOMPARE(form().maximumSize(), QSize(486, 479));
    // A main window with the minimise, maximise and close buttons in its caption bar.
    QCOMPARE(testsupport::frameHints(form()), u"Window: title minimise maximise close"_s);
    // Centred on the screen, frame included.
    QCOMPARE(form().frameGeometry().center(), form().screen()->availableGeometry().center());
}

void StartScreenTest::clockTicksEverySecond()
{
    // A window of its own: the shared one has its clock stopped.
    const FormFixture fresh;
    // This window is never shown, so the timer has to be running as soon as the form is built. The
    // search covers direct children only, so the timer must belong to the form itself.
    const auto *timer = fresh.form->findChild<QTimer *>(u"Timer1"_s, Qt::FindDirectChildrenOnly);
    QVERIFY(timer);
    // The interval is in milliseconds. A stopped timer keeps its interval, so whether it is
    // running is checked separately.
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());
}

// Creates the QApplication that widgets need before it runs the slots.
QTEST_MAIN(StartScreenTest)
#include "start_screen_test.moc"
