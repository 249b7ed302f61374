// Quarle's settings file "Quarle.ini" as the program reads and writes it.
#include "SettingsFileFuzz.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleSettings.h"
#include "quarle/QuarleStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzSettingsFile<CQuarleDoc>(data, size, QuarleStrings(), QuarleSettingsTable());
    return 0;
}
