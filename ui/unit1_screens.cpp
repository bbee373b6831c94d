// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Screen flow: the menu's month choice, the log screen and the way back to the menu.
#include "ui/unit1.h"

#include "logbook/month_log.h"
#include "ui/dialogs.h"
#include "ui/process_launcher.h"
#include "ui/record_list_model.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

void TForm1::hideMenuScreen()
{
    Label13->hide();
    Label14->hide();
    for (QPushButton *control : m_menuMonthButtons)
        control->hide();
    Button16->hide();
    Button30->hide();
}

void TForm1::chooseMonth(int month)
{
    mesic = month;
    for (QWidget *control : std::initializer_list<QWidget *>{
             Button1, Button2, Button3, Label1, Label2, Label3, Label4, Label5, Label6, Label8,
             Label9,  Label10, Label11, Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  ListBox1})
        control->show();
    // Typing starts at the day. The focus leaves the clicked month button
    // before the menu goes, or each hidden month button would pass it on to
    // the next one.
    Edit1->setFocus();
    hideMenuScreen();
    // Left set when the load fails and the error report takes over.
    m_monthUnread = true;
    m_records->replaceLines(logbook::loadMonth(month));
    m_monthUnread = false;
}

void TForm1::Button4Click() { chooseMonth(1); }
void TForm1::Button5Click() { chooseMonth(2); }
void TForm1::Button6Click() { chooseMonth(3); }
void TForm1::Button7Click() { chooseMonth(4); }
void TForm1::Button8Click() { chooseMonth(5); }
void TForm1::Button9Click() { chooseMonth(6); }
void TForm1::Button10Click() { chooseMonth(7); }
void TForm1::Button11Click() { chooseMonth(8); }
void TForm1::Button12Click() { chooseMonth(9); }
void TForm1::Button13Click() { chooseMonth(10); }
void TForm1::Button14Click() { chooseMonth(11); }
void TForm1::Button15Click() { chooseMonth(12); }

// "Zobrazit logy": the log screen.
void TForm1::Button16Click()
{
    for (QPushButton *control : m_logMonthButtons)
        control->show();
    ListBox1->setGeometry(10, ListBox1->y(), 470, 336);
    ListBox1->show();
    // The focus goes to the first month, not to the empty list, and leaves the
    // clicked button before the menu goes.
    m_logMonthButtons.front()->setFocus();
    hideMenuScreen();
}

void TForm1::showMonthLog(int month)
{
    m_records->replaceLines(logbook::loadMonth(month));
    m_logMonth = month;
    const bool empty = m_records->rowCount() == 0;
    Label20->setVisible(empty);
    ListBox1->setVisible(!empty);
}

void TForm1::Button17Click() { showMonthLog(1); }
void TForm1::Button18Click() { showMonthLog(2); }
void TForm1::Button19Click() { showMonthLog(3); }
void TForm1::Button20Click() { showMonthLog(4); }
void TForm1::Button21Click() { showMonthLog(5); }
void TForm1::Button22Click() { showMonthLog(6); }
void TForm1::Button23Click() { showMonthLog(7); }
void TForm1::Button24Click() { showMonthLog(8); }
void TForm1::Button25Click() { showMonthLog(9); }
void TForm1::Button26Click() { showMonthLog(10); }
void TForm1::Button27Click() { showMonthLog(11); }
void TForm1::Button28Click() { showMonthLog(12); }

// "Zpět do menu": the menu comes back as a fresh copy of the program.
void TForm1::Button29Click()
{
    if (!m_services.dialogs.confirm(this,
                                    u"Opravdu zpět do menu? Stisknutím na Yes se aplikace restartuje ! "
                                    "Před návratem zkontrolujte uložení vašich položek !!"_s))
        return;
    fullprogpath = QCoreApplication::applicationFilePath();
    // This run ends even when the new copy could not be started.
    m_services.launcher.startDetached(fullprogpath, {});
    m_services.endProgram();
}
