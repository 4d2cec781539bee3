#pragma once

#include <QWidget>

// A frame: an etched rectangle with its caption set into the top edge, or no
// border at all. Children lie at fixed places relative to its top-left corner,
// caption area included.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    FrameBox(const QString& caption, QWidget* parent);

    void SetCaption(const QString& caption);
    [[nodiscard]] const QString& Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
