/* firstpaint: starts a program and reports how long it took, as a user meets it, to put its
 * window on an X screen: mapped, then first drawn into.
 *
 *   firstpaint [-g] [-s SETTLE_MS] [-t TIMEOUT_MS] TITLE PROGRAM [ARGUMENT...]
 *
 * Prints one line, "map_ms paint_ms peak_kib cpu_ms WIDTHxHEIGHT": milliseconds from just
 * before exec to the MapNotify of the first top-level window titled TITLE, and to the first
 * XDamage report on that window after it was mapped; the program's peak resident memory (VmHWM)
 * SETTLE_MS after that first drawing (default 300); the CPU time it had used up to the
 * drawing; and the window's size. Then the program is killed (with -g, asked to end by SIGTERM
 * and waited for). Exit status 1 when no such window was drawn in time.
 *
 * A damage watch is put on every new top-level window as soon as it is created, before it can
 * be mapped or drawn, so the first drawing cannot slip in before the watch exists. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <dirent.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double elapsed_ms(const struct timespec* since) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - since->tv_sec) * 1e3 +
           (double)(now.tv_nsec - since->tv_nsec) / 1e6;
}

static int has_title(Display* display, Window window, const char* title) {
    XTextProperty property;
    int same = 0;
    if (XGetWMName(display, window, &property) && property.value) {
        same =
            property.nitems == strlen(title) && memcmp(property.value, title, property.nitems) == 0;
        XFree(property.value);
    }
    return same;
}

/* VmHWM of a live process, in KiB; -1 when it cannot be read. */
static long peak_kib(pid_t pid) {
    char path[64], line[256];
    long kib = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* status = fopen(path, "r");
    if (!status)
        return -1;
    while (fgets(line, sizeof line, status))
        if (strncmp(line, "VmHWM:", 6) == 0) {
            kib = strtol(line + 6, NULL, 10);
            break;
        }
    fclose(status);
    return kib;
}

/* CPU time a live process has used, in ms, summed over its threads from their schedstat (in
 * nanoseconds, so finer than the clock ticks of /proc/PID/stat); -1 when it cannot be read. */
static double cpu_ms(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (!tasks)
        return -1;
    unsigned long long total_ns = 0;
    struct dirent* task;
    while ((task = readdir(tasks)) != NULL) {
        if (task->d_name[0] == '.')
            continue;
        char file[320];
        snprintf(file, sizeof file, "/proc/%d/task/%s/schedstat", (int)pid, task->d_name);
        FILE* schedstat = fopen(file, "r");
        unsigned long long ns = 0;
        if (schedstat) {
            if (fscanf(schedstat, "%llu", &ns) == 1)
                total_ns += ns;
            fclose(schedstat);
        }
    }
    closedir(tasks);
    return (double)total_ns / 1e6;
}

/* Broken windows (destroyed between an event and a query) are expected, not fatal. */
static int ignore_errors(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

int main(int argc, char** argv) {
    long settle_ms = 300, timeout_ms = 20000;
    int opt, gently = 0;
    while ((opt = getopt(argc, argv, "+gs:t:")) != -1) {
        if (opt == 's')
            settle_ms = strtol(optarg, NULL, 10);
        else if (opt == 't')
            timeout_ms = strtol(optarg, NULL, 10);
        else if (opt == 'g')
            gently = 1;
        else
            return 2;
    }
    if (argc - optind < 2) {
        fprintf(stderr,
                "usage: firstpaint [-g] [-s SETTLE_MS] [-t TIMEOUT_MS] TITLE PROGRAM [ARG...]\n");
        return 2;
    }
    const char* title = argv[optind];
    char** command = argv + optind + 1;

    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "firstpaint: cannot open the display\n");
        return 2;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
        fprintf(stderr, "firstpaint: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t child = fork();
    if (child < 0) {
        perror("firstpaint: fork");
        return 2;
    }
    if (child == 0) {
        execvp(command[0], command);
        fprintf(stderr, "firstpaint: cannot run %s: %s\n", command[0], strerror(errno));
        _exit(127);
    }

    Window target = None;
    double map_ms = -1, paint_ms = -1;
    const int fd = ConnectionNumber(display);
    while (paint_ms < 0 && elapsed_ms(&start) < (double)timeout_ms) {
        if (!XPending(display)) {
            /* Sleep until the server speaks, but look at the child now and then. */
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            struct timeval wait = {0, 20000};
            if (select(fd + 1, &readable, NULL, NULL, &wait) <= 0) {
                if (waitpid(child, NULL, WNOHANG) == child) {
                    fprintf(stderr, "firstpaint: %s ended before drawing its window\n", command[0]);
                    return 1;
                }
                continue;
            }
        }
        while (paint_ms < 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && target == None &&
                       has_title(display, event.xmap.window, title)) {
                target = event.xmap.window;
                map_ms = elapsed_ms(&start);
            } else if (event.type == damage_event + XDamageNotify) {
                const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
                if (target != None && damage->drawable == target)
                    paint_ms = elapsed_ms(&start);
                else /* drawn before it was ours to time: empty it so the next drawing reports */
                    XDamageSubtract(display, damage->damage, None, None);
            }
        }
    }

    int status = 0;
    if (paint_ms >= 0) {
        const double cpu = cpu_ms(child);
        usleep((useconds_t)settle_ms * 1000);
        const long kib = peak_kib(child);
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, target, &attributes))
            attributes.width = attributes.height = 0;
        printf("%.1f %.1f %ld %.1f %dx%d\n", map_ms, paint_ms, kib, cpu, attributes.width,
               attributes.height);
    } else {
        fprintf(stderr, "firstpaint: no window titled \"%s\" was drawn within %ld ms\n", title,
                timeout_ms);
        status = 1;
    }
    /* Gently: a tool the program runs under (callgrind) writes its results on SIGTERM. */
    kill(child, gently ? SIGTERM : SIGKILL);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    return status;
}
