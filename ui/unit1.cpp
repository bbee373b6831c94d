// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/unit1.h"

#include "logbook/month_table.h"
#include "ui/clickable_label.h"
#include "ui/error_report.h"
#include "ui/month_caption.h"
#include "ui/present_families.h"
#include "ui/record_list_model.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

enum class Look { Default, Heading, Welcome, Reminder, Link, Faint, Licence };

QFont arial(int pixelSize, bool bold)
{
    QFont font = arialFamily();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void applyLook(QWidget *widget, Look look)
{
    QColor colour = Qt::black;
    switch (look) {
    case Look::Default:
        return;
    case Look::Heading:
        widget->setFont(arial(16, true));
        break;
    case Look::Welcome:
        widget->setFont(arial(24, true));
        break;
    case Look::Reminder:
        widget->setFont(arial(13, true));
        colour = Qt::red;
        break;
    case Look::Link: {
        QFont font = arial(12, false);
        font.setUnderline(true);
        widget->setFont(font);
        widget->setCursor(Qt::PointingHandCursor);
        colour = Qt::blue;
        break;
    }
    case Look::Faint:
        widget->setFont(arial(12, false));
        colour = QColor(0xC0, 0xC0, 0xC0);
        break;
    case Look::Licence:
        widget->setFont(arial(11, false));
        break;
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

template<typename Control>
Control *place(QWidget *parent, const char *name, QRect geometry, bool shown)
{
    auto *control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    control->setVisible(shown);
    return control;
}

// Runs what a control needs only to be drawn (its text measured in its font,
// its picture decoded) once, just before it is first shown.
class BeforeFirstShow : public QObject {
public:
    BeforeFirstShow(QWidget *control, std::function<void()> prepare) : QObject(control), m_prepare(std::move(prepare))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_prepare)
            std::exchange(m_prepare, nullptr)();
        return false;
    }

private:
    std::function<void()> m_prepare;
};

// Prepares a control shown at start at once; one hidden at start waits until
// it is shown, so that the first paint of the menu waits only on what it draws
// (most sessions never show some of them, such as the licence bubble).
void prepareBeforeShown(QWidget *control, bool shown, std::function<void()> prepare)
{
    if (shown)
        prepare();
    else
        new BeforeFirstShow(control, std::move(prepare));
}

// A static text at its designed place, sized to its text as the design's
// autosizing labels are.
template<typename Label = QLabel>
Label *staticText(QWidget *parent, const char *name, QPoint topLeft, const QString &text, Look look, bool shown)
{
    auto *label = place<Label>(parent, name, QRect(topLeft, QSize()), shown);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    applyLook(label, look);
    prepareBeforeShown(label, shown, [label] { label->adjustSize(); });
    return label;
}

// One picture file decoded by the PNG handler alone: a reader left to find the
// format itself, as QIcon's is, loads every image plugin to ask it first.
QPixmap readPng(const QString &file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The picture as QIcon(resource) gives it for a device pixel ratio: the "@2x"
// version beside the resource where the application's screens are scaled, so
// that the picture stays sharp there at the same size; QPixmap would stretch
// the 1x one.
QPixmap scaledPicture(const QString &resource, qreal devicePixelRatio)
{
    const QPixmap once = readPng(resource);
    QIcon icon(once);
    const QString sharper = qt_findAtNxFile(resource, qApp->devicePixelRatio());
    if (sharper != resource)
        icon.addPixmap(readPng(sharper));
    return icon.pixmap(once.size(), devicePixelRatio);
}

// A picture drawn at its own size at the control's top-left corner.
template<typename Label = QLabel>
Label *picture(QWidget *parent, const char *name, QRect geometry, const QString &resource, bool shown)
{
    auto *label = place<Label>(parent, name, geometry, shown);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    prepareBeforeShown(label, shown,
                       [label, resource] { label->setPixmap(scaledPicture(resource, label->devicePixelRatioF())); });
    return label;
}

QFrame *frame(QWidget *parent, const char *name, QRect geometry, QFrame::Shape shape)
{
    auto *bevel = place<QFrame>(parent, name, geometry, true);
    bevel->setFrameStyle(shape | QFrame::Sunken);
    return bevel;
}

QPushButton *button(QWidget *parent, const char *name, QRect geometry, const QString &text, bool shown)
{
    auto *pushButton = place<QPushButton>(parent, name, geometry, shown);
    pushButton->setText(text);
    // Enter presses the focused button, as Space does.
    pushButton->setAutoDefault(true);
    return pushButton;
}

// A field with no length limit, named for screen readers by the label beside it.
QLineEdit *edit(QWidget *parent, const char *name, QPoint topLeft, int width, QLabel *label)
{
    auto *field = place<QLineEdit>(parent, name, QRect(topLeft, QSize(width, 21)), false);
    field->setMaxLength(std::numeric_limits<int>::max());
    label->setBuddy(field);
    return field;
}

const QString licenceNotice = u"Oblakan – deník amatérského meteorologa.\n"
                              "Autor: tým Oblakan. Program je šířen pod licencí\n"
                              "Creative Commons Uveďte původ-Zachovejte licenci 4.0\n"
                              "(CC BY-SA 4.0), creativecommons.org/licenses/by-sa/4.0"_s;

} // namespace

TForm1::TForm1(Form1Services services, QWidget *parent) : QWidget(parent), m_services(std::move(services))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Oblakan"_s);
    setFixedSize(486, 479);
    // FormMouseMove needs pointer movement without a button held.
    setMouseTracking(true);
    createControls();
    createMonthButtons();
    setTabOrder();
    connectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
}

void TForm1::setSideWindows(QWidget *form2, QWidget *form3)
{
    m_form2 = form2;
    m_form3 = form3;
}

void TForm1::setOverviewWindow(TForm4 *form4) { m_form4 = form4; }

void TForm1::createControls()
{
    // Static texts, frames and pictures first, in the design's order: later ones
    // lie over earlier ones, and all lie under the buttons, edits and the list.
    Label22 = staticText<ClickableLabel>(this, "Label22", {280, 422}, u"Kalendář"_s, Look::Link, true);
    // Beside "Kalendář", as its sibling; the licence bubble covers both.
    Label23 = staticText<ClickableLabel>(this, "Label23", {344, 422}, u"Přehled"_s, Look::Link, true);
    Bevel2 = frame(this, "Bevel2", {108, 441, 371, 31}, QFrame::Panel);
    Image3 = picture<ClickableLabel>(this, "Image3", {117, 445, 51, 23}, u":/assets/like.png"_s, true);
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setAccessibleName(u"To se mi líbí: stránka programu na Facebooku"_s);
    Label21 = place<QLabel>(this, "Label21", {176, 443, 296, 26}, true);
    Label21->setWordWrap(true);
    Label21->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label21->setText(u"Líbí se vám tato aplikace? Pokud ano, dejte nám prosím svůj hlas na Facebooku. "
                     "Kliknutím na Like se zobrazí stránka FB."_s);
    Bevel1 = frame(this, "Bevel1", {10, 384, 471, 2}, QFrame::HLine);
    Label7 = staticText(this, "Label7", {8, 392}, u"Oblakan"_s, Look::Faint, true);
    Label1 = staticText(this, "Label1", {10, 16}, u"Datum:"_s, Look::Heading, false);
    Label2 = staticText(this, "Label2", {10, 72}, u"Čas:"_s, Look::Heading, false);
    Label3 = staticText(this, "Label3", {10, 128}, u"Teplota:"_s, Look::Heading, false);
    Label4 = staticText(this, "Label4", {10, 184}, u"Srážky:"_s, Look::Heading, false);
    Label5 = staticText(this, "Label5", {10, 240}, u"Počasí:"_s, Look::Heading, false);
    Label6 = staticText(this, "Label6", {10, 296}, u"Poznámky:"_s, Look::Heading, false);
    Label8 = staticText(this, "Label8", {88, 47}, u"2012"_s, Look::Default, false);
    Label9 = staticText(this, "Label9", {88, 152}, u"°C"_s, Look::Default, false);
    Label10 = staticText(this, "Label10", {88, 208}, u"mm"_s, Look::Default, false);
    Label11 = staticText(this, "Label11", {128, 16}, u"Zápis:"_s, Look::Heading, false);
    Label12 = staticText(this, "Label12", {253, 347}, u"<< Nezapomeň uložit \npřed zavřením programu"_s, Look::Reminder,
                         false);
    Label13 = staticText(this, "Label13", {10, 8}, u"Vítejte zpět uživateli !"_s, Look::Welcome, true);
    Label14 = staticText(this, "Label14", {10, 40},
                         u"Vyberte si prosím měsíc a zahajte svůj zápis naměřených hodnot."_s, Look::Default, true);
    Image1 = picture<ClickableLabel>(this, "Image1", {10, 412, 90, 34}, u":/assets/licence-badge.png"_s, true);
    Image1->setMouseTracking(true);
    Image1->setAccessibleName(u"Licence programu"_s);
    Image1->setAccessibleDescription(licenceNotice);
    Label16 = staticText(this, "Label16", {128, 412}, u"Aktuální čas:"_s, Look::Default, true);
    Label17 = staticText(this, "Label17", {198, 412}, u"zjišťuji..."_s, Look::Default, true);
    Label18 = staticText(this, "Label18", {128, 424}, u"Aktuální datum: "_s, Look::Default, true);
    Label19 = staticText(this, "Label19", {208, 424}, u"zjišťuji..."_s, Look::Default, true);
    Image2 = picture(this, "Image2", {102, 412, 384, 63}, u":/assets/licence-bubble.png"_s, false);
    // The bubble covers what lies under it, around its pointer too.
    Image2->setAutoFillBackground(true);
    Label15 = staticText(this, "Label15", {136, 415}, licenceNotice, Look::Licence, false);
    Label20 = staticText(this, "Label20", {56, 176}, u"Žádné záznamy pro tento měsíc !"_s, Look::Welcome, false);

    // A one-column table without headers or grid: it looks like a list of
    // lines, and its rows all have one fixed height, so a month of a hundred
    // thousand lines is shown without laying out each row.
    ListBox1 = place<QTableView>(this, "ListBox1", {128, 40, 352, 301}, false);
    // Headers hidden before the model comes, which would have them measure
    // their (bold) captions first.
    ListBox1->horizontalHeader()->hide();
    ListBox1->verticalHeader()->hide();
    m_records = new RecordListModel(ListBox1);
    // The list takes its model (and so its headers' and its selection's
    // models) just before it is first shown; m_records holds the lines, and
    // the handlers that select in the list run only once it is shown.
    prepareBeforeShown(ListBox1, false, [this] { ListBox1->setModel(m_records); });
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One stop in the tab order, as a list box is; the arrows move inside it.
    ListBox1->setTabKeyNavigation(false);
    ListBox1->setAccessibleName(u"Záznamy měsíce"_s);
    ListBox1->setShowGrid(false);
    ListBox1->setWordWrap(false);
    // A line longer than the list is cut at its edge, as in a plain list box.
    ListBox1->setTextElideMode(Qt::ElideNone);
    ListBox1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ListBox1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListBox1->verticalHeader()->setMinimumSectionSize(1);
    ListBox1->verticalHeader()->setDefaultSectionSize(ListBox1->fontMetrics().height() + 2);
    Button1 = button(this, "Button1", {166, 352, 75, 25}, u"Uložit"_s, false);
    Edit1 = edit(this, "Edit1", {10, 40}, 72, Label1);
    Edit2 = edit(this, "Edit2", {10, 96}, 72, Label2);
    Edit3 = edit(this, "Edit3", {10, 152}, 72, Label3);
    Edit4 = edit(this, "Edit4", {10, 208}, 72, Label4);
    Edit5 = edit(this, "Edit5", {10, 264}, 72, Label5);
    Edit6 = edit(this, "Edit6", {10, 320}, 112, Label6);
    Button2 = button(this, "Button2", {88, 352, 75, 25}, u"Smazat"_s, false);
    Button3 = button(this, "Button3", {10, 352, 75, 25}, u"Přidat"_s, false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(1000);
}

void TForm1::createMonthButtons()
{
    // Menu: two columns of six. Log screen: two rows of six, in a strip at the top.
    for (std::size_t i = 0; i < logbook::monthTable.size(); ++i) {
        const int row = static_cast<int>(i % 6);
        const int column = static_cast<int>(i / 6);
        const QString text = monthCaption(logbook::monthTable[i]);
        const QByteArray menuName = "Button" + QByteArray::number(static_cast<int>(4 + i));
        m_menuMonthButtons[i] =
            button(this, menuName.constData(), {160 + 88 * column, 80 + 32 * row, 75, 25}, text, true);
    }
    Button16 = button(this, "Button16", {10, 352, 75, 25}, u"Zobrazit logy"_s, true);
    static constexpr std::array<int, 6> logButtonLefts{10, 88, 166, 243, 320, 397};
    for (std::size_t i = 0; i < logbook::monthTable.size(); ++i) {
        const int column = static_cast<int>(i % 6);
        const int row = static_cast<int>(i / 6);
        const QString text = monthCaption(logbook::monthTable[i]);
        const QByteArray logName = "Button" + QByteArray::number(static_cast<int>(17 + i));
        m_logMonthButtons[i] =
            button(this, logName.constData(), {logButtonLefts[static_cast<std::size_t>(column)], 18 * row, 75, 18},
                   text, false);
    }
    Button29 = button(this, "Button29", {8, 448, 93, 25}, u"Zpět do menu"_s, true);
    Button30 = button(this, "Button30", {88, 352, 153, 25}, u"Jak nastavit nový rok"_s, true);
}

void TForm1::setTabOrder()
{
    std::vector<QWidget *> order{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, ListBox1, Button1, Button2, Button3};
    order.insert(order.end(), m_menuMonthButtons.begin(), m_menuMonthButtons.end());
    order.push_back(Button16);
    order.insert(order.end(), m_logMonthButtons.begin(), m_logMonthButtons.end());
    order.push_back(Button29);
    order.push_back(Button30);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::connectHandlers()
{
    using Handler = void (TForm1::*)();
    const auto onClick = [this](QPushButton *control, Handler handler) {
        connect(control, &QPushButton::clicked, this,
                [this, handler] { guard([this, handler] { (this->*handler)(); }); });
    };

    // Entry screen.
    onClick(Button1, &TForm1::Button1Click);
    onClick(Button2, &TForm1::Button2Click);
    onClick(Button3, &TForm1::Button3Click);

    // Menu screen and the way back.
    static constexpr std::array<Handler, 12> menuMonthHandlers{
        &TForm1::Button4Click,  &TForm1::Button5Click,  &TForm1::Button6Click,  &TForm1::Button7Click,
        &TForm1::Button8Click,  &TForm1::Button9Click,  &TForm1::Button10Click, &TForm1::Button11Click,
        &TForm1::Button12Click, &TForm1::Button13Click, &TForm1::Button14Click, &TForm1::Button15Click,
    };
    for (std::size_t i = 0; i < menuMonthHandlers.size(); ++i)
        onClick(m_menuMonthButtons[i], menuMonthHandlers[i]);
    onClick(Button16, &TForm1::Button16Click);
    onClick(Button29, &TForm1::Button29Click);
    onClick(Button30, &TForm1::Button30Click);

    // Log screen.
    static constexpr std::array<Handler, 12> logMonthHandlers{
        &TForm1::Button17Click, &TForm1::Button18Click, &TForm1::Button19Click, &TForm1::Button20Click,
        &TForm1::Button21Click, &TForm1::Button22Click, &TForm1::Button23Click, &TForm1::Button24Click,
        &TForm1::Button25Click, &TForm1::Button26Click, &TForm1::Button27Click, &TForm1::Button28Click,
    };
    for (std::size_t i = 0; i < logMonthHandlers.size(); ++i)
        onClick(m_logMonthButtons[i], logMonthHandlers[i]);

    // Bottom strip: the clock, and the pictures and text that act on the pointer.
    connect(Timer1, &QTimer::timeout, this, [this] { guard([this] { Timer1Timer(); }); });
    Timer1->start();
    connect(Label22, &ClickableLabel::clicked, this, [this] { guard([this] { Label22Click(); }); });
    connect(Label23, &ClickableLabel::clicked, this, [this] { guard([this] { Label23Click(); }); });
    connect(Image3, &ClickableLabel::clicked, this, [this] { guard([this] { Image3Click(); }); });
    connect(Image1, &ClickableLabel::pointerMoved, this, [this] { guard([this] { Image1MouseMove(); }); });
}

void TForm1::guard(const std::function<void()> &handler) { runReported(m_services.errorReport, handler); }
