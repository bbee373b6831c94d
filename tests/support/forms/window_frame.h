// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace testsupport {

// What a top-level window asks of its frame, as the platform gets it once the
// window exists: its type and the caption buttons, e.g. "Tool: title close".
inline QString frameHints(const QWidget &window)
{
    const Qt::WindowFlags flags = window.windowHandle() ? window.windowHandle()->flags() : window.windowFlags();
    QString type;
    switch (flags & Qt::WindowType_Mask) {
    case Qt::Window:
        type = QStringLiteral("Window");
        break;
    case Qt::Dialog:
        type = QStringLiteral("Dialog");
        break;
    case Qt::Tool:
        type = QStringLiteral("Tool");
        break;
    default:
        type = QStringLiteral("other type");
        break;
    }
    QStringList hints;
    if (flags & Qt::FramelessWindowHint)
        hints.append(QStringLiteral("frameless"));
    if (flags & Qt::WindowTitleHint)
        hints.append(QStringLiteral("title"));
    if (flags & Qt::WindowMinimizeButtonHint)
        hints.append(QStringLiteral("minimise"));
    if (flags & Qt::WindowMaximizeButtonHint)
        hints.append(QStringLiteral("maximise"));
    if (flags & Qt::WindowCloseButtonHint)
        hints.append(QStringLiteral("close"));
    return type + QStringLiteral(": ") + hints.join(u' ');
}

} // namespace testsupport
