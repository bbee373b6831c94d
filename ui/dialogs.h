// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

// The program's three modal dialogs, behind one interface so tests can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The confirmation dialog; true only for Yes.
    virtual bool confirm(QWidget *parent, const QString &question) = 0;
    // The message box with its one "&OK" button.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // The top-level error report; true for OK, false for Cancel, Esc or closing.
    virtual bool showErrorReport(QWidget *parent, const QString &text) = 0;
    // The system's save dialog, starting at `suggestedPath`; the path chosen,
    // or empty when the user cancels.
    virtual QString chooseSaveFile(QWidget *parent, const QString &title, const QString &suggestedPath,
                                   const QString &filter) = 0;
};

// The real dialogs, shown with QMessageBox.
class MessageBoxDialogs : public Dialogs {
public:
    bool confirm(QWidget *parent, const QString &question) override;
    void showMessage(QWidget *parent, const QString &text) override;
    bool showErrorReport(QWidget *parent, const QString &text) override;
    QString chooseSaveFile(QWidget *parent, const QString &title, const QString &suggestedPath,
                           const QString &filter) override;
};

// The boxes themselves, built but not shown.
std::unique_ptr<QMessageBox> makeConfirmationBox(QWidget *parent, const QString &question);
std::unique_ptr<QMessageBox> makeMessageBox(QWidget *parent, const QString &text);
std::unique_ptr<QMessageBox> makeErrorReportBox(QWidget *parent, const QString &text);

// The program's executable file name without folder and extension.
QString programTitle();
