#include "kivowin/ui/ChildWindows.h"

#include <QPointer>

#include "kivowin/engine/Manage.h"
#include "kivowin/ui/FCActive.h"
#include "kivowin/ui/FCBest.h"
#include "kivowin/ui/FCCompare.h"
#include "kivowin/ui/FCDescribe.h"
#include "kivowin/ui/FCDiff.h"
#include "kivowin/ui/FCHist.h"
#include "kivowin/ui/FCIndex.h"
#include "kivowin/ui/FCMiss.h"
#include "kivowin/ui/FCScore.h"
#include "kivowin/ui/FCSubset.h"
#include "kivowin/ui/FImage.h"
#include "kivowin/ui/FMain.h"
#include "kivowin/ui/FTMatch.h"
#include "kivowin/ui/FTMiss.h"
#include "kivowin/ui/FText.h"
#include "kivowin/ui/MeasurementsWindow.h"

namespace {

template <class Form>
void Register(TMainForm* frame, Manage::WindowKind kind, ChildPlacement placement) {
    // A factory called after the main window has gone makes a window that stands alone.
    Manage::RegisterWindowKind(kind, [frame = QPointer<TMainForm>(frame), placement] {
        auto* form = new Form;
        form->ShowInFrame(frame.data(), placement, form->size());
        return form;
    });
}

}  // namespace

// One line per kind of child window, each creating its form and showing it where a new window
// of that kind opens.
void RegisterChildWindows(TMainForm* frame) {
    using Manage::WindowKind;
    Register<TCharScore>(frame, WindowKind::CharScore, ChildPlacement::Free);
    Register<TCharActive>(frame, WindowKind::CharActive, ChildPlacement::Free);
    Register<TCharHistory>(frame, WindowKind::CharHistory, ChildPlacement::Free);
    Register<TCharDiff>(frame, WindowKind::CharDiff, ChildPlacement::Free);
    Register<TCharSubset>(frame, WindowKind::CharSubset, ChildPlacement::BesideSource);
    Register<TCharMiss>(frame, WindowKind::CharMiss, ChildPlacement::BesideSource);
    Register<TCharIndex>(frame, WindowKind::CharIndex, ChildPlacement::Centred);
    Register<TTaxMatch>(frame, WindowKind::TaxMatch, ChildPlacement::Free);
    Register<TTaxMismatch>(frame, WindowKind::TaxMismatch, ChildPlacement::Free);
    Register<TImageForm>(frame, WindowKind::ImageForm, ChildPlacement::CentredAtLeftWidth);
    Register<TTextForm>(frame, WindowKind::TextForm, ChildPlacement::Centred);
    Register<TCharBest>(frame, WindowKind::CharBest, ChildPlacement::Free);
    Register<TCharCompare>(frame, WindowKind::CharCompare, ChildPlacement::Free);
    Register<TCharDescribe>(frame, WindowKind::CharDescribe, ChildPlacement::Free);
    Register<MeasurementsWindow>(frame, WindowKind::Measurements, ChildPlacement::Free);
}
