/*
 * Takes the keyboard focus away from the controls beneath a picture while it shows, and gives it
 * back when the picture hides. An event filter on the picture turns its Show and Hide into
 * CoverControls and UncoverControls, which move focus policies into uncoveredFocus_ and out again.
 * The static calls search a list of the living covers, so callers need no Cover at hand.
 */
#include "toolkit/Cover.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

// Every cover of the program: a game has one, over the player window.
std::vector<Cover*>& AllCovers() {
    static std::vector<Cover*> covers;
    return covers;
}

// A widget counts as inside itself, so Covers has to rule out the parent separately.
bool Inside(const QWidget* widget, const QWidget* ancestor) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

// Only children the picture has by now are watched, so build its controls first.
Cover::Cover(QWidget& picture)
    : QObject(&picture)
    , picture_(&picture) {
    AllCovers().push_back(this);
    picture.installEventFilter(this);
    for (QWidget* child : picture.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->installEventFilter(this);
    }
    if (!picture.isHidden()) {
        CoverControls();
    }
}

Cover::~Cover() {
    // The list holds plain pointers that CoverOver follows, so a dying cover must leave it.
    std::erase(AllCovers(), this);
}

// Asks isHidden, not isVisible: a picture in a window not yet shown already covers.
bool Cover::Covers(const QWidget& widget) const {
    // Under the shown picture: a control of its parent, not of the picture.
    return picture_ != nullptr && !picture_->isHidden() && picture_->parentWidget() != nullptr &&
           &widget != picture_->parentWidget() && Inside(&widget, picture_->parentWidget()) &&
           !Inside(&widget, picture_);
}

Cover* Cover::CoverOver(const QWidget& widget) {
    const auto cover = std::find_if(AllCovers().begin(), AllCovers().end(), [&widget](const Cover* c) {
        return c->Covers(widget);
    });
    return cover != AllCovers().end() ? *cover : nullptr;
}

bool Cover::IsCovered(const QWidget& widget) {
    return CoverOver(widget) != nullptr;
}

void Cover::SetFocusPolicy(QWidget& widget, Qt::FocusPolicy policy) {
    // Under a cover, TabFocus is only noted and the live policy stays NoFocus; the Hide then
    // applies it. Setting NoFocus drops the note, or uncovering would bring the old policy back.
    if (Cover* cover = CoverOver(widget); cover != nullptr && policy != Qt::NoFocus) {
        cover->uncoveredFocus_.insert(&widget, policy);
        widget.setFocusPolicy(Qt::NoFocus);
    } else {
        if (cover != nullptr) {
            cover->uncoveredFocus_.remove(&widget);
        }
        widget.setFocusPolicy(policy);
    }
}

bool Cover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_) {
        if (event->type() == QEvent::Show) {
            CoverControls();
        } else if (event->type() == QEvent::Hide) {
            UncoverControls();
        }
    } else if (event->type() == QEvent::Show && picture_ != nullptr && picture_->isVisible()) {
        // A control of the picture shown after the picture itself (the end
        // screen shows its button last): it takes the focus the covered
        // controls lost.
        FocusFirstControlOnPicture();
    }
    return false;
}

void Cover::CoverControls() {
    QWidget* under = picture_->parentWidget();
    if (under == nullptr) {
        return;
    }
    QWidget* focus = under->window()->focusWidget();
    for (QWidget* control : under->findChildren<QWidget*>()) {
        // This also makes a second run harmless: controls already covered have NoFocus and are
        // skipped, so their kept policies are not overwritten.
        if (control->focusPolicy() == Qt::NoFocus || Inside(control, picture_)) {
            continue;
        }
        uncoveredFocus_.insert(control, control->focusPolicy());
        control->setFocusPolicy(Qt::NoFocus);
    }
    // A changed policy does not take away focus already held.
    if (focus != nullptr && Covers(*focus)) {
        focus->clearFocus();
    }
    FocusFirstControlOnPicture();
}

void Cover::UncoverControls() {
    QWidget* under = picture_->parentWidget();
    if (under == nullptr) {
        return;
    }
    // Only what is still there: a control may have gone while covered.
    for (QWidget* control : under->findChildren<QWidget*>()) {
        const auto kept = uncoveredFocus_.constFind(control);
        if (kept != uncoveredFocus_.constEnd()) {
            control->setFocusPolicy(kept.value());
        }
    }
    // The keys may include controls since destroyed, and a new one could reuse such an address.
    uncoveredFocus_.clear();
}

void Cover::FocusFirstControlOnPicture() {
    QWidget* focus = picture_->window()->focusWidget();
    // Focus on a visible widget that is not covered stays put.
    if (focus != nullptr && !Covers(*focus) && focus->isVisible()) {
        return;
    }
    const QList<QWidget*> controls = picture_->findChildren<QWidget*>();
    const auto first = std::find_if(controls.begin(), controls.end(), [](const QWidget* control) {
        // StrongFocus contains the TabFocus bit and passes; ClickFocus alone does not.
        return (control->focusPolicy() & Qt::TabFocus) != 0 && control->isVisible() && control->isEnabled();
    });
    if (first != controls.end()) {
        (*first)->setFocus(Qt::OtherFocusReason);
    }
}
