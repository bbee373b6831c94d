// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/unit2.h"

#include "ui/build_settings.h"
#include "ui/default_font.h"

#include <QLabel>

using namespace Qt::StringLiterals;

// Sets up a tool window of fixed size that holds one label with the Czech steps for starting a new
// year of logs. The label runs from 8 to 248 of the 249 pixels across and from 8 to 224 of the 225
// down, so a longer text or a wider font needs new numbers for both.
TForm2::TForm2(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(u"Form2"_s);
    setWindowTitle(u"Nastavení"_s);
    setFixedSize(249, 225);
    setFont(compactDialogFont());

    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setGeometry(8, 8, 240, 216);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As plain text the line breaks below are kept; rich text would fold them into spaces.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(u"Jestliže je konec roku a vy potřebujete přenastavit složku\n"
                    "se zápisy, udělejte to následovně:\n"
                    "\n"
                    "\n"
                    "1. Soubory ve složce log zkopírujte do nějaké složky\n"
                    "2. Ze složky prázdné logy zkopírujte soubory a nahrajte je\n"
                    "do složky log\n"
                    "\n"
                    "\n"
                    "Pokud máte nějaký problém nebo nechápete tento návod,\n"
                    "napište autorovi "_s
                    + QString::fromUtf8(oblakan::authorEmail) + u". Děkujeme."_s);
}
