#pragma once

#include <string>
#include <vector>

#include "keyformat/IndexFile.h"
#include "kivowin/engine/Util.h"

// Two views of taxa from the key's matrix alone (scores play no part): the comparison of two
// taxa and the description of one. States are indexes from 0, in index order.
namespace TaxonViews {

// One state of a view with the cells it shows.
struct StateCells {
    int state = 0;
    Util::TCellCode first = Util::ccUnknown;   // the (first) taxon's cell
    Util::TCellCode second = Util::ccUnknown;  // the second taxon's cell (comparison only)
    bool operator==(const StateCells& other) const {
        return state == other.state && first == other.first && second == other.second;
    }
};

struct Comparison {
    std::vector<StateCells> differing;   // present in one taxon, absent in the other
    std::vector<StateCells> oneUnknown;  // unknown in one taxon, anything else in the other
    // Numeric characters (from 0, in key order): those whose full ranges do not overlap, then
    // those with a known value (one with ranges) for one taxon only.
    std::vector<int> numericDiffering;
    std::vector<int> numericOneKnown;
};
// Empty when no key is open or a taxon is out of range. FileError when the data cannot be read.
Comparison CompareTaxa(Util::KeyStore& key, int first, int second);

// A run of described states under one heading of the index.
struct DescriptionGroup {
    std::string heading;  // the index entry's caption; "" when the key has no index
    std::vector<StateCells> states;
};
extern const char* const kNotInIndexHeading;

// The taxon's present and variable states in index order. With an index (one that defines at
// least one entry) each state is headed by the narrowest entry that holds it, the first in
// file order among equals; consecutive states under the same heading form one group.
std::vector<DescriptionGroup> DescribeTaxon(Util::KeyStore& key, int taxon,
                                            const keyformat::IndexDefinition& index);
// The same with the open key's index file, when it has one. FileError when a file cannot be
// read.
std::vector<DescriptionGroup> DescribeTaxon(Util::KeyStore& key, int taxon);

// The numeric characters (from 0, in key order) for which the taxon has a known value; its text
// as written is key.Numeric().Value(character, taxon).Text(). Empty when no key is open or the
// taxon is out of range.
std::vector<int> DescribeMeasures(const Util::KeyStore& key, int taxon);

// The same on the program's key store.
Comparison CompareTaxa(int first, int second);
std::vector<DescriptionGroup> DescribeTaxon(int taxon);
std::vector<int> DescribeMeasures(int taxon);

// The character of a cell as the data file writes it: + - * ?
char CellCharacter(Util::TCellCode cell);

}  // namespace TaxonViews
