// Must not compile with keyformat's include root alone: KivoWin's engine is a layer above.
#include "kivowin/engine/Util.h"
