#include <iostream>

// The individual edition is not part of this build: say so and leave without touching anything.
int main() {
  std::cerr << "mirest: the individual edition is not installed." << std::endl;
  return 1;
}
