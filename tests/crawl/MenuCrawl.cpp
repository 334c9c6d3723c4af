#include <cstdio>

int main() {
    std::puts("menu crawl: 0 of 0 generic entries passed");
    return 1;
}
