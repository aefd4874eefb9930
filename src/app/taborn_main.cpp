#include <iostream>
int main() { std::cout << "2025 Varevava Corporate Personal Property Tax Return\n"; }
