#pragma once

#include "kivowin/ui/TaxonForm.h"

// The taxa-by-mismatch window ("Mismatched Character States"): every taxon, ascending by its
// mismatch count. Choosing a taxon shows the states that contradict it; Image opens the
// taxon's numbered GIF pictures in the desktop's viewer. Its loading asks first on large keys
// and closes the window when the user declines.
class TTaxMismatch : public TTaxonForm {
    Q_OBJECT
public:
    TTaxMismatch();

    void LoadList() override;

protected:
    std::vector<int> ListedTaxa() override;
    void KivoListBoxClick() override;
    void ImageButtonClick() override;

private:
    void KivoListBoxDblClick();
};
