// Quarle: tricks under a named hitting card and trump.
#include "quarle/ui/QuarleGame.h"

int main(int argc, char** argv)
{
    return RunGameProgram(QuarleGame(), argc, argv);
}
