// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Start-up benchmark: starts one or more builds of the program and the floor window in turn on a
// virtual X screen and prints, for each, the time from exec to the map of its window, the CPU time
// used by then, the resident memory and the shared libraries mapped one second later, with each
// program's figures as ratios to the floor's from the same rounds.
#include <QCoreApplication>
#include <QProcessEnvironment>

#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/summary.h"
#include "tests/xsession.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double mapMs = 0; // exec to the MapNotify of the top-level window
    double cpuMs = 0; // all threads' run time at that moment, from the scheduler's nanoseconds
    double cpuTicksMs = 0; // utime + stime of /proc/<pid>/stat at that moment, in clock ticks
    double rssMiB = 0; // VmRSS one second after the map
    double hwmMiB = 0; // VmHWM one second after the map
    double libraries = 0; // shared libraries mapped one second after the map
};

// A program measured against the floor, with the paired ratios it is judged by.
struct Program
{
    std::string path;
    double cpuTarget = 0;
    double memoryTarget = 0;
    std::vector<Sample> samples;
};

struct Options
{
    std::string floor;
    std::vector<Program> programs;
    int runs = 31;
    std::string launcher; // what starts each program, as wine starts a Windows one; none if empty
};

[[noreturn]] void fail(const std::string &message)
{
    throw std::runtime_error(message);
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Starts a child with stdout and stderr on /dev/null.
pid_t spawn(const std::vector<std::string> &args, char *const *env)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        fail("cannot start " + args[0] + ": " + std::strerror(error));
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

std::vector<std::string> statFields(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(file, line);
    // The command name may hold blanks and parentheses: the fields start after the last ')'.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

double cpuTicksMs(pid_t pid)
{
    const std::vector<std::string> fields = statFields(pid);
    // utime and stime are fields 14 and 15 of the line; the list above begins at field 3.
    const double ticks = std::stod(fields.at(11)) + std::stod(fields.at(12));
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double cpuMs(pid_t pid)
{
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto &task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream file(task.path() / "schedstat");
        double ns = 0;
        if (file >> ns)
            total += ns;
    }
    return total / 1e6;
}

// VmRSS and VmHWM in MiB.
std::pair<double, double> memoryMiB(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    double rss = 0, hwm = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            rss = std::stod(line.substr(6)) / 1024.0;
        else if (line.rfind("VmHWM:", 0) == 0)
            hwm = std::stod(line.substr(6)) / 1024.0;
    }
    return { rss, hwm };
}

bool isSharedLibrary(const std::string &name)
{
    const auto endsWith = [&name](const std::string &end) {
        return name.size() >= end.size()
                && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    return endsWith(".so") || name.find(".so.") != std::string::npos || endsWith(".dll")
            || endsWith(".drv");
}

// The distinct shared libraries the process maps: Unix ones (.so), and under Wine the Windows
// libraries and drivers it loaded (.dll, .drv), each counted once however many mappings it has.
double sharedLibraries(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(file, line);) {
        const size_t path = line.find('/');
        if (path == std::string::npos)
            continue;
        std::string name = line.substr(line.rfind('/') + 1);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (isSharedLibrary(name))
            libraries.insert(line.substr(path));
    }
    return double(libraries.size());
}

class Screen
{
public:
    explicit Screen(const std::string &display)
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            connection = xcb_connect(display.c_str(), nullptr);
            if (!xcb_connection_has_error(connection))
                break;
            xcb_disconnect(connection);
            connection = nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!connection)
            fail("cannot connect to display " + display);
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        pidAtom = internAtom("_NET_WM_PID");
        xcb_flush(connection);
    }
    ~Screen() { xcb_disconnect(connection); }
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    // Waits for the child's top-level window to be mapped and reads its CPU time at that moment.
    std::optional<Sample> waitForMap(pid_t pid, Clock::time_point start)
    {
        const int fd = xcb_get_file_descriptor(connection);
        while (msSince(start) < 30000) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                std::optional<Sample> sample = mapSample(event, pid, start);
                std::free(event);
                if (sample)
                    return sample;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return std::nullopt;
            pollfd readable{ fd, POLLIN, 0 };
            poll(&readable, 1, 50);
        }
        return std::nullopt;
    }

    // Makes sure the server has sent everything so far, then drops it.
    void drain()
    {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            std::free(event);
    }

private:
    std::optional<Sample> mapSample(xcb_generic_event_t *event, pid_t pid, Clock::time_point start)
    {
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            return std::nullopt;
        const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
        if (map->event != root || map->override_redirect)
            return std::nullopt;
        Sample sample;
        sample.mapMs = msSince(start);
        sample.cpuMs = cpuMs(pid);
        sample.cpuTicksMs = cpuTicksMs(pid);
        if (!ownedBy(map->window, pid))
            return std::nullopt;
        return sample;
    }

    // True when the window still exists and does not name another process as its owner.
    bool ownedBy(xcb_window_t window, pid_t pid)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (!reply)
            return false;
        bool owned = true;
        if (xcb_get_property_value_length(reply) == 4)
            owned = *static_cast<uint32_t *>(xcb_get_property_value(reply)) == uint32_t(pid);
        std::free(reply);
        return owned;
    }

    xcb_atom_t internAtom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name),
                nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t pidAtom = XCB_ATOM_NONE;
};

Sample runOnce(Screen &screen, const std::string &launcher, const std::string &program,
               char *const *env)
{
    screen.drain();
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn(
            launcher.empty() ? std::vector{ program } : std::vector{ launcher, program }, env);
    const std::optional<Sample> sample = screen.waitForMap(pid, start);
    if (!sample) {
        stop(pid);
        fail(program + " exited or showed no window within 30 s");
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Sample result = *sample;
    std::tie(result.rssMiB, result.hwmMiB) = memoryMiB(pid);
    result.libraries = sharedLibraries(pid);
    stop(pid);
    return result;
}

Summary summarizeField(const std::vector<Sample> &samples, double Sample::*field)
{
    std::vector<double> values;
    for (const Sample &sample : samples)
        values.push_back(sample.*field);
    return summarize(values);
}

// The median of the ratios of the two runs of each round, which came one right after the other.
double pairedRatio(const std::vector<Sample> &program, const std::vector<Sample> &floor,
                   double Sample::*field)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < program.size(); ++i)
        ratios.push_back(program[i].*field / (floor[i].*field));
    return summarize(ratios).median;
}

void printRow(const char *name, const std::vector<Sample> &program,
              const std::vector<Sample> &floor, double Sample::*field, double target)
{
    const Summary p = summarizeField(program, field);
    const Summary f = summarizeField(floor, field);
    const double paired = pairedRatio(program, floor, field);
    std::printf("%-22s %8.2f [%8.2f %8.2f]  %8.2f [%8.2f %8.2f]  %6.3f  %6.3f", name, p.median,
                p.min, p.max, f.median, f.min, f.max, p.median / f.median, paired);
    // The paired ratio is the judged one: the speed of a shared machine drifts between rounds,
    // which moves the ratio of the medians from one session to the next far more.
    if (target > 0)
        std::printf("  target <= %.2f %s", target, paired <= target ? "met" : "MISSED");
    std::printf("\n");
}

// A ratio the paired figure is judged by, or "-" for a program measured without a target.
double parseTarget(const std::string &text)
{
    if (text == "-")
        return 0;
    char *end = nullptr;
    const double target = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || target <= 0)
        fail("not a ratio: " + text);
    return target;
}

Options parseOptions(int argc, char *argv[])
{
    Options options;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            options.runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--launcher" && i + 1 < argc)
            options.launcher = argv[++i];
        else
            args.push_back(arg);
    }
    if (args.size() < 4 || (args.size() - 1) % 3 != 0)
        fail("usage: bench_startup FLOOR PROGRAM CPU_TARGET MEMORY_TARGET "
             "[PROGRAM CPU_TARGET MEMORY_TARGET...] [--runs N] [--launcher COMMAND]\n"
             "a target of - measures without one");
    options.floor = args[0];
    for (size_t i = 1; i < args.size(); i += 3)
        options.programs.push_back(
                { args[i], parseTarget(args[i + 1]), parseTarget(args[i + 2]), {} });
    return options;
}

void measure(Options &options, const QProcessEnvironment &environment)
{
    std::vector<std::string> envText;
    for (const QString &entry : environment.toStringList())
        envText.push_back(entry.toStdString());
    std::vector<char *> env;
    for (std::string &entry : envText)
        env.push_back(entry.data());
    env.push_back(nullptr);

    const std::string display = environment.value(QStringLiteral("DISPLAY")).toStdString();
    Screen screen(display);
    // The first start of each fills the font and file caches; it is not counted.
    runOnce(screen, options.launcher, options.floor, env.data());
    for (const Program &program : options.programs)
        runOnce(screen, options.launcher, program.path, env.data());
    // Each round starts the floor and every program once, one right after the other; which of
    // them goes first changes every round, so that a drift of the machine touches all alike.
    const size_t contenders = options.programs.size() + 1;
    std::vector<Sample> floor;
    for (int run = 0; run < options.runs; ++run) {
        for (size_t turn = 0; turn < contenders; ++turn) {
            const size_t which = (size_t(run) + turn) % contenders;
            if (which == 0) {
                floor.push_back(runOnce(screen, options.launcher, options.floor, env.data()));
            } else {
                Program &program = options.programs[which - 1];
                program.samples.push_back(
                        runOnce(screen, options.launcher, program.path, env.data()));
            }
        }
    }

    std::printf("Start-up on Xvfb %s, %d runs each, interleaved; median [min max]\n",
                display.c_str(), options.runs);
    std::printf("  floor:   %s\n", options.floor.c_str());
    for (const Program &program : options.programs) {
        std::printf("\n  program: %s\n", program.path.c_str());
        std::printf("%-22s %-30s  %-30s  %6s  %6s\n", "", "program", "floor", "ratio", "paired");
        const std::vector<Sample> &p = program.samples;
        printRow("exec to map, ms", p, floor, &Sample::mapMs, 0);
        printRow("CPU at map, ms", p, floor, &Sample::cpuMs, program.cpuTarget);
        printRow("CPU at map (ticks), ms", p, floor, &Sample::cpuTicksMs, 0);
        printRow("VmRSS after 1 s, MiB", p, floor, &Sample::rssMiB, program.memoryTarget);
        printRow("VmHWM after 1 s, MiB", p, floor, &Sample::hwmMiB, program.memoryTarget);
        printRow("shared libraries", p, floor, &Sample::libraries, 0);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    try {
        Options options = parseOptions(argc, argv);
        XSession x;
        if (!x.start())
            fail("Xvfb did not report a display (is the xvfb package installed?)");
        measure(options, x.environment());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
    return 0;
}
