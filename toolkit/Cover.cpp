#include "toolkit/Cover.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

// The focus policy a covered control gets back when uncovered.
constexpr const char* UncoveredFocus = "evoduruUncoveredFocus";

bool Inside(const QWidget* widget, const QWidget* ancestor) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

Cover::Cover(QWidget& picture)
    : QObject(&picture)
    , picture_(&picture) {
    picture.installEventFilter(this);
    for (QWidget* child : picture.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->installEventFilter(this);
    }
    if (!picture.isHidden()) {
        CoverControls();
    }
}

bool Cover::IsCovered(const QWidget& widget) {
    return widget.property(UncoveredFocus).isValid();
}

void Cover::SetFocusPolicy(QWidget& widget, Qt::FocusPolicy policy) {
    if (IsCovered(widget)) {
        widget.setProperty(UncoveredFocus, static_cast<int>(policy));
    } else {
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
        if (Inside(control, picture_) || IsCovered(*control)) {
            continue;
        }
        control->setProperty(UncoveredFocus, static_cast<int>(control->focusPolicy()));
        control->setFocusPolicy(Qt::NoFocus);
    }
    if (focus != nullptr && IsCovered(*focus)) {
        focus->clearFocus();
    }
    FocusFirstControlOnPicture();
}

void Cover::UncoverControls() {
    QWidget* under = picture_->parentWidget();
    if (under == nullptr) {
        return;
    }
    for (QWidget* control : under->findChildren<QWidget*>()) {
        const QVariant policy = control->property(UncoveredFocus);
        if (policy.isValid()) {
            control->setProperty(UncoveredFocus, QVariant());
            control->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy.toInt()));
        }
    }
}

void Cover::FocusFirstControlOnPicture() {
    QWidget* focus = picture_->window()->focusWidget();
    if (focus != nullptr && !IsCovered(*focus) && focus->isVisible()) {
        return;
    }
    const QList<QWidget*> controls = picture_->findChildren<QWidget*>();
    const auto first = std::find_if(controls.begin(), controls.end(), [](const QWidget* control) {
        return (control->focusPolicy() & Qt::TabFocus) != 0 && control->isVisible() && control->isEnabled();
    });
    if (first != controls.end()) {
        (*first)->setFocus(Qt::OtherFocusReason);
    }
}
