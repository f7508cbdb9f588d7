#include <cstdio>

int main() {
    std::puts("Lotrix");
    return 0;
}
