#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  std::printf("brickball\n");
  return 0;
}
