#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QWidget>
#include <QWindow>

// What a text box shows, one entry per stored line break; a text ending in a break has an
// empty last entry.
inline QStringList DisplayedLines(const QPlainTextEdit* box) {
    QStringList lines;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    return lines;
}

// Whether the whole of the block, all its wrapped rows, lies inside the box's viewport.
inline bool BlockIsVisible(const QPlainTextEdit* box, const QTextBlock& block) {
    QTextCursor start(block);
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    const QRect rows = box->cursorRect(start).united(box->cursorRect(end));
    return box->viewport()->rect().contains(rows);
}

// The object names of a window's child widgets, bottom of the stack first, as Qt keeps them.
inline QStringList ChildrenBottomFirst(const QWidget* window) {
    QStringList names;
    for (const QObject* child : window->children()) {
        if (child->isWidgetType()) {
            names << child->objectName();
        }
    }
    return names;
}

// A window of the game: fixed client size at its place, a close box and no minimise or
// maximise box, shown without an owner and not modal.
inline void CheckFixedFrame(const QWidget* window, QRect client, Qt::WindowType type) {
    QCOMPARE(window->geometry(), client);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, type);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!window->isModal());
    QCOMPARE(window->parentWidget(), nullptr);
}

// What the close box brings: the window system's request to close, as Qt hands it to the
// native window.
inline void CloseByCloseBox(QWidget& window) {
    QCloseEvent request;
    QCoreApplication::sendEvent(window.windowHandle(), &request);
}
