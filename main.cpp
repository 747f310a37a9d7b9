#include "area_sum/area_sum.h"

int main()
{
    return 0;
}
