#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QWidget>
#include <optional>

// A frame: an etched rectangle with its caption set into the top edge, or no
// border at all. Children lie at fixed places relative to its top-left corner,
// caption area included.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    FrameBox(QString caption, QWidget* parent);

    void SetCaption(const QString& caption);
    [[nodiscard]] const QString& Caption() const { return caption_; }

    // The caption's own font, narrowed where the caption would not fit; the
    // controls inside keep the frame's font.
    void SetCaptionFont(const QFont& font);
    [[nodiscard]] QFont CaptionFont() const { return captionFont_.value_or(font()); }

    // Where a caption lies, in its font's metrics: 8 px in from the left,
    // with a pixel of background either side.
    static QRect CaptionBox(const QFontMetrics& metrics, const QString& caption) {
        return {CaptionInset, 0, metrics.horizontalAdvance(caption) + 2, metrics.height()};
    }
    // The width a caption has in a frame this wide: it must end before the
    // two etched lines of the right edge.
    static int CaptionRoom(int frameWidth) { return frameWidth - CaptionInset - 2 - 2; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int CaptionInset = 8;

    QString caption_;
    std::optional<QFont> captionFont_;
};
