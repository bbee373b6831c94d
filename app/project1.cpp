// The program entry: the three windows and the event loop.
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Program program;
    program.mainWindow().show();
    return QApplication::exec();
}
