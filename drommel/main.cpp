// Drommel: the shedding game built round the four nines.
#include "drommel/ui/DrommelGame.h"

int main(int argc, char** argv)
{
    return RunGameProgram(DrommelGame(), argc, argv);
}
