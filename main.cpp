#include "main_window/zantovel.h"
#include "runtime/application.h"

int main(int argc, char* argv[])
{
    return zantovel::runtime::run(argc, argv, zantovel::project());
}
