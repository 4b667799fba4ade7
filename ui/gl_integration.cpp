/*
 * Turns off Qt's GLX loading through the environment; a variable already set, even empty, stays
 * untouched.
 */
#include "gl_integration.h"

#include <QByteArray>
#include <QtGlobal>

namespace trimorra::ui {

void SkipGlIntegrationUnlessAsked() {
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", QByteArrayLiteral("none"));
    }
}

}  // namespace trimorra::ui
