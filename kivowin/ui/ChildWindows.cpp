#include "ChildWindows.h"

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
#include "FTMatch.h"
#include "FTMiss.h"
#include "FText.h"
#include "kivowin/engine/Manage.h"

namespace {

template <class Form>
void Register(Manage::WindowKind kind, ChildPlacement placement) {
    Manage::RegisterWindowKind(kind, [placement] {
        auto* form = new Form;
        form->ShowInFrame(placement, form->size());
        return form;
    });
}

}  // namespace

// One line per kind of child window, each creating its form and showing it where a new window
// of that kind opens.
void RegisterChildWindows() {
    using Manage::WindowKind;
    Register<TCharScore>(WindowKind::CharScore, ChildPlacement::Cascade);
    Register<TCharActive>(WindowKind::CharActive, ChildPlacement::Cascade);
    Register<TCharHistory>(WindowKind::CharHistory, ChildPlacement::Cascade);
    Register<TCharDiff>(WindowKind::CharDiff, ChildPlacement::Cascade);
    Register<TCharSubset>(WindowKind::CharSubset, ChildPlacement::BesideSource);
    Register<TCharMiss>(WindowKind::CharMiss, ChildPlacement::BesideSource);
    Register<TCharIndex>(WindowKind::CharIndex, ChildPlacement::Centred);
    Register<TTaxMatch>(WindowKind::TaxMatch, ChildPlacement::TopLeft);
    Register<TTaxMismatch>(WindowKind::TaxMismatch, ChildPlacement::TopLeft);
    Register<TImageForm>(WindowKind::ImageForm, ChildPlacement::CentredAtLeftWidth);
    Register<TTextForm>(WindowKind::TextForm, ChildPlacement::Centred);
    Register<TCharBest>(WindowKind::CharBest, ChildPlacement::Cascade);
    Register<TCharCompare>(WindowKind::CharCompare, ChildPlacement::Cascade);
    Register<TCharDescribe>(WindowKind::CharDescribe, ChildPlacement::Cascade);
}
