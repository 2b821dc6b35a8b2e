#include <cstdio>

int main() {
    std::puts("Ulmero: the main window is not built yet; the conversion core is in core/.");
    return 0;
}
