// SPDX-License-Identifier: GPL-3.0-or-later
// settlement, the desktop program: opens the input window, filled with the
// worked example or with the calculation file named on the command line; its
// buttons and menus do the rest.
//
//   settlement [FILE]
//   settlement --report OUT.pdf [FILE]
//   settlement --help | --version
#include "presentation/headless_run.h"
#include "presentation/input_file.h"
#include "presentation/startup_texts.h"
#include "ui/common/fonts.h"
#include "ui/common/translations.h"
#include "ui/forms/input_window.h"
#include "ui/project/project.h"
#include "ui/qt_front_end.h"
#include "ui/report/report_commands.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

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

// settlement --report: the calculation report of FILE (or of the worked
// example) as a PDF, without a window. The run's messages go to standard
// error as settlement-cli writes them. Returns the exit status: 0 written, 2
// the calculation was refused (nothing written), 1 a bad FILE or an OUT that
// cannot be written.
int writeReport(const QString& out, const QString& file) {
    settlement::BoxTexts boxes = settlement::startupTexts();
    if (!file.isEmpty()) {
        const settlement::InputFileResult input =
            settlement::loadInputFile(QFile::encodeName(file).toStdString());
        if (!input.boxes) {
            std::fprintf(stderr, "settlement: %s: %s\n", qPrintable(file),
                         settlement::describe(input.error).c_str());
            return 1;
        }
        boxes = *input.boxes;
    }
    const settlement::HeadlessRun run = settlement::runHeadless(boxes, [](std::string_view text) {
        std::fprintf(stderr, "错误: %.*s\n", static_cast<int>(text.size()), text.data());
    });
    if (run.refused)
        return 2;
    const QString error =
        settlement::ui::writeReportPdf(settlement::ui::reportOf(boxes, run, file), out);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "settlement: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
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
    const QCommandLineOption report(
        QStringLiteral("report"),
        QStringLiteral("Writes the calculation report of FILE (or of the worked example) to "
                       "OUT.pdf, without a window, and exits: 0 written, 2 the calculation was "
                       "refused, 1 a bad FILE or an OUT that cannot be written."),
        QStringLiteral("OUT.pdf"));
    parser.addOption(report);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A calculation file (.settlement) to open."),
                                 QStringLiteral("[FILE]"));
    parser.process(app); // --help and --version answer and end here
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "settlement: one FILE at most (see settlement --help)\n");
        return 1;
    }
    if (parser.isSet(report)) {
        settlement::ui::installFontSubstitutions();
        return writeReport(parser.value(report), files.isEmpty() ? QString() : files.constFirst());
    }
    if (withoutDisplay) {
        std::fprintf(stderr, "settlement: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "settlement-cli computes without windows\n");
        return 1;
    }

    settlement::ui::installChineseTranslations(app);
    settlement::ui::installFontSubstitutions();
    // Message boxes, menus and dialogs in the font of the forms.
    QApplication::setFont(settlement::ui::windowFont());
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
