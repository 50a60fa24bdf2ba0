// SPDX-License-Identifier: GPL-3.0-or-later
// settlement, the desktop program: opens the input window, filled with the
// worked example or with the calculation file named on the command line; its
// buttons and menus do the rest.
//
//   settlement [FILE]
//   settlement --report OUT.pdf [FILE]
//   settlement --help | --version
#include "presentation/calculation/calculation.h"
#include "presentation/calculation/plan_calculation.h"
#include "presentation/files/input_source.h"
#include "presentation/texts/desktop_command_line.h"
#include "ui/common/chinese_locale.h"
#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/common/translations.h"
#include "ui/forms/input_window.h"
#include "ui/project/project.h"
#include "ui/qt_front_end.h"
#include "ui/report/report_commands.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

#include <cstdio>
#include <iostream>

#ifndef SETTLEMENT_VERSION
#error "SETTLEMENT_VERSION must be defined by the build"
#endif

namespace desktop = settlement::desktop;
using settlement::ui::toQString;

namespace {

// "settlement: TEXT" on standard error.
void printError(std::string_view text) {
    std::fputs(desktop::errorLine(text).c_str(), stderr);
}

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
// example) as a PDF, or a Word document (.docx) or an OpenDocument text
// (.odt) by OUT's extension, without a window. The input is read, and the run's
// messages written to standard error, as settlement-cli does. Returns the
// exit status: written, refused (nothing written, or only the code method's
// figures after a layer-wise refusal for the sublayers), or a bad FILE or an OUT
// that cannot be written.
int writeReport(const QString& out, const QString& file, bool askedForCodeMethod) {
    const settlement::SourcedInput input =
        settlement::readInputSource(QFile::encodeName(file).toStdString(), std::cin);
    if (!input.texts) {
        printError(input.error);
        return settlement::kExitUsage;
    }
    const settlement::Calculation run = settlement::runHeadless(
        {*input.texts, input.codeMethod, input.project, input.bearing, input.consolidation},
        [](std::string_view text) { std::fputs(settlement::messageLine(text).c_str(), stderr); });
    // A layer-wise run refused for its sublayers still has the code method's
    // figures: its report is written, and the status still says refused.
    if (run.refused && !run.codeMethodComputed)
        return settlement::kExitRefused;
    // A plan file's report has section 九 as well.
    std::optional<settlement::PlanCalculation> plan;
    if (input.plan)
        plan = settlement::calculatePlan(*input.texts, input.codeMethod, *input.plan);
    const QString error = settlement::ui::writeReportFile(
        settlement::ui::reportOf(run, file, askedForCodeMethod, plan ? &*plan : nullptr), out);
    if (!error.isEmpty()) {
        printError(error.toStdString());
        return settlement::kExitUsage;
    }
    return run.refused ? settlement::kExitRefused : settlement::kExitCompleted;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool withoutDisplay = startWithoutDisplay();
    settlement::ui::useChineseLocale();
    QApplication app(argc, argv);
    settlement::ui::useUtf8Characters();
    QCoreApplication::setOrganizationName(toQString(desktop::kProgram));
    QCoreApplication::setApplicationName(toQString(desktop::kProgram));
    QCoreApplication::setApplicationVersion(QStringLiteral(SETTLEMENT_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(toQString(desktop::kDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption report(toQString(desktop::kReportOption),
                                    toQString(desktop::kReportHelp),
                                    toQString(desktop::kReportValue));
    parser.addOption(report);
    const QCommandLineOption codeMethod(toQString(desktop::kCodeMethodOption),
                                        toQString(desktop::kCodeMethodHelp));
    parser.addOption(codeMethod);
    parser.addPositionalArgument(toQString(desktop::kFileArgument), toQString(desktop::kFileHelp),
                                 toQString(desktop::kFileSyntax));
    parser.process(app); // --help and --version answer and end here
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        printError(desktop::kOneFileAtMost);
        return settlement::kExitUsage;
    }
    if (parser.isSet(report)) {
        settlement::ui::installFontSubstitutions();
        return writeReport(parser.value(report), files.isEmpty() ? QString() : files.constFirst(),
                           parser.isSet(codeMethod));
    }
    if (withoutDisplay) {
        printError(desktop::kNoDisplay);
        return settlement::kExitUsage;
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
                     [] { QCoreApplication::exit(settlement::kExitCompleted); });
    frontEnd.start();
    if (!files.isEmpty())
        frontEnd.project().open(files.constFirst(), frontEnd.inputWindow());
    return QApplication::exec();
}
