// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/window_placement.h"

#include <QScreen>
#include <QSize>

#include <QWidget>
#include <algorithm>

namespace {

// Places a window by its outer frame, title bar and borders included, so that the whole frame
// stays on the screen. The frame's margins are added to the window's size before the room beside
// the main window is measured, and the result goes to move(), which for a top-level window sets
// the frame's corner, not the contents'.
QMargins frameMargins(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

void placeBeside(QWidget *window, const QSize &preferred, const QWidget *anchor)
{
    const QRect available = anchor->screen()->availableGeometry();
    // A window manager on X11 frames a window only after it is shown: until
    // then its frame is taken to be the main window's.
    QMargins frame = frameMargins(window);
    if (frame.isNull())
        frame = frameMargins(anchor);
    window->resize(preferred.boundedTo(available.size().shrunkBy(frame)));

    const QRect main = anchor->frameGeometry();
    // The size is read back from the window, not taken from `preferred`, since the window's own
    // minimum can keep it larger than asked.
    QRect placed(QPoint(), window->size().grownBy(frame));
    if (available.right() - main.right() >= placed.width())
        placed.moveLeft(main.right() + 1);
    else if (main.left() - available.left() >= placed.width())
        placed.moveRight(main.left() - 1);
    else
        placed.moveLeft(main.left());
    placed.moveTop(main.top());
    // A frame wider than the screen would put the upper bound below the lower one, which
    // std::clamp does not allow. The inner std::max makes both bounds the left edge then.
    placed.moveLeft(std::clamp(placed.left(), available.left(),
                               std::max(available.left(), available.right() + 1 - placed.width())));
    placed.moveTop(
        std::clamp(placed.top(), available.top(), std::max(available.top(), available.bottom() + 1 - placed.height())));
    window->move(placed.topLeft());
}

void centreOnScreen(QWidget *window)
{
    const QRect available = window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    window->move(frame.topLeft());
}
