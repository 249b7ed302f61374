// Drommel's settings file "Drommel.ini" as the program reads and writes it.
#include "SettingsFileFuzz.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelSettings.h"
#include "drommel/DrommelStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzSettingsFile<CDrommelDoc>(data, size, DrommelStrings(), DrommelSettingsTable());
    return 0;
}
