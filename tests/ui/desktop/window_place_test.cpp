// Where the windows open and open again: kept on the screen, moved only as far as needed, and
// each back where it was hidden. Runs at a scale factor of 2 (see CMakeLists.txt), where the
// offscreen screen of 800 x 800 pixels holds 400 x 400 of the layouts' pixels.

#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "desktop/drawn_frame.h"
#include "desktop/window_place.h"
#include "help/help_window.h"
#include "information/information_window.h"
#include "shell.h"

using trimorra::ui::FrameAround;
using trimorra::ui::KeptInside;
using trimorra::ui::Shell;

class WindowPlaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptInside_data() {
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect xga(0, 0, 1024, 768);
        const QRect xgaAtScale2(0, 0, 512, 384);
        const QMargins openbox(1, 21, 1, 1);  // left, top, right, bottom
        const QMargins mutter(0, 37, 0, 0);
        const QRect board(273, 146, 327, 339);
        const QRect information(284, 237, 362, 226);
        const QRect help(251, 214, 395, 231);
        // At scale 1 on 1024 x 768 every stated place stays as it is.
        QTest::newRow("board, 1024x768") << board << openbox << xga << board;
        QTest::newRow("information, 1024x768") << information << mutter << xga << information;
        QTest::newRow("help, 1024x768") << help << mutter << xga << help;
        QTest::newRow("frame touching every edge")
            << QRect(1, 21, 1022, 746) << openbox << xga << QRect(1, 21, 1022, 746);
        // At scale 2 the board's frame would end at 601 x 486: it moves left and up by as
        // much as it overhangs, 89 and 102, to end on the screen's edges.
        QTest::newRow("board, 1024x768 at scale 2")
            << board << openbox << xgaAtScale2 << QRect(184, 44, 327, 339);
        QTest::newRow("overhang on the left and top")
            << QRect(-30, 5, 100, 100) << mutter << xga << QRect(0, 37, 100, 100);
        QTest::newRow("beside a panel at the top")
            << QRect(100, 20, 100, 100) << mutter << QRect(0, 27, 1024, 741)
            << QRect(100, 64, 100, 100);
        // A frame taller than the screen keeps its title bar on it.
        QTest::newRow("taller than the screen") << QRect(50, 200, 100, 400) << mutter
                                                << QRect(0, 0, 640, 300) << QRect(50, 37, 100, 400);
    }
    void keptInside() {
        QFETCH(QRect, client);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(KeptInside(client, frame, available), expected);
    }

    // A frame read off the X tree, client and frame in device pixels on the root.
    void frameAround_data() {
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<double>("scale");
        QTest::addColumn<std::optional<QMargins>>("expected");
        const QRect board(546, 292, 654, 678);
        QTest::newRow("openbox at scale 1")
            << QRect(273, 146, 327, 339) << QRect(272, 125, 329, 361) << 1.0
            << std::optional(QMargins(1, 21, 1, 1));
        // fluxbox's outline of one device pixel is still a logical pixel at scale 2.
        QTest::newRow("fluxbox at scale 2") << board << board.marginsAdded({1, 21, 1, 1}) << 2.0
                                            << std::optional(QMargins(1, 11, 1, 1));
        QTest::newRow("not framed yet") << board << board << 2.0 << std::optional(QMargins());
        // Read while the manager moved its frame: two rectangles that are no frame at all.
        QTest::newRow("frame moved off the client")
            << board << board.translated(142, 20) << 2.0 << std::optional<QMargins>();
        QTest::newRow("frame elsewhere")
            << board << QRect(1262, 810, 310, 144) << 2.0 << std::optional<QMargins>();
    }
    void frameAround() {
        QFETCH(QRect, client);
        QFETCH(QRect, outer);
        QFETCH(double, scale);
        QFETCH(std::optional<QMargins>, expected);
        QCOMPARE(FrameAround(client, outer, scale), expected);
    }

    // The three windows at their stated places would reach past the 400 x 400 screen, right
    // and down; each moves left and up until its frame ends on the screen's right and bottom
    // edges, and keeps its size.
    void everyWindowStaysOnTheScreenAtScale2_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QSize>("size");
        QTest::newRow("board") << QString() << QSize(327, 339);
        QTest::newRow("information") << "Command2" << QSize(362, 226);
        QTest::newRow("help") << "Command3" << QSize(395, 231);
    }
    void everyWindowStaysOnTheScreenAtScale2() {
        QFETCH(QString, button);
        QFETCH(QSize, size);
        Shell shell;
        shell.Start();
        QVERIFY(QTest::qWaitForWindowExposed(&shell.form1()));
        QCOMPARE(shell.form1().devicePixelRatioF(), 2.0);
        const QRect screen(0, 0, 400, 400);
        QCOMPARE(shell.form1().screen()->availableGeometry(), screen);
        QWidget* window = &shell.form1();
        if (!button.isEmpty()) {
            shell.form1().findChild<QPushButton*>(button)->click();
            window = button == QLatin1String("Command2")
                         ? static_cast<QWidget*>(shell.information())
                         : shell.help();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        const QRect frame = window->frameGeometry();
        QCOMPARE(window->size(), size);
        QCOMPARE(frame.bottomRight(), screen.bottomRight());
        QVERIFY2(frame.top() >= 0 && frame.left() >= 0, qPrintable(QString::number(frame.top())));
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
