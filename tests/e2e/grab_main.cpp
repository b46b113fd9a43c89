// The scripts' helper on a real display:
//   sledloop-grab DISPLAY WINDOW OUT.png   saves a window's client area as PNG
//   sledloop-grab --start-button           prints where to click START: "X Y"
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "e2e/x11_capture.h"
#include "platform/sdl/form_layout.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--start-button") == 0) {
        const sledloop::sdl::Box& start = sledloop::sdl::kCommand1;
        std::printf("%d %d\n", start.x + start.w / 2, start.y + start.h / 2);
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: sledloop-grab DISPLAY WINDOW OUT.png\n"
                     "       sledloop-grab --start-button\n");
        return 2;
    }
    auto x11 = sledloop::e2e::X11Connection::open(argv[1]);
    if (!x11) {
        std::fprintf(stderr, "sledloop-grab: cannot open display %s\n", argv[1]);
        return 1;
    }
    const auto capture = x11->capture(std::strtoul(argv[2], nullptr, 0));
    if (!capture || !sledloop::e2e::writePng(*capture, argv[3])) {
        std::fprintf(stderr, "sledloop-grab: cannot save window %s as %s\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}
