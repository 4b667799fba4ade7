#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <array>

namespace trimorra::ui {

// One text for assistive technology: an accessible notification of its window, which a screen
// reader speaks as it appears. It is no widget: nothing is drawn, nothing takes input.
class Notification final : public QObject {
    Q_OBJECT

public:
    explicit Notification(QWidget& window);

    const QString& text() const { return text_; }
    bool IsShown() const { return shown_; }

    // Hides the notification if it is shown, then shows it again with `text`.
    void ShowAnew(const QString& text);

private:
    void NotifyAssistiveTechnology(QAccessible::Event event);

    QString text_;
    bool shown_ = false;
};

// Short texts that a screen reader speaks while the keyboard focus stays where it is. Qt 6.4 has
// no call for that; accessible notifications do it. A screen reader reads a notification's name
// when it gets to the event, which may be after the next text has come, so each text has a
// notification of its own that keeps it while the next ones appear: renamed, one would be heard
// with the later text twice and the earlier one never.
class SpokenNotice final : public QObject {
    Q_OBJECT

public:
    // Notifications in turn; the oldest is taken for a new text.
    static constexpr std::size_t kNotificationCount = 8;

    explicit SpokenNotice(QWidget& window);

    // An empty text says nothing.
    void Say(const QString& text);
    // Says `text` once the window is the active one: at once if it is, else as it becomes
    // active. A screen reader breaks off what it is saying when the window it was reading goes,
    // so words said while a box closes over this window would be cut.
    void SayWhenActive(const QString& text);

Q_SIGNALS:
    // Each time a text appears, whether or not assistive technology is listening.
    void said(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::array<Notification*, kNotificationCount> notifications_{};
    std::size_t next_ = 0;
    QString waiting_;  // for the window to become active
};

}  // namespace trimorra::ui
