// Prints, a line for each radius text among its arguments, the area text that the area sum
// gives, or "overflow": the oracle of the page's monkey test, which runs in a browser.

#include "area_sum/area_sum.h"
#include "runtime/error.h"

#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string radius = argv[i];
        try {
            std::cout << zantovel::areaSum(radius) << '\n';
        } catch (const zantovel::runtime::Error&) {
            std::cout << "overflow\n";
        }
    }
    return 0;
}
