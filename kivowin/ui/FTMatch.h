#pragma once

#include "kivowin/ui/TaxonForm.h"

// The Matching Taxa window: every taxon without mismatches, in index order. While the image
// window is open, selecting a taxon with a picture shows it there.
class TTaxMatch : public TTaxonForm {
    Q_OBJECT
public:
    TTaxMatch();

protected:
    std::vector<int> ListedTaxa() override;
    void KivoListBoxClick() override;
    void ImageButtonClick() override;
};
