// settlement, the desktop program: opens the input window, filled with the
// worked example or with the calculation file named on the command line; its
// buttons and menus do the rest.
//
//   settlement [FILE]
//   settlement --help | --version
#include "ui/fonts.h"
#include "ui/input_window.h"
#include "ui/project.h"
#include "ui/qt_front_end.h"
#include "ui/translations.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#ifndef SETTLEMENT_VERSION
#error "SETTLEMENT_VERSION must be defined by the build"
#endif

namespace {

// Without a display Qt cannot start its usual platform and would abort; the
// program starts on the offscreen platform instead, so that --help and
// --version still answer, and then says that it has no display. Returns
// whether that is the case.
bool startWithoutDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").toLower();
    const bool needsDisplay =
        platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    if (!needsDisplay || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The stand-in platform's own warnings (no runtime folder, …) are not
    // the user's concern: what is wrong is said in one line.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool withoutDisplay = startWithoutDisplay();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("settlement"));
    QCoreApplication::setApplicationName(QStringLiteral("settlement"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SETTLEMENT_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Computes the final consolidation settlement of a shallow rectangular "
                       "foundation by the layer-wise summation method (分层总和法), in an input "
                       "window and a results window. settlement-cli computes without windows."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A calculation file (.settlement) to open."),
                                 QStringLiteral("[FILE]"));
    parser.process(app); // --help and --version answer and end here
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "settlement: one FILE at most (see settlement --help)\n");
        return 1;
    }
    if (withoutDisplay) {
        std::fprintf(stderr, "settlement: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "settlement-cli computes without windows\n");
        return 1;
    }

    settlement::ui::installChineseTranslations(app);
    settlement::ui::installFontSubstitutions();
    // The windows decide themselves when the program ends: Exit, or the close
    // box of the input window. Hiding the input window for the results is not
    // an end.
    QApplication::setQuitOnLastWindowClosed(false);

    settlement::ui::QtFrontEnd frontEnd;
    QObject::connect(&frontEnd, &settlement::ui::QtFrontEnd::exitRequested, &app,
                     [] { QCoreApplication::exit(0); });
    frontEnd.start();
    if (!files.isEmpty())
        frontEnd.project().open(files.constFirst(), frontEnd.inputWindow());
    return QApplication::exec();
}
