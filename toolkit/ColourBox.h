#pragma once

#include "model/Colour.h"

#include <QAccessible>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

class QPainter;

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

    // The sources of the picture at 1x and, if there is one, of the same
    // picture drawn at twice the resolution for scaled screens, covering the
    // same logical area. Each is fetched on the first paint that needs it: a
    // picture under the splash is not decoded at start-up, and at 100 % the
    // double one never is.
    void SetPicture(std::function<QPixmap()> fetchNormal, std::function<QPixmap()> fetchDoubled = {});
    // A picture drawn by the function given, from the top-left corner
    // passed, rather than kept as a pixmap: the splash, drawn straight from
    // the program's own data.
    using PictureDrawing = std::function<void(QPainter&, QPoint)>;
    void SetPicture(PictureDrawing draw);
    [[nodiscard]] bool HasPicture() const {
        return !picture_.isNull() || fetchPicture_ != nullptr || drawPicture_ != nullptr;
    }

    // Disabled text boxes draw their caption in the grey text colour.
    void SetGreyCaption(bool grey);

    [[nodiscard]] QColor DisplayColour() const;

    // What a screen reader hears of the box, worked out each time one asks
    // instead of kept in every box from the start: the text of the kind asked
    // for (its name, its description), or empty for none. A name or
    // description given to the box (setAccessibleName, setAccessibleDescription)
    // comes before it. Set once, as the box is built.
    using Speech = std::function<QString(QAccessible::Text)>;
    void SetSpeech(Speech speech) { speech_ = std::move(speech); }
    // A speech that tells only the box's name, worded when asked.
    static Speech NameOnly(std::function<QString()> name);
    [[nodiscard]] QString Spoken(QAccessible::Text kind) const;
    // The box's name and its own description, news aside, as one line:
    // "Colonna 1, riga D, Fregata", or the name alone when the description
    // is empty.
    [[nodiscard]] QString Reviewed() const;
    // What the box tells may have changed: a screen reader that listens
    // learns the new description, once, when it did change, without saying
    // it (news is told with Tell): on the box with the focus once the focus
    // has left it, elsewhere once Qt has told where the focus is. With none
    // listening nothing is worked out.
    void SpeechChanged();
    // News for the screen reader that follows the focus here, said at once
    // as a change of the box's description, whose text only the change
    // carries: the description itself stays the box's own (read there, the
    // news would be said with the focus by one reader and kept quiet as no
    // change by another). Once the focus leaves, the reader is quietly told
    // the box's own again, so that coming back, after a message box say, is
    // not heard as news. Where a change cannot carry its text, and while
    // nobody listens, the description is the news until the focus leaves. A
    // box without the focus has nobody to tell: nothing changes. The box
    // that its window gives the focus to as soon as the window system
    // activates it counts as having the focus, since a key can reach it
    // before that; news waits until Qt has told a reader the focus is here
    // (see screenreader::TellFocus).
    void Tell(const QString& news);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QPixmap& Picture();
    const QPixmap& Picture2x();
    void TellDescription();
    void TellDescriptionLater();
    [[nodiscard]] bool Followed() const;

    Colour back_ = ButtonFaceColour;
    Border border_;
    QString caption_;
    QPixmap picture_;
    std::function<QPixmap()> fetchPicture_;
    QPixmap picture2x_;
    std::function<QPixmap()> fetchPicture2x_;
    PictureDrawing drawPicture_;
    bool greyCaption_ = false;
    Speech speech_;
    QString toldDescription_;       // the last one a listening screen reader heard of
    QString news_;                  // where no change carries its own text
    bool arriving_ = false;         // inside the focus-in, before Qt tells the focus
    bool changedOnArrival_ = false; // what the box says changed in the focus-in
    bool heldBack_ = false;         // a change waits for the focus to leave
    bool later_ = false;            // a change is to be told once the event under way is over
};

// The colour a stored colour stands for, system references resolved against
// the widget palette: button face is the button colour, window background the
// base (text field) colour.
QColor ResolveColour(Colour colour, const QPalette& palette);
