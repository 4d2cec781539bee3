#pragma once

#include <QWidget>
#include <optional>

// A frame: an etched rectangle with its caption set into the top edge, or no
// border at all. Children lie at fixed places relative to its top-left corner,
// caption area included.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    FrameBox(const QString& caption, QWidget* parent);

    void SetCaption(const QString& caption);
    [[nodiscard]] const QString& Caption() const { return caption_; }

    // The caption's own font, narrowed where the caption would not fit; the
    // controls inside keep the frame's font.
    void SetCaptionFont(const QFont& font);
    [[nodiscard]] QFont CaptionFont() const { return captionFont_.value_or(font()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    std::optional<QFont> captionFont_;
};
