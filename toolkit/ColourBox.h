#pragma once

#include "model/Colour.h"

#include <QAccessible>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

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

    // What a screen reader hears of the box, worked out each time one asks
    // instead of kept in every box from the start: the text of the kind asked
    // for (its name, its description), or empty to leave that kind to the
    // box's accessible name and description. Set once, as the box is built.
    using Speech = std::function<QString(QAccessible::Text)>;
    void SetSpeech(Speech speech) { speech_ = std::move(speech); }
    [[nodiscard]] QString Spoken(QAccessible::Text kind) const;
    // What the box tells may have changed: a screen reader that listens
    // hears of it, once, when the description did change. With none
    // listening nothing is worked out.
    void SpeechChanged();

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
    Speech speech_;
    QString toldDescription_; // the last one a listening screen reader heard of
};

// The colour a stored colour stands for, system references resolved against
// the widget palette: button face is the button colour, window background the
// base (text field) colour.
QColor ResolveColour(Colour colour, const QPalette& palette);
