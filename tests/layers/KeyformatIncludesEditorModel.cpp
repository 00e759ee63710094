// Must not compile with keyformat's include root alone: the editor's model is a layer above.
#include "kivoedit/model/UEngKivoKey.h"
