/* firstpaint: starts a program and reports how long it took, as a user meets it, to put its
 * window on an X screen: mapped, then first drawn into.
 *
 *   firstpaint [-g] [-s SETTLE_MS] [-t TIMEOUT_MS] [-k TEXT] TITLE PROGRAM [ARGUMENT...]
 *
 * Prints one line, "map_ms paint_ms peak_kib cpu_ms WIDTHxHEIGHT": milliseconds from just
 * before exec to the MapNotify of the first top-level window titled TITLE, and to the first
 * XDamage report on that window after it was mapped; the program's peak resident memory (VmHWM)
 * SETTLE_MS after that first drawing (default 300); the CPU time it had used up to the
 * drawing; and the window's size. Then the program is killed (with -g, asked to end by SIGTERM
 * and waited for). Exit status 1 when no such window was drawn in time.
 *
 * With -k, once that window is drawn and SETTLE_MS have passed, TEXT is typed into it and Return
 * pressed (through the XTEST extension, as a keyboard would), and the line goes on with
 * " key_map_ms key_paint_ms WIDTHxHEIGHT": from the Return to the next new top-level window
 * mapped and first drawn, and that window's size.
 *
 * A damage watch is put on every new top-level window as soon as it is created, before it can
 * be mapped or drawn, so the first drawing cannot slip in before the watch exists. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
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

/* The X connection and the program being timed. */
struct watch {
    Display* display;
    Window root;
    int damage_event;
    pid_t child;
    const char* name;
};

/* Handles one event: a watch on each new top-level window, and the map and the first drawing
 * of the window being waited for. That is the first one mapped with TITLE, or with TITLE NULL,
 * the first one mapped other than OLD. */
static void handle(struct watch* w, const XEvent* event, const char* title, Window old,
                   const struct timespec* since, Window* target, double* map_ms, double* paint_ms) {
    if (event->type == CreateNotify && event->xcreatewindow.parent == w->root) {
        XDamageCreate(w->display, event->xcreatewindow.window, XDamageReportNonEmpty);
    } else if (event->type == MapNotify && *target == None && event->xmap.window != old &&
               (!title || has_title(w->display, event->xmap.window, title))) {
        *target = event->xmap.window;
        *map_ms = elapsed_ms(since);
    } else if (event->type == w->damage_event + XDamageNotify) {
        const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)event;
        if (*target != None && damage->drawable == *target && *paint_ms < 0)
            *paint_ms = elapsed_ms(since);
        else /* drawn before it was ours to time: empty it so the next drawing reports */
            XDamageSubtract(w->display, damage->damage, None, None);
    }
}

/* Waits for the window described in handle() to be mapped and drawn; 0 when it was, 1 when the
 * program ended or TIMEOUT_MS passed first. */
static int wait_drawn(struct watch* w, const char* title, Window old, const struct timespec* since,
                      long timeout_ms, Window* target, double* map_ms, double* paint_ms) {
    const int fd = ConnectionNumber(w->display);
    while (*paint_ms < 0 && elapsed_ms(since) < (double)timeout_ms) {
        if (!XPending(w->display)) {
            /* Sleep until the server speaks, but look at the child now and then. */
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            struct timeval wait = {0, 20000};
            if (select(fd + 1, &readable, NULL, NULL, &wait) <= 0) {
                if (waitpid(w->child, NULL, WNOHANG) == w->child) {
                    fprintf(stderr, "firstpaint: %s ended before drawing its window\n", w->name);
                    w->child = -1;
                    return 1;
                }
                continue;
            }
        }
        while (*paint_ms < 0 && XPending(w->display)) {
            XEvent event;
            XNextEvent(w->display, &event);
            handle(w, &event, title, old, since, target, map_ms, paint_ms);
        }
    }
    if (*paint_ms >= 0)
        return 0;
    fprintf(stderr, "firstpaint: no window %s%s%s was drawn within %ld ms\n",
            title ? "titled \"" : "", title ? title : "opened by the key", title ? "\"" : "",
            timeout_ms);
    return 1;
}

/* Handles what has come meanwhile (later drawings of windows already timed, mostly). */
static void drain(struct watch* w) {
    Window none = None;
    double unused_map = -1, unused_paint = 0;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    XSync(w->display, False);
    while (XPending(w->display)) {
        XEvent event;
        XNextEvent(w->display, &event);
        handle(w, &event, "", None, &now, &none, &unused_map, &unused_paint);
    }
}

/* Prints WINDOW's size as WIDTHxHEIGHT; 0x0 when the window has gone. */
static void print_size(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        attributes.width = attributes.height = 0;
    printf("%dx%d", attributes.width, attributes.height);
}

static void press_key(Display* display, KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

/* Gives WINDOW the keyboard and types TEXT, letters and blanks, into it. */
static void type_text(Display* display, Window window, const char* text) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    for (const char* c = text; *c; ++c) {
        const char name[2] = {*c == ' ' ? '\0' : (char)(*c | 0x20), '\0'};
        press_key(display, *c == ' ' ? XK_space : XStringToKeysym(name));
    }
    XSync(display, False);
    usleep(50000); /* the keys reach the program before the one being timed */
}

int main(int argc, char** argv) {
    long settle_ms = 300, timeout_ms = 20000;
    const char* keys = NULL;
    int opt, gently = 0;
    while ((opt = getopt(argc, argv, "+gs:t:k:")) != -1) {
        if (opt == 's')
            settle_ms = strtol(optarg, NULL, 10);
        else if (opt == 't')
            timeout_ms = strtol(optarg, NULL, 10);
        else if (opt == 'k')
            keys = optarg;
        else if (opt == 'g')
            gently = 1;
        else
            return 2;
    }
    if (argc - optind < 2) {
        fprintf(stderr, "usage: firstpaint [-g] [-s SETTLE_MS] [-t TIMEOUT_MS] [-k TEXT] TITLE "
                        "PROGRAM [ARG...]\n");
        return 2;
    }
    const char* title = argv[optind];
    char** command = argv + optind + 1;

    struct watch w = {XOpenDisplay(NULL), None, 0, -1, command[0]};
    if (!w.display) {
        fprintf(stderr, "firstpaint: cannot open the display\n");
        return 2;
    }
    int damage_error, xtest_event, xtest_error, major, minor;
    if (!XDamageQueryExtension(w.display, &w.damage_event, &damage_error)) {
        fprintf(stderr, "firstpaint: the X server has no DAMAGE extension\n");
        return 2;
    }
    if (keys && !XTestQueryExtension(w.display, &xtest_event, &xtest_error, &major, &minor)) {
        fprintf(stderr, "firstpaint: the X server has no XTEST extension\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    w.root = DefaultRootWindow(w.display);
    XSelectInput(w.display, w.root, SubstructureNotifyMask);
    XSync(w.display, False);

    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    w.child = fork();
    if (w.child < 0) {
        perror("firstpaint: fork");
        return 2;
    }
    if (w.child == 0) {
        execvp(command[0], command);
        fprintf(stderr, "firstpaint: cannot run %s: %s\n", command[0], strerror(errno));
        _exit(127);
    }

    Window target = None;
    double map_ms = -1, paint_ms = -1;
    int status = wait_drawn(&w, title, None, &start, timeout_ms, &target, &map_ms, &paint_ms);
    if (status == 0) {
        const double cpu = cpu_ms(w.child);
        usleep((useconds_t)settle_ms * 1000);
        const long kib = peak_kib(w.child);
        printf("%.1f %.1f %ld %.1f ", map_ms, paint_ms, kib, cpu);
        print_size(w.display, target);
        if (keys) {
            drain(&w);
            type_text(w.display, target, keys);
            drain(&w);
            struct timespec pressed;
            clock_gettime(CLOCK_MONOTONIC, &pressed);
            press_key(w.display, XK_Return);
            Window opened = None;
            double key_map_ms = -1, key_paint_ms = -1;
            status = wait_drawn(&w, NULL, target, &pressed, timeout_ms, &opened, &key_map_ms,
                                &key_paint_ms);
            if (status == 0) {
                printf(" %.1f %.1f ", key_map_ms, key_paint_ms);
                print_size(w.display, opened);
            }
        }
        printf("\n");
    }
    if (w.child > 0) {
        /* Gently: a tool the program runs under (callgrind) writes its results on SIGTERM. */
        kill(w.child, gently ? SIGTERM : SIGKILL);
        waitpid(w.child, NULL, 0);
    }
    XCloseDisplay(w.display);
    return status;
}
