#pragma once

#include <string>

#include "kivoedit/exchange/ImportedKey.h"

namespace deltatest {

// The key that three DELTA texts give.
kivoedit::ImportedKey Import(const std::string& specs, const std::string& chars,
                             const std::string& items);

// The cells of one taxon over a run of states, as a string ("+--").
std::string Cells(const kivoedit::ImportedKey& key, int taxon, int firstState, int count);

// Whether some report line contains `text`.
bool Reported(const kivoedit::ImportedKey& key, const std::string& text);

// The report as one text, for failure messages.
std::string ReportText(const kivoedit::ImportedKey& key);

}  // namespace deltatest
