// The program entry: the three windows and the event loop.
#include "application.h"
#include "program.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    Program program;
    program.mainWindow().show();
    return QApplication::exec();
}
