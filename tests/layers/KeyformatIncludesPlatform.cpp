// Must not compile with keyformat's include root alone: the platform layer is above it.
#include "platform/Files.h"
