#pragma once

class QWidget;

// Places a top-level window in the centre of its screen.
void centreOnScreen(QWidget *window);
