// Compiled with keyformat's include root alone: the layer's own headers are found.
#include "keyformat/IndexFile.h"
#include "keyformat/RecordFile.h"
#include "keyformat/TaxonLayout.h"
