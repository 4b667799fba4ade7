#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QString>

namespace trimorra::ui {

// Short texts that a screen reader speaks while the keyboard focus stays where it is. Qt 6.4 has
// no call for that; an accessible notification does it: an object of the window's accessible
// tree, renamed and shown again for each text, which Orca speaks as it appears. It is no widget:
// nothing is drawn, nothing takes input, and the window's elements stay as they are.
class SpokenNotice final : public QObject {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget& window);

    // An empty text says nothing and leaves the last one as it was.
    void Say(const QString& text);

    const QString& text() const { return text_; }
    bool IsShown() const { return shown_; }

Q_SIGNALS:
    // Each time a text appears, whether or not assistive technology is listening.
    void said(const QString& text);

private:
    void Tell(QAccessible::Event event);

    QString text_;
    bool shown_ = false;
};

// A window as assistive technology sees it: its widgets, then its notices.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<SpokenNotice*> Notices() const;
};

// The accessible notification of a notice, for the program's accessibility factory.
QAccessibleInterface* NoticeAccessible(SpokenNotice* notice);

}  // namespace trimorra::ui
