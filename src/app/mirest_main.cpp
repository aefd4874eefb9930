#include <iostream>
int main() { std::cout << "2025 Varevava Business Personal Property Tax Return\n"; }
