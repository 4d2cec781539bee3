#pragma once

#include <QHash>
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
    ~Cover() override;
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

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
    [[nodiscard]] bool Covers(const QWidget& widget) const;
    [[nodiscard]] static Cover* CoverOver(const QWidget& widget);

    QPointer<QWidget> picture_;
    // The focus policies the covered controls get back when uncovered; the
    // controls that take no focus anyway are not kept.
    QHash<QWidget*, Qt::FocusPolicy> uncoveredFocus_;
};
