#include "ChildWindows.h"

#include <QPointer>

#include "FCActive.h"
#include "FCBest.h"
#include "FCCompare.h"
#include "FCDescribe.h"
#include "FCDiff.h"
#include "FCHist.h"
#include "FCIndex.h"
#include "FCMiss.h"
#include "FCScore.h"
#include "FCSubset.h"
#include "FImage.h"
#include "FMain.h"
#include "FTMatch.h"
#include "FTMiss.h"
#include "FText.h"
#include "kivowin/engine/Manage.h"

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
    Register<TCharScore>(frame, WindowKind::CharScore, ChildPlacement::Cascade);
    Register<TCharActive>(frame, WindowKind::CharActive, ChildPlacement::Cascade);
    Register<TCharHistory>(frame, WindowKind::CharHistory, ChildPlacement::Cascade);
    Register<TCharDiff>(frame, WindowKind::CharDiff, ChildPlacement::Cascade);
    Register<TCharSubset>(frame, WindowKind::CharSubset, ChildPlacement::BesideSource);
    Register<TCharMiss>(frame, WindowKind::CharMiss, ChildPlacement::BesideSource);
    Register<TCharIndex>(frame, WindowKind::CharIndex, ChildPlacement::Centred);
    Register<TTaxMatch>(frame, WindowKind::TaxMatch, ChildPlacement::TopLeft);
    Register<TTaxMismatch>(frame, WindowKind::TaxMismatch, ChildPlacement::TopLeft);
    Register<TImageForm>(frame, WindowKind::ImageForm, ChildPlacement::CentredAtLeftWidth);
    Register<TTextForm>(frame, WindowKind::TextForm, ChildPlacement::Centred);
    Register<TCharBest>(frame, WindowKind::CharBest, ChildPlacement::Cascade);
    Register<TCharCompare>(frame, WindowKind::CharCompare, ChildPlacement::Cascade);
    Register<TCharDescribe>(frame, WindowKind::CharDescribe, ChildPlacement::Cascade);
}
