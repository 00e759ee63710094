#include "KivoIndexButton.h"

// The class adds only its Entry field; this unit gives it its meta-object.
