// The X11 platform's GL integration is left out at start, unless the user names one.

#include <QTest>

#include "gl_integration.h"

namespace {

constexpr char kVariable[] = "QT_XCB_GL_INTEGRATION";

}  // namespace

class GlIntegrationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void UserChoiceWins_data() {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("unset: none") << false << QByteArray() << QByteArray("none");
        QTest::newRow("glx asked for") << true << QByteArray("xcb_glx") << QByteArray("xcb_glx");
        QTest::newRow("egl asked for") << true << QByteArray("xcb_egl") << QByteArray("xcb_egl");
        // An empty value is a choice too: Qt then picks its default integration.
        QTest::newRow("set but empty") << true << QByteArray() << QByteArray();
    }

    void UserChoiceWins() {
        QFETCH(bool, set);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        if (set) {
            qputenv(kVariable, before);
        } else {
            qunsetenv(kVariable);
        }
        trimorra::ui::SkipGlIntegrationUnlessAsked();
        QVERIFY(qEnvironmentVariableIsSet(kVariable));
        QCOMPARE(qgetenv(kVariable), after);
    }
};

QTEST_APPLESS_MAIN(GlIntegrationTest)
#include "gl_integration_test.moc"
