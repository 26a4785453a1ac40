// Starts a program and reports the time until its window with a given title is mapped on the
// X display, and the program's peak resident size up to that moment.
// Usage: quillmoth_map_timer TITLE PROGRAM [ARGS...]   prints "MICROSECONDS PEAK_KB"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string WindowTitle(Display* display, Window window) {
  XTextProperty name{};
  std::string title;
  if (XGetWMName(display, window, &name) != 0 && name.value != nullptr) {
    title.assign(reinterpret_cast<const char*>(name.value), name.nitems);
    XFree(name.value);
  }
  return title;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: quillmoth_map_timer TITLE PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  // Without a window manager, top-level windows are mapped as children of the root.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  long microseconds = -1;
  while (microseconds < 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && WindowTitle(display, event.xmap.window) == argv[1]) {
      microseconds = static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                           std::chrono::steady_clock::now() - start)
                                           .count());
    }
  }
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  std::printf("%ld %ld\n", microseconds, usage.ru_maxrss);
  XCloseDisplay(display);
  return 0;
}
