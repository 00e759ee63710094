#pragma once

#include "kivowin/ui/TaxonForm.h"

// The Matching Taxa window: every taxon without mismatches, in index order. While the image
// window is open, selecting a taxon with a picture shows it there. It sizes itself to its
// list, within a third of the client area's width: at its first list, then larger whenever
// the list grows, until the user sizes it.
class TTaxMatch : public TTaxonForm {
    Q_OBJECT
public:
    TTaxMatch();

protected:
    std::vector<int> ListedTaxa() override;
    void KivoListBoxClick() override;
    void ImageButtonClick() override;
    void ListFilled(bool placed) override;

private:
    bool sized_ = false;  // the first list has given the window its size
};
