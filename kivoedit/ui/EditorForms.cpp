#include "EditorForms.h"

#include "FAbout.h"
#include "FCopyright.h"
#include "FKivoEditMain.h"
#include "FNewKeyDialog.h"
#include "FOneMoment.h"

TfrmKivoEditMain* CreateEditorForms() {
    frmKivoEditMain = new TfrmKivoEditMain;
    frmAboutBox = new TfrmAboutBox(frmKivoEditMain);
    frmCopyright = new TfrmCopyright(frmKivoEditMain);
    frmNewKeyDialog = new TfrmNewKeyDialog(frmKivoEditMain);
    frmOneMoment = new TfrmOneMoment(frmKivoEditMain);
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
