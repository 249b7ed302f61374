#include "ZimFixture.h"
