// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Builds the program's modal boxes and turns the user's answer into a plain value. The make
// functions return a box with its buttons in place but not shown; the MessageBoxDialogs methods
// run it with exec() and compare the clicked button with the default one, so a box that asks for
// an answer must have its affirmative button as the default. Box texts are set as plain text, so
// markup in a message or file name shows as typed.
std::unique_ptr<QMessageBox> makeBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    auto box = std::make_unique<QMessageBox>(icon, title, text, QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace

QString programTitle() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

std::unique_ptr<QMessageBox> makeConfirmationBox(QWidget *parent, const QString &question)
{
    auto box = makeBox(parent, QMessageBox::Question, u"Confirmation"_s, question);
    QPushButton *yes = box->addButton(u"&Yes"_s, QMessageBox::YesRole);
    QPushButton *no = box->addButton(u"&No"_s, QMessageBox::NoRole);
    box->setDefaultButton(yes);
    // Esc and closing the window count as a click on this button, so confirm() returns false for
    // them.
    box->setEscapeButton(no);
    return box;
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget *parent, const QString &text)
{
    auto box = makeBox(parent, QMessageBox::NoIcon, programTitle(), text);
    box->setDefaultButton(box->addButton(u"&OK"_s, QMessageBox::AcceptRole));
    return box;
}

std::unique_ptr<QMessageBox> makeErrorReportBox(QWidget *parent, const QString &text)
{
    auto box = makeBox(parent, QMessageBox::Critical, programTitle(), text);
    QPushButton *ok = box->addButton(u"&OK"_s, QMessageBox::AcceptRole);
    QPushButton *cancel = box->addButton(u"Cancel"_s, QMessageBox::RejectRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(cancel);
    return box;
}

bool MessageBoxDialogs::confirm(QWidget *parent, const QString &question)
{
    auto box = makeConfirmationBox(parent, question);
    box->exec();
    // With buttons added by role, exec() returns no standard button value, so the answer is read
    // from the clicked button itself.
    return box->clickedButton() == box->defaultButton();
}

// The temporary box lives until the end of the full expression, so it outlasts exec().
void MessageBoxDialogs::showMessage(QWidget *parent, const QString &text) { makeMessageBox(parent, text)->exec(); }

bool MessageBoxDialogs::showErrorReport(QWidget *parent, const QString &text)
{
    auto box = makeErrorReportBox(parent, text);
    box->exec();
    return box->clickedButton() == box->defaultButton();
}

QString MessageBoxDialogs::chooseSaveFile(QWidget *parent, const QString &title, const QString &suggestedPath,
                                          const QString &filter)
{
    QFileDialog dialog(parent, title, QFileInfo(suggestedPath).absolutePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    // A name typed without its extension gets the one of the file type
    // ("Dokument PDF (*.pdf)"), before the dialog asks about a file it would replace.
    static const QRegularExpression extension(u"\\*\\.([A-Za-z0-9]+)"_s);
    // Only the first pattern counts: "Dokument PDF (*.pdf)" gives "pdf". A filter without such a
    // pattern, like "(*)", gives an empty suffix, and nothing is added to the name.
    dialog.setDefaultSuffix(extension.match(filter).captured(1));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
