#include "kivoedit/ui/EditorForms.h"

#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/FAbout.h"
#include "kivoedit/ui/FCopyright.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/FNewKeyDialog.h"
#include "kivoedit/ui/FOneMoment.h"

TfrmKivoEditMain* CreateEditorForms() {
    frmKivoEditMain = new TfrmKivoEditMain;
    frmAboutBox = new TfrmAboutBox(frmKivoEditMain);
    frmCopyright = new TfrmCopyright(frmKivoEditMain);
    frmNewKeyDialog = new TfrmNewKeyDialog(frmKivoEditMain);
    frmOneMoment = new TfrmOneMoment(frmKivoEditMain);
    frmKivoEditMain->DataPage->ProgressWindow = frmOneMoment;
    return frmKivoEditMain;
}

void DestroyEditorForms() {
    delete frmKivoEditMain;  // its children go with it
    frmKivoEditMain = nullptr;
    frmAboutBox = nullptr;
    frmCopyright = nullptr;
    frmNewKeyDialog = nullptr;
    frmOneMoment = nullptr;
}
