#include <cstdio>

int main(int, char**) {
  std::fprintf(stderr, "kelvory: not ready\n");
  return 1;
}
