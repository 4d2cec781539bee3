#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// A picture laid over the controls of its parent, as the splash lies over the
// player window: while it shows, the controls under it take no focus and no
// keyboard or screen-reader action, so only the controls on the picture itself
// (and the menus) are reachable. The controls keep their enabled and visible
// states, which the game sets as it likes while they are covered.
class Cover final : public QObject {
    Q_OBJECT
public:
    explicit Cover(QWidget& picture);

    // True while a shown cover lies over the widget.
    [[nodiscard]] static bool IsCovered(const QWidget& widget);
    // Sets the focus policy a control has while uncovered; a covered control
    // takes it once its cover is gone.
    static void SetFocusPolicy(QWidget& widget, Qt::FocusPolicy policy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CoverControls();
    void UncoverControls();
    void FocusFirstControlOnPicture();

    QPointer<QWidget> picture_;
};
