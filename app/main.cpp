// The desktop program: opens the input window filled with the worked example;
// its buttons do the rest.
#include "ui/fonts.h"
#include "ui/qt_front_end.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    settlement::ui::installFontSubstitutions();
    // The windows decide themselves when the program ends: Exit, or the close
    // box of the input window. Hiding the input window for the results is not
    // an end.
    QApplication::setQuitOnLastWindowClosed(false);

    settlement::ui::QtFrontEnd frontEnd;
    QObject::connect(&frontEnd, &settlement::ui::QtFrontEnd::exitRequested, &app,
                     [] { QCoreApplication::exit(0); });
    frontEnd.start();
    return QApplication::exec();
}
