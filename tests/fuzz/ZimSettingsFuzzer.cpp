// Zim's settings file "zim32.ini" as the program reads and writes it.
#include "SettingsFileFuzz.h"
#include "zim/ZimDoc.h"
#include "zim/ZimSettings.h"
#include "zim/ZimStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzSettingsFile<CZimDoc>(data, size, ZimStrings(), ZimSettingsTable());
    return 0;
}
