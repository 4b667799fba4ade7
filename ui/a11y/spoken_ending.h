#pragma once

#include <QObject>
#include <QString>

class QMessageBox;

namespace trimorra::ui {

// Tells assistive technology how a game ended, in the message box that announces it: while the
// watch lives, which is meant to be the span of one announcement, the box that opens is read
// with `words` (the deciding turn, the line of three, the outcome). The box looks as it did.
//
// A screen reader does not always introduce a box as a box: Orca, when a click reaches it just
// before the box's activation, takes the box up silently and reads only the focused button. So
// the words are the description of the OK button, which has the focus and is read however the
// box is taken, and the box's own text, the same outcome, becomes the label of that button, so
// that it is not read a second time as the box's message, nor takes the focus from the OK.
class SpokenEnding final : public QObject {
public:
    explicit SpokenEnding(QString words);
    ~SpokenEnding() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Dress(QMessageBox& box) const;

    QString words_;
};

}  // namespace trimorra::ui
