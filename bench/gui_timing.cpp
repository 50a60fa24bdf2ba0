// SPDX-License-Identifier: GPL-3.0-or-later
// How long the desktop program keeps a user waiting, on the Qt platform
// QT_QPA_PLATFORM names (offscreen unless set; xcb under Xvfb): from process
// start to the input window painted, and from a click on Compute to the
// results window painted with the worked example's rows; and the peak memory.
// An empty QWidget is measured the same way, as the floor any Qt program
// stands on, and a window holding one line of Chinese, as the floor of any
// window that shows text: its first text starts fontconfig and loads a CJK
// face, which an empty window never does.
//
//   gui_timing [LAUNCHES]     (default 5; the median is printed)
//
// The program starts itself once per launch as a child that does the work and
// reports on a pipe; the time is taken from just before the child is spawned,
// so loading the Qt libraries counts, as it does for a user.
#include "ui/common/chinese_locale.h"
#include "ui/common/fonts.h"
#include "ui/common/translations.h"
#include "ui/forms/input_window.h"
#include "ui/qt_front_end.h"
#include "ui/results/results_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using settlement::ui::InputWindow;
using settlement::ui::QtFrontEnd;

// Nanoseconds on the clock every process of the machine shares.
long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long maxRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // kilobytes on Linux
}

// Notices the first paint of a top-level window or of anything inside it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    void reset() { painted_ = false; }

    // Runs the event loop until the window has been painted; false after 10 s.
    bool wait() {
        QElapsedTimer timer;
        timer.start();
        while (!painted_ && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return painted_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window() == window_)
                painted_ = true;
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

void report(const char* key, long long value) {
    std::printf("%s %lld\n", key, value);
}

// The floors: an empty QWidget, or a window holding one line of Chinese.
int floorWindowChild(int argc, char** argv, bool chineseLine) {
    QApplication app(argc, argv);
    report("app_ns", monotonicNs());
    std::unique_ptr<QWidget> window;
    if (chineseLine)
        window = std::make_unique<QLabel>(QStringLiteral("地基沉降量计算——分层总和法"));
    else
        window = std::make_unique<QWidget>();
    window->resize(640, 480);
    PaintWatch watch(window.get());
    window->show();
    if (!watch.wait())
        return 3;
    report("shown_ns", monotonicNs());
    report("maxrss_kb", maxRssKb());
    return 0;
}

// stopAfterStartup: only up to the input window, for profiling the start-up
// with perf ("gui_timing --child=startup").
int settlementChild(int argc, char** argv, bool stopAfterStartup) {
    // The start-up of the program itself: its locale, Qt's translations, the
    // substituted faces and the forms' font for every dialog.
    settlement::ui::useChineseLocale();
    QApplication app(argc, argv);
    settlement::ui::useUtf8Characters();
    report("app_ns", monotonicNs());
    settlement::ui::installChineseTranslations(app);
    settlement::ui::installFontSubstitutions();
    QApplication::setFont(settlement::ui::windowFont());
    QApplication::setQuitOnLastWindowClosed(false);
    report("fonts_ns", monotonicNs());

    QtFrontEnd frontEnd;
    report("built_ns", monotonicNs());
    PaintWatch inputPainted(frontEnd.inputWindow());
    frontEnd.start();
    if (!inputPainted.wait())
        return 3;
    report("shown_ns", monotonicNs());
    report("startup_maxrss_kb", maxRssKb());
    if (stopAfterStartup)
        return 0;

    // Compute, wait for the results window's first paint, Back; again and
    // again. The first run also builds the results window.
    constexpr int kRuns = 21;
    std::vector<long long> computeNs;
    for (int run = 0; run < kRuns; ++run) {
        const long long start = monotonicNs();
        frontEnd.inputWindow()->computeButton()->click();
        auto* results = frontEnd.resultsWindow();
        if (results == nullptr)
            return 4;
        PaintWatch resultsPainted(results);
        if (!resultsPainted.wait())
            return 5;
        computeNs.push_back(monotonicNs() - start);
        // The worked example: point 0 and 27 sublayers, total 17.39.
        if (results->list()->topLevelItemCount() != 28 || results->totalBox()->text() != "17.39")
            return 6;
        frontEnd.back();
        PaintWatch inputAgain(frontEnd.inputWindow());
        inputAgain.wait();
    }
    report("compute_first_ns", computeNs.front());
    std::vector<long long> later(computeNs.begin() + 1, computeNs.end());
    std::sort(later.begin(), later.end());
    report("compute_median_ns", later[later.size() / 2]);
    report("maxrss_kb", maxRssKb());
    return 0;
}

// Starts this program as a child in the given mode; returns what it reported,
// with "spawn_ns" added, or an empty map when it failed.
std::map<std::string, long long> launch(const char* self, const char* mode) {
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The offscreen platform's warnings ("does not support raise()") are
    // noise here; GUI_TIMING_VERBOSE=1 keeps them.
    if (std::getenv("GUI_TIMING_VERBOSE") == nullptr)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* childArgv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    const long long spawned = monotonicNs();
    const int spawnError = posix_spawn(&pid, self, &actions, nullptr, childArgv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawnError != 0) {
        close(out[0]);
        return {};
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "gui_timing: %s child failed (status %d)\n", mode, status);
        return {};
    }
    std::map<std::string, long long> values{{"spawn_ns", spawned}};
    std::istringstream lines(text);
    std::string key;
    long long value = 0;
    while (lines >> key >> value)
        values[key] = value;
    return values;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ms(long long ns) {
    return static_cast<double>(ns) / 1e6;
}

int measure(const char* self, int launches) {
    std::map<std::string, std::vector<double>> empty;
    std::map<std::string, std::vector<double>> program;
    std::vector<double> line;
    for (int i = 0; i < launches; ++i) {
        auto e = launch(self, "--child=empty");
        auto l = launch(self, "--child=chinese-line");
        auto p = launch(self, "--child=settlement");
        if (e.empty() || l.empty() || p.empty())
            return 1;
        line.push_back(ms(l["shown_ns"] - l["spawn_ns"]));
        empty["app"].push_back(ms(e["app_ns"] - e["spawn_ns"]));
        empty["shown"].push_back(ms(e["shown_ns"] - e["spawn_ns"]));
        empty["rss"].push_back(static_cast<double>(e["maxrss_kb"]) / 1024);
        program["app"].push_back(ms(p["app_ns"] - p["spawn_ns"]));
        program["fonts"].push_back(ms(p["fonts_ns"] - p["app_ns"]));
        program["built"].push_back(ms(p["built_ns"] - p["fonts_ns"]));
        program["painted"].push_back(ms(p["shown_ns"] - p["built_ns"]));
        program["shown"].push_back(ms(p["shown_ns"] - p["spawn_ns"]));
        program["startup_rss"].push_back(static_cast<double>(p["startup_maxrss_kb"]) / 1024);
        program["first"].push_back(ms(p["compute_first_ns"]));
        program["again"].push_back(ms(p["compute_median_ns"]));
        program["rss"].push_back(static_cast<double>(p["maxrss_kb"]) / 1024);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("GUI on the %s platform, median of %d launches, one of each in turn\n",
                platform ? platform : "default", launches);
    const double floor = median(empty["shown"]);
    std::printf("  empty QWidget: start to first paint %7.1f ms  (QApplication %.1f ms)"
                "  peak RSS %5.1f MiB\n",
                floor, median(empty["app"]), median(empty["rss"]));
    std::printf("  one line of Chinese in a QLabel:    %7.1f ms  (%.2f x the empty window)\n",
                median(line), median(line) / floor);
    std::printf("  settlement:    start to input window %6.1f ms  (QApplication %.1f, fonts %.1f,"
                " windows built %.1f, painted %.1f ms)  peak RSS %5.1f MiB\n",
                median(program["shown"]), median(program["app"]), median(program["fonts"]),
                median(program["built"]), median(program["painted"]),
                median(program["startup_rss"]));
    std::printf("                 %.2f x the empty window, %.2f x the line of Chinese\n",
                median(program["shown"]) / floor, median(program["shown"]) / median(line));
    std::printf("  Compute to filled results window: first %.1f ms, then %.1f ms"
                "  peak RSS after 21 runs %5.1f MiB\n",
                median(program["first"]), median(program["again"]), median(program["rss"]));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--child=empty") == 0)
        return floorWindowChild(argc, argv, false);
    if (argc >= 2 && std::strcmp(argv[1], "--child=chinese-line") == 0)
        return floorWindowChild(argc, argv, true);
    if (argc >= 2 && std::strcmp(argv[1], "--child=settlement") == 0)
        return settlementChild(argc, argv, false);
    if (argc >= 2 && std::strcmp(argv[1], "--child=startup") == 0)
        return settlementChild(argc, argv, true);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int launches = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 5;
    char self[4096] = {};
    if (realpath("/proc/self/exe", self) == nullptr)
        return 1;
    return measure(self, launches);
}
