#pragma once

#include "keyformat/Translate.h"

// The translations of the Qt-free rooms under the platform's name: see keyformat/Translate.h.
namespace platform {

using keyformat::Arg;
using keyformat::Args;
using keyformat::SetTranslator;
using keyformat::SourceTextsOnly;
using keyformat::Translate;
using keyformat::Translator;

}  // namespace platform
