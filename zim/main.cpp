// Zim: the shedding game with sevens, eights and wishing jacks.
#include "zim/ui/ZimGame.h"

int main(int argc, char** argv)
{
    return RunGameProgram(ZimGame(), argc, argv);
}
