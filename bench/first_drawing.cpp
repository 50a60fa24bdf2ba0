// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the X server sees it: from spawning a program to the first
// drawing in a top-level window of that process (the XDamage extension
// reports it), so loading the libraries, connecting to the display, building
// and painting the window all count, and nothing of the program is changed.
// The programs are started in turn, one of each per round; the median of
// each is printed, in milliseconds.
//
//   first_drawing ROUNDS PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...
//
// Needs DISPLAY (Xvfb will do); scripts/bench runs it under xvfb-run on the
// empty window, the line of Chinese (gui_timing's children) and the program.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// _NET_WM_PID of a window, or -1; Qt sets it on every window it creates.
long windowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data != nullptr)
        XFree(data);
    return pid;
}

// Windows vanish while they are looked at; that is no error here.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Milliseconds from spawning argv to its first drawing, or -1 (10 s at most).
double firstDrawing(Display* display, int damageEvent, std::vector<char*> argv) {
    argv.push_back(nullptr);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    pid_t pid = 0;
    const double start = nowMs();
    // What the programs print is not the measurement's business.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return -1;
    // The program's windows, known by their pid when created: a program that
    // ends right after painting has taken its windows with it by the time
    // their damage is read.
    std::vector<Window> own;
    double drawn = -1;
    while (drawn < 0 && nowMs() - start < 10000) {
        while (drawn < 0 && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                const Window window = event.xcreatewindow.window;
                XDamageCreate(display, window, XDamageReportNonEmpty);
                if (windowPid(display, window) == pid)
                    own.push_back(window);
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (std::find(own.begin(), own.end(), damage.drawable) != own.end() ||
                    windowPid(display, damage.drawable) == pid)
                    drawn = nowMs() - start;
            }
        }
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(ConnectionNumber(display), &ready);
        timeval wait{0, 1000};
        select(ConnectionNumber(display) + 1, &ready, nullptr, nullptr, &wait);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return drawn;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_drawing ROUNDS PROGRAM [ARGS...] [-- PROGRAM...]...\n");
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    std::vector<std::vector<char*>> programs(1);
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            programs.emplace_back();
        else
            programs.back().push_back(argv[i]);
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_drawing: no X display with the DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    std::vector<std::vector<double>> times(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const double ms = firstDrawing(display, damageEvent, programs[p]);
            if (ms < 0) {
                std::fprintf(stderr, "first_drawing: %s drew nothing\n", programs[p][0]);
                return 1;
            }
            times[p].push_back(ms);
        }
    }
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::sort(times[p].begin(), times[p].end());
        std::string command;
        for (const char* word : programs[p])
            command += (command.empty() ? "" : " ") + std::string(word);
        std::printf("%7.1f ms  %s\n", times[p][times[p].size() / 2], command.c_str());
    }
    XCloseDisplay(display);
    return 0;
}
