// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "ui/clock.h"
#include "ui/month_editor.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <string_view>

class ClickableLabel;
class DefaultBrowser;
class Dialogs;
class ErrorReport;
class ProcessLauncher;
class QFrame;
class QLabel;
class QLineEdit;
class QTableView;
class QPushButton;
class QTimer;
class RecordListModel;
class TForm4;

// What the main window needs from outside; tests give their own.
struct Form1Services {
    Dialogs &dialogs;
    ErrorReport &errorReport;
    ProcessLauncher &launcher;
    const DefaultBrowser &browser;
    const Clock &clock;
    ClockFormat clockFormat;
    std::function<void()> endProgram; // stops the event loop once the running handler returns
    QString pageAddress;              // the program's Facebook page
};

// The main window: the menu, entry and log screens, made by showing and hiding
// controls at fixed positions, and the strip at the bottom shown on all three.
class TForm1 : public QWidget, public MonthEditor {
    Q_OBJECT

public:
    explicit TForm1(Form1Services services, QWidget *parent = nullptr);
    ~TForm1() override;

    // The help and calendar windows, created after this one.
    void setSideWindows(QWidget *form2, QWidget *form3);
    // The overview, created after them.
    void setOverviewWindow(TForm4 *form4);

    // The overview's way to take a month back to a kept state.
    bool hasUnsavedChanges(int month) const override;
    void saveTakenBack(int month, const logbook::LineList &lines, bool monthUnread) override;
    std::string saveStamp() const override;

    int mesic = 0;        // month chosen on the menu screen, 0 while none is
    QString fullprogpath; // the program's own executable, set just before a restart

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void createControls();
    void createMonthButtons();
    void setTabOrder();
    void connectHandlers();
    // Every handler runs through here, so any failure reaches the error report.
    void guard(const std::function<void()> &handler);

    // A record no station measures or no calendar has is added only when the
    // user says so; otherwise the focus goes to the first field in doubt.
    bool doubtsConfirmed(std::string_view day, std::string_view temperature, std::string_view precipitation);

    // Both ways off the menu screen start by hiding it.
    void hideMenuScreen();
    void chooseMonth(int month);
    void showMonthLog(int month);
    // Shows a side window and brings it to the front; `place` puts it where
    // it goes each time it becomes visible.
    void showSideWindow(QWidget *window, const std::function<void()> &place);

    // Menu screen: month choice.
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button16Click();
    void Button29Click();
    void Button30Click();
    // Entry screen.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // Log screen: show one month's lines.
    void Button17Click();
    void Button18Click();
    void Button19Click();
    void Button20Click();
    void Button21Click();
    void Button22Click();
    void Button23Click();
    void Button24Click();
    void Button25Click();
    void Button26Click();
    void Button27Click();
    void Button28Click();
    // Bottom strip.
    void Timer1Timer();
    void Label22Click();
    void Label23Click();
    void Image1MouseMove();
    void FormMouseMove();
    void Image3Click();

    Form1Services m_services;
    QWidget *m_form2 = nullptr;
    QWidget *m_form3 = nullptr;
    TForm4 *m_form4 = nullptr;
    int m_logMonth = 0; // the month last shown on the log screen, 0 while none is
    RecordListModel *m_records = nullptr;
    bool m_placed = false; // centred on its first show, once its frame is known
    // The chosen month's files failed to load: nothing on screen came from
    // them, so a save keeps aside whatever stands in its way, until a save
    // has gone through.
    bool m_monthUnread = false;

    ClickableLabel *Label22 = nullptr;                  // "Kalendář": opens the calendar
    ClickableLabel *Label23 = nullptr;                  // "Přehled": opens the overview
    QFrame *Bevel2 = nullptr;                           // frame round the Like picture and its text
    ClickableLabel *Image3 = nullptr;                   // Like picture: opens the Facebook page
    QLabel *Label21 = nullptr;                          // invitation to vote on Facebook
    QFrame *Bevel1 = nullptr;                           // line above the bottom strip
    QLabel *Label7 = nullptr;                           // "Oblakan"
    QLabel *Label1 = nullptr;                           // "Datum:"
    QLabel *Label2 = nullptr;                           // "Čas:"
    QLabel *Label3 = nullptr;                           // "Teplota:"
    QLabel *Label4 = nullptr;                           // "Srážky:"
    QLabel *Label5 = nullptr;                           // "Počasí:"
    QLabel *Label6 = nullptr;                           // "Poznámky:"
    QLabel *Label8 = nullptr;                           // "2012"
    QLabel *Label9 = nullptr;                           // "°C"
    QLabel *Label10 = nullptr;                          // "mm"
    QLabel *Label11 = nullptr;                          // "Zápis:"
    QLabel *Label12 = nullptr;                          // unsaved reminder
    QLabel *Label13 = nullptr;                          // welcome
    QLabel *Label14 = nullptr;                          // prompt to choose a month
    ClickableLabel *Image1 = nullptr;                   // licence badge: shows the bubble
    QLabel *Label16 = nullptr;                          // "Aktuální čas:"
    QLabel *Label17 = nullptr;                          // the time
    QLabel *Label18 = nullptr;                          // "Aktuální datum: "
    QLabel *Label19 = nullptr;                          // the date
    QLabel *Image2 = nullptr;                           // licence bubble picture
    QLabel *Label15 = nullptr;                          // licence notice in the bubble
    QLabel *Label20 = nullptr;                          // "Žádné záznamy pro tento měsíc !"
    QTableView *ListBox1 = nullptr;                     // the record list
    QPushButton *Button1 = nullptr;                     // "Uložit"
    QLineEdit *Edit1 = nullptr;                         // day
    QLineEdit *Edit2 = nullptr;                         // time
    QLineEdit *Edit3 = nullptr;                         // temperature
    QLineEdit *Edit4 = nullptr;                         // precipitation
    QLineEdit *Edit5 = nullptr;                         // weather
    QLineEdit *Edit6 = nullptr;                         // notes
    QPushButton *Button2 = nullptr;                     // "Smazat"
    QPushButton *Button3 = nullptr;                     // "Přidat"
    std::array<QPushButton *, 12> m_menuMonthButtons{}; // Button4 ... Button15
    QPushButton *Button16 = nullptr;                    // "Zobrazit logy"
    std::array<QPushButton *, 12> m_logMonthButtons{};  // Button17 ... Button28
    QPushButton *Button29 = nullptr;                    // "Zpět do menu"
    QPushButton *Button30 = nullptr;                    // "Jak nastavit nový rok"
    QTimer *Timer1 = nullptr;                           // the clock's one-second tick
};
