// "<program>-play.ini" as every program reads and writes it.
#include "FuzzSupport.h"
#include "shell/PlaySettingsFile.h"

// Takes arbitrary bytes through a read, a save, a second read and a second save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = ScratchFolder() + "zim32-play.ini";
    WriteInput(path, data, size);

    const CPlaySettings read = ReadPlaySettings(path);
    // Whatever number the file holds, the reader must hand out only 0 or 1 for these four.
    Require(read.ShowPlayable == 0 || read.ShowPlayable == 1, "ShowPlayable is no flag");
    Require(read.ScaleTable == 0 || read.ScaleTable == 1, "ScaleTable is no flag");
    Require(read.ResumeAtStart == 0 || read.ResumeAtStart == 1, "ResumeAtStart is no flag");
    Require(read.ComputerLevel == 0 || read.ComputerLevel == 1, "ComputerLevel is no level");

    Require(WritePlaySettings(path, read), "play settings could not be saved");
    // Keeps the first save's bytes, since the second one overwrites the file.
    const std::string saved = ReadWhole(path);
    Require(ReadPlaySettings(path) == read, "play settings changed on the way through the file");
    Require(WritePlaySettings(path, read), "play settings could not be saved twice");
    // Equal values must give equal bytes, so saving unchanged settings leaves the file's content
    // as it was.
    Require(ReadWhole(path) == saved, "saving the same settings wrote other bytes");
    return 0;
}
