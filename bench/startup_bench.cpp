// Start-up time, resident memory and idle cost of programs against a yardstick, on the X display in DISPLAY
// (a private Xvfb without a window manager: the programs' windows are the root window's children).
//   startup_bench [--rounds N] [--rss-after-ms MS] [--settle-s S] [--idle-s S] NAME=PROGRAM ...
// The first program is the yardstick. Each round starts every program once, one after the other, the order
// turning by one each round, and takes, from the moment before its process is made:
//   - mapped: its first top-level window mapped (MapNotify on the root window);
//   - painted: the first drawing into that window (a DAMAGE report), what the user first sees;
//   - resident memory: VmRSS of the program and every process it started, rss-after-ms after the start.
// Then each program runs alone: after settle-s, the processor time it and its processes take over idle-s is its
// idle cost, as a share of one processor, with its threads' context switches a second (its wake-ups); both are
// read every 100 ms, so that processes and threads that end on the way keep what they used.
// --rounds 0 or --idle-s 0 leaves that part out. Programs run from their own folder, their output discarded.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string name;
    std::string path;
};

struct Options {
    int rounds = 7;
    int rssAfterMs = 3000;
    int settleS = 5;
    int idleS = 30;
    std::vector<Program> programs;
};

struct StartFigures {
    double mappedMs = -1;
    double paintedMs = -1;
    long rssKb = -1;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processes below `root`, found through their parents in /proc, with `root` itself first.
std::vector<pid_t> processTree(pid_t root) {
    std::multimap<pid_t, pid_t> children;
    if (DIR* proc = opendir("/proc")) {
        while (dirent* entry = readdir(proc)) {
            const pid_t pid = std::atoi(entry->d_name);
            if (pid <= 0) continue;
            std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
            std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
            const auto close = text.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream rest(text.substr(close + 2));
            char state;
            pid_t parent;
            if (rest >> state >> parent) children.emplace(parent, pid);
        }
        closedir(proc);
    }
    std::vector<pid_t> tree{root};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        auto [from, to] = children.equal_range(tree[i]);
        for (auto it = from; it != to; ++it) tree.push_back(it->second);
    }
    return tree;
}

long statusField(const std::string& file, const char* field) {
    std::ifstream status(file);
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0) return std::atol(line.c_str() + length);
    return 0;
}

long residentKb(pid_t root) {
    long total = 0;
    for (pid_t pid : processTree(root)) total += statusField("/proc/" + std::to_string(pid) + "/status", "VmRSS:");
    return total;
}

// One field of a process's /proc/PID/stat (numbered as in proc(5), the command being field 2); 0 when unreadable.
long statField(pid_t pid, int wanted) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    for (int number = 3; rest >> field; ++number)
        if (number == wanted) return std::atol(field.c_str());
    return 0;
}

// The processor time of a program's processes and the context switches of their threads over a span, added up
// from readings taken all through it. A process or thread that ends within the span keeps what it had at its last
// reading, and one that starts within it counts from zero; a reading at each end alone would lose the whole count
// of every thread that ended in between, and could come out below zero.
class UsageWatch {
public:
    // Takes a reading: the first one marks the start of the span.
    void read(pid_t root) {
        for (pid_t pid : processTree(root)) {
            // utime and stime, fields 14 and 15, count the process's ended threads too.
            note(ticks_, pid, statField(pid, 14) + statField(pid, 15));
            namespace fs = std::filesystem;
            std::error_code error;
            for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
                const std::string status = task.path().string() + "/status";
                const pid_t thread = std::atoi(task.path().filename().c_str());
                note(switches_, thread, statusField(status, "voluntary_ctxt_switches:") +
                                            statusField(status, "nonvoluntary_ctxt_switches:"));
            }
        }
        started_ = true;
    }
    long ticks() const { return total(ticks_); }
    long switches() const { return total(switches_); }

private:
    struct Span {
        long first = 0;
        long last = 0;
    };

    void note(std::map<pid_t, Span>& spans, pid_t id, long value) {
        auto [it, added] = spans.try_emplace(id, Span{started_ ? 0 : value, value});
        if (!added) it->second.last = std::max(it->second.last, value);
    }
    static long total(const std::map<pid_t, Span>& spans) {
        long sum = 0;
        for (const auto& [id, span] : spans) sum += span.last - span.first;
        return sum;
    }

    std::map<pid_t, Span> ticks_;
    std::map<pid_t, Span> switches_;
    bool started_ = false;
};

pid_t spawn(const Program& program) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    setpgid(0, 0);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string folder = std::filesystem::path(program.path).parent_path().string();
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
    execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Ends the program and every process of its group.
void stop(pid_t pid) {
    kill(-pid, SIGTERM);
    const auto limit = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < limit) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            kill(-pid, SIGKILL);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

class WindowWatcher {
public:
    WindowWatcher() {
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection_)) throw std::runtime_error("cannot reach the X display in DISPLAY");
        auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
        root_ = screens.data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) throw std::runtime_error("the X server has no DAMAGE extension");
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~WindowWatcher() { xcb_disconnect(connection_); }

    // Starts the program and waits for its first top-level window to be mapped and drawn into.
    StartFigures start(const Program& program, int rssAfterMs) {
        drain();
        StartFigures figures;
        const Clock::time_point begin = Clock::now();
        const pid_t pid = spawn(program);
        const auto limit = begin + std::chrono::seconds(60);
        xcb_window_t mapped = 0;
        std::map<xcb_window_t, xcb_damage_damage_t> watched;
        bool ended = false;
        while (figures.paintedMs < 0 && Clock::now() < limit) {
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, 20);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const int type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                    if (!created->override_redirect && created->parent == root_) watch(created->window, watched);
                } else if (type == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (!map->override_redirect && mapped == 0 && map->event == root_) {
                        figures.mappedMs = msSince(begin);
                        mapped = map->window;
                        watch(mapped, watched);
                    }
                } else if (type == damageNotify_) {
                    const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    if (mapped != 0 && damage->drawable == mapped) figures.paintedMs = msSince(begin);
                }
                free(event);
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                ended = true;
                break;
            }
        }
        for (const auto& [window, damage] : watched) xcb_damage_destroy(connection_, damage);
        xcb_flush(connection_);
        if (ended) {
            std::fprintf(stderr, "%s ended before its window was drawn\n", program.name.c_str());
            return figures;
        }
        std::this_thread::sleep_until(begin + std::chrono::milliseconds(rssAfterMs));
        figures.rssKb = residentKb(pid);
        stop(pid);
        return figures;
    }

private:
    void drain() {
        xcb_flush(connection_);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
    }

    void watch(xcb_window_t window, std::map<xcb_window_t, xcb_damage_damage_t>& watched) {
        if (watched.count(window)) return;
        const xcb_damage_damage_t damage = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
        watched[window] = damage;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    int damageNotify_ = 0;
};

double median(std::vector<double> values) {
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--rounds" && hasValue) options.rounds = std::atoi(argv[++i]);
        else if (arg == "--rss-after-ms" && hasValue) options.rssAfterMs = std::atoi(argv[++i]);
        else if (arg == "--settle-s" && hasValue) options.settleS = std::atoi(argv[++i]);
        else if (arg == "--idle-s" && hasValue) options.idleS = std::atoi(argv[++i]);
        else if (const auto equals = arg.find('='); equals != std::string::npos && arg[0] != '-')
            options.programs.push_back({arg.substr(0, equals), arg.substr(equals + 1)});
        else return std::nullopt;
    }
    if (options.programs.empty()) return std::nullopt;
    return options;
}

void measureStartUp(const Options& options) {
    WindowWatcher watcher;
    const std::size_t count = options.programs.size();
    // One start of each first, not counted: it fills the caches every later start finds full.
    for (const Program& program : options.programs) watcher.start(program, 0);
    std::vector<std::vector<StartFigures>> runs(count);
    for (int round = 0; round < options.rounds; ++round)
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t which = (k + round) % count;
            runs[which].push_back(watcher.start(options.programs[which], options.rssAfterMs));
        }

    auto column = [&](std::size_t which, double StartFigures::*field) {
        std::vector<double> values;
        for (const StartFigures& run : runs[which]) values.push_back(run.*field);
        return median(values);
    };
    std::printf("  %-8s %18s %8s %18s %8s %14s\n", "program", "to mapped window", "× first", "to first paint",
                "× first", "VmRSS at start");
    const double mappedBase = column(0, &StartFigures::mappedMs);
    const double paintedBase = column(0, &StartFigures::paintedMs);
    for (std::size_t which = 0; which < count; ++which) {
        const double mapped = column(which, &StartFigures::mappedMs);
        const double painted = column(which, &StartFigures::paintedMs);
        std::vector<double> rss;
        for (const StartFigures& run : runs[which]) rss.push_back(static_cast<double>(run.rssKb));
        std::printf("  %-8s %15.1f ms %8.2f %15.1f ms %8.2f %11.1f MB\n", options.programs[which].name.c_str(),
                    mapped, mapped / mappedBase, painted, painted / paintedBase, median(rss) / 1024.0);
    }
    std::printf("  (medians of %d starts each, alternating; resident memory %d ms after the start)\n",
                options.rounds, options.rssAfterMs);
}

void measureIdle(const Options& options) {
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    std::printf("  %-8s %12s %14s\n", "program", "idle CPU", "wake-ups / s");
    for (const Program& program : options.programs) {
        const pid_t pid = spawn(program);
        std::this_thread::sleep_for(std::chrono::seconds(options.settleS));
        UsageWatch watch;
        watch.read(pid);
        const Clock::time_point begin = Clock::now();
        const auto end = begin + std::chrono::seconds(options.idleS);
        while (Clock::now() < end) {
            std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(100), end - Clock::now()));
            watch.read(pid);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        stop(pid);
        const double cpu = 100.0 * static_cast<double>(watch.ticks()) / ticksPerSecond / seconds;
        std::printf("  %-8s %10.2f %% %14.1f\n", program.name.c_str(), cpu,
                    static_cast<double>(watch.switches()) / seconds);
    }
    std::printf("  (processor time over %d s, %d s after the start, as a share of one processor)\n", options.idleS,
                options.settleS);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: startup_bench [--rounds N] [--rss-after-ms MS] [--settle-s S] [--idle-s S] "
                     "NAME=PROGRAM ...\n");
        return 2;
    }
    try {
        if (options->rounds > 0) measureStartUp(*options);
        if (options->idleS > 0) measureIdle(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
