#pragma once

#include "model/Colour.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

// A box that paints its background colour, an optional picture at its
// natural size from the top-left corner (clipped to the box), an optional
// centred caption and a border: the labels, text boxes and picture boxes of
// the windows. BackColour() gives back exactly the colour set last, system
// references included, and setting the colour it already has repaints nothing.
class ColourBox : public QWidget {
    Q_OBJECT
public:
    enum class Border {
        None,   // plain picture boxes, strips and lines
        Single, // one-pixel line, as the cells have
        Sunken, // the 3D edge of text boxes and status squares
    };

    explicit ColourBox(QWidget* parent, Border border = Border::None);

    void SetBackColour(Colour colour);
    [[nodiscard]] Colour BackColour() const { return back_; }

    void SetCaption(const QString& caption);
    [[nodiscard]] const QString& Caption() const { return caption_; }

    // The picture at 1x and, if there is one, the source of the same picture
    // drawn at twice the resolution for scaled screens, covering the same
    // logical area. It is fetched on the first paint that needs it: at 100 %
    // it is never decoded.
    void SetPicture(const QPixmap& normal, std::function<QPixmap()> fetchDoubled = {});
    [[nodiscard]] bool HasPicture() const { return !picture_.isNull(); }

    // Disabled text boxes draw their caption in the grey text colour.
    void SetGreyCaption(bool grey);

    [[nodiscard]] QColor DisplayColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& Picture2x();

    Colour back_ = ButtonFaceColour;
    Border border_;
    QString caption_;
    QPixmap picture_;
    QPixmap picture2x_;
    std::function<QPixmap()> fetchPicture2x_;
    bool greyCaption_ = false;
};

// The colour a stored colour stands for, system references resolved against
// the widget palette: button face is the button colour, window background the
// base (text field) colour.
QColor ResolveColour(Colour colour, const QPalette& palette);
