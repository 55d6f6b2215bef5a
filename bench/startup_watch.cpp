// Starts a program and waits on the X display for its window to be mapped; prints, in this order:
// the time from the start to the mapping (ms), the CPU time of all the program's threads at the
// mapping (ms), the CPU time once the program has settled (ms), and its resident memory a while
// after the mapping (kB); then ends the program.
//
//     r5startupwatch TITLE_PART RSS_DELAY_MS PROGRAM [ARGUMENTS...]
//
// The window counts when its title holds TITLE_PART. CPU time, unlike wall time, does not swing
// with what else the machine runs. It is the sum of the threads' run time in
// /proc/PID/task/*/schedstat, read while the program is stopped. The program has settled (built
// what it builds after the first frame, opened its database, repainted) when over a whole quiet
// period its threads have neither run nor waited to run for more than a trace.
// Talks to the X server directly (no toolkit) so that the watcher itself costs the programs nothing.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto windowTimeout = std::chrono::seconds(30);
constexpr auto settleTimeout = std::chrono::seconds(30);
constexpr auto quietPeriod = std::chrono::milliseconds(300);
constexpr auto pollPeriod = std::chrono::milliseconds(20);
constexpr double quietNanoseconds = 1e6;

[[noreturn]] void fail(const char *message)
{
    std::fprintf(stderr, "r5startupwatch: %s\n", message);
    std::exit(EXIT_FAILURE);
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

std::string textProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    std::string text;
    if (reply) {
        text.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                    std::size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return text;
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct Schedule
{
    double runNanoseconds = 0;
    double waitNanoseconds = 0;
};

// Threads that ended are no longer listed: the program's threads all live to the end.
Schedule schedule(pid_t pid)
{
    Schedule total;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream file(task.path() / "schedstat");
        double run = 0;
        double wait = 0;
        if (file >> run >> wait) {
            total.runNanoseconds += run;
            total.waitNanoseconds += wait;
        }
    }
    return total;
}

double cpuMilliseconds(pid_t pid)
{
    kill(pid, SIGSTOP);
    const double result = schedule(pid).runNanoseconds / 1e6;
    kill(pid, SIGCONT);
    return result;
}

bool hasEnded(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    const auto limit = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < limit) {
        if (hasEnded(pid))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        fail("usage: r5startupwatch TITLE_PART RSS_DELAY_MS PROGRAM [ARGUMENTS...]");
    const std::string title = argv[1];
    const auto rssDelay = std::chrono::milliseconds(std::atol(argv[2]));

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        fail("cannot connect to the X display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t netWmName = atom(connection, "_NET_WM_NAME");
    // Without a window manager a program's windows are children of the root: their mapping is
    // reported to whoever listens to the root's structure.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("cannot start the program");
    if (pid == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    Clock::duration untilMapped{};
    double cpuMapped = 0;
    bool mapped = false;
    while (!mapped) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                fail("lost the X display");
            if (hasEnded(pid))
                fail("the program ended before its window was shown");
            if (Clock::now() - start > windowTimeout) {
                endProgram(pid);
                fail("no window appeared in time");
            }
            pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&descriptor, 1, 50);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const Clock::time_point when = Clock::now();
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            if (textProperty(connection, window, netWmName).find(title) != std::string::npos
                || textProperty(connection, window, XCB_ATOM_WM_NAME).find(title) != std::string::npos) {
                untilMapped = when - start;
                cpuMapped = cpuMilliseconds(pid);
                mapped = true;
            }
        }
        std::free(event);
    }

    // Settling and the resident memory are watched together: either may come first.
    const Clock::time_point mappedAt = Clock::now();
    double cpuSettled = -1;
    long resident = -1;
    Schedule quietFrom = schedule(pid);
    Clock::time_point quietSince = mappedAt;
    while (cpuSettled < 0 || resident < 0) {
        std::this_thread::sleep_for(pollPeriod);
        const Clock::time_point now = Clock::now();
        if (hasEnded(pid))
            fail("the program ended while being watched");
        if (resident < 0 && now - mappedAt >= rssDelay)
            resident = residentKilobytes(pid);
        if (cpuSettled >= 0)
            continue;
        const Schedule current = schedule(pid);
        const double busy =
            (current.runNanoseconds - quietFrom.runNanoseconds) + (current.waitNanoseconds - quietFrom.waitNanoseconds);
        if (busy > quietNanoseconds) {
            quietFrom = current;
            quietSince = now;
        } else if (now - quietSince >= quietPeriod) {
            cpuSettled = quietFrom.runNanoseconds / 1e6;
        }
        if (now - mappedAt > settleTimeout) {
            endProgram(pid);
            fail("the program did not settle in time");
        }
    }
    endProgram(pid);
    xcb_disconnect(connection);
    std::printf("%.1f %.1f %.1f %ld\n", std::chrono::duration<double, std::milli>(untilMapped).count(), cpuMapped,
                cpuSettled, resident);
    return resident < 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
